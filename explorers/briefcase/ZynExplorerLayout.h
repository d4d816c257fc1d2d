#pragma once

// Small layout helpers of the explorers' pages.

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

#include <functional>
#include <utility>

// Fills Widget with Color, its text areas (trees, lists) too.
inline void FillExplorerPanel(QWidget* Widget, const QColor& Color) {
  Widget->setAutoFillBackground(true);
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, Color);
  palette.setColor(QPalette::Base, Color);
  Widget->setPalette(palette);
}

// Runs Place on every resize of Watched (and once now): the anchored layouts of the pages.
class TResizeFollower : public QObject {
 public:
  TResizeFollower(QWidget* Watched, std::function<void(QWidget*)> Place) : QObject(Watched), place_(std::move(Place)) {
    Watched->installEventFilter(this);
    place_(Watched);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Resize) place_(static_cast<QWidget*>(Watched));
    return false;
  }

 private:
  std::function<void(QWidget*)> place_;
};

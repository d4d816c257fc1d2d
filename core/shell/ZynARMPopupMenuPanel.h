#pragma once

#include "ZynQLLinks.h"

#include <QHash>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class TZynARMPopupMenuPanel;
class TZynImage;
class TZynShape;

// Whether (X, Y) lies in the hot area of a work-area or popup picture W pixels wide.
bool WorkAreaHotPoint(int X, int Y, int W);

// The three role pictures of a module (normal, selected, pressed) with Prefix
// ("WorkTable" or "PopupMenu"); three empty names for an unknown module.
void RolePictureNames(int Module, const QString& Prefix, QString (&Names)[3]);

// One group of the popup menu: its icon and a white row per entry.
class TZynARMPopupMenuItem {
 public:
  TZynARMPopupMenuItem(TZynARMPopupMenuPanel* Panel, const TZynPopupMenuLink& Group, int Top);
  ~TZynARMPopupMenuItem();
  TZynARMPopupMenuItem(const TZynARMPopupMenuItem&) = delete;
  TZynARMPopupMenuItem& operator=(const TZynARMPopupMenuItem&) = delete;

  int Top() const { return top_; }
  int Height() const { return height_; }
  const std::vector<TZynShape*>& Rows() const { return rows_; }
  // Runs entry Index (from 0) when it has an action, then hides the panel.
  void Click(int Index);

 private:
  TZynARMPopupMenuPanel* panel_;
  TZynPopupMenuLink group_;
  int top_;
  int height_ = 0;
  TZynImage* icon_;
  std::vector<TZynShape*> rows_;
  std::vector<QLabel*> labels_;
};

// The menu that drops down from the work-area picture: one group per section.
class TZynARMPopupMenuPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TZynARMPopupMenuPanel(QWidget* Parent);
  ~TZynARMPopupMenuPanel() override;

  void SetGroups(const TZynPopupMenuLinkList& Groups);
  int GroupCount() const { return int(items_.size()); }
  TZynARMPopupMenuItem& Item(int Index) { return *items_[std::size_t(Index)]; }
  // The rows and labels of the items: hover and click.
  void WatchRow(QWidget* Control, TZynARMPopupMenuItem* Item, int Index);
  void ForgetRows(const TZynARMPopupMenuItem* Item);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  void ShowPicture(int Index);
  void FocusChanged(QWidget* Old, QWidget* Now);

  int module_;
  QString pictures_[3];
  TZynImage* picture_;
  QHash<QObject*, std::pair<TZynARMPopupMenuItem*, int>> rows_;
  std::vector<std::unique_ptr<TZynARMPopupMenuItem>> items_;
  std::vector<QWidget*> decorations_;
};

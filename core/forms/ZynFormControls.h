#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "ZynBgrColor.h"


// Sets the colour of a control's text (labels, buttons, edits).
void SetTextColor(QWidget* Control, std::uint32_t Bgr);
// Fills a panel with a colour.
void SetPanelColor(QWidget* Panel, std::uint32_t Bgr);

// A rectangle with a brush and a one-pixel pen; a line when one side is 1 pixel.
class TZynShape : public QWidget {
  Q_OBJECT
 public:
  TZynShape(QWidget* Parent, std::uint32_t BrushBgr, std::uint32_t PenBgr);
  void SetBrushColor(std::uint32_t Bgr);
  void SetPenColor(std::uint32_t Bgr);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QColor brush_;
  QColor pen_;
};

// A picture, drawn at its own size from the top left or stretched over the control.
class TZynImage : public QWidget {
  Q_OBJECT
 public:
  explicit TZynImage(QWidget* Parent);
  void SetPicture(const QImage& Picture);
  const QImage& Picture() const { return picture_; }
  bool Stretch = false;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QImage picture_;
};

// A push button of the skin with the modal result it gives its form when clicked.
// Enter and Esc are the forms' keys: the button takes neither.
class TZynSkinButton : public QPushButton {
  Q_OBJECT
 public:
  TZynSkinButton(const QString& Caption, QWidget* Parent);

  int ModalResult = 0;
  // The click handler; empty when the button has none.
  std::function<void()> OnClick;

  // What a mouse click does: the modal result goes to the form (when not 0), then the handler runs.
  void Click();
};

// Moves a window by dragging the widgets it watches (a caption bar, the whole splash):
// the window manager's move when there is one, else the window follows the mouse.
class TZynWindowDragger : public QObject {
  Q_OBJECT
 public:
  explicit TZynWindowDragger(QWidget* Window);
  void Watch(QWidget* Widget);
  // Handles a mouse event aimed at a watched widget; true when it was taken.
  bool HandleMouse(QObject* Watched, QEvent* Event);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QPointer<QWidget> window_;
  bool dragging_ = false;
  QPoint offset_;
};

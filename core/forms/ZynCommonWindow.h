#pragma once

#include "frmZynCommonHForm.h"

class QLabel;
class TZynImage;
class TZynShape;
class TZynWindowDragger;

// The borderless window under all dialogs and message boxes: a caption bar with the caption
// gradient and the caption text (dragging it moves the window) over the main panel, each
// framed by one-pixel lines.
class TZynCommonWindow : public TfrmZynCommonHForm {
  Q_OBJECT
 public:
  explicit TZynCommonWindow(QWidget* Owner = nullptr);

  QWidget* pnlCaptionBar;
  TZynImage* imgCaptionGradient;
  QLabel* lblCaption;
  TZynShape* shpCTop;
  TZynShape* shpCLeft;
  TZynShape* shpCRight;
  QWidget* pnlWindowMain;
  TZynShape* shpMain;
  TZynShape* shpPLeft;
  TZynShape* shpPRight;
  TZynShape* shpPBottom;

  // Sets the caption bar's text and the window title.
  void SetCaption(const QString& Text);
  // Sets the colour of the main panel and its shape.
  void SetMainColor(std::uint32_t Bgr);
  // Places the caption bar and the main panel for the window's size, then lays out the panel.
  void LayoutWindow();

 protected:
  // The main panel changed its size; descendants lay out their controls here.
  virtual void pnlWindowMainResize() {}

  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void LayoutCaptionBar();
  void LayoutMainPanel();

  TZynWindowDragger* dragger_;
};

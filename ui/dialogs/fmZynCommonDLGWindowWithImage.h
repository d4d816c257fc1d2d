#pragma once

#include "frmZynCommonDLGWindow.h"

#include <QMargins>

class QImage;
class QLabel;
class TTalWIPanel;
class TZynShape;

// A dialog whose content sits in a white framed container with a caption and a decorative
// picture strip along its left side; OK and Cancel below the container. The container keeps
// its distances to the main panel's edges (10 at the left and top).
class TfmZynCommonDLGWindowWithImage : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfmZynCommonDLGWindowWithImage(QWidget* Owner = nullptr);

  QWidget* pnlContainer;
  TZynShape* shpContainer;
  QLabel* lblContainerCaption;
  TTalWIPanel* SidePanel;

  // Loads the side picture and its overlay into the strip.
  virtual void UpdateSideImage();
  // The side picture: the library's "imgGradient".
  virtual void LoadSideImage(QImage& Bitmap);
  // A picture drawn over the side picture; none in the base.
  virtual void LoadSideOverlay(QImage& /*Bitmap*/) {}

 protected:
  // The container changed its size; descendants lay out their controls here.
  virtual void pnlContainerResize() {}

  void FormCreate() override;
  void pnlWindowMainResize() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  // The container's distances to the main panel's edges.
  QMargins ContainerAnchors;

 private:
  void LayoutContainer();
};

#include "fmZynCommonDLGWindowWithImageMini.h"

#include "ZynModules.h"

#include <QImage>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int ContainerWidth = 620;
constexpr int ContainerHeight = 410;
// Under the caption bar of 23.
constexpr int MainPanelHeight = Height - 23;

}  // namespace

TfmZynCommonDLGWindowWithImageMini::TfmZynCommonDLGWindowWithImageMini(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImage(Owner) {
  setObjectName(QStringLiteral("fmZynCommonDLGWindowWithImageMini"));
  setMinimumSize(Width, Height);
  setMaximumSize(Width, Height);
  // Sized, then anchored on all four sides again at the distances it now has.
  const QPoint at(ContainerAnchors.left(), ContainerAnchors.top());
  pnlContainer->setGeometry(at.x(), at.y(), ContainerWidth, ContainerHeight);
  ContainerAnchors = QMargins(at.x(), at.y(), Width - at.x() - ContainerWidth,
                              MainPanelHeight - at.y() - ContainerHeight);
}

void TfmZynCommonDLGWindowWithImageMini::LoadSideImage(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgGradientForMini"));
}

#include "ZynCommonTLIIOContainer.h"

#include "ZynLCFramePosition.h"

#include "ZynModules.h"

TZynCommonTLIIOContainer::TZynCommonTLIIOContainer(QWidget* Parent) : TZynCommonLIIOContainer(Parent) {
  SetShowBorder(true);
  SetShowBitmap(true);
  SetShadow(true);
}

TZynCommonTLIIOContainer::~TZynCommonTLIIOContainer() = default;

QSize TZynCommonTLIIOContainer::CalcPreferredSize(int Width, int Height, double Scale) {
  QSize size(Width, Height);
  if (!IsPlayerMode() || !FramePosition()) return size;
  SetScale(Scale);
  const int bw = width() - contentsRect().width();
  const int bh = height() - contentsRect().height();
  const QSize fitted = FramePosition()->FittedSize(size.width() - bw, size.height() - bh, Scale);
  return fitted + QSize(bw, bh);
}

void TZynCommonTLIIOContainer::ApplyItemRect(bool /*ApplyBounds*/, bool /*UseOwnScale*/) {
  if (FramePosition()) FramePosition()->SetScale(Scale());
}

void TZynCommonTLIIOContainer::CreateBitmap() {
  TZynCommonLIIOContainer::CreateBitmap();
  QImage* bitmap = MutableBitmap();
  const QString name = SidePictureName();
  if (bitmap && !name.isEmpty()) *bitmap = LoadResourcePicture(name);
}

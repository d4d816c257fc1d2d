#include "RTZMMPictureButton.h"

#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QPainter>

TRTZMMPictureButton::TRTZMMPictureButton(QWidget* Parent) : QAbstractButton(Parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::PointingHandCursor);
  resize(26, 26);
}

void TRTZMMPictureButton::LoadPicture(const QString& Name) { SetPicture(LoadResourcePicture(Name)); }

void TRTZMMPictureButton::SetPicture(const QImage& Picture) {
  picture_ = Picture;
  update();
}

void TRTZMMPictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPictureButtonFace(painter, *this, picture_);
}

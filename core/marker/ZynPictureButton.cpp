#include "ZynPictureButton.h"

#include "ZynFormControls.h"

#include "ZynModules.h"

#include <QPainter>

namespace {

constexpr std::uint32_t HotFrame = 0xD2BEAE;

}  // namespace

TZynPictureButton::TZynPictureButton(const QString& PictureName, QWidget* Parent)
    : QAbstractButton(Parent), pictureName_(PictureName), picture_(LoadResourcePicture(PictureName)) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  resize(Size, Size);
}

QSize TZynPictureButton::sizeHint() const { return QSize(Size, Size); }

void PaintPictureButtonFace(QPainter& Painter, const QAbstractButton& Button, const QImage& Picture) {
  const bool pressed = Button.isDown();
  if (!Picture.isNull()) {
    if (!Button.isEnabled()) Painter.setOpacity(0.35);
    QRect place(QPoint(), Picture.size());
    place.moveCenter(Button.rect().center());
    if (pressed) place.translate(1, 1);
    Painter.drawImage(place, Picture);
    Painter.setOpacity(1);
  }
  if (Button.isEnabled() && (Button.underMouse() || pressed)) {
    Painter.setPen(BgrColor(HotFrame));
    Painter.drawRect(Button.rect().adjusted(0, 0, -1, -1));
  }
}

void TZynPictureButton::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  PaintPictureButtonFace(painter, *this, picture_);
}

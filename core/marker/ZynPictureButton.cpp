#include "ZynPictureButton.h"

#include "ZynFormControls.h"

#include "ZynModules.h"

#include <QPainter>

namespace {

constexpr int ButtonSize = 25;
constexpr std::uint32_t HotFrame = 0xD2BEAE;

}  // namespace

TZynPictureButton::TZynPictureButton(const QString& PictureName, QWidget* Parent)
    : QAbstractButton(Parent), pictureName_(PictureName), picture_(LoadResourcePicture(PictureName)) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
  resize(ButtonSize, ButtonSize);
}

QSize TZynPictureButton::sizeHint() const { return QSize(ButtonSize, ButtonSize); }

void TZynPictureButton::paintEvent(QPaintEvent* /*Event*/) {
  QPainter painter(this);
  const bool pressed = isDown();
  if (!picture_.isNull()) {
    if (!isEnabled()) painter.setOpacity(0.35);
    QRect place(QPoint(), picture_.size());
    place.moveCenter(rect().center());
    if (pressed) place.translate(1, 1);
    painter.drawImage(place, picture_);
    painter.setOpacity(1);
  }
  if (isEnabled() && (underMouse() || pressed)) {
    painter.setPen(BgrColor(HotFrame));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

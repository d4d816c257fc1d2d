#include "TalCRButton.h"

#include "ZynModules.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TTalCRButton::TTalCRButton(QWidget* parent, bool radio, bool playerLook)
    : QWidget(parent), radio_(radio), playerLook_(playerLook) {
  setFocusPolicy(Qt::StrongFocus);
  InitColors();
  LoadGlyphs();
}

TTalCRButton::~TTalCRButton() = default;

QString TTalCRButton::CheckedPictureName(bool playerLook, bool radio) {
  return QStringLiteral("%1_CB_%2_CHECKED").arg(playerLook ? "LP" : "LC", radio ? "RADIO" : "COMBO");
}

QString TTalCRButton::UncheckedPictureName(bool playerLook, bool radio) {
  return QStringLiteral("%1_CB_%2_UNCHECKED").arg(playerLook ? "LP" : "LC", radio ? "RADIO" : "COMBO");
}

void TTalCRButton::SetChecked(bool state) {
  if (state == checked_) return;
  checked_ = state;
  if (OnChange) OnChange(this);
  update();
}

void TTalCRButton::InitColors() { setCursor(Qt::PointingHandCursor); }

void TTalCRButton::LoadGlyphs() {
  checkedGlyph_ = LoadResourcePicture(CheckedPictureName(playerLook_, radio_));
  uncheckedGlyph_ = LoadResourcePicture(UncheckedPictureName(playerLook_, radio_));
}

// Centred and unscaled, halves rounded toward zero; no frame and no background.
void TTalCRButton::paintEvent(QPaintEvent*) {
  const QImage& glyph = checked_ ? checkedGlyph_ : uncheckedGlyph_;
  if (glyph.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QPoint((width() - glyph.width()) / 2, (height() - glyph.height()) / 2), glyph);
}

// A disabled widget gets no mouse or key events from Qt, so it keeps its state.
void TTalCRButton::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  pressed_ = true;
  SetChecked(!checked_);
  setFocus(Qt::MouseFocusReason);
}

void TTalCRButton::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click && OnClick) OnClick(this);
}

void TTalCRButton::keyReleaseEvent(QKeyEvent* event) {
  QWidget::keyReleaseEvent(event);
  if (hasFocus() && event->key() == Qt::Key_Space && !event->isAutoRepeat()) SetChecked(!checked_);
}

void TTalCRButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

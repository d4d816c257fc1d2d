#include "ZynTransparentCheckBox.h"

#include "ZynModules.h"

#include <QEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

TZynTransparentCheckBox::TZynTransparentCheckBox(QWidget* Owner) : QCheckBox(Owner) {
  setObjectName(QStringLiteral("ZynTransparentCheckBox"));
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground);
}

void TZynTransparentCheckBox::LoadCheckBitmaps() {
  CheckedBitmap = LoadResourcePicture(QStringLiteral("VCLCUCBChecked"));
  UncheckedBitmap = LoadResourcePicture(QStringLiteral("VCLCUCBUnchecked"));
}

bool TZynTransparentCheckBox::event(QEvent* Event) {
  const bool result = QCheckBox::event(Event);
  if (Event->type() == QEvent::Polish && !constructed_) {
    constructed_ = true;
    LoadCheckBitmaps();
    update();
  }
  return result;
}

void TZynTransparentCheckBox::paintEvent(QPaintEvent* Event) {
  const QImage& picture = checkState() == Qt::Unchecked ? UncheckedBitmap : CheckedBitmap;
  if (picture.isNull()) {
    QCheckBox::paintEvent(Event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
  painter.drawImage(QPoint(box.x() + (box.width() - picture.width()) / 2,
                           box.y() + (box.height() - picture.height()) / 2),
                    picture);
  QStyleOptionButton label = option;
  label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  painter.drawControl(QStyle::CE_CheckBoxLabel, label);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

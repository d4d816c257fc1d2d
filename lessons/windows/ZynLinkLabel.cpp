#include "ZynLinkLabel.h"

#include <QMouseEvent>

TZynLinkLabel::TZynLinkLabel(const QString& Caption, int Tag_, QWidget* Parent) : QLabel(Caption, Parent), Tag(Tag_) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  font.setUnderline(true);
  setFont(font);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, QColor(42, 99, 158));
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
  setEnabled(false);
}

void TZynLinkLabel::Click() {
  if (isEnabled() && OnClick) OnClick(this);
}

void TZynLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
  QLabel::mouseReleaseEvent(Event);
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}

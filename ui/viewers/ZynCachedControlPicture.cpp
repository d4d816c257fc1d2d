#include "ZynCachedControlPicture.h"

#include <QPainter>
#include <QStyleOptionComplex>
#include <QWidget>

void TZynCachedControlPicture::Paint(QWidget& Widget, QStyle::ComplexControl Control,
                                     const QStyleOptionComplex& Option, const QString& Look) {
  const qreal ratio = Widget.devicePixelRatioF();
  const QString look = QStringLiteral("%1|%2x%3|%4|%5|%6")
                           .arg(Look)
                           .arg(Widget.width())
                           .arg(Widget.height())
                           .arg(Widget.palette().cacheKey())
                           .arg(Widget.font().key())
                           .arg(ratio);
  if (look != look_ || picture_.isNull()) {
    picture_ = QPixmap(Widget.size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    // As a painter on the widget starts.
    painter.setPen(QPen(Widget.palette().brush(Widget.foregroundRole()), 1));
    painter.setFont(Widget.font());
    Widget.style()->drawComplexControl(Control, &Option, &painter, &Widget);
    look_ = look;
  }
  QPainter(&Widget).drawPixmap(0, 0, picture_);
}

#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>

// Some player boxes blend into the slide: after their own painting the painted area takes the
// parent's background colour.
inline void FillWithParentColour(QWidget* Box, const QRect& Area) {
  QWidget* parent = Box ? Box->parentWidget() : nullptr;
  if (!parent) return;
  QPainter painter(Box);
  painter.fillRect(Area, parent->palette().color(parent->backgroundRole()));
}

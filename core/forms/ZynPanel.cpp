#include "ZynPanel.h"

#include "ZynFormControls.h"

#include <QPaintEvent>
#include <QPainter>

void PaintRegionByRectangles(QPainter& Painter, const QRegion& Region, const std::function<void(const QRect& Part)>& Paint) {
  for (const QRect& part : Region) {
    Painter.setClipRect(part);
    Paint(part);
  }
  Painter.setClipping(false);
}

TZynPanel::TZynPanel(QWidget* Parent, std::uint32_t Bgr) : QWidget(Parent) {
  SetPanelColor(this, Bgr);
  // Painted here instead of by Qt's background fill; opaque to its parent all the same.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZynPanel::paintEvent(QPaintEvent* Event) {
  QPainter painter(this);
  const QBrush& brush = palette().brush(backgroundRole());
  PaintRegionByRectangles(painter, Event->region(), [&](const QRect& part) { painter.fillRect(part, brush); });
}

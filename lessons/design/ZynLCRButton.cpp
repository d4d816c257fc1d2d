#include "ZynLCRButton.h"

#include <QPainter>

TZynLCRButton::TZynLCRButton(TCDesigner* Designer, QWidget* Control, int Kind) : TRButton(Designer, Control, Kind) {}

TZynLCRButton::~TZynLCRButton() = default;

// Edge grips run along the control's side, 3 pixels short of each corner.
void TZynLCRButton::UpdateBounds() {
  const int thickness = Thickness();
  int w = thickness;
  int h = thickness;
  if (Control()) {
    if (IsHorizontalEdge(Kind())) w = std::max(Control()->width() - 6, thickness);
    if (IsVerticalEdge(Kind())) h = std::max(Control()->height() - 6, thickness);
  }
  setGeometry(GetBoundsRect(w, h));
}

void TZynLCRButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect center = GetRectForCenter();
  const bool horizontal = IsHorizontalEdge(Kind());
  if (horizontal || IsVerticalEdge(Kind())) {
    // One-pixel dashes on every second line across the bar, 4 apart, shifted by 2 on alternate lines.
    const int length = horizontal ? width() : height();
    const int across = horizontal ? height() : width();
    for (int line = 0; line < across; line += 2) {
      for (int along = 2 + (line / 2 % 2) * 2; along < length - 1; along += 4) {
        painter.fillRect(horizontal ? QRect(along, line, 1, 1) : QRect(line, along, 1, 1), Qt::black);
      }
    }
    painter.fillRect(horizontal ? center.adjusted(0, -2, 0, 2) : center.adjusted(-2, 0, 2, 0), Qt::white);
  }
  painter.fillRect(center, Qt::white);
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(center.adjusted(0, 0, -1, -1));
}

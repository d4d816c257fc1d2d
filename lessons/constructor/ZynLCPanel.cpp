#include "ZynLCPanel.h"

#include "frmZynCommonLC.h"

#include "ZynFormControls.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

QRect LCDesignerRect(const QRect& Client) {
  const int left = Client.left() + 146, top = Client.top() + 165;
  const int right = Client.left() + Client.width() - 110, bottom = Client.top() + Client.height() - 4;
  return QRect(left, top, right - left, bottom - top);
}

namespace {

// The pixels from (X1, Y1) to (X2, Y2) of a horizontal or vertical line, both ends included.
void Line(QPainter& Canvas, int X1, int Y1, int X2, int Y2, const QColor& Colour) {
  Canvas.fillRect(QRect(QPoint(std::min(X1, X2), std::min(Y1, Y2)), QPoint(std::max(X1, X2), std::max(Y1, Y2))),
                  Colour);
}

void Pixel(QPainter& Canvas, int X, int Y, const QColor& Colour) { Canvas.fillRect(QRect(X, Y, 1, 1), Colour); }

// Between the edges, the right and the bottom one outside.
QRect Edges(int Left, int Top, int Right, int Bottom) { return QRect(Left, Top, Right - Left, Bottom - Top); }

}  // namespace

void PaintLCWorkPanel(QPainter& Canvas, const QRect& Client, bool Plain) {
  Canvas.fillRect(Client, Qt::white);
  if (Plain) return;
  const int l = Client.left(), t = Client.top();
  const int r = l + Client.width(), b = t + Client.height();
  const int band = ZynLC::BandHeight, side = ZynLC::BandWidth;
  const QColor pen = BgrColor(ZynLC::LineColor), corner = BgrColor(ZynLC::CornerColor);
  // The outline of the L-shaped band.
  Line(Canvas, l + 1, t, r - 2, t, pen);
  Line(Canvas, r - 2, t, r - 2, t + band, pen);
  Line(Canvas, r - 2, t + band, l + side, t + band, pen);
  Line(Canvas, l + side, t + band, l + side, b - 2, pen);
  Line(Canvas, l + side, b - 2, l + 1, b - 2, pen);
  Line(Canvas, l + 1, b - 2, l + 1, t, pen);
  // The band inside it.
  const QColor fill = BgrColor(ZynLC::BandColor);
  Canvas.fillRect(Edges(l + 2, t + 1, r - 2, t + band), fill);
  Canvas.fillRect(Edges(l + 2, t + band, l + side, b - 2), fill);
  for (const QPoint& p : {QPoint(l + 1, t), QPoint(r - 2, t), QPoint(r - 2, t + band), QPoint(l + side, t + band),
                          QPoint(l + side, b - 2), QPoint(l + 1, b - 2)})
    Pixel(Canvas, p.x(), p.y(), corner);
  // The frame one pixel around the editor's area.
  const QRect d = LCDesignerRect(Client);
  const int dl = d.left(), dt = d.top(), dr = d.left() + d.width(), db = d.top() + d.height();
  Line(Canvas, dl - 1, dt - 1, dr, dt - 1, pen);
  Line(Canvas, dl - 1, db, dr, db, pen);
  Line(Canvas, dl - 1, dt - 1, dl - 1, db, pen);
  Line(Canvas, dr, dt - 1, dr, db, pen);
  for (const QPoint& p : {QPoint(dl - 1, dt - 1), QPoint(dl - 1, db), QPoint(dr, dt - 1), QPoint(dr, db)})
    Pixel(Canvas, p.x(), p.y(), corner);
}

TZynLCPanel::TZynLCPanel(QWidget* Owner) : QWidget(Owner) {
  setObjectName(QStringLiteral("ZynLCPanel"));
  // The panel paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void TZynLCPanel::SetPlainBackground(bool Value) {
  if (plainBackground_ == Value) return;
  plainBackground_ = Value;
  update();
}

void TZynLCPanel::paintEvent(QPaintEvent* Event) {
  QPainter canvas(this);
  canvas.setClipRegion(Event->region());
  PaintLCWorkPanel(canvas, rect(), plainBackground_);
}

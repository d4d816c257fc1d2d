#pragma once

#include <QRect>
#include <QSize>

// What decides the rectangles of a bordered control (TControlWithBorders).
struct TBorderGeometry {
  bool ShowBorder = true;
  bool Shadow = true;
  bool Selectable = false;
  int SelectionStyle = 1;  // 0 frame inside the border, 1 on the outer edge, 2 outside an inset border
  int BitmapSide = 1;      // 0 left, 1 top, 2 right, 3 bottom
  // The side bitmap's size; empty when no bitmap is shown.
  QSize BitmapSize;
  int BorderInset = 0;
};

struct TBorderRects {
  QRect Border;     // the one-pixel border line runs along this rectangle's edges
  QRect Selection;  // the two-pixel selection frame runs along this one's
  QRect Bitmap;     // where the side bitmap is drawn; empty without one
};

// The rectangles of a control of W x H.
TBorderRects CalcBorderRects(const TBorderGeometry& geometry, int W, int H);
// The client rectangle of a control of W x H, without the inset.
QRect CalcBorderClientRect(const TBorderGeometry& geometry, int W, int H);
// The client rectangle with BorderInset taken off every side: what the children get.
QRect CalcClientRect(const TBorderGeometry& geometry, int W, int H);

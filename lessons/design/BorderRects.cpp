#include "BorderRects.h"

#include <algorithm>

namespace {

// Rectangles here are (left, top, right, bottom) with right and bottom outside, as the border's
// arithmetic is written that way; QRect's inclusive right and bottom would shift every edge by one.
struct TEdges {
  int l, t, r, b;
  TEdges inflated(int d) const { return {l - d, t - d, r + d, b + d}; }
  bool empty() const { return r <= l || b <= t; }
  QRect rect() const { return empty() ? QRect() : QRect(l, t, r - l, b - t); }
};

TEdges Intersect(const TEdges& a, const TEdges& b) {
  return {std::max(a.l, b.l), std::max(a.t, b.t), std::min(a.r, b.r), std::min(a.b, b.b)};
}

struct TEdgeRects {
  TEdges Border, Selection, Bitmap;
  bool HasBitmap;
};

TEdgeRects Calc(const TBorderGeometry& g, int W, int H) {
  const TEdges whole{0, 0, W, H};
  TEdges border = whole;
  if (g.ShowBorder) {
    if (g.Selectable && g.SelectionStyle == 2) {
      border = border.inflated(-2);
    } else if (g.Shadow) {
      border.r -= 1;
      border.b -= 1;
    }
  }
  TEdges selection = whole;
  if (g.Selectable && g.SelectionStyle == 0 && g.ShowBorder) selection = border.inflated(-1);

  const bool hasBitmap = !g.BitmapSize.isEmpty();
  TEdges bitmap{0, 0, 0, 0};
  if (hasBitmap) {
    if (g.ShowBorder) {
      bitmap = border.inflated(-1);
    } else if (g.Selectable) {
      bitmap = selection.inflated(-2);
    } else {
      bitmap = whole;
    }
    switch (g.BitmapSide) {
      case 0: bitmap.r = bitmap.l + g.BitmapSize.width(); break;
      case 1: bitmap.b = bitmap.t + g.BitmapSize.height(); break;
      case 2: bitmap.l = bitmap.r - g.BitmapSize.width(); break;
      case 3: bitmap.t = bitmap.b - g.BitmapSize.height(); break;
      default: break;
    }
  }
  return {border, selection, bitmap, hasBitmap};
}

}  // namespace

TBorderRects CalcBorderRects(const TBorderGeometry& geometry, int W, int H) {
  const TEdgeRects e = Calc(geometry, W, H);
  return {e.Border.rect(), e.Selection.rect(), e.HasBitmap ? e.Bitmap.rect() : QRect()};
}

QRect CalcBorderClientRect(const TBorderGeometry& geometry, int W, int H) {
  const TEdgeRects e = Calc(geometry, W, H);
  if (!e.HasBitmap && !geometry.Selectable && !geometry.ShowBorder) return QRect(0, 0, W, H);
  TEdges border = e.Border;
  TEdges selection = e.Selection;
  if (geometry.ShowBorder) border = border.inflated(-1);
  if (geometry.Selectable) selection = selection.inflated(-2);
  TEdges client = Intersect(border, selection);
  if (e.HasBitmap) {
    switch (geometry.BitmapSide) {
      case 0: client.l = std::max(client.l, e.Bitmap.r); break;
      case 1: client.t = std::max(client.t, e.Bitmap.b); break;
      case 2: client.r = std::min(client.r, e.Bitmap.l); break;
      case 3: client.b = std::min(client.b, e.Bitmap.t); break;
      default: break;
    }
  }
  return client.rect();
}

QRect CalcClientRect(const TBorderGeometry& geometry, int W, int H) {
  const QRect client = CalcBorderClientRect(geometry, W, H);
  if (client.isEmpty()) return QRect();
  const int inset = geometry.BorderInset;
  const TEdges e{client.left() + inset, client.top() + inset, client.left() + client.width() - inset,
                 client.top() + client.height() - inset};
  return e.rect();
}

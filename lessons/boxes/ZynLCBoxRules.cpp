#include "ZynLCBoxRules.h"

#include <cmath>
#include <random>

QSize FitItems(int Count, int W, int H, int Gap, const TItemPreferredHeight& Preferred) {
  H = std::max(H, 0);
  if (Count <= 0) return QSize(W, 0);
  const int cap = (H - Gap) / 2;
  int maxH = 0;
  for (int i = 0; i < Count; ++i) maxH = std::max(maxH, Preferred ? Preferred(i, W, cap) : 0);
  maxH = std::min(maxH, cap);
  int h;
  if (maxH * Count + (Count - 1) * Gap < H) {
    h = (H - (Count - 1) * Gap) / Count;
  } else {
    const int k = maxH + Gap > 0 ? (H + Gap) / (maxH + Gap) : 0;
    h = k > 0 ? (H - (k - 1) * Gap) / k : H;
  }
  return QSize(W, std::max(h, 0));
}

QSize CalcItemSize(int Count, int W, int H, int Gap, int BarWidth, const TItemPreferredHeight& Preferred) {
  QSize size = FitItems(Count, W, H, Gap, Preferred);
  if (Count > 0 && H < Gap * (Count - 1) + Count * size.height())
    size = FitItems(Count, W - BarWidth, H, Gap, Preferred);
  return size;
}

TItemGrid CalcGridItemSize(int Count, int W, int H, QSize ItemSize, int ColumnGap, int RowGap, int BarWidth) {
  TItemGrid grid;
  int width = std::min(ItemSize.width(), W);
  int height = std::min(ItemSize.height(), H);
  grid.Columns = width + ColumnGap < 1 ? 0 : (W + ColumnGap) / (width + ColumnGap);
  grid.Columns = std::max(grid.Columns, 0);
  grid.Rows = grid.Columns > 0 ? (std::max(Count, 0) + grid.Columns - 1) / grid.Columns : 0;
  if (H + RowGap < grid.Rows * (RowGap + height)) {
    const int k = RowGap + height > 0 ? (H + RowGap) / (RowGap + height) : 0;
    if (k > 0) height = static_cast<int>(std::lround(double(H + RowGap) / k)) - RowGap;
    width = std::min(width, W - BarWidth);
  }
  grid.ItemSize = QSize(std::max(width, 0), std::max(height, 0));
  return grid;
}

int GridBoxHeight(int Count, int Width, int Height, int HBorder, int Border, QSize ItemSize, int ColumnGap, int RowGap,
                  int BarWidth) {
  const int innerH = Height - Border;
  const TItemGrid grid = CalcGridItemSize(Count, Width - HBorder, innerH, ItemSize, ColumnGap, RowGap, BarWidth);
  int height = Height;
  if (grid.Rows == 0)
    height = Border;
  else if (grid.Rows * (grid.ItemSize.height() + RowGap) < innerH + RowGap)
    height = grid.Rows * (grid.ItemSize.height() + RowGap) + Border - RowGap;
  return std::max(height, 0);
}

std::int32_t FreeOrderNumber(const std::vector<std::int32_t>& Numbers) {
  const auto count = static_cast<std::int32_t>(Numbers.size());
  for (std::int32_t n = 1; n <= count; ++n)
    if (std::find(Numbers.begin(), Numbers.end(), n) == Numbers.end()) return n;
  return count + 1;
}

TScrollRange CalcScrollRange(const TScrollInput& In) {
  TScrollRange r;
  const int c = In.ClientHeight;
  const int a = In.ContentBottom;
  const int p = In.Position;
  const int total = a + p;
  if (total > c) {
    r.Min = 0;
    r.Max = total - 1;
    r.Page = c;
    r.Position = p;
    if (p > 0 && a < c && In.Growth > 0) {
      // The client grew while scrolled: give back the growth, at most up to the top.
      r.MoveDown = std::min(In.Growth, p);
    } else if (In.Growth == 0 && total - 1 < In.PreviousMax && p > 0 && a < c) {
      // The content shrank while scrolled.
      r.MoveDown = std::min(p, 2 * In.PreviousMax - In.PreviousPage - a + 2);
    }
    r.MoveDown = std::max(r.MoveDown, 0);
    r.Position = p - r.MoveDown;
    r.BarVisible = true;
  } else {
    r.MoveDown = std::max(p, 0);
    r.BarVisible = false;
  }
  return r;
}

TShuffleDraw& ShuffleDraw() {
  static TShuffleDraw draw = [](int Bound) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, Bound - 1)(generator);
  };
  return draw;
}

int DrawBelow(int Bound) {
  if (Bound <= 1) return 0;
  const TShuffleDraw& draw = ShuffleDraw();
  const int value = draw ? draw(Bound) : 0;
  return std::clamp(value, 0, Bound - 1);
}

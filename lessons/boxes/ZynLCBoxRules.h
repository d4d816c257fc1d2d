#pragma once

#include <QSize>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The sizing, scrolling and ordering rules of the answer-variant boxes, as plain functions that
// need no screen. Heights that would come out negative are 0.

// The preferred height of item Index at width Width when an item may be at most Height high.
using TItemPreferredHeight = std::function<int(int Index, int Width, int Height)>;

// The size of every item when Count items are stacked Gap apart in a W x H client: stretched to
// fill H when all fit at their preferred height (at most half of H less the gap), else as many
// items of that height as fit are stretched to fill H and the rest is reached by scrolling.
// No items: (W, 0).
QSize FitItems(int Count, int W, int H, int Gap, const TItemPreferredHeight& Preferred);
// FitItems, and again at W - BarWidth when the stacked items do not fit (the bar will show).
QSize CalcItemSize(int Count, int W, int H, int Gap, int BarWidth, const TItemPreferredHeight& Preferred);

// The box's own horizontal rows (the continue-the-sequence box in view type 2): items of
// ItemSize (design size at the box's scale) in as many columns as fit, ColumnGap and RowGap apart.
struct TItemGrid {
  QSize ItemSize;
  int Columns = 0;
  int Rows = 0;
};
// The grid for Count items in a W x H client. Rows are Count / Columns rounded up. When the rows
// do not fit, the item height grows so that a whole number of rows fills H and the width leaves
// room for the scroll bar.
TItemGrid CalcGridItemSize(int Count, int W, int H, QSize ItemSize, int ColumnGap, int RowGap, int BarWidth);
// The box height that holds exactly the grid's rows (Border is the box's non-client height,
// HBorder its non-client width): the border alone without rows, the rows plus the border when
// they take less than the inner height, else Height unchanged.
int GridBoxHeight(int Count, int Width, int Height, int HBorder, int Border, QSize ItemSize, int ColumnGap, int RowGap,
                  int BarWidth);

// The one-of-many order number for a new item: the smallest n from 1 that none of Numbers
// carries, looking at 1 .. size; size + 1 when all are taken.
std::int32_t FreeOrderNumber(const std::vector<std::int32_t>& Numbers);

// The scroll client's range rule. In: the client height, the largest bottom of the visible
// children, the bar's position, the growth of the client since the last rule, and the bar's
// previous maximum and page size. Out: how far the children move down, the bar's new range and
// whether it shows.
struct TScrollInput {
  int ClientHeight = 0;
  int ContentBottom = 0;
  int Position = 0;
  int Growth = 0;
  int PreviousMax = 0;
  int PreviousPage = 0;
};
struct TScrollRange {
  int MoveDown = 0;
  int Min = 0;
  int Max = 0;
  int Page = 0;
  int Position = 0;
  bool BarVisible = false;
  bool operator==(const TScrollRange&) const = default;
};
TScrollRange CalcScrollRange(const TScrollInput& In);

// Orders the answer items ascending by Number (exchange sort, as the boxes always did).
template <class Ptr>
void SortAnswerItems(std::vector<Ptr>& Items) {
  const std::size_t n = Items.size();
  for (std::size_t j = 0; j < n; ++j)
    for (std::size_t i = j; i < n; ++i)
      if (Items[i] && Items[j] && Items[i]->Number < Items[j]->Number) std::swap(Items[i], Items[j]);
}

// The draw the shuffle uses: an integer in 0 .. Bound - 1 for Bound > 0. One for the process,
// made and seeded once on first use; tests put a scripted draw in its place (main thread only).
using TShuffleDraw = std::function<int(int Bound)>;
TShuffleDraw& ShuffleDraw();
// The draw of ShuffleDraw, kept in range.
int DrawBelow(int Bound);

// The answer shuffle: for each position i from the first to the last, a partner j drawn from
// 0 .. n - 2 (never the last position) changes places with it. A two-item list therefore always
// comes out swapped, so a two-item matching or ordering test never opens already solved; one
// entry stays as it is.
template <class T>
void ShuffleTestItems(std::vector<T>& Items) {
  const int n = static_cast<int>(Items.size());
  if (n < 2) return;
  for (int i = 0; i < n; ++i) {
    const int j = DrawBelow(n - 1);
    if (j != i) std::swap(Items[i], Items[j]);
  }
}

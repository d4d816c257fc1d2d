#include "ZynLPNavigationRules.h"

#include <algorithm>

namespace {

QString RangeCaption(int From, int To) { return QString::number(From) + QLatin1Char('-') + QString::number(To); }

}  // namespace

TNumberButtonsLayout PlanNumberButtons(int Current, int Count, int NavHeight, int BackWidth, int BackHeight,
                                       int ForwardHeight) {
  TNumberButtonsLayout layout;
  // Truncation towards zero: index -1 stands on the first page.
  const int page = Current / 10;
  const int first = page * 10 + 1;
  int lastShown = 0;
  int x = 0;
  for (int i = first; i <= first + 9; ++i, x += 30) {
    if (i > Count) continue;
    layout.Page.push_back({QString::number(i), i - 1, QRect(x, NavHeight / 2 - 10, 20, 20), 0});
    lastShown = i;
  }
  layout.NavWidth = static_cast<int>(layout.Page.size()) * 30;
  int slot = 1;
  for (int k = page - 1; k >= 0; --k, ++slot)
    layout.Back.push_back(
        {RangeCaption(10 * k + 1, 10 * k + 10), 10 * k, QRect(BackWidth - 60 * slot, BackHeight / 2 - 10, 50, 20), slot});
  x = 0;
  for (int from = lastShown + 1; lastShown > 0 && from <= Count; from += 10, x += 60)
    layout.Forward.push_back(
        {RangeCaption(from, std::min(from + 9, Count)), from - 1, QRect(x, ForwardHeight / 2 - 10, 50, 20), 0});
  return layout;
}

TNavigationPanelWidths AlignNavigationPanelWidths(int BackButtons, int ForwardButtons, int NavButtons, int Width) {
  const int back = BackButtons * 60;
  const int forward = ForwardButtons * 60;
  const int middle = NavButtons * 30;
  const int half = (Width - middle) / 2;
  TNavigationPanelWidths widths;
  if (back < half && forward < half) {
    widths.Back = half;
    widths.Forward = half;
  } else if (back < half) {
    widths.Forward = forward;
    widths.Back = Width - middle - forward;
  } else {
    widths.Back = back;
    widths.Forward = Width - middle - back;
  }
  widths.Back = std::max(widths.Back, 0);
  widths.Forward = std::max(widths.Forward, 0);
  return widths;
}

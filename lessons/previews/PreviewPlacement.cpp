#include "PreviewPlacement.h"

#include <algorithm>
#include <cmath>

TDSRect GetRectOfEnterRectangularProportionally(const QSize& Source, const TDSRect& Target, int Alignment,
                                                int Layout) {
  if (Source.width() <= 0 || Source.height() <= 0 || Target.IsEmpty()) return {};
  int w = Source.width();
  int h = Source.height();
  // Shrink by the tighter side; widths in 64 bits so large pictures do not overflow.
  if (w > Target.Width() || h > Target.Height()) {
    if (std::int64_t(w) * Target.Height() > std::int64_t(h) * Target.Width()) {
      h = std::max(1, int(std::int64_t(h) * Target.Width() / w));
      w = Target.Width();
    } else {
      w = std::max(1, int(std::int64_t(w) * Target.Height() / h));
      h = Target.Height();
    }
  }
  auto place = [](int Free, int How) { return How == 1 ? Free / 2 : How == 2 ? Free : 0; };
  const int left = Target.Left + place(Target.Width() - w, Alignment);
  const int top = Target.Top + place(Target.Height() - h, Layout);
  return {left, top, left + w, top + h};
}

void PreviewCellRects(std::uint8_t Layout, const TDSRect& Cell, const TPreviewMetrics& M, int PW, int PH,
                      TDSRect& Picture, TDSRect& Caption) {
  const auto [L, T, R, B] = Cell;
  switch (Layout) {
    case 0:
      Picture = {L + M.Picture, T + M.Picture, L + PW - M.Picture, B - M.Picture};
      Caption = {Picture.Right + M.Gap, T + M.Caption, R - M.Caption, B - M.Caption};
      break;
    case 1:
      Picture = {R + M.Picture - PW, T + M.Picture, R - M.Picture, B - M.Picture};
      Caption = {L + M.Caption, T + M.Caption, Picture.Left - M.Gap, B - M.Caption};
      break;
    case 2:
      Picture = {L + M.Picture, T + M.Picture, R - M.Picture, T + PH - M.Picture};
      Caption = {L + M.Caption, Picture.Bottom + M.Gap, R - M.Caption, B - M.Caption};
      break;
    case 3:
      Picture = {L + M.Picture, B + M.Picture - PH, R - M.Picture, B - M.Picture};
      Caption = {L + M.Caption, T + M.Caption, R - M.Caption, Picture.Top - M.Gap};
      break;
    default:
      Picture = Caption = Cell;
  }
}

void PatternCellRects(const TDSRect& Cell, TDSRect& Picture, TDSRect& Caption) {
  Picture = {Cell.Left + 8, Cell.Top + 8, Cell.Right - 8, Cell.Top - 8 + 84};
  Caption = {Cell.Left + 8, Picture.Bottom + 25, Cell.Right - 8 - 15, Cell.Bottom};
}

int PreviewCellWidth(int RowWidth, int Columns) {
  if (Columns < 1) Columns = 1;
  // The default rounding mode rounds halves to even.
  return int(std::nearbyint(double(RowWidth) / Columns));
}

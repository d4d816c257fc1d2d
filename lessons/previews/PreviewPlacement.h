#pragma once

// The geometry of the preview grids as plain functions: the proportional fit, the picture and
// caption rectangles of a cell's four layouts and the cell width of a row.

#include "grid/DSGridTypes.h"

#include <QSize>

#include <cstdint>

// Source fitted into Target keeping its proportions, never enlarged. Alignment places it
// across (0 left, 1 centre, 2 right), Layout down (0 top, 1 centre, 2 bottom); halves truncated.
// Empty for an empty source or target.
TDSRect GetRectOfEnterRectangularProportionally(const QSize& Source, const TDSRect& Target, int Alignment,
                                                int Layout);

// The insets of a preview cell: the picture's, the caption's, and the gap between them.
struct TPreviewMetrics {
  int Picture = 0;
  int Caption = 0;
  int Gap = 0;
};

// The picture and caption rectangles of a cell for Layout (0 picture left of the caption,
// 1 right of it, 2 above it, 3 below it); PW and PH are the cell's preferred width and height.
// Any other layout gives the cell rectangle for both.
void PreviewCellRects(std::uint8_t Layout, const TDSRect& Cell, const TPreviewMetrics& M, int PW, int PH,
                      TDSRect& Picture, TDSRect& Caption);

// The pattern cell's layout 2: the picture band of 84 from the top (inset 8) and the caption 25
// below it, 15 more clear of the right edge.
void PatternCellRects(const TDSRect& Cell, TDSRect& Picture, TDSRect& Caption);

// round(RowWidth / Columns), halves to even; one column for Columns below 1.
int PreviewCellWidth(int RowWidth, int Columns);

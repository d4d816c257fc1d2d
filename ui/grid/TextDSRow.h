#pragma once

#include "grid/CommonDSRow.h"

class TOV_RTTextPainter;
class TTextDSGrid;

// A row of a text grid; it and its cells draw with the grid's text painter.
class TTextDSRow : public TCommonDSRow {
 public:
  explicit TTextDSRow(TTextDSGrid* Grid, bool CellsOnDemand = false);

  TOV_RTTextPainter* TextPainter = nullptr;
};

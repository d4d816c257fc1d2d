#include "grid/TextDSRow.h"

#include "grid/TextDSGrid.h"

#include <cassert>

TTextDSRow::TTextDSRow(TTextDSGrid* Grid, bool CellsOnDemand) : TCommonDSRow(Grid, CellsOnDemand) {
  if (!Grid) return;
  assert(Grid->Constructed() && "text grids are made with MakeGrid");
  TextPainter = Grid->TextPainter.get();
}

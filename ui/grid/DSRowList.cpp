#include "grid/DSRowList.h"

#include "grid/CommonDSGrid.h"
#include "grid/CommonDSRow.h"
#include "grid/DSCellList.h"

#include <algorithm>

TDSRowList::TDSRowList(TCommonDSGrid* Grid) : Grid(Grid) {}

TCommonDSRow* TDSRowList::GetRow(int Index) const { return static_cast<TCommonDSRow*>(GetItem(Index)); }

TCommonDSGraphic* TDSRowList::SearchRange(int From, int To, const QPoint& Point, bool VisibleOnly) {
  From = std::max(From, 0);
  To = std::min(To, GetCount() - 1);
  for (int i = From; i <= To; ++i) {
    TCommonDSGraphic* row = GetItem(i);
    if (row && row->Bounds().Contains(Point) && (!VisibleOnly || IsItemVisible(row))) return row;
  }
  return nullptr;
}

TCommonDSGraphic* TDSRowList::ItemAtPos(const QPoint& Point, bool VisibleOnly) {
  if (!Grid) return TCommonDSGraphicList::ItemAtPos(Point, VisibleOnly);
  const int lft = Grid->LastFixedTopRow;
  const int ffb = Grid->FirstFixedBottomRow;
  if (lft >= 0) {
    if (TCommonDSGraphic* row = SearchRange(0, lft, Point, VisibleOnly)) return row;
  }
  if (ffb >= 0) {
    if (TCommonDSGraphic* row = SearchRange(ffb, GetCount() - 1, Point, VisibleOnly)) return row;
  }
  int from = lft + 1;
  int to = ffb - 1;
  // Laid-out scrolling rows stand in index order: start at the first whose bottom lies
  // below the point instead of walking from the top.
  if (Grid->RowsInOrder()) from = std::max(from, Grid->FirstRowEndingBelow(Point.y(), std::max(from, 0), to));
  return SearchRange(from, to, Point, VisibleOnly);
}

void TDSRowList::ItemAdding(TCommonDSGraphic* Item) {
  auto* row = static_cast<TCommonDSRow*>(Item);
  if (row->Cells || row->cellsOnDemand_) row->inRowList_ = true;
}

void TDSRowList::ListChanged(int Index, TCommonDSGraphic* Item, int Operation) {
  if (!IsUpdating() && Grid) Grid->LayoutRows(Operation == loEndUpdate ? 0 : Index, GetCount() - 1, true);
  TCommonDSGraphicList::ListChanged(Index, Item, Operation);
}

bool TDSRowList::IsItemVisible(TCommonDSGraphic* Item) {
  return Grid ? Grid->IsRowVisible(static_cast<TCommonDSRow*>(Item), Item ? Item->Index : -1) : true;
}

void TDSRowList::StructureChanged(int From) {
  if (Grid) Grid->RowsMoved(From);
}

void TDSRowList::RowCellsChanged(TCommonDSGraphicList*, int, TCommonDSGraphic*, int) {
  if (Grid && GetCount() > 0) {
    Grid->PlaceHorzScrollBar();
    Grid->UpdateHorzScrollBar();
  }
}

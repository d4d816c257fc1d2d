#pragma once

#include "grid/CommonDSGraphicList.h"

class TCommonDSCell;
class TCommonDSRow;

// The cells of a row (OwnerCell nil) or the child cells of a cell.
class TDSCellList : public TCommonDSGraphicList {
 public:
  explicit TDSCellList(TCommonDSRow* Row);
  TCommonDSCell* GetCell(int Index) const;

  void ItemAdding(TCommonDSGraphic* Item) override;
  // The row's own list: the row clears the grid's references to the cell.
  void ItemDeleting(TCommonDSGraphic* Item) override;
  // Lays out the row's cells from the changed index (from 0 after an update), then notifies
  // (OnListChange, and the row for its own list).
  void ListChanged(int Index, TCommonDSGraphic* Item, int Operation) override;
  bool IsItemVisible(TCommonDSGraphic* Item) override;

  TCommonDSRow* Row = nullptr;
  TCommonDSCell* OwnerCell = nullptr;
  // The list is the row's Cells (the row hears of its changes directly: a grid holds many
  // rows, and a handler object per row would cost more than the row).
  bool RowsOwnList = false;
};

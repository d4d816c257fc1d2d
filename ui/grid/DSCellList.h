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
  // Lays out the row's cells from the changed index (from 0 after an update), then notifies.
  void ListChanged(int Index, TCommonDSGraphic* Item, int Operation) override;
  bool IsItemVisible(TCommonDSGraphic* Item) override;

  TCommonDSRow* Row = nullptr;
  TCommonDSCell* OwnerCell = nullptr;
};

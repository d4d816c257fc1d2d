#pragma once

#include "grid/CommonDSGraphicList.h"

class TCommonDSGrid;
class TCommonDSRow;

// The rows of a grid; changes lay the grid's rows out again.
class TDSRowList : public TCommonDSGraphicList {
 public:
  explicit TDSRowList(TCommonDSGrid* Grid);
  TCommonDSRow* GetRow(int Index) const;

  // Fixed top rows, then fixed bottom rows, then the scrolling rows; the lowest index that
  // holds the point wins within each range.
  TCommonDSGraphic* ItemAtPos(const QPoint& Point, bool VisibleOnly) override;
  void ItemAdding(TCommonDSGraphic* Item) override;
  void ListChanged(int Index, TCommonDSGraphic* Item, int Operation) override;
  bool IsItemVisible(TCommonDSGraphic* Item) override;
  void StructureChanged(int From) override;
  void RowCellsChanged(TCommonDSGraphicList* Sender, int Index, TCommonDSGraphic* Item, int Operation);

  TCommonDSGrid* Grid = nullptr;

 private:
  TCommonDSGraphic* SearchRange(int From, int To, const QPoint& Point, bool VisibleOnly);
};

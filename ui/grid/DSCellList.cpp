#include "grid/DSCellList.h"

#include "grid/CommonDSCell.h"
#include "grid/CommonDSRow.h"

TDSCellList::TDSCellList(TCommonDSRow* Row) : Row(Row) {}

TCommonDSCell* TDSCellList::GetCell(int Index) const { return static_cast<TCommonDSCell*>(GetItem(Index)); }

void TDSCellList::ItemAdding(TCommonDSGraphic* Item) { static_cast<TCommonDSCell*>(Item)->OwnerList = this; }

void TDSCellList::ListChanged(int Index, TCommonDSGraphic* Item, int Operation) {
  if (!IsUpdating() && Row) {
    const int from = Operation == loEndUpdate ? 0 : Index;
    Row->LayoutCells(from, GetCount() - 1);
  }
  TCommonDSGraphicList::ListChanged(Index, Item, Operation);
  if (!IsUpdating() && RowsOwnList && Row) Row->CellListChanged(this, Index, Item, Operation);
}

void TDSCellList::ItemDeleting(TCommonDSGraphic* Item) {
  if (RowsOwnList && Row) Row->CellDeleting(Item);
}

bool TDSCellList::IsItemVisible(TCommonDSGraphic* Item) {
  return Row ? Row->IsCellVisible(static_cast<TCommonDSCell*>(Item), Item ? Item->Index : -1) : true;
}

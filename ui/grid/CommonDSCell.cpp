#include "grid/CommonDSCell.h"

#include "grid/CommonDSGrid.h"
#include "grid/CommonDSRow.h"
#include "grid/CommonSelectedCellList.h"
#include "grid/DSCellList.h"

TCommonDSCell::TCommonDSCell(TCommonDSRow* Row) : TCommonDSGraphic(nullptr) {
  if (!Row) return;
  this->Row = Row;
  Canvas = Row->Canvas;
}

TCommonDSCell::~TCommonDSCell() {
  MarkDestroying();
  NotifyDestroy();
  childCells_.reset();
  TCommonDSGrid* grid = Row ? Row->Grid : nullptr;
  if (!grid) return;
  grid->ElementGone(this);
  if (grid->IsDestroying()) return;
  if (grid->CurrentCell == this) grid->SetCurrentCell(nullptr);
  // Clearing the current cell fires the grid's events; whatever they do, the references
  // to this cell must go.
  if (grid->CurrentCell == this) grid->CurrentCell = nullptr;
  if (grid->HotCell == this) grid->HotCell = nullptr;
  if (grid->PressedCell == this) grid->PressedCell = nullptr;
  if (grid->SelectedCells) grid->SelectedCells->Forget(this);
}

TDSCellList* TCommonDSCell::ChildCells() {
  if (!childCells_ && Row) {
    childCells_ = std::make_unique<TDSCellList>(Row);
    childCells_->OwnerCell = this;
  }
  return childCells_.get();
}

bool TCommonDSCell::HasChildCells() const { return childCells_ && childCells_->GetCount() > 0; }

void TCommonDSCell::DrawChildCells() {
  if (!childCells_) return;
  for (int i = 0; i < childCells_->GetCount(); ++i) {
    if (TCommonDSGraphic* cell = childCells_->GetItem(i)) cell->Draw();
  }
}

bool TCommonDSCell::Select() {
  SetSelected(true);
  return true;
}

TCommonDSCell* TCommonDSCell::FindOuterCell() const {
  TCommonDSCell* outer = nullptr;
  for (const TCommonDSCell* cell = this; cell->OwnerList && cell->OwnerList->OwnerCell;) {
    outer = cell->OwnerList->OwnerCell;
    cell = outer;
  }
  return outer;
}

int TCommonDSCell::VertOffset() const { return Row ? Row->AppliedVertOffset() : 0; }

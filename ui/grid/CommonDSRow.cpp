#include "grid/CommonDSRow.h"

#include "grid/CommonDSCell.h"
#include "grid/CommonDSGrid.h"
#include "grid/CommonSelectedCellList.h"
#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"

#include <algorithm>

TCommonDSRow::TCommonDSRow(TCommonDSGrid* Grid, bool CellsOnDemand) : TCommonDSGraphic(nullptr) {
  if (!Grid) return;
  this->Grid = Grid;
  Canvas = Grid->BitmapCanvas();
  if (CellsOnDemand) {
    cellsOnDemand_ = true;
    return;
  }
  Cells = std::make_unique<TDSCellList>(this);
  Cells->RowsOwnList = true;
}

void TCommonDSRow::MakeCellsOnDemand() {
  if (Destroying()) return;
  cellsOnDemand_ = false;
  Cells = std::make_unique<TDSCellList>(this);
  Cells->RowsOwnList = true;
  makingCells_ = true;
  struct TEnd {
    bool& making;
    ~TEnd() { making = false; }
  } end{makingCells_};
  CreateCellsOnDemand();
}

TCommonDSRow::~TCommonDSRow() {
  MarkDestroying();
  NotifyDestroy();
  if (Grid) {
    Grid->ElementGone(this);
    if (!Grid->IsDestroying()) {
      if (Grid->CurrentRow == this) Grid->SetCurrentRow(nullptr);
      if (Grid->CurrentRow == this) Grid->CurrentRow = nullptr;
      auto ownCell = [this](TCommonDSCell* Cell) { return Cell && Cell->Row == this; };
      if (ownCell(Grid->CurrentCell)) Grid->SetCurrentCell(nullptr);
      if (ownCell(Grid->CurrentCell)) Grid->CurrentCell = nullptr;
      if (ownCell(Grid->HotCell)) Grid->HotCell = nullptr;
      if (ownCell(Grid->PressedCell)) Grid->PressedCell = nullptr;
    }
  }
  // The cells go while the row is still whole: their destructors read it.
  Cells.reset();
}

namespace {

void MoveCellsVert(TDSCellList* Cells, int Dy) {
  if (!Cells) return;
  for (int i = 0; i < Cells->GetCount(); ++i) {
    TCommonDSCell* cell = Cells->GetCell(i);
    if (!cell) continue;
    cell->OffsetVert(Dy);
    if (cell->HasChildCells()) MoveCellsVert(cell->ChildCells(), Dy);
  }
}

}  // namespace

void TCommonDSRow::MoveVert(int Dy) {
  OffsetVert(Dy);
  MoveCellsVert(Cells.get(), Dy);
}

int TCommonDSRow::VertOffset() const { return scrolls_ && Grid ? Grid->AppliedVertPos() : 0; }

void TCommonDSRow::StoredHeightChanged() {
  if (Grid) Grid->RowHeightChanged(this);
}

void TCommonDSRow::CellListChanged(TCommonDSGraphicList* Sender, int Index, TCommonDSGraphic* Item, int Operation) {
  if (makingCells_) return;
  OnCellsChanged(Sender, Index, Item, Operation);
  if (inRowList_ && Grid && Grid->Rows) Grid->Rows->RowCellsChanged(Sender, Index, Item, Operation);
}

int TCommonDSRow::GetCellLeft(int Index) const {
  if (!Cells || !Grid) return 0;
  const int lfl = Grid->LastFixedLeftColumn;
  const int ffr = Grid->FirstFixedRightColumn;
  const int n = Cells->GetCount();
  int left = 0;
  for (int i = 0; i < Index && i < n; ++i) left += Cells->GetItem(i)->Width();
  if (lfl < Index && Index < ffr && Grid->HorzScrollBar) left -= Grid->HorzScrollBar->Position();
  if (ffr >= 0 && Index >= ffr) {
    int right = 0;
    for (int i = Index; i < n; ++i) right += Cells->GetItem(i)->Width();
    left = Width() - right;
  }
  return left;
}

void TCommonDSRow::LayoutCells(int From, int To) {
  if (Height() < 1 || !Cells) return;
  const TDSRect row = Bounds();
  From = std::max(From, 0);
  To = std::min(To, Cells->GetCount() - 1);
  if (From > To) return;
  // Lefts accumulate in one pass instead of summing from 0 for every cell.
  int left = GetCellLeft(From);
  const int lfl = Grid ? Grid->LastFixedLeftColumn : -1;
  const int ffr = Grid ? Grid->FirstFixedRightColumn : -1;
  for (int i = From; i <= To; ++i) {
    TCommonDSCell* cell = Cells->GetCell(i);
    if (!cell) continue;
    // Fixed right columns and the first scrolling column after fixed ones have their own
    // rule; every other column follows the one before it.
    if (i != From && ((ffr >= 0 && i >= ffr) || i == lfl + 1)) left = GetCellLeft(i);
    cell->SetBoundsRect({left, row.Top, left + cell->Width(), row.Bottom});
    left += cell->Width();
  }
}

int TCommonDSRow::GetScrollingCellsWidth() const {
  if (!Cells || !Grid || Grid->FirstFixedRightColumn < 0) return 0;
  int w = 0;
  for (int i = Grid->LastFixedLeftColumn + 1; i < Grid->FirstFixedRightColumn && i < Cells->GetCount(); ++i) {
    if (i >= 0) w += Cells->GetItem(i)->Width();
  }
  return w;
}

int TCommonDSRow::GetScrollingAreaWidth() const {
  if (!Grid) return 0;
  int w = Grid->width();
  if (Cells) {
    for (int i = 0; i <= Grid->LastFixedLeftColumn && i < Cells->GetCount(); ++i) w -= Cells->GetItem(i)->Width();
    if (Grid->FirstFixedRightColumn >= 0) {
      for (int i = Grid->FirstFixedRightColumn; i < Cells->GetCount(); ++i) w -= Cells->GetItem(i)->Width();
    }
  }
  return std::max(w, 0);
}

void TCommonDSRow::DrawCells(int Mode) {
  if (!CellList()) return;
  if (Mode == 0) DrawCellRange(0, Cells->GetCount() - 1);
  else if (Mode == 1 && Grid) DrawCellRange(Grid->LastFixedLeftColumn, Grid->FirstFixedRightColumn);
}

void TCommonDSRow::DrawCellRange(int From, int To) {
  if (!Cells) return;
  const int lfl = Grid ? Grid->LastFixedLeftColumn : -1;
  for (int i = std::max(From, lfl + 1); i <= To && i < Cells->GetCount(); ++i) {
    if (i < 0) continue;
    if (TCommonDSGraphic* cell = Cells->GetItem(i)) cell->Draw();
  }
  for (int i = 0; i <= lfl && i < Cells->GetCount(); ++i) {
    if (TCommonDSGraphic* cell = Cells->GetItem(i)) cell->Draw();
  }
}

void TCommonDSRow::CellDeleting(TCommonDSGraphic* Item) {
  auto* cell = static_cast<TCommonDSCell*>(Item);
  if (!cell || !Grid || Grid->IsDestroying()) return;
  if (Grid->CurrentCell == cell) Grid->SetCurrentCell(nullptr);
  if (Grid->CurrentCell == cell) Grid->CurrentCell = nullptr;
  if (Grid->HotCell == cell) Grid->HotCell = nullptr;
  if (Grid->PressedCell == cell) Grid->PressedCell = nullptr;
  if (Grid->SelectedCells) Grid->SelectedCells->Forget(cell);
}

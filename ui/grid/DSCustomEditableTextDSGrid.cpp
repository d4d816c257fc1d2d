#include "grid/DSCustomEditableTextDSGrid.h"

#include "grid/DSGridInplaceEdit.h"
#include "grid/EditableTextDSCell.h"

TDSCustomEditableTextDSGrid::TDSCustomEditableTextDSGrid(QWidget* Owner) : TTextDSGrid(Owner) {}

TDSCustomEditableTextDSGrid::~TDSCustomEditableTextDSGrid() {
  if (!InplaceEditor) return;
  // The grid is going: nothing may call back into it.
  InplaceEditor->OnApply = nullptr;
  if (InplaceEditor->Cell && InplaceEditor->Modified) InplaceEditor->Cell->SetText(InplaceEditor->PendingText);
  InplaceEditor.reset();
}

void TDSCustomEditableTextDSGrid::AfterConstruction() {
  TTextDSGrid::AfterConstruction();
  if (ReadOnly) return;
  CreateInplaceEditor();
  AttachEditor();
}

void TDSCustomEditableTextDSGrid::CreateInplaceEditor() {
  InplaceEditor = std::make_unique<TDSGridInplaceEdit>(this, this);
}

void TDSCustomEditableTextDSGrid::AttachEditor() {
  if (!InplaceEditor) return;
  InplaceEditor->setParent(this);
  InplaceEditor->hide();
  InplaceEditor->SetOnApply([this](TEditableTextDSCell* Cell) { EditorApplied(Cell); });
}

void TDSCustomEditableTextDSGrid::EditorApplied(TEditableTextDSCell*) { Redraw(); }

bool TDSCustomEditableTextDSGrid::CanEditCell(TEditableTextDSCell* Cell) {
  bool allow = true;
  if (OnCanEdit) OnCanEdit(Cell, allow);
  return allow;
}

void TDSCustomEditableTextDSGrid::EditCell(TEditableTextDSCell* Cell, bool Show) {
  if (!InplaceEditor) return;
  TLiveRef ref(this, Cell);
  const bool allowed = CanEditCell(Cell);
  if (!InplaceEditor) return;
  if (allowed && (!Cell || ref)) InplaceEditor->AttachToCell(Cell, Show);
  else InplaceEditor->AttachToCell(nullptr, false);
}

void TDSCustomEditableTextDSGrid::EditCurrentCell() {
  auto* cell = dynamic_cast<TEditableTextDSCell*>(CurrentCell);
  EditCell(cell, cell != nullptr);
}

void TDSCustomEditableTextDSGrid::HideEditor() {
  if (InplaceEditor) InplaceEditor->hide();
}

void TDSCustomEditableTextDSGrid::ReadOnlyChanged() {
  if (ReadOnly) {
    if (InplaceEditor) InplaceEditor->hide();
    InplaceEditor.reset();
  } else if (!InplaceEditor) {
    CreateInplaceEditor();
    AttachEditor();
  }
}

void TDSCustomEditableTextDSGrid::CurrentCellChanged() {
  HideEditor();
  EditCurrentCell();
}

void TDSCustomEditableTextDSGrid::LayoutRows(int From, int To, bool LayoutCells) {
  TTextDSGrid::LayoutRows(From, To, LayoutCells);
  if (IsDestroying() || !InplaceEditor) return;
  // The current cell is always alive here (elements clear the grid's references when they
  // go), so it can be examined directly.
  InplaceEditor->AttachToCell(dynamic_cast<TEditableTextDSCell*>(CurrentCell), false);
}

void TDSCustomEditableTextDSGrid::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  TCommonDSCell* before = CurrentCell;
  TTextDSGrid::MouseDown(Button, Shift, X, Y);
  if (CurrentCell == before && CurrentCell && InplaceEditor && InplaceEditor->isHidden() &&
      CellAtPos(QPoint(X, Y), true) == CurrentCell) {
    EditCurrentCell();
  }
}

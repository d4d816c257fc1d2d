#include "lists/CustomDSListRow.h"

#include "lists/CustomDSList.h"
#include "lists/CustomDSListCells.h"

#include "grid/DSCellList.h"

#include "forms/ZynFormControls.h"

#include <QPainter>

TCustomDSListRow::TCustomDSListRow(TCustomDSList* List, std::unique_ptr<TCustomRowData> Data)
    : TTextDSRow(List, true), List(List), Data(Data.get()), data_(std::move(Data)) {}

TCustomDSListRow::~TCustomDSListRow() { FreeData(); }

void TCustomDSListRow::AfterConstruction() {
  TTextDSRow::AfterConstruction();
  UpdateCellFlags();
  NameActionEnabled = true;
  SetSelectable(true);
}

void TCustomDSListRow::DoCheckChanged() {
  if (List) List->OnCheckRow(this);
}

void TCustomDSListRow::UpdateCellFlags() {
  HasDelete = HasDeleteCell();
  HasIndent = HasIndentCell();
  HasNumber = HasNumberCell();
  HasCheck = HasCheckCell();
}

std::uint32_t TCustomDSListRow::GetRowColor() {
  if (GetSelected()) return 0x959595;
  return List ? List->Color : 0xFFFFFF;
}

void TCustomDSListRow::GetInnerRect(TDSRect& Rect) {
  const TDSRect b = Bounds();
  Rect = {b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1};
}

void TCustomDSListRow::CreateCells() {
  if (!Cells) return;
  Cells->BeginUpdate();
  struct TEnd {
    TDSCellList* cells;
    ~TEnd() { cells->EndUpdate(); }
  } end{Cells.get()};
  auto add = [this](std::unique_ptr<TCommonDSCell> Cell) {
    TCommonDSCell* raw = Cell.get();
    if (Cell) Cells->Add(std::move(Cell));
    return raw;
  };
  if (HasIndent) {
    auto indent = MakeElement<TCommonDSCell>(this);
    indent->SetWidth(GetIndentWidth());
    indentCell_ = add(std::move(indent));
  }
  if (HasNumber) numberCell_ = dynamic_cast<TCustomDSListNumberCell*>(add(CreateNumberCell()));
  if (HasCheck) checkCell_ = dynamic_cast<TCustomDSCheckCell*>(add(CreateCheckCell()));
  std::unique_ptr<TCommonDSCell> name = CreateNameCell();
  if (auto* nameCell = dynamic_cast<TCustomDSListNameCell*>(name.get())) nameCell->NameActive = NameActionEnabled;
  nameCell_ = dynamic_cast<TCustomDSListNameCell*>(add(std::move(name)));
  if (HasDelete) deleteCell_ = dynamic_cast<TCustomDSDeleteCell*>(add(CreateDeleteCell()));
  CreateExtraCells();
}

std::unique_ptr<TCommonDSCell> TCustomDSListRow::CreateNumberCell() {
  return MakeElement<TCustomDSListNumberCell>(this);
}

std::unique_ptr<TCommonDSCell> TCustomDSListRow::CreateNameCell() {
  if (!Data) return nullptr;
  return MakeElement<TCustomDSListNameCell>(this, Data);
}

std::unique_ptr<TCommonDSCell> TCustomDSListRow::CreateDeleteCell() { return MakeElement<TCustomDSDeleteCell>(this); }

std::unique_ptr<TCommonDSCell> TCustomDSListRow::CreateCheckCell() { return MakeElement<TCustomDSCheckCell>(this); }

void TCustomDSListRow::SetCellBounds(TCommonDSCell* Cell, int Left, int Width) {
  if (!Cell) return;
  const TDSRect b = Bounds();
  Cell->SetBoundsRect({Left, b.Top, Left + Width, b.Bottom});
}

void TCustomDSListRow::LayoutStandardCells(int& Left, int& Used) {
  if (indentCell_) {
    const int w = GetIndentWidth();
    SetCellBounds(indentCell_, 0, w);
    Left = Used = w;
  }
  if (numberCell_) {
    SetCellBounds(numberCell_, Left, 40);
    Left += 40;
    Used += 40;
  }
  if (checkCell_) {
    SetCellBounds(checkCell_, Left, 20);
    Left += 20;
    Used += 20;
  }
  LayoutExtraCells(Left, Used);
  if (deleteCell_) {
    SetCellBounds(deleteCell_, Width() - 78, 78);
    Used += 78;
  }
}

void TCustomDSListRow::LayoutNameCell(int Left, int Reserved) {
  SetCellBounds(nameCell_, Left, std::max(Width() - Reserved, 0));
}

void TCustomDSListRow::CellDeleting(TCommonDSGraphic* Item) {
  TTextDSRow::CellDeleting(Item);
  if (Item == indentCell_) indentCell_ = nullptr;
  if (Item == numberCell_) numberCell_ = nullptr;
  if (Item == checkCell_) checkCell_ = nullptr;
  if (Item == nameCell_) nameCell_ = nullptr;
  if (Item == deleteCell_) deleteCell_ = nullptr;
}

void TCustomDSListRow::LayoutCells(int, int) {
  if (Height() < 1 || !Cells) return;
  int left = 0, used = 0;
  LayoutStandardCells(left, used);
  LayoutNameCell(left, used);
}

void TCustomDSListRow::Paint() {
  if (!Canvas || !Canvas->Painter) return;
  TDSRect r;
  GetBackgroundRect(r);
  Canvas->Painter->fillRect(r.ToQRect(), BgrColor(GetRowColor()));
  DrawDecoration();
}

void TCustomDSListRow::FreeData() {
  Data = nullptr;
  data_.reset();
}

void TCustomDSListRow::SetData(std::unique_ptr<TCustomRowData> Value) {
  data_ = std::move(Value);
  Data = data_.get();
  if (nameCell_) nameCell_->SetData(Data);
}

std::unique_ptr<TCustomRowData> TCustomDSListRow::TakeData() {
  Data = nullptr;
  if (nameCell_) nameCell_->SetData(nullptr);
  return std::move(data_);
}

QString TCustomDSListRow::GetDataName() { return Data ? Data->GetName() : QString(); }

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
    Standard().Indent = add(std::move(indent));
  }
  if (HasNumber) Standard().Number = dynamic_cast<TCustomDSListNumberCell*>(add(CreateNumberCell()));
  if (HasCheck) Standard().Check = dynamic_cast<TCustomDSCheckCell*>(add(CreateCheckCell()));
  std::unique_ptr<TCommonDSCell> name = CreateNameCell();
  if (auto* nameCell = dynamic_cast<TCustomDSListNameCell*>(name.get())) nameCell->NameActive = NameActionEnabled;
  Standard().Name = dynamic_cast<TCustomDSListNameCell*>(add(std::move(name)));
  if (HasDelete) Standard().Delete = dynamic_cast<TCustomDSDeleteCell*>(add(CreateDeleteCell()));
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
  const TStandardCells& cells = StandardOrNone();
  if (cells.Indent) {
    const int w = GetIndentWidth();
    SetCellBounds(cells.Indent, 0, w);
    Left = Used = w;
  }
  if (cells.Number) {
    SetCellBounds(cells.Number, Left, 40);
    Left += 40;
    Used += 40;
  }
  if (cells.Check) {
    SetCellBounds(cells.Check, Left, 20);
    Left += 20;
    Used += 20;
  }
  LayoutExtraCells(Left, Used);
  if (cells.Delete) {
    SetCellBounds(cells.Delete, Width() - 78, 78);
    Used += 78;
  }
}

void TCustomDSListRow::LayoutNameCell(int Left, int Reserved) {
  SetCellBounds(StandardOrNone().Name, Left, std::max(Width() - Reserved, 0));
}

void TCustomDSListRow::CellDeleting(TCommonDSGraphic* Item) {
  TTextDSRow::CellDeleting(Item);
  if (!standard_) return;
  TStandardCells& cells = *standard_;
  if (Item == cells.Indent) cells.Indent = nullptr;
  if (Item == cells.Number) cells.Number = nullptr;
  if (Item == cells.Check) cells.Check = nullptr;
  if (Item == cells.Name) cells.Name = nullptr;
  if (Item == cells.Delete) cells.Delete = nullptr;
}

TCustomDSListRow::TStandardCells& TCustomDSListRow::Standard() {
  if (!standard_) standard_ = std::make_unique<TStandardCells>();
  return *standard_;
}

const TCustomDSListRow::TStandardCells& TCustomDSListRow::StandardOrNone() const {
  static const TStandardCells none;
  return standard_ ? *standard_ : none;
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
  if (TCustomDSListNameCell* name = StandardOrNone().Name) name->SetData(Data);
}

std::unique_ptr<TCustomRowData> TCustomDSListRow::TakeData() {
  Data = nullptr;
  if (TCustomDSListNameCell* name = StandardOrNone().Name) name->SetData(nullptr);
  return std::move(data_);
}

QString TCustomDSListRow::GetDataName() { return Data ? Data->GetName() : QString(); }

#include "lists/ZynLibraryGrid.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"

#include <algorithm>

TDSEGCommonRow::~TDSEGCommonRow() { FreeData(); }

void TDSEGCommonRow::GetInnerRect(TDSRect& Rect) {
  TCommonDSGraphic* last = CellList() && Cells->GetCount() > 0 ? Cells->GetItem(Cells->GetCount() - 1) : nullptr;
  if (!last) {
    TCustomDSListRow::GetInnerRect(Rect);
    return;
  }
  const TDSRect b = Bounds();
  Rect = {b.Left + 1, b.Top + 1, last->Bounds().Right + 1, b.Bottom - 2};
}

void TDSEGCommonRow::FreeData() {
  if (!OwnsData) (void)data_.release();
  TCustomDSListRow::FreeData();
}

void TDSEGCommonNameCell::GetNameRect(TDSRect& Rect) {
  const TDSRect b = Bounds();
  Rect = {b.Left + 3 + Indent, b.Top + 3, b.Right - 3, b.Bottom - 3};
}

void TDSEGCommonNameCell::PrepareFont() {
  TCustomDSListNameCell::PrepareFont();
  if (TextPainter) TextPainter->FontColor = Row && Row->GetSelected() ? 0xFFFFFF : 0x000000;
}

void TDSEGSimpleNameCell::AfterConstruction() {
  TDSEGCommonNameCell::AfterConstruction();
  SetActionEnabled(false);
}

void TDSEGSimpleNameCell::PrepareFont() {
  TDSEGCommonNameCell::PrepareFont();
  if (!TextPainter) return;
  QFont font = TextPainter->Font();
  font.setUnderline(false);
  font.setBold(false);
  font.setItalic(false);
  TextPainter->SetFont(font);
}

void TZynLGRow::AfterConstruction() {
  TDSEGCommonRow::AfterConstruction();
  OwnsData = true;
}

TZynLGGrid::TZynLGGrid(QWidget* Owner) : TCustomDSList(Owner) {
  TopMargin = 3;
  LeftMargin = 3;
  RightMargin = 4;
  BottomMargin = 3;
  BorderColor = 0x9E632A;
  Color = 0xFFFFFF;
  PaintFixedRowBackground = true;
}

std::unique_ptr<TCommonDSRow> TZynLGGrid::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynLGRow>(this, std::move(Data));
}

void TZynLGGrid::DeleteCurrentRow() {
  auto* row = dynamic_cast<TZynLGRow*>(CurrentRow);
  if (!row) return;
  if (row->Data) {
    const auto it = std::find(RowData.begin(), RowData.end(), static_cast<TDSGAObject*>(row->Data));
    if (it != RowData.end()) *it = nullptr;
  }
  DeleteRow(Rows->IndexOf(row));
  Resize();
}

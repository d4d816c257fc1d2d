#include "lists/CustomDSImageList.h"

#include "grid/CommonDSGrid.h"
#include "grid/DSCellList.h"
#include "grid/OV_RTTextPainter.h"

#include <QPainter>

namespace {

constexpr std::uint32_t kImageLinkColor = 0x9E632A;

TCustomDSILRow* PictureRow(TCommonDSRow* Row) { return dynamic_cast<TCustomDSILRow*>(Row); }

}  // namespace

// Data -------------------------------------------------------------------------------------

void TRDCImageList::Rename(const QString&) {
  Name.clear();
  OnChange(this);
}

const QImage& TRDCImageList::GetBitmap() {
  if (!BitmapLoaded) LoadBitmap();
  return Bitmap;
}

void TRDCImageList::Refresh() {
  LoadBitmap();
  Name.clear();
}

void TRDCImageList::SetInfoText(const QString& Value) {
  InfoText = Value;
  InfoTextChanged();
}

void TRDCImageList::SetState(std::uint8_t Value) {
  State = Value;
  StateChanged();
}

// Picture cell -----------------------------------------------------------------------------

void TCustomDSImageCell::GetActionRect(TDSRect& Rect) {
  TDSRect area = Bounds();
  area.Left += GetImageLeft();
  GetAlignedActionRect(area, 20, 20, false, Rect);
}

void TCustomDSImageCell::Paint() {
  if (!Data || !Canvas || !Canvas->Painter) return;
  const QImage& picture = Data->GetBitmap();
  if (picture.isNull()) return;
  TDSRect r;
  GetActionRect(r);
  Canvas->Painter->drawImage(QPoint(r.Left, r.Top), picture);
}

void TCustomDSImageCell::DoClickAction() {
  if (TCustomDSILRow* row = PictureRow(Row)) row->OnItemClick(row);
}

void TCustomDSImageCell::DoDblClickAction() {
  if (TCustomDSILRow* row = PictureRow(Row)) row->OnItemDblClick(row);
}

// Name cell --------------------------------------------------------------------------------

void TCustomDSILNameCell::AfterConstruction() {
  TCustomDSListNameCell::AfterConstruction();
  ShowInfoLine = HasInfoLine();
}

void TCustomDSILNameCell::PrepareFont() {
  TCustomDSListNameCell::PrepareFont();
  if (!TextPainter) return;
  TextPainter->SetFont(ListFont(true));
  TextPainter->FontColor = kImageLinkColor;
}

int TCustomDSILNameCell::InfoLineHeight() {
  return TextPainter ? TextPainter->Metrics().size(Qt::TextSingleLine, QStringLiteral("Hp")).height() : 0;
}

void TCustomDSILNameCell::UpdateLayout() {
  ShortName.clear();
  if (!TextPainter) return;
  PrepareFont();
  QString name;
  GetName(name);
  if (TextPainter->Metrics().horizontalAdvance(name) > GetTextWidthLimit()) {
    GetShortStringByWidth(ShortName, name, GetTextWidthLimit(), TextPainter->Font());
  }
}

void TCustomDSILNameCell::Paint() {
  PrepareFont();
  QString name;
  GetName(name);
  if (name != Text) {
    SetText(name);
    UpdateLayout();
    PrepareFont();
  }
  const int lineHeight = InfoLineHeight();
  TDSRect r;
  GetNameRect(r);
  if (ShowInfoLine) r.Bottom -= lineHeight;
  QString shown;
  DrawText(r, ShortName.isEmpty() ? name : ShortName, 0, false, shown);
  if (!ShowInfoLine || !Data || !TextPainter) return;
  auto* item = dynamic_cast<TRDCImageList*>(Data);
  if (!item) return;
  GetNameRect(r);
  r.Top += lineHeight;
  TextPainter->SetFont(ListFont(false));
  TextPainter->FontColor = 0x646464;
  DrawText(r, item->InfoText, 0, false, shown);
}

void TCustomDSILNameCell::GetActionRect(TDSRect& Rect) {
  Rect = {};
  if (!TextPainter) return;
  // The painter's font comes back as it was: a paint may be under way.
  const QFont oldFont = TextPainter->Font();
  const std::uint32_t oldColor = TextPainter->FontColor;
  PrepareFont();
  QString name;
  GetName(name);
  const QString shown = ShortName.isEmpty() ? name : ShortName;
  const QFontMetrics& m = TextPainter->Metrics();
  TDSRect area = Bounds();
  if (ShowInfoLine) area.Bottom -= InfoLineHeight();
  GetAlignedActionRect(area, m.horizontalAdvance(shown), m.height(), false, Rect);
  TextPainter->SetFont(oldFont);
  TextPainter->FontColor = oldColor;
}

void TCustomDSILNameCell::GetActionHint(QString& Hint) {
  if (ShortName.isEmpty()) Hint.clear();
  else GetName(Hint);
}

void TCustomDSILNameCell::DoClickAction() {
  TCustomDSILRow* row = PictureRow(Row);
  if (row && row->OnItemClick && CanClick()) row->OnItemClick(row);
}

void TCustomDSILNameCell::DoDblClickAction() {
  if (TCustomDSILRow* row = PictureRow(Row)) row->OnItemDblClick(row);
}

// Extra cell -------------------------------------------------------------------------------

void TCustomDSExtraCell::PrepareFont() {
  if (!TextPainter) return;
  TextPainter->SetFont(ListFont(true));
  TextPainter->FontColor = kImageLinkColor;
  TextPainter->Alignment = TOV_RTTextPainter::taLeft;
}

void TCustomDSExtraCell::Paint() {
  PrepareFont();
  QString shown;
  DrawText(Bounds(), Text, 0, false, shown);
}

void TCustomDSExtraCell::GetActionRect(TDSRect& Rect) {
  Rect = {};
  if (!TextPainter) return;
  const QFont oldFont = TextPainter->Font();
  PrepareFont();
  const QFontMetrics& m = TextPainter->Metrics();
  GetAlignedActionRect(Bounds(), m.horizontalAdvance(Text), m.height(), false, Rect);
  TextPainter->SetFont(oldFont);
}

void TCustomDSExtraCell::DoClickAction() {
  if (TCustomDSILRow* row = PictureRow(Row)) row->OnExtraClick(row);
}

// Row --------------------------------------------------------------------------------------

TCustomDSILRow::TCustomDSILRow(TCustomDSList* List, std::unique_ptr<TRDCImageList> Data)
    : TTextDSRow(List), List(List), Data(Data.get()), data_(std::move(Data)) {}

TCustomDSILRow::TCustomDSILRow(TCustomDSList* List, TRDCImageList* Borrowed)
    : TTextDSRow(List), List(List), Data(Borrowed) {}

TCustomDSILRow::~TCustomDSILRow() { FreeData(); }

void TCustomDSILRow::AfterConstruction() {
  TTextDSRow::AfterConstruction();
  HasExtra = HasExtraCell();
  CreateCells();
}

std::unique_ptr<TCommonDSCell> TCustomDSILRow::CreateImageCell() { return MakeElement<TCustomDSImageCell>(this, Data); }

std::unique_ptr<TCommonDSCell> TCustomDSILRow::CreateNameCell() { return MakeElement<TCustomDSILNameCell>(this, Data); }

std::unique_ptr<TCommonDSCell> TCustomDSILRow::CreateExtraCell() { return MakeElement<TCustomDSExtraCell>(this); }

void TCustomDSILRow::CreateCells() {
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
  ImageCell = add(CreateImageCell());
  NameCell = dynamic_cast<TCustomDSILNameCell*>(add(CreateNameCell()));
  if (HasExtra) ExtraCell = dynamic_cast<TCustomDSExtraCell*>(add(CreateExtraCell()));
}

void TCustomDSILRow::FreeData() {
  Data = nullptr;
  data_.reset();
}

void TCustomDSILRow::SetExtraText(const QString& Text) {
  if (ExtraCell) ExtraCell->SetText(Text);
}

void TCustomDSILRow::SelectedChanged() {
  TTextDSRow::SelectedChanged();
  if (List) List->OnRowSelected(List, this);
}

void TCustomDSILRow::LayoutCells(int, int) {
  if (Width() < 1 || Height() < 1) return;
  const TDSRect b = Bounds();
  const int width = Width();
  const int imageWidth = GetImageCellWidth();
  const int extraWidth = ExtraCell ? GetExtraCellWidth() : 0;
  if (ImageCell) ImageCell->SetBoundsRect({b.Left, b.Top, imageWidth, b.Bottom});
  if (ExtraCell) ExtraCell->SetBoundsRect({width - extraWidth, b.Top, width, b.Bottom});
  if (NameCell) NameCell->SetBoundsRect({imageWidth, b.Top, imageWidth + std::max(width - imageWidth - extraWidth, 0), b.Bottom});
}

// List -------------------------------------------------------------------------------------

TCustomDSImageList::TCustomDSImageList(QWidget* Owner) : TCustomDSList(Owner) {}

std::unique_ptr<TCommonDSRow> TCustomDSImageList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  auto* item = dynamic_cast<TRDCImageList*>(Data.get());
  if (!item) return nullptr;
  (void)Data.release();
  return MakeElement<TCustomDSILRow>(this, std::unique_ptr<TRDCImageList>(item));
}

void TCustomDSImageList::UpdateExtraCellsText() {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TCustomDSILRow* row = PictureRow(GetRow(i))) row->SetExtraText(ExtraText);
  }
}

void TCustomDSImageList::UpdateRowsItemDblClick() {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TCustomDSILRow* row = PictureRow(GetRow(i))) row->OnItemDblClick = OnItemDblClick;
  }
}

void TCustomDSImageList::UpdateRowsExtraClick() {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TCustomDSILRow* row = PictureRow(GetRow(i))) row->OnExtraClick = OnExtraClick;
  }
}

void TCustomDSImageList::UpdateRowsNameClick() {
  TCustomDSList::UpdateRowsNameClick();
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TCustomDSILRow* row = PictureRow(GetRow(i))) row->OnItemClick = OnNameClick;
  }
}

void TCustomDSImageList::InitRow(TCommonDSRow* Row) {
  TCustomDSList::InitRow(Row);
  if (TCustomDSILRow* row = PictureRow(Row)) {
    row->OnExtraClick = OnExtraClick;
    row->OnItemClick = OnNameClick;
    row->OnItemDblClick = OnItemDblClick;
    row->SetExtraText(ExtraText);
  }
  if (Row) Row->SetSelectable(RowsSelectable);
}

void TCustomDSImageList::SetRowsSelectable(bool Value) {
  RowsSelectable = Value;
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TCommonDSRow* row = GetRow(i)) row->SetSelectable(Value);
  }
  RowsSelectableChanged();
}

void TCustomDSImageList::SetOnExtraClick(TDSEvent<TCommonDSRow*> Event) {
  OnExtraClick = Event;
  UpdateRowsExtraClick();
}

void TCustomDSImageList::SetOnItemDblClick(TDSEvent<TCommonDSRow*> Event) {
  OnItemDblClick = Event;
  UpdateRowsItemDblClick();
}

void TCustomDSImageList::SetExtraText(const QString& Value) {
  ExtraText = Value;
  UpdateExtraCellsText();
}

#include "lists/CommonExplorerGrid.h"

#include "lists/CustomDSActionCell.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"

#include "forms/ZynFormControls.h"
#include "notify/ZynOnIdleClient.h"

#include <QPainter>

#include <algorithm>
#include <limits>

const std::array<const char*, 15> IOPictogramResourceNames = {
    "IO_PICTOGRAM_PICTURE",   "IO_PICTOGRAM_VIDEO",   "IO_PICTOGRAM_PICTURE", "IO_PICTOGRAM_ANIMATION",
    "IO_PICTOGRAM_3D",        "IO_PICTOGRAM_SOUND",   "IO_PICTOGRAM_SOUND",   "IO_PICTOGRAM_SOUND",
    "IO_PICTOGRAM_SOUND",     "IO_PICTOGRAM_PICTURE", "IO_PICTOGRAM_INTERACTIVE", "IO_PICTOGRAM_PICTURE",
    "IO_PICTOGRAM_PICTURE",   "IO_PICTOGRAM_VR",      "IO_PICTOGRAM_INTERACTIVE"};

const char* IOPictogramResourceName(int Code) {
  return Code >= 1 && Code <= 15 ? IOPictogramResourceNames[size_t(Code - 1)] : nullptr;
}

// Data -------------------------------------------------------------------------------------

TCommonExplorerData::TCommonExplorerData() = default;

TCommonExplorerData::~TCommonExplorerData() = default;

void TCommonExplorerData::SetCaption(const QString& Value) {
  if (Value == Caption) return;
  Caption = Value;
  OnCaptionChange();
}

void TCommonExplorerData::SetPreview(const QImage* Picture) {
  if (Picture == Preview) return;
  const QImage* old = Preview;
  // An owned old picture lives until the handlers have seen it.
  std::unique_ptr<QImage> oldOwned = std::move(ownedPreview_);
  Preview = Picture;
  OwnsPreview = false;
  OnPreviewChange(Picture, old);
}

void TCommonExplorerData::SetOwnedPreview(std::unique_ptr<QImage> Picture) {
  if (!Picture) {
    SetPreview(nullptr);
    return;
  }
  const QImage* old = Preview;
  std::unique_ptr<QImage> oldOwned = std::move(ownedPreview_);
  ownedPreview_ = std::move(Picture);
  Preview = ownedPreview_.get();
  OwnsPreview = true;
  OnPreviewChange(Preview, old);
}

void TCommonExplorerData::SetPlaceholder(const QImage* Picture) {
  ownedPreview_.reset();
  Preview = Picture;
  OwnsPreview = false;
}

void TCommonExplorerData::SetIcon(const QImage* Picture) {
  ownedIcon_.reset();
  Icon = Picture;
  OwnsIcon = false;
}

void TCommonExplorerData::SetOwnedIcon(std::unique_ptr<QImage> Picture) {
  ownedIcon_ = std::move(Picture);
  Icon = ownedIcon_.get();
  OwnsIcon = Icon != nullptr;
}

// Row --------------------------------------------------------------------------------------

TCommonExplorerRow::TCommonExplorerRow(TCommonExplorerGrid* Grid, std::unique_ptr<TCommonExplorerData> Data)
    : TCommonDSRow(Grid), ExplorerGrid(Grid), Data(Data.get()), data_(std::move(Data)) {
  if (ExplorerGrid) ExplorerGrid->RegisterData(this->Data);
  SetSelectable(true);
}

void TCommonExplorerRow::AfterConstruction() {
  TCommonDSRow::AfterConstruction();
  CreateCells();
}

TCommonExplorerRow::~TCommonExplorerRow() {
  if (ExplorerGrid) ExplorerGrid->UnregisterData(Data);
  // The cells go before the data: their hooks live in it.
  Cells.reset();
  if (ExplorerGrid && !ExplorerGrid->OwnsData) (void)data_.release();
  data_.reset();
  Data = nullptr;
}

void TCommonExplorerRow::OpenItem(int Mode) {
  if (ExplorerGrid) ExplorerGrid->DoOpenItem(Mode, Data);
}

// Cells ------------------------------------------------------------------------------------

void TCommonExplorerCell::OpenItem(int Mode) {
  if (auto* row = dynamic_cast<TCommonExplorerRow*>(Row)) row->OpenItem(Mode);
}

TCommonExplorerData* TCommonExplorerCell::GetData() const {
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  return row ? row->Data : nullptr;
}

TCommonExplorerGrid* TCommonExplorerCell::GetGrid() const {
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  return row ? row->ExplorerGrid : nullptr;
}

void TCommonExplorerCell::InvalidateCell() {
  if (TCommonExplorerGrid* grid = GetGrid()) grid->InvalidateGraphic(this);
}

namespace {

TCommonExplorerData* DataOfRow(TCommonDSRow* Row) {
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  return row ? row->Data : nullptr;
}

}  // namespace

const QImage* TExplorerIconCell::GetPicture() {
  TCommonExplorerData* data = DataOfRow(Row);
  return data ? data->Icon : nullptr;
}

void TExplorerIconCell::PictureClick() {
  if (auto* row = dynamic_cast<TCommonExplorerRow*>(Row)) row->OpenItem(3);
}

void TExplorerIconCell::Paint() {
  TCommonExplorerData* data = DataOfRow(Row);
  if (data && data->Visible) TDSCommonBmpCell::Paint();
}

TExplorerPreviewCell::TExplorerPreviewCell(TCommonDSRow* Row) : TCommonExplorerCell(Row) {}

void TExplorerPreviewCell::AfterConstruction() {
  TCommonExplorerCell::AfterConstruction();
  if (TCommonExplorerData* data = GetData()) {
    data->OnPreviewChange = [this, alive = std::weak_ptr<bool>(alive_)](const QImage*, const QImage*) {
      if (alive.lock()) InvalidateCell();
    };
  }
}

const QImage* TExplorerPreviewCell::GetPreview() {
  TCommonExplorerData* data = GetData();
  return data ? data->Preview : nullptr;
}

void TExplorerPreviewCell::SetPressed(bool Value) {
  TCommonExplorerCell::SetPressed(Value);
  if (!Value) PressedLeft = false;
}

void TExplorerPreviewCell::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  PressedLeft = Button == mbLeft;
  TCommonExplorerCell::MouseDown(Button, Shift, X, Y);
}

void TExplorerPreviewCell::MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  const bool open = PressedLeft && Button == mbLeft;
  PressedLeft = false;
  TCommonExplorerCell::MouseUp(Button, Shift, X, Y);
  // Last: opening may rebuild the rows.
  if (open) Execute();
}

void TExplorerPreviewCell::MouseEnter() {
  TCommonExplorerCell::MouseEnter();
  if (TCommonExplorerGrid* grid = GetGrid()) {
    SavedCursor = grid->cursor();
    grid->setCursor(GetHoverCursor());
  }
}

void TExplorerPreviewCell::MouseLeave() {
  TCommonExplorerCell::MouseLeave();
  if (TCommonExplorerGrid* grid = GetGrid()) grid->setCursor(SavedCursor);
}

void TExplorerPreviewCell::Paint() {
  TCommonExplorerData* data = GetData();
  TCommonExplorerGrid* grid = GetGrid();
  if (!data || !data->Visible || !grid || !grid->ShowPreviews || !Canvas || !Canvas->Painter) return;
  if (const QImage* preview = GetPreview(); preview && !preview->isNull()) {
    const TDSRect b = Bounds();
    Canvas->Painter->drawImage(QPoint(b.Left, b.Top), *preview);
  }
  DrawOverlay();
}

TExplorerCaptionCell::TExplorerCaptionCell(TCommonDSRow* Row) : TCommonExplorerCell(Row), Font(ListFont()) {}

void TExplorerCaptionCell::AfterConstruction() {
  TCommonExplorerCell::AfterConstruction();
  if (TCommonExplorerData* data = GetData()) {
    data->OnCaptionChange = [this, alive = std::weak_ptr<bool>(alive_)] {
      if (!alive.lock()) return;
      UpdateDisplayText();
      InvalidateCell();
    };
  }
}

QString TExplorerCaptionCell::GetDisplayText() {
  if (DisplayText.isEmpty()) UpdateDisplayText();
  return DisplayText;
}

void TExplorerCaptionCell::PrepareFont() {
  Font = ListFont();
  FontColor = 0x000000;
}

QString TExplorerCaptionCell::GetCaption() {
  TCommonExplorerData* data = GetData();
  return data ? data->Caption : QString();
}

QString TExplorerCaptionCell::ShortenCaption() {
  const QString caption = GetCaption();
  if (!GetData() || caption.isEmpty()) return QString();
  PrepareFont();
  const int available = Width() - 2 * ExplorerCaptionIndent;
  if (available <= 0) return QString();
  QString shown;
  GetShortStringByWidth(shown, caption, available, Font);
  return shown;
}

TDSRect TExplorerCaptionCell::GetTextRect() {
  PrepareFont();
  const QFontMetrics metrics(Font);
  const QString text = GetDisplayText();
  const TDSRect b = Bounds();
  TDSRect r;
  GetAlignedRect(b, metrics.horizontalAdvance(text), metrics.height(), false, r);
  r.Left += Indent;
  r.Right = std::min(r.Right + Indent, b.Right);
  return r;
}

bool TExplorerCaptionCell::InText(int X, int Y) {
  const TDSRect r = GetTextRect();
  return !r.IsEmpty() && X >= r.Left && X <= r.Right && Y >= r.Top && Y <= r.Bottom;
}

void TExplorerCaptionCell::MouseMove(TDSShiftState Shift, int X, int Y) {
  TCommonExplorerCell::MouseMove(Shift, X, Y);
  const bool hot = InText(X, Y);
  SetHot(hot);
  if (TCommonExplorerGrid* grid = GetGrid()) grid->setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TExplorerCaptionCell::MouseLeave() {
  TCommonExplorerCell::MouseLeave();
  SetHot(false);
}

void TExplorerCaptionCell::Paint() {
  TCommonExplorerData* data = GetData();
  if (!data || !data->Visible || !Canvas || !Canvas->Painter) return;
  TDSRect r = Bounds();
  r.Left += Indent;
  PrepareFont();
  TOV_RTTextPainter painter(Canvas);
  painter.SetFont(Font);
  painter.FontColor = FontColor;
  const unsigned format = GetTextFormat();
  painter.WordBreak = format & DT_WORDBREAK;
  painter.EndEllipsis = format & DT_END_ELLIPSIS;
  painter.Rect = r;
  painter.SetText(GetDisplayText());
  painter.PaintText();
}

TExplorerActionCell::TExplorerActionCell(TCommonDSRow* Row) : TExplorerCaptionCell(Row) { Indent = 0; }

void TExplorerActionCell::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  PressedInText = Button == mbLeft && InText(X, Y);
  TExplorerCaptionCell::MouseDown(Button, Shift, X, Y);
}

void TExplorerActionCell::MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  const bool run = PressedInText && Button == mbLeft && InText(X, Y);
  PressedInText = false;
  TExplorerCaptionCell::MouseUp(Button, Shift, X, Y);
  if (run) Execute();
}

void TExplorerActionCell::SetPressed(bool Value) {
  TExplorerCaptionCell::SetPressed(Value);
  if (!Value) PressedInText = false;
}

void TExplorerActionCell::SetHot(bool Value) {
  if (Hot == Value) return;
  Hot = Value;
  InvalidateCell();
}

// Grid -------------------------------------------------------------------------------------

TCommonExplorerGrid::TCommonExplorerGrid(QWidget* Owner) : TCommonDSGrid(Owner) {}

TCommonExplorerGrid::~TCommonExplorerGrid() {
  IdleClient.reset();
  // The rows go while the grid is whole: they unregister their data from it.
  ClearRows();
}

void TCommonExplorerGrid::AfterConstruction() {
  TCommonDSGrid::AfterConstruction();
  placeholder_ = CreatePlaceholderPreview();
  PlaceholderPreview = placeholder_.get();
}

void TCommonExplorerGrid::DoOpenItem(int Mode, TCommonExplorerData* Data) { OnOpenItem(Mode, Data); }

std::unique_ptr<TCommonDSRow> TCommonExplorerGrid::CreateRow(std::unique_ptr<TCommonExplorerData> Data) {
  if (!Data) return nullptr;
  Data->SetPlaceholder(PlaceholderPreview);
  return MakeElement<TCommonExplorerRow>(this, std::move(Data));
}

int TCommonExplorerGrid::AddItem(std::unique_ptr<TCommonExplorerData> Data) {
  if (!Data) return -1;
  std::unique_ptr<TCommonDSRow> row = CreateRow(std::move(Data));
  if (!row) return -1;
  const int count = Rows->Add(std::move(row));
  AllPreviewsLoaded = false;
  StartPreviewLoading();
  return count;
}

void TCommonExplorerGrid::StartPreviewLoading() {
  if (!ShowPreviews) return;
  if (!IdleClient) {
    IdleClient = std::make_unique<TZynOnIdleClient>();
    IdleClient->CanDoOnIdleHook = [this] { return loaderOn_; };
    IdleClient->WakeHook = [this] { return loaderOn_ ? 0 : -1; };
    IdleClient->OnAppIdle = [this](bool&) { LoadNextPreview(); };
  }
  loaderOn_ = true;
}

void TCommonExplorerGrid::LoadPreview(TCommonExplorerData* Data) {
  if (Data) Data->PreviewLoaded = true;
}

void TCommonExplorerGrid::LoadNextPreview() {
  if (TCommonExplorerData* data = GetNextPreviewData()) {
    LoadPreview(data);
    return;
  }
  AllPreviewsLoaded = true;
  // Nothing waits: the loader rests until a row is added or loading is started again.
  loaderOn_ = false;
}

void TCommonExplorerGrid::SetShowPreviews(bool Value) {
  if (ShowPreviews == Value) return;
  ShowPreviews = Value;
  if (Value) StartPreviewLoading();
  else loaderOn_ = false;
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(GetRow(i));
    if (!row) continue;
    row->CreateCells();
    row->LayoutCells(0, std::numeric_limits<int>::max());
  }
  Resize();
}

void TCommonExplorerGrid::RegisterData(TCommonExplorerData* Data) {
  if (Data && IndexOfData(Data) < 0) DataList.push_back(Data);
}

void TCommonExplorerGrid::UnregisterData(TCommonExplorerData* Data) { std::erase(DataList, Data); }

int TCommonExplorerGrid::IndexOfData(const TCommonExplorerData* Data) const {
  const auto it = std::find(DataList.begin(), DataList.end(), Data);
  return it == DataList.end() ? -1 : int(it - DataList.begin());
}

void TCommonExplorerGrid::Resize() {
  SetFirstFixedBottomRow(GetRowCount());
  TCommonDSGrid::Resize();
}

void TCommonExplorerGrid::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  TCommonDSGrid::MouseDown(Button, Shift, X, Y);
  if (!(Shift & ssLeft) || !(Shift & ssDouble) || !CurrentRow) return;
  if (RowAtPos(QPoint(X, Y), true) != CurrentRow) return;
  if (TCommonExplorerData* data = DataOfRow(CurrentRow)) DoOpenItem(DoubleClickMode, data);
}

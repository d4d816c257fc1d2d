#include "CommonPreviewGride.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"

#include "ZynBgrColor.h"
#include "dtmdlZynSkinData.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>

// TCommonPreviewData ------------------------------------------------------------------------

const QImage* TCommonPreviewData::GetScaledPicture(int Width, int Height) {
  const QImage* source = GetPicture();
  if (!source || source->isNull()) return ScaledPicture.get();
  if (ScaledPicture && ScaledPicture->width() == Width && ScaledPicture->height() == Height) return ScaledPicture.get();
  if (Width <= 0 || Height <= 0) {
    ScaledPicture = std::make_unique<QImage>();
    return ScaledPicture.get();
  }
  ScaledPicture = std::make_unique<QImage>(
      source->scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32));
  return ScaledPicture.get();
}

// TCommonPreviewCell ------------------------------------------------------------------------

TCommonPreviewCell::TCommonPreviewCell(TCommonPreviewData* Data, TCommonDSRow* Row)
    : TDSCommonBmpCell(Row), Data(Data) {
  if (auto* row = dynamic_cast<TTextDSRow*>(Row)) TextPainter = row->TextPainter;
}

TCommonPreviewGride* TCommonPreviewCell::GetGrid() const {
  return Row ? dynamic_cast<TCommonPreviewGride*>(Row->Grid) : nullptr;
}

int TCommonPreviewCell::GetMetric(int Index) {
  static constexpr int metrics[] = {2, 5, 5};
  return Index >= 0 && Index < 3 ? metrics[Index] : 0;
}

QPoint TCommonPreviewCell::GetOuterMargins() { return {GetMetric(0), GetMetric(0)}; }

QPoint TCommonPreviewCell::GetInnerMargins() { return {GetMetric(0), GetMetric(0)}; }

int TCommonPreviewCell::GetPreferredWidth() {
  const QImage* picture = GetPicture();
  return std::max(picture ? picture->width() : 0, GetOuterMargins().x());
}

int TCommonPreviewCell::GetPreferredHeight() {
  const QImage* picture = GetPicture();
  return std::max(picture ? picture->height() : 0, GetOuterMargins().y());
}

void TCommonPreviewCell::DrawCell(TDSRect& PictureRect, TDSRect& CaptionRect) {
  PreviewCellRects(Layout, Bounds(), Metrics(), GetPreferredWidth(), GetPreferredHeight(), PictureRect, CaptionRect);
}

void TCommonPreviewCell::GetFittedPictureRect(const QImage* Picture, const TDSRect& Rect, TDSRect& Fitted) {
  Fitted = Picture ? GetRectOfEnterRectangularProportionally(Picture->size(), Rect, 1, 1) : TDSRect{};
}

const QImage* TCommonPreviewCell::GetPicture() {
  if (!Data) return nullptr;
  const QImage* picture = Data->GetPicture();
  return picture && !picture->isNull() ? picture : nullptr;
}

void TCommonPreviewCell::DrawBackground() {
  if (!Canvas || !Canvas->Painter) return;
  Canvas->Painter->fillRect(Bounds().ToQRect(), Qt::white);
}

void TCommonPreviewCell::DrawPicture(const TDSRect& Rect) {
  const QImage* picture = GetPicture();
  if (!picture || !Canvas || !Canvas->Painter) return;
  TDSRect fitted;
  GetFittedPictureRect(picture, Rect, fitted);
  if (fitted.IsEmpty()) return;
  Canvas->Painter->drawImage(QPoint(fitted.Left, fitted.Top), *picture);
}

void TCommonPreviewCell::SetupFont() {
  if (!TextPainter) return;
  QFont font = FormFont(QStringLiteral("MS Sans Serif"), 13);
  font.setPointSize(10);
  TextPainter->SetFont(font);
  TextPainter->Alignment = TOV_RTTextPainter::taCenter;
  TextPainter->WordBreak = true;
  TextPainter->EndEllipsis = false;
  TextPainter->Angle = 0;
  const QColor text = QPalette().color(QPalette::WindowText);
  TextPainter->FontColor = std::uint32_t(text.red()) | (std::uint32_t(text.green()) << 8) |
                           (std::uint32_t(text.blue()) << 16);
}

void TCommonPreviewCell::DrawCaption(const TDSRect& Rect) {
  if (!TextPainter || !Canvas || !Canvas->Painter || !Data) return;
  SetupFont();
  TextPainter->Rect = Rect;
  TextPainter->SetText(Data->GetName());
  TextPainter->PaintText();
}

void TCommonPreviewCell::Paint() {
  DrawBackground();
  TDSRect picture, caption;
  DrawCell(picture, caption);
  DrawPicture(picture);
  DrawCaption(caption);
}

void TCommonPreviewCell::FireDblClick() {
  TCommonPreviewGride* grid = GetGrid();
  if (grid && grid->OnCellDblClick) grid->OnCellDblClick(grid, this);
}

void TCommonPreviewCell::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  TDSCommonBmpCell::MouseDown(Button, Shift, X, Y);
  if (Button == mbLeft && (Shift & ssDouble)) FireDblClick();
}

// TCommonPreviewRow -------------------------------------------------------------------------

TCommonPreviewRow::TCommonPreviewRow(const TCommonPreviewDatas& Datas, TCommonPreviewGride* Grid)
    : TTextDSRow(Grid), Datas(Datas) {}

void TCommonPreviewRow::AfterConstruction() {
  TTextDSRow::AfterConstruction();
  // Here, not in the constructor: a derived row's cells count.
  RebuildCells();
}

TCommonPreviewGride* TCommonPreviewRow::GetGrid() const { return dynamic_cast<TCommonPreviewGride*>(Grid); }

std::unique_ptr<TCommonPreviewCell> TCommonPreviewRow::CreateCell(TCommonPreviewData* Data) {
  return MakeElement<TCommonPreviewCell>(Data, this);
}

void TCommonPreviewRow::RebuildCells() {
  if (!Cells) return;
  Cells->BeginUpdate();
  Cells->Clear();
  for (TCommonPreviewData* data : Datas) {
    if (auto cell = CreateCell(data)) Cells->Add(std::move(cell));
  }
  Cells->EndUpdate();
}

int TCommonPreviewRow::GetCellWidth() {
  const TCommonPreviewGride* grid = GetGrid();
  return PreviewCellWidth(Width(), grid ? grid->ColumnCount : 1);
}

void TCommonPreviewRow::LayoutCells(int From, int To) {
  if (Cells) {
    const int width = GetCellWidth();
    for (int i = 0; i < Cells->GetCount(); ++i) {
      if (TCommonDSGraphic* cell = Cells->GetItem(i)) {
        cell->SetWidth(width);
        cell->SetHeight(Height());
      }
    }
  }
  TTextDSRow::LayoutCells(From, To);
}

// TCommonPreviewGride -----------------------------------------------------------------------

TCommonPreviewGride::TCommonPreviewGride(QWidget* Owner) : TTextDSGrid(Owner) {}

// The cells keep plain references to the data and never read them while they go.
TCommonPreviewGride::~TCommonPreviewGride() = default;

void TCommonPreviewGride::ClearData() {
  datas_.clear();
  owned_.clear();
}

std::unique_ptr<TCommonPreviewData> TCommonPreviewGride::CreateData() { return std::make_unique<TCommonPreviewData>(); }

void TCommonPreviewGride::AddData(std::unique_ptr<TCommonPreviewData> Item) {
  if (!Item) return;
  datas_.push_back(Item.get());
  owned_.push_back(std::move(Item));
}

std::unique_ptr<TCommonPreviewRow> TCommonPreviewGride::CreateRow(const TCommonPreviewDatas& Datas) {
  if (Datas.empty()) return nullptr;
  return MakeElement<TCommonPreviewRow>(Datas, this);
}

void TCommonPreviewGride::Clear() { ClearData(); }

void TCommonPreviewGride::FillRows() {
  ClearRows();
  Clear();
  Rows->BeginUpdate();
  const std::size_t step = std::size_t(std::max(ColumnCount, 1));
  for (std::size_t at = 0; at < datas_.size(); at += step) {
    const TCommonPreviewDatas slice(datas_.begin() + std::ptrdiff_t(at),
                                    datas_.begin() + std::ptrdiff_t(std::min(at + step, datas_.size())));
    if (slice.empty()) continue;
    if (auto row = CreateRow(slice)) Rows->Add(std::move(row));
  }
  Rows->EndUpdate();
  Resize();
}

void TCommonPreviewGride::LayoutRows(int From, int To, bool LayoutCells) {
  SetFirstFixedBottomRow(GetRowCount());
  TTextDSGrid::LayoutRows(From, To, LayoutCells);
}

void TCommonPreviewGride::SetColumnCount(int Value) {
  if (Value < 1) return;
  ColumnCount = Value;
}

#include "ZynSPPGride.h"

#include "ZynLCUtils.h"

#include "grid/DSCellList.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"

#include "ZynBgrColor.h"

#include <QPainter>

// TZynSPPData -------------------------------------------------------------------------------

TZynSPPData::TZynSPPData(ILessonItem_ptr Pattern) : Pattern(ILessonItem::_duplicate(Pattern)) {
  // The constructor of the most derived data: LoadData reaches this class.
  LoadData();
}

void TZynSPPData::LoadData() {
  ID = 0;
  ObjectKey = 0;
  if (CORBA::is_nil(Pattern)) return;
  ID = Pattern->GetID();
  ObjectKey = Pattern->GetObjectKey();
}

void TZynSPPData::GetName(QString& Result) {
  if (!NameLoaded) {
    NameLoaded = true;
    if (!CORBA::is_nil(Pattern)) {
      const CORBA::String_var name = Pattern->GetName();
      Name = QString::fromUtf8(name.in());
    }
  }
  Result = Name;
}

const QImage* TZynSPPData::GetPicture() {
  if (!PictureLoaded) {
    PictureLoaded = true;
    auto picture = std::make_unique<QImage>();
    bool usedDefault = false;
    // The stand-in picture of a pattern without a preview is not its picture: the cell shows
    // only the name then.
    if (DrawItemThumbnail(picture.get(), usedDefault, Pattern, ObjectKey) && !usedDefault && !picture->isNull())
      Picture = std::move(picture);
  }
  return Picture.get();
}

// TZynSPPCell -------------------------------------------------------------------------------

TZynSPPCell::TZynSPPCell(TCommonPreviewData* Data, TCommonDSRow* Row) : TCommonPreviewCell(Data, Row) { Layout = 2; }

int TZynSPPCell::GetMetric(int Index) {
  static constexpr int metrics[] = {8, 8, 5};
  return Index >= 0 && Index < 3 ? metrics[Index] : 0;
}

void TZynSPPCell::DrawCell(TDSRect& PictureRect, TDSRect& CaptionRect) {
  if (Layout == 2) PatternCellRects(Bounds(), PictureRect, CaptionRect);
  else TCommonPreviewCell::DrawCell(PictureRect, CaptionRect);
}

void TZynSPPCell::GetFittedPictureRect(const QImage* Picture, const TDSRect& Rect, TDSRect& Fitted) {
  Fitted = Picture ? GetRectOfEnterRectangularProportionally(Picture->size(), Rect, 1, 2) : TDSRect{};
}

void TZynSPPCell::DrawPicture(const TDSRect& Rect) {
  if (!Data || !Canvas || !Canvas->Painter) return;
  const QImage* source = GetPicture();
  if (!source) return;
  TDSRect f;
  GetFittedPictureRect(source, Rect, f);
  if (f.IsEmpty()) return;
  f = f.Translated(-21, 0);
  // Centred in a narrow cell the move would put the frame over the cell's left edge, where the
  // first column loses it to the grid's clip: the frame stays inside the cell.
  if (const int minLeft = Bounds().Left + 2; f.Left < minLeft) f = f.Translated(minLeft - f.Left, 0);
  QPainter& p = *Canvas->Painter;
  if (const QImage* picture = Data->GetScaledPicture(f.Width() + 30, f.Height() + 20); picture && !picture->isNull())
    p.drawImage(QPoint(f.Left, f.Top), *picture);
  const bool selected = GetSelected();
  p.save();
  p.setBrush(Qt::NoBrush);
  QPen pen(BgrColor(selected ? SelectedColor : FrameColor), selected ? 2 : 1);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  // The frame around (Left, Top, Right + 30, Bottom + 21) enlarged by one pixel on every side.
  const QRectF frame(f.Left - 1, f.Top - 1, f.Width() + 30 + 2, f.Height() + 21 + 2);
  const qreal inset = pen.widthF() / 2;
  p.drawRect(frame.adjusted(inset, inset, -inset, -inset));
  p.restore();
}

void TZynSPPCell::SetupFont() {
  TCommonPreviewCell::SetupFont();
  if (TextPainter) TextPainter->FontColor = GetSelected() ? SelectedColor : 0;
}

// TZynSPPRow --------------------------------------------------------------------------------

TZynSPPRow::TZynSPPRow(const TCommonPreviewDatas& Datas, TCommonPreviewGride* Grid)
    : TCommonPreviewRow(Datas, Grid) {
  SetHeight(RowHeight);
}

std::unique_ptr<TCommonPreviewCell> TZynSPPRow::CreateCell(TCommonPreviewData* Data) {
  if (!Data) return nullptr;
  return MakeElement<TZynSPPCell>(Data, this);
}

// TZynSPPGride ------------------------------------------------------------------------------

TZynSPPGride::TZynSPPGride(QWidget* Owner) : TCommonPreviewGride(Owner) { ColumnCount = 2; }

std::unique_ptr<TZynSPPData> TZynSPPGride::CreatePatternData(ILessonItem_ptr Pattern) {
  if (CORBA::is_nil(Pattern)) return nullptr;
  return std::make_unique<TZynSPPData>(Pattern);
}

void TZynSPPGride::Clear() {
  TCommonPreviewGride::Clear();
  for (CORBA::ULong i = 0; i < Patterns.length(); ++i) {
    if (!CORBA::is_nil(Patterns[i])) AddData(CreatePatternData(Patterns[i].in()));
  }
}

std::unique_ptr<TCommonPreviewRow> TZynSPPGride::CreateRow(const TCommonPreviewDatas& Datas) {
  if (Datas.empty()) return nullptr;
  return MakeElement<TZynSPPRow>(Datas, this);
}

void TZynSPPGride::FillRows() {
  TCommonPreviewGride::FillRows();
  const int count = GetRowCount();
  LayoutRows(0, count - 1, true);
  int visible = 0;
  while (visible < count && IsRowVisible(GetRow(visible), visible)) ++visible;
  // The cells of the visible rows, not as many patterns as rows: every shown picture is ready.
  const std::size_t made = std::min(Datas().size(), std::size_t(visible) * std::size_t(std::max(ColumnCount, 1)));
  for (std::size_t i = 0; i < made; ++i) Datas()[i]->GetPicture();
}

ILessonItem_ptr TZynSPPGride::GetSelectedPattern() const {
  auto* cell = dynamic_cast<TZynSPPCell*>(CurrentCell);
  auto* data = cell ? dynamic_cast<TZynSPPData*>(cell->Data) : nullptr;
  return data ? data->Pattern.in() : ILessonItem::_nil();
}

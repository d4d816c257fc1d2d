#include "grid/DSAutoPaintCell.h"

#include "grid/OV_RTTextPainter.h"

#include "forms/ZynFormControls.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

void FrameRect(QPainter& Painter, const TDSRect& R) {
  if (R.IsEmpty()) return;
  Painter.drawRect(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1));
}

}  // namespace

TDSAutoPaintCell::TDSAutoPaintCell(TCommonDSRow* Row) : TTextDSCell(Row) {}

void TDSAutoPaintCell::Paint() {
  TTextDSCell::Paint();
  if (HasChildCells()) {
    DrawChildCells();
    return;
  }
  if (!Canvas || !Canvas->Painter) return;
  const std::uint32_t brush = Canvas->BrushColor;
  struct TRestore {
    TDSCanvas* canvas;
    std::uint32_t brush;
    ~TRestore() { canvas->BrushColor = brush; }
  } restore{Canvas, brush};
  DrawBackground();
  DrawBorder();
  DrawCellText();
}

void TDSAutoPaintCell::DrawBackground() {
  if (!Transparent) Canvas->BrushColor = BackgroundColor;
  Canvas->Painter->fillRect(Bounds().ToQRect(), BgrColor(Canvas->BrushColor));
}

void TDSAutoPaintCell::DrawBorder() {
  if (!DrawBorderFlag) return;
  TDSRect r = Bounds();
  // Neighbouring cells share their lines.
  if (r.Left > 0) --r.Left;
  if (r.Top > 0) --r.Top;
  QPainter& p = *Canvas->Painter;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(BgrColor(BorderColor), 1));
  FrameRect(p, r);
  p.restore();
}

void TDSAutoPaintCell::DrawFrame() {
  if (!Canvas || !Canvas->Painter) return;
  const TDSRect b = Bounds();
  QPainter& p = *Canvas->Painter;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(BgrColor(BorderColor), 1));
  FrameRect(p, {b.Left - 1, b.Top - 1, b.Right, b.Bottom});
  p.restore();
}

void TDSAutoPaintCell::AdjustRotatedTextRect(TDSRect& Rect) {
  Rect.Top += Rect.Height() / 2;
  Rect.Left += Rect.Width() / 4;
}

void TDSAutoPaintCell::AdjustTextRect(TDSRect& Rect) {
  if (Alignment == 0) Rect.Left += 8;
}

int TDSAutoPaintCell::TextFlags() const {
  int flags = Alignment == 1 ? Qt::AlignRight : Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  flags |= Qt::AlignTop;
  if (WordBreak) flags |= Qt::TextWordWrap;
  return flags;
}

int TDSAutoPaintCell::MeasureTextHeight(const TDSRect& Rect, int Flags) const {
  return QFontMetrics(Font).boundingRect(Rect.ToQRect(), Flags, Text).height();
}

void TDSAutoPaintCell::DrawCellText() {
  TDSRect r;
  GetTextRect(r);
  if (TextAngle == 90) AdjustRotatedTextRect(r);
  AdjustTextRect(r);
  QPainter& p = *Canvas->Painter;
  const int textWidth = QFontMetrics(p.font()).horizontalAdvance(Text);
  if ((textWidth < Width() || TextAngle != 0) && TextPainter) {
    TOV_RTTextPainter& painter = *TextPainter;
    const std::uint8_t alignment = painter.Alignment;
    const bool wordBreak = painter.WordBreak, endEllipsis = painter.EndEllipsis;
    const QFont font = painter.Font();
    const std::uint32_t color = painter.FontColor;
    struct TRestore {
      TOV_RTTextPainter& painter;
      std::uint8_t alignment;
      bool wordBreak, endEllipsis;
      QFont font;
      std::uint32_t color;
      ~TRestore() {
        painter.Alignment = alignment;
        painter.WordBreak = wordBreak;
        painter.EndEllipsis = endEllipsis;
        painter.SetFont(font);
        painter.FontColor = color;
      }
    } restore{painter, alignment, wordBreak, endEllipsis, font, color};
    painter.Alignment = Alignment;
    painter.WordBreak = WordBreak;
    painter.EndEllipsis = EndEllipsis;
    painter.SetFont(Font);
    painter.FontColor = FontColor;
    QString shown;
    DrawText(r, Text, TextAngle, false, shown);
    return;
  }
  // As wide as the cell or wider: the platform's text drawing, centred vertically.
  p.save();
  p.setFont(Font);
  p.setPen(BgrColor(FontColor));
  r.Bottom -= 2;
  const int flags = TextFlags();
  const int h = MeasureTextHeight(r, flags);
  if (h < Height()) r.Top += (Height() - h) / 2;
  QString text = Text;
  if (EndEllipsis && !WordBreak) text = QFontMetrics(Font).elidedText(Text, Qt::ElideRight, r.Width());
  p.drawText(r.ToQRect(), flags, text);
  p.restore();
}

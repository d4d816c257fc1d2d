#include "grid/OV_RTTextPainter.h"

#include "forms/ZynFormControls.h"

#include <QPainter>
#include <QTextLayout>

TOV_RTTextPainter::TOV_RTTextPainter(TDSCanvas* Canvas) : Canvas(Canvas), metrics_(font_) {}

void TOV_RTTextPainter::SetFont(const QFont& Value) {
  if (Value == font_) return;
  font_ = Value;
  metrics_ = QFontMetrics(font_);
}

namespace {

Qt::Alignment HorzAlignment(std::uint8_t Alignment) {
  switch (Alignment) {
    case TOV_RTTextPainter::taRight: return Qt::AlignRight;
    case TOV_RTTextPainter::taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

QString TOV_RTTextPainter::PaintLines(QPainter& Painter, const QRect& Box) {
  const Qt::Alignment halign = HorzAlignment(Alignment);
  if (!WordBreak) {
    QString shown = Text;
    if (EndEllipsis && metrics_.horizontalAdvance(Text) > Box.width()) {
      shown = metrics_.elidedText(Text, Qt::ElideRight, Box.width());
    }
    Painter.drawText(Box, int(halign | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    return shown;
  }
  // Broken lines: as many as fit the height; the last one shortened when text is left over.
  QTextLayout layout(Text, font_);
  QTextOption option(halign);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QString shown;
  int y = 0;
  const int lineHeight = metrics_.height();
  while (true) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(Box.width());
    const bool lastFitting = y + 2 * lineHeight > Box.height();
    QString part = Text.mid(line.textStart(), line.textLength());
    const bool more = line.textStart() + line.textLength() < Text.size();
    if (lastFitting && more && EndEllipsis) {
      part = metrics_.elidedText(Text.mid(line.textStart()).simplified(), Qt::ElideRight, Box.width());
    }
    Painter.drawText(QRect(Box.left(), Box.top() + y, Box.width(), lineHeight), int(halign | Qt::TextSingleLine),
                     part.trimmed());
    shown += part;
    y += lineHeight;
    if (lastFitting) break;
  }
  layout.endLayout();
  return shown.trimmed();
}

QString TOV_RTTextPainter::PaintText() {
  if (!Canvas || !Canvas->Painter || Rect.IsEmpty()) return QString();
  QPainter& p = *Canvas->Painter;
  p.save();
  p.setFont(font_);
  p.setPen(BgrColor(FontColor));
  QString shown;
  if (Angle % 360 == 0) {
    shown = PaintLines(p, Rect.ToQRect());
  } else {
    // Turned text turns about the rectangle's top-left corner and runs along twice the
    // rectangle's height centred on it (the self-painting cell puts that corner in the
    // middle of the cell); its glyphs stand to the right of the corner.
    p.translate(Rect.Left, Rect.Top);
    p.rotate(-Angle);
    const QRect box(-Rect.Height(), 0, 2 * Rect.Height(), metrics_.height());
    shown = PaintLines(p, box);
  }
  p.restore();
  return shown;
}

void TOV_RTTextPainter::PaintHyperLink(std::uint32_t Color) {
  if (!Canvas || !Canvas->Painter || Rect.IsEmpty()) return;
  QPainter& p = *Canvas->Painter;
  p.save();
  QFont link = font_;
  link.setUnderline(true);
  p.setFont(link);
  p.setPen(BgrColor(Color));
  p.drawText(Rect.ToQRect(), int(HorzAlignment(Alignment) | Qt::AlignVCenter | Qt::TextSingleLine), Text);
  p.restore();
}

void GetShortStringByWidth(QString& Result, const QString& Text, int Width, const QFont& Font) {
  const QFontMetrics metrics(Font);
  Result = metrics.horizontalAdvance(Text) <= Width ? Text : metrics.elidedText(Text, Qt::ElideRight, std::max(Width, 0));
}

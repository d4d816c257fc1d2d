#include "grid/TextDSCell.h"

#include "grid/OV_RTTextPainter.h"
#include "grid/TextDSRow.h"

TTextDSCell::TTextDSCell(TCommonDSRow* Row) : TCommonDSCell(Row) {
  if (auto* textRow = dynamic_cast<TTextDSRow*>(Row)) TextPainter = textRow->TextPainter;
}

void TTextDSCell::SetText(const QString& Value) {
  if (Value == Text) return;
  Text = Value;
}

void TTextDSCell::DrawText(const TDSRect& Rect, const QString& Text, int Angle, bool AsHyperlink, QString& ShownText) {
  ShownText.clear();
  if (!TextPainter) return;
  // The cell's canvas: the grid's bitmap, or a picture while PaintToBitmap runs.
  if (Canvas) TextPainter->Canvas = Canvas;
  TextPainter->Rect = Rect;
  TextPainter->SetText(Text);
  TextPainter->SetAngle(Angle);
  if (AsHyperlink) {
    TextPainter->PaintHyperLink(0xFF0000);
    ShownText = Text;
  } else {
    ShownText = TextPainter->PaintText();
  }
}

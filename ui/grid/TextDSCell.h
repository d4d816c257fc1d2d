#pragma once

#include "grid/CommonDSCell.h"

#include <QString>

class TOV_RTTextPainter;

// A cell with a text, drawn by derived cells with the row's text painter.
class TTextDSCell : public TCommonDSCell {
 public:
  explicit TTextDSCell(TCommonDSRow* Row);

  // Stores the text when it differs (case-sensitive).
  virtual void SetText(const QString& Value);
  virtual void GetTextRect(TDSRect& Rect) { Rect = Bounds(); }
  // Sets the painter's font before drawing.
  virtual void PrepareFont() {}

  void Paint() override { PrepareFont(); }
  // Paints Text into Rect turned by Angle: as a blue hyperlink (ShownText the whole text)
  // or as plain text (ShownText what the painter showed).
  void DrawText(const TDSRect& Rect, const QString& Text, int Angle, bool AsHyperlink, QString& ShownText);

  TOV_RTTextPainter* TextPainter = nullptr;
  QString Text;
};

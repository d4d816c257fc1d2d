#pragma once

#include "grid/DSGridTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdint>

// Paints one text into a rectangle of a canvas: font, horizontal alignment, word break,
// end ellipsis and an angle. Single lines are centred vertically; broken lines start at the
// top; turned text is centred on the rectangle's top-left corner. PaintText answers the text
// it actually showed (shortened, or the lines that fit).
class TOV_RTTextPainter {
 public:
  enum TAlignment : std::uint8_t { taLeft = 0, taRight = 1, taCenter = 2 };

  explicit TOV_RTTextPainter(TDSCanvas* Canvas);
  virtual ~TOV_RTTextPainter() = default;

  void SetText(const QString& Value) { Text = Value; }
  void SetAngle(int Degrees) { Angle = Degrees; }
  void SetFont(const QFont& Value);
  const QFont& Font() const { return font_; }
  const QFontMetrics& Metrics() const { return metrics_; }

  virtual QString PaintText();
  // The whole text, underlined, in the colour (0xBBGGRR).
  virtual void PaintHyperLink(std::uint32_t Color);

  TDSCanvas* Canvas;
  TDSRect Rect;
  QString Text;
  int Angle = 0;
  std::uint8_t Alignment = taLeft;
  bool WordBreak = false;
  bool EndEllipsis = false;
  // 0xBBGGRR.
  std::uint32_t FontColor = 0;

 private:
  QString PaintLines(QPainter& Painter, const QRect& Box);

  QFont font_;
  QFontMetrics metrics_;
};

// Shortens Text with an ellipsis so that it fits Width pixels in the canvas's font (the
// painter's font when the canvas has none).
void GetShortStringByWidth(QString& Result, const QString& Text, int Width, const QFont& Font);

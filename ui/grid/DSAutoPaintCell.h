#pragma once

#include "grid/TextDSCell.h"

#include <QFont>

#include <cstdint>

// A text cell that paints itself: background, border, text with its own font, alignment,
// word break, end ellipsis and rotation (table headers).
class TDSAutoPaintCell : public TTextDSCell {
 public:
  explicit TDSAutoPaintCell(TCommonDSRow* Row);

  // Top down by half the height, left right by a quarter of the width.
  virtual void AdjustRotatedTextRect(TDSRect& Rect);
  virtual void DrawBorder();
  virtual void DrawBackground();
  virtual void DrawCellText();
  virtual void DrawExtra() {}
  // A full frame from one pixel left of and above the cell to its right and bottom edges.
  virtual void DrawFrame();
  // 8 pixels in for left alignment.
  virtual void AdjustTextRect(TDSRect& Rect);

  void Paint() override;
  // Height of the text laid out in Rect with Flags (Qt::TextFlag and alignment bits).
  int MeasureTextHeight(const TDSRect& Rect, int Flags) const;

  int TextAngle = 0;
  // 0xBBGGRR.
  std::uint32_t BackgroundColor = 0xFFFFFF;
  QFont Font;
  // 0xBBGGRR; the colour of Font.
  std::uint32_t FontColor = 0;
  std::uint32_t BorderColor = 0;
  std::uint8_t Alignment = 2;
  bool Transparent = false;
  bool WordBreak = false;
  bool EndEllipsis = false;
  bool DrawBorderFlag = true;

 private:
  int TextFlags() const;
};

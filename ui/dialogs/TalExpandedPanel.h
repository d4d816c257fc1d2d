#pragma once

#include "CommonExpPanel.h"

#include <QImage>

class QColor;
class QFont;

// The collapsible panel as the program shows it: the caption as a vertical tab with a
// gradient, the content area and a close strip with its picture. A caption strip of 23, a
// content area of 340 and a close strip of 15 unless the owner sets its own. The owner sets
// the colours.
class TTalExpandedPanel : public TCommonExpPanel {
  Q_OBJECT
 public:
  TTalExpandedPanel(QWidget* Owner, std::uint8_t Alpha, bool TakesFocus);

  // Scratch picture of the caption painting.
  QImage PageBitmap;
  std::uint32_t LineColour = 0;  // 0xBBGGRR
  std::uint32_t CaptionColour1 = 0;
  std::uint32_t CaptionColour2 = 0;
  std::uint32_t FillColour = 0;
  // The close strip's picture, white transparent; none in the base.
  QImage CloseBitmap;

 protected:
  // Sets CloseBitmap; runs once, before the panel is first shown.
  virtual void LoadCloseBitmap() {}

  void AfterConstruction() override;
  // Arial, 8 points, bold.
  void InitFont() override;
  void DrawCaptionStrip(QPainter& Canvas) override;
  void DrawContentArea(QPainter& Canvas) override;
  void DrawCloseStrip(QPainter& Canvas) override;
};

// Paints a vertical tab page into Rect of Canvas, through the scratch picture Page: a gradient
// from Colour1 at the left to Colour2 at the right, framed in LineColour when Framed, and the
// caption turned by 90 degrees (read upwards), centred.
void DrawVerticalPage(QImage& Page, const QColor& LineColour, const QRect& Rect, const QColor& Colour1,
                      const QColor& Colour2, const QString& Caption, const QFont& Font, const QColor& TextColour,
                      QPainter& Canvas, bool Framed);

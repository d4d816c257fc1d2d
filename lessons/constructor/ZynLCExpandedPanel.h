#pragma once

#include "TalExpandedPanel.h"

#include <QString>

#include <cstdint>

// The colours of one of the constructor's side-panel schemes, 0xBBGGRR.
struct TZynLCPanelScheme {
  std::uint32_t LineColor = 0;
  std::uint32_t CaptionColor1 = 0;
  std::uint32_t CaptionColor2 = 0;
  std::uint32_t ContentColor = 0;
  std::uint32_t CloseStripColor = 0;
};
// Scheme 1 (slides), 2 (tests) or 3 (comment, menu); any other number gives scheme 3.
TZynLCPanelScheme LCPanelScheme(int Number);

// A side panel of the lesson constructor: the collapsible panel with the constructor's caption
// font and the "ExpPanelArrow" picture in its close strip.
class TZynLCExpandedPanel : public TTalExpandedPanel {
  Q_OBJECT
 public:
  TZynLCExpandedPanel(QWidget* Owner, std::uint8_t Alpha, bool TakesFocus);

  void ApplyScheme(const TZynLCPanelScheme& Scheme);
  // The content area's colour (the hooked control takes it).
  std::uint32_t ContentColor() const { return FillColour; }

 protected:
  // "MS Sans Serif" 9 points bold, colour 4605510; the base turns it by 90 degrees.
  void InitFont() override;
  void LoadCloseBitmap() override;
};

// A new side panel on Parent, collapsed: Caption, the hint while collapsed and the width of
// its content area. Window is the owning window (the panel lies on Parent, which it owns).
TZynLCExpandedPanel* CreateSidePanel(QWidget* Window, QWidget* Parent, const QString& Caption, std::uint8_t Alpha,
                                     bool TakesFocus, const QString& Hint, int ContentWidth);

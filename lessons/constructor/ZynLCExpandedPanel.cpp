#include "ZynLCExpandedPanel.h"

#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

TZynLCPanelScheme LCPanelScheme(int Number) {
  switch (Number) {
    case 1: return {2265842, 14807549, 8109819, 14281209, 10539258};
    case 2: return {10259520, 15855836, 12563546, 15658710, 14736823};
    default: return {12558210, 16314601, 13874588, 16051945, 15257017};
  }
}

TZynLCExpandedPanel::TZynLCExpandedPanel(QWidget* Owner, std::uint8_t Alpha, bool TakesFocus)
    : TTalExpandedPanel(Owner, Alpha, TakesFocus) {
  setObjectName(QStringLiteral("ZynLCExpandedPanel"));
}

void TZynLCExpandedPanel::ApplyScheme(const TZynLCPanelScheme& Scheme) {
  LineColour = Scheme.LineColor;
  CaptionColour1 = Scheme.CaptionColor1;
  CaptionColour2 = Scheme.CaptionColor2;
  FillColour = Scheme.ContentColor;
  CloseFillColour = Scheme.CloseStripColor;
  update();
}

void TZynLCExpandedPanel::InitFont() {
  MapFormFonts();
  SetStandardFont(this, 9, fsBold, 4605510, QStringLiteral("MS Sans Serif"));
}

void TZynLCExpandedPanel::LoadCloseBitmap() { CloseBitmap = LoadResourcePicture(QStringLiteral("ExpPanelArrow")); }

TZynLCExpandedPanel* CreateSidePanel(QWidget* /*Window*/, QWidget* Parent, const QString& Caption,
                                     std::uint8_t Alpha, bool TakesFocus, const QString& Hint, int ContentWidth) {
  auto* panel = new TZynLCExpandedPanel(Parent, Alpha, TakesFocus);
  panel->SetCaption(Caption);
  panel->CollapsedHint = Hint;
  panel->SetContentWidth(ContentWidth);
  panel->SetExpanded(false);
  return panel;
}

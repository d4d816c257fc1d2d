// The portal page and its browser without a screen: where the page area, its frame lines and
// the outer scroll bars go, and which portal section an address belongs to.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The picker's bottom panel and its buttons.
inline constexpr int ZynBottomPanelHeight = 30;
inline constexpr int ZynPickerButtonWidth = 67;
inline constexpr int ZynPickerButtonHeight = 21;
inline constexpr int ZynPickerButtonSpace = 7;

// What the page area's place depends on.
struct TZynBrowserLayout {
  QSize Browser;
  bool NavigationVisible = true;
  int NavigationHeight = 0;
  bool StatusVisible = false;
  int StatusTop = 0;
  bool VScrollVisible = false;
  int VScrollWidth = 0;
  bool HScrollVisible = false;
  int HScrollHeight = 0;
  bool PickerMode = false;
};

// The page area of the skinned browser and of this workstation's browser (which always keeps
// room for the vertical bar).
QRect ZynAlignWebBrowser(const TZynBrowserLayout& Layout);
QRect VintorAlignWebBrowser(const TZynBrowserLayout& Layout);

// The outer bars beside and below the page area Web (the vertical one VScrollWidth wide, the
// horizontal one HScrollHeight high).
struct TZynScrollBarPlaces {
  QRect Vertical;
  QRect Horizontal;
};
TZynScrollBarPlaces ZynScrollBarPlaces(const QRect& Web, int VScrollWidth, int HScrollHeight);

// The four 1-pixel lines around the page area Web.
struct TZynBorderShapes {
  QRect Left;
  QRect Top;
  QRect Right;
  QRect Bottom;
};
TZynBorderShapes ZynBorderShapes(const QRect& Web);

// The picker's buttons on a bottom panel PanelWidth wide: cancel at the right, insert left of it.
QRect ZynCancelButtonPlace(int PanelWidth);
QRect ZynInsertButtonPlace(int PanelWidth);

// The portal's sections: 1 "Книги", 2 "Игры", 3 "Музыка", 4 "Тренинги"; 0 is none.
inline constexpr int PortalSectionCount = 5;
QString PortalSectionCaption(int Section);
// The start address of Section under the portal's base address; empty for section 0, an
// unknown one or an empty base.
QString PortalSectionAddress(const QString& Base, int Section);
// The first section from 1 upwards whose start address is not empty and occurs in Address;
// 0 when none does.
int PortalSectionOfAddress(const QString& Base, const QString& Address);

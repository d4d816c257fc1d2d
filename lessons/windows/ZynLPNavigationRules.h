#pragma once

#include <QRect>
#include <QString>

#include <vector>

// The numbered item buttons of a player's navigation bar: pages of ten items, range buttons for
// the pages before (right to left, nearest first) and after. Plain arithmetic, no widgets.

struct TNumberButtonPlan {
  QString Caption;
  // The item index the button selects.
  int Tag = 0;
  // On its panel; back range buttons are kept this far from their panel's right edge.
  QRect Rect;
  // Back range buttons only: j, 1 for the nearest range (left = panel width - 60 j).
  int RightSlot = 0;
};

struct TNumberButtonsLayout {
  std::vector<TNumberButtonPlan> Page;
  std::vector<TNumberButtonPlan> Back;
  std::vector<TNumberButtonPlan> Forward;
  // The middle panel's width: its buttons x 30.
  int NavWidth = 0;
};

// Current: the shown item's index (-1: none, the first page); Count: the items of the variant;
// the heights and the back panel's width are the panels' at the time of the build.
TNumberButtonsLayout PlanNumberButtons(int Current, int Count, int NavHeight, int BackWidth, int BackHeight,
                                       int ForwardHeight);

struct TNavigationPanelWidths {
  int Back = 0;
  int Forward = 0;
};

// The side panels' widths for BackButtons and ForwardButtons range buttons (60 each) beside
// NavButtons numbered buttons (30 each) in a bar Width wide: halves while both fit, else the
// side that does not fit takes what it needs (the back side first) and the other the rest
// (never below 0).
TNavigationPanelWidths AlignNavigationPanelWidths(int BackButtons, int ForwardButtons, int NavButtons, int Width);

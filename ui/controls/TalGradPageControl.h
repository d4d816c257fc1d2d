#pragma once

#include <QColor>

#include "controls/TalTextPageControl.h"

// The colours of a page of the explorers' left page control. Palettes chosen for this program:
//   0 (neutral)        first RGB(112,128,150), second RGB(232,236,242);
//   1 (the briefcase)  first RGB(168,140,40),  second RGB(217,197,111);
//   3 (the catalogue)  first RGB(128,150,92),  second RGB(235,245,219).
// Any other number gives palette 0.
struct TGradPagePalette {
  QColor First;
  QColor Second;
};
TGradPagePalette GradPagePalette(int Palette);

// The tab bar of a TTalGradPageControl: each tab shades from its page's second colour at the
// top to its first colour at the bottom; the current tab is drawn stronger and joins its page.
// Tabs wider together than the control shrink in proportion, their texts cut with an ellipsis.
class TTalGradTabBar : public TTalTextTabBar {
  Q_OBJECT
 public:
  explicit TTalGradTabBar(TTalTextPageControl* Control);

 protected:
  QSize tabSizeHint(int Index) const override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  TTalTextPageControl* pageControl_;
};

// The explorers' left page control: text pages with gradient tabs, coloured by palette.
class TTalGradPageControl : public TTalTextPageControl {
  Q_OBJECT
 public:
  explicit TTalGradPageControl(QWidget* Parent, int Kind = 0);

  // The page's colours from palette Palette.
  void UpdatePageColorPalette(TTalTextPage* Page, int Palette);
  // The palette last given to the page; 0 for a page never given one.
  int PageColorPalette(const TTalTextPage* Page) const;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};

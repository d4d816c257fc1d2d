// The explorers' left page control: the palettes its pages take and the tabs painted from them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "controls/TalGradPageControl.h"

namespace {

TEST(GradPageControlTest, PagesTakeTheColoursOfTheirPalette) {
  TTalGradPageControl control(nullptr);
  EXPECT_EQ(control.Kind, 0);
  TTalTextPage* briefcase = control.AddPage(QStringLiteral("Индивидуальный портфель"));
  TTalTextPage* catalogue = control.AddPage(QStringLiteral("Рубрикатор"));
  struct TCase {
    int palette;
    QColor first, second;
  };
  // The briefcase and catalogue palettes match the panels the explorer puts on those pages.
  for (const TCase& c : {TCase{1, QColor(168, 140, 40), QColor(217, 197, 111)},
                         TCase{3, QColor(128, 150, 92), QColor(235, 245, 219)},
                         TCase{0, QColor(112, 128, 150), QColor(232, 236, 242)},
                         TCase{7, QColor(112, 128, 150), QColor(232, 236, 242)}}) {
    SCOPED_TRACE(c.palette);
    control.UpdatePageColorPalette(briefcase, c.palette);
    EXPECT_EQ(briefcase->FirstColor(), c.first);
    EXPECT_EQ(briefcase->SecondColor(), c.second);
    EXPECT_EQ(control.PageColorPalette(briefcase), c.palette);
  }
  EXPECT_EQ(control.PageColorPalette(catalogue), 0);
  control.UpdatePageColorPalette(nullptr, 3);  // ignored
}

TEST(GradPageControlTest, EachTabShadesIntoItsPagesFirstColour) {
  TTalGradPageControl control(nullptr);
  control.resize(500, 200);
  control.UpdatePageColorPalette(control.AddPage(QStringLiteral("Индивидуальный портфель")), 1);
  control.UpdatePageColorPalette(control.AddPage(QStringLiteral("Рубрикатор")), 3);
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  QTabBar* bar = control.tabBar();
  const QImage picture = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The current tab: second colour at the top, first at the bottom; the other tab is lighter.
  const QRect current = bar->tabRect(0);
  const QRect other = bar->tabRect(1);
  const QColor top(picture.pixel(current.center().x(), current.top() + 1));
  const QColor bottom(picture.pixel(current.center().x(), current.bottom()));
  EXPECT_NEAR(top.red(), 217, 12);
  EXPECT_NEAR(bottom.red(), 168, 12);
  EXPECT_GT(top.lightness(), bottom.lightness());
  const QColor otherBottom(picture.pixel(other.center().x(), other.bottom() - 1));
  EXPECT_GT(otherBottom.green(), otherBottom.red());  // the catalogue's green
}

TEST(GradPageControlTest, TabsWiderThanTheControlShareItsWidth) {
  TTalGradPageControl control(nullptr);
  control.resize(500, 200);
  control.AddPage(QStringLiteral("Индивидуальный портфель"));
  control.AddPage(QStringLiteral("Рубрикатор"));
  control.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
  QTabBar* bar = control.tabBar();
  const int wide = bar->tabRect(0).width();
  // Narrower than the two tabs: both stay in view, in proportion, with no scroll buttons.
  control.resize(wide, 200);
  QApplication::processEvents();
  EXPECT_LE(bar->tabRect(1).right(), control.width());
  EXPECT_GT(bar->tabRect(0).width(), bar->tabRect(1).width());
  EXPECT_GE(bar->tabRect(1).width(), 24);
  // Wide again: the natural widths come back.
  control.resize(500, 200);
  QApplication::processEvents();
  EXPECT_EQ(bar->tabRect(0).width(), wide);
}

}  // namespace

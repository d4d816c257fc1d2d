// The navigator strip's geometry, tint, toolbar sets and hint timing as tables, without a
// screen; the toolbar widget on the offscreen platform.
#include "ZynCustomNavigatorOfLessonToolBar.h"
#include "ZynNavigatorOfLessonRules.h"

#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(NavigatorGeometry, ItemRectsFollowThePitchAndTheOffset) {
  EXPECT_EQ(NavItemRect(0, 0), QRect(0, 0, 132, 84));
  EXPECT_EQ(NavItemRect(2, 0), QRect(270, 0, 132, 84));
  EXPECT_EQ(NavItemRect(2, -135), QRect(135, 0, 132, 84));
}

TEST(NavigatorGeometry, ItemAtXLeavesTheGapsToNoItem) {
  struct Row {
    int offset, x, count, item;
  };
  const Row rows[] = {
      {0, 0, 5, 0},    {0, 131, 5, 0},   {0, 132, 5, 0},  {0, 133, 5, -1}, {0, 134, 5, -1},
      {0, 135, 5, 1},  {-135, 0, 5, 1},  {-135, 132, 5, 1}, {-135, 133, 5, -1},
      {0, 135, 1, -1},  // beyond the list
      {0, 700, 5, -1},  // past the last thumbnail
      {10, 5, 5, -1},   // left of the strip's start
      {0, 5, 0, -1},    // an empty list
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "offset " << r.offset << " x " << r.x << " count " << r.count);
    EXPECT_EQ(NavItemAtX(r.x, r.offset, r.count), r.item);
  }
}

TEST(NavigatorGeometry, VisibleRangeOfAStrip) {
  EXPECT_EQ(NavVisibleCount(400), 3);
  EXPECT_EQ(NavVisibleCount(132), 1);
  EXPECT_EQ(NavVisibleCount(200), 2);
  EXPECT_EQ(NavVisibleCount(0), 0);
  // 400 wide: four thumbnails painted from the first visible one when the list holds three.
  EXPECT_EQ(NavLastVisibleOffset(400, 5, true), 3);
  EXPECT_EQ(NavLastVisibleOffset(400, 3, true), 3);
  EXPECT_EQ(NavLastVisibleOffset(400, 2, true), 1);
  EXPECT_EQ(NavLastVisibleOffset(400, 5, false), 0);
  EXPECT_EQ(NavFirstVisibleIndex(0), 0);
  EXPECT_EQ(NavFirstVisibleIndex(-134), 0);
  EXPECT_EQ(NavFirstVisibleIndex(-135), 1);
  EXPECT_EQ(NavFirstVisibleIndex(-300), 2);
}

TEST(NavigatorGeometry, ScrollTotalAndScrollingIntoView) {
  EXPECT_EQ(NavScrollTotal(1), 131);
  EXPECT_EQ(NavScrollTotal(5), 5 * 132 + 4 * 3 - 1);
  struct Row {
    int index, offset, width, result;
  };
  const Row rows[] = {
      {1, 0, 400, 0},      // inside
      {3, 0, 400, -137},   // right edge 537 brought to 400
      {0, -135, 400, 0},   // left edge brought to 0
      {4, -270, 400, -272}, {2, -270, 400, -270},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "index " << r.index << " offset " << r.offset);
    EXPECT_EQ(NavScrollIntoView(r.index, r.offset, r.width), r.result);
  }
}

TEST(NavigatorGeometry, DeletingTheLastItemMovesTheStripBack) {
  const std::pair<int, int> rows[] = {{-270, -138}, {-132, 0}, {-133, -1}, {0, 0}, {-5, 0}};
  for (const auto& [before, after] : rows) {
    SCOPED_TRACE(before);
    EXPECT_EQ(NavOffsetAfterLastDeleted(before), after);
  }
}

TEST(NavigatorGeometry, MarksAndCheckBoxes) {
  const QRect thumb = NavItemRect(1, 0);  // 135..266
  EXPECT_EQ(NavNumberMarkRect(thumb, false), QRect(135 + 115, 67, 16, 16));
  EXPECT_EQ(NavNumberMarkRect(thumb, true), QRect(135 + 35, 67, 96, 16));
  EXPECT_EQ(NavCheckBoxRect(thumb, 10), QRect(135 + 61, 87, 10, 18));
  EXPECT_EQ(NavOrderOfPosition(0, false), 1);
  EXPECT_EQ(NavOrderOfPosition(1, true), 1);
  EXPECT_EQ(NavOrderOfPosition(4, true), 4);
}

TEST(NavigatorTint, BlueMonochromeFromBlackToWhite) {
  struct Row {
    QRgb in;
    int r, g, b;
  };
  const Row rows[] = {
      {qRgb(0, 0, 0), 42, 99, 158},
      {qRgb(255, 255, 255), 255, 255, 255},
      {qRgb(128, 128, 128), 149, 177, 207},
      {qRgb(255, 0, 0), 113, 151, 190},  // the mean of the three, not the hue
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << r.in);
    const QRgb out = NavTintPixel(r.in);
    EXPECT_EQ(qRed(out), r.r);
    EXPECT_EQ(qGreen(out), r.g);
    EXPECT_EQ(qBlue(out), r.b);
  }
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(qRgb(128, 128, 128));
  const QImage tinted = NavTint(picture);
  EXPECT_EQ(tinted.size(), picture.size());
  EXPECT_EQ(tinted.pixel(3, 1), qRgb(149, 177, 207));
}

TEST(NavigatorToolBar, ButtonSets) {
  struct Row {
    const char* name;
    bool master;
    int source, current;
    std::uint8_t mode;
    std::uint8_t set;
  };
  const Row rows[] = {
      {"master slide current", true, -1, 0, 0, 0x00},
      {"no clipboard", false, -1, 2, 0, 0x16},
      {"cut, source current", false, 2, 2, 1, 0x14},
      {"copy, source current", false, 2, 2, 2, 0x1A},
      {"cut, source current + 1", false, 3, 2, 1, 0x16},
      {"copy, source current + 1", false, 3, 2, 2, 0x1E},
      {"cut, source before current", false, 0, 2, 1, 0x1E},
      {"source beyond the list", false, 9, 2, 2, 0x16},
      {"master current, source elsewhere", true, 2, 0, 2, 0x08},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(NavToolBarButtons(r.master, r.source, r.current, r.mode, 5), r.set);
  }
}

TEST(NavigatorToolBar, PlaceBesideTheCurrentItem) {
  // Right of the item, left of it when the client ends first, off when too far out of sight.
  EXPECT_EQ(NavToolBarLeft(10, 0, 600, 27), std::optional<int>(142));
  EXPECT_EQ(NavToolBarLeft(10, 450, 600, 27), std::optional<int>(433));
  EXPECT_EQ(NavToolBarLeft(10, -66, 600, 27), std::optional<int>(76));
  EXPECT_EQ(NavToolBarLeft(10, -67, 600, 27), std::nullopt);
  EXPECT_EQ(NavToolBarLeft(10, 534, 600, 27), std::optional<int>(517));
  EXPECT_EQ(NavToolBarLeft(10, 535, 600, 27), std::nullopt);
}

TEST(NavigatorHints, ShowOnlyWithATextAfterTheMouseRested) {
  std::int64_t now = 1000;
  TZynNavigatorHintTiming timing;
  timing.Clock = [&now] { return now; };
  timing.Hidden();
  EXPECT_FALSE(timing.CanShow(QStringLiteral("Комментарий")));
  now += 499;
  EXPECT_FALSE(timing.CanShow(QStringLiteral("Комментарий")));
  now += 1;
  EXPECT_TRUE(timing.CanShow(QStringLiteral("Комментарий")));
  EXPECT_FALSE(timing.CanShow(QString()));
  EXPECT_EQ(TZynNavigatorHintTiming::HideMs, 5000);
  EXPECT_EQ(TZynNavigatorHintTiming::MaxWidth, 200);
}

TEST(NavigatorToolBarWidget, ButtonsColumnAndVisibility) {
  LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  QWidget parent;
  TZynCustomNavigatorOfLessonToolBar bar(&parent);
  EXPECT_EQ(bar.width(), 27);
  EXPECT_EQ(bar.height(), bar.Button(4)->geometry().bottom() + 1 + 3);
  const char* const pictures[] = {"TOOLBAR_CUT", "TOOLBAR_COPY", "TOOLBAR_PASTE", "TOOLBAR_DELETE"};
  const char* const hints[] = {"Вырезать", "Копировать", "Вставить", "Удалить"};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(bar.Button(n)->x(), 3);
    EXPECT_EQ(bar.Button(n)->y(), n == 1 ? 3 : bar.Button(n - 1)->geometry().bottom() + 1 + 3);
    EXPECT_EQ(bar.Button(n)->PictureName(), QString::fromLatin1(pictures[n - 1]));
    EXPECT_FALSE(bar.Button(n)->Picture().isNull());
    EXPECT_EQ(bar.Button(n)->toolTip(), QString::fromUtf8(hints[n - 1]));
  }
  parent.show();
  bar.SetButtons(0x16);
  EXPECT_FALSE(bar.isVisible());  // not placed yet
  bar.SetPlaced(true);
  EXPECT_TRUE(bar.isVisible());
  EXPECT_TRUE(bar.Button(1)->isEnabled());
  EXPECT_FALSE(bar.Button(3)->isEnabled());
  bar.SetButtons(0);
  EXPECT_FALSE(bar.isVisible());
  std::vector<int> clicked;
  bar.OnCommand = [&clicked](int n) { clicked.push_back(n); };
  bar.SetButtons(0x08);
  bar.Button(3)->click();
  bar.Button(1)->click();  // disabled: no report
  EXPECT_EQ(clicked, std::vector<int>{3});
}

}  // namespace

// The personal-development page's rules without a screen: captions, help contexts by role and
// page, the media filter table, which kinds have a chart, the row order and the geometry.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

#include "ZynPDEPageRules.h"

namespace {

TEST(PDEPageRules, CaptionsNameTheCourseAfterThePagesPrefixAndNothingWithoutAName) {
  EXPECT_EQ(PDECourseCaption(0, "Скорость чтения"), "Занятия по курсу: «Скорость чтения»");
  EXPECT_EQ(PDECourseCaption(1, "Память"), "Практикум по курсу: «Память»");
  EXPECT_EQ(PDECourseCaption(2, "Память"), "Результаты прохождения курса: «Память»");
  for (int page : {0, 1, 2}) EXPECT_EQ(PDECourseCaption(page, QString()), QString()) << page;
}

TEST(PDEPageRules, HelpContextsFollowTheRoleAndThePage) {
  struct TCase {
    std::int32_t role, page, context;
  };
  for (const TCase& c : {TCase{2, 0, 8740}, TCase{4, 1, 8750}, TCase{2, 2, 10630}, TCase{4, 3, 8720},
                         TCase{2, -1, 8720}, TCase{3, 0, 9920}, TCase{3, 1, 9930}, TCase{3, 2, 9950},
                         TCase{3, 7, 9940}, TCase{1, 0, -1}, TCase{0, 2, -1}})
    EXPECT_EQ(PDEPageHelpContext(c.role, c.page), c.context) << c.role << "/" << c.page;
  EXPECT_EQ(PDEPlayerHelpContext(2), 8740);
  EXPECT_EQ(PDEPlayerHelpContext(4), 8740);
  EXPECT_EQ(PDEPlayerHelpContext(3), 9920);
  EXPECT_EQ(PDEPlayerHelpContext(5), -1);
}

TEST(PDEPageRules, MediaFilterIndexesGiveTheirCategoriesAndKindsFiveAndNineNoChart) {
  const std::vector<std::int32_t> expected = {0, 5, 4, 3, 7, 6, 8, 1};
  for (std::int32_t i = 0; i < std::int32_t(expected.size()); ++i) EXPECT_EQ(PDEMediaFilterCategory(i), expected[size_t(i)]);
  EXPECT_EQ(PDEMediaFilterCategory(-1), -1);
  EXPECT_EQ(PDEMediaFilterCategory(8), -1);
  for (std::int32_t kind = 0; kind <= 9; ++kind)
    EXPECT_EQ(PDEKindHasChart(kind), kind >= 1 && kind <= 7 && kind != 5) << kind;
}

TEST(PDEPageRules, RowsSortByLowerCasedCaptions) {
  QStringList captions = {"яблоко", "Арбуз", "абрикос", "Яблоня", "Zebra", "apple", "Апельсин"};
  std::sort(captions.begin(), captions.end(), PDECaptionLess);
  EXPECT_EQ(captions, (QStringList{"apple", "Zebra", "абрикос", "Апельсин", "Арбуз", "яблоко", "Яблоня"}));
}

TEST(PDEPageRules, PageControlsAndContentPanelsTakeTheirPlaces) {
  const TPDEPageControlRects base = PDEPageControlRects(1000, 700, false);
  EXPECT_EQ(base.Courses, QRect(0, 12, 255, 676));
  EXPECT_EQ(base.Content, QRect(264, 12, 727, 676));
  const TPDEPageControlRects own = PDEPageControlRects(1000, 700, true);
  EXPECT_EQ(own.Courses, QRect(0, 0, 255, 700));
  EXPECT_EQ(own.Content, QRect(264, 0, 736, 700));

  const TPDEContentPanelRects panel = PDEContentPanelRects(QRect(0, 0, 700, 600), 16);
  EXPECT_EQ(panel.Label, QRect(0, 8, 700, 16));
  EXPECT_EQ(panel.Frame, QRect(0, 32, 700, 568));
  EXPECT_EQ(panel.ToolBar, QRect(1, 33, 698, 36));
  EXPECT_EQ(panel.List, QRect(1, 71, 693, 523));
  // A panel too small for its list gives empty rectangles, never negative ones.
  const TPDEContentPanelRects tiny = PDEContentPanelRects(QRect(0, 0, 4, 40), 16);
  EXPECT_TRUE(tiny.List.isEmpty());
  EXPECT_GE(tiny.List.width(), 0);
  EXPECT_GE(tiny.List.height(), 0);
}

}  // namespace

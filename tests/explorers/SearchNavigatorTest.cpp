// The search pager: page maths, page states around the current page, link placement, clicks,
// hints and the hand cursor, on the offscreen platform.
#include <gtest/gtest.h>

#include "ZynSearchNavigator.h"

#include <QTest>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(SearchPageMaths, PageCountsSlicesStatesAndPlacement) {
  struct TCountCase {
    int found, perPage, pages;
  };
  for (const TCountCase& c : {TCountCase{45, 20, 3}, {40, 20, 2}, {41, 20, 3}, {1, 20, 1}, {0, 20, 0}, {5, 0, 0},
                              {5, -1, 0}, {600, 20, 30}}) {
    SCOPED_TRACE(std::to_string(c.found) + " / " + std::to_string(c.perPage));
    EXPECT_EQ(SearchPageCount(c.found, c.perPage), c.pages);
  }

  struct TSliceCase {
    int page, count, first, last;
  };
  // A page below 1 (a pager without pages) or beyond the hits shows nothing.
  for (const TSliceCase& c : {TSliceCase{1, 45, 0, 19}, {2, 45, 20, 39}, {3, 45, 40, 44}, {0, 45, 0, -1},
                              {-1, 45, 0, -1}, {1, 0, 0, -1}, {3, 40, 0, -1}}) {
    SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.count));
    const TSearchPageSlice slice = SearchPageSlice(c.page, 20, c.count);
    EXPECT_EQ(slice.IsEmpty(), c.last < c.first);
    if (!slice.IsEmpty()) {
      EXPECT_EQ(slice.First, c.first);
      EXPECT_EQ(slice.Last, c.last);
    }
  }

  // Radius 5 around 15: "..." at 9 and 21.
  std::vector<int> states;
  for (int n = 8; n <= 22; ++n) states.push_back(SearchPageState(n, 15, 5));
  EXPECT_EQ(states, (std::vector<int>{0, 2, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 2, 0}));

  // 5 pixels after every link, the last included; the shift rounds toward zero.
  EXPECT_EQ(CentredLinkLefts({10, 20}, 100), (std::vector<int>{30, 45}));
  EXPECT_EQ(CentredLinkLefts({10}, 0), (std::vector<int>{-7}));
  EXPECT_EQ(NextLinkLeft(700, 80, 70), (700 - 70 + 80) / 2 + 157);
  EXPECT_EQ(PrevLinkLeft(700, 80, 70), (700 - 70 - 80) / 2 - 170);
}

class SearchNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(700, 100);
    pager_ = new TZynSearchNavigator(host_.get());
    pager_->setGeometry(0, 0, 700, 59);
    pager_->OnPageChange = [this](TZynSearchNavigator* sender) {
      EXPECT_EQ(sender, pager_);
      changes_.push_back(sender->CurrentPage());
    };
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
  }
  TZynPage& Page(int number) { return *pager_->PageList().Page(number - 1); }
  std::vector<int> States() {
    std::vector<int> states;
    for (int i = 0; i < pager_->PageList().Count(); ++i) states.push_back(pager_->PageList().Page(i)->State);
    return states;
  }
  static QPoint Centre(const TZynNavigatorHyperLink& link) {
    return {link.Left + link.Width / 2, link.Top + link.Height / 2};
  }
  void Click(const QPoint& at) { QTest::mouseClick(pager_, Qt::LeftButton, {}, at); }

  std::unique_ptr<QWidget> host_;
  TZynSearchNavigator* pager_ = nullptr;
  std::vector<int> changes_;
};

TEST_F(SearchNavigatorTest, FortyFiveFoundGiveThreePagesWithTheLinksBesideThem) {
  pager_->SetFoundCount(45);
  ASSERT_EQ(pager_->PageCount(), 3);
  EXPECT_EQ(pager_->CurrentPage(), 1);
  EXPECT_EQ(changes_, std::vector<int>{1});
  EXPECT_EQ(States(), (std::vector<int>{3, 1, 1}));
  // The current page: bold black on grey; the others links.
  EXPECT_TRUE(Page(1).Font.bold());
  EXPECT_FALSE(Page(1).Font.underline());
  EXPECT_EQ(Page(1).FontColor, QColor(Qt::black));
  EXPECT_EQ(Page(1).Brush, QColor(238, 234, 238));
  EXPECT_TRUE(Page(2).Font.underline());
  EXPECT_EQ(Page(2).FontColor, QColor(0x2A, 0x63, 0x9E));
  // One row, each link 5 pixels after the one before, centred in the pager.
  EXPECT_EQ(Page(2).Left, Page(1).Left + Page(1).Width + 5);
  EXPECT_EQ(Page(3).Left, Page(2).Left + Page(2).Width + 5);
  const int total = Page(1).Width + Page(2).Width + Page(3).Width + 15;
  EXPECT_EQ(Page(1).Left, (700 - total) / 2);
  EXPECT_EQ(Page(1).Top, 59 / 2 + 5);

  EXPECT_FALSE(pager_->PrevLink().Enabled);
  EXPECT_TRUE(pager_->NextLink().Enabled);
  EXPECT_EQ(pager_->NextLink().Text, QStringLiteral("Следующая"));
  EXPECT_EQ(pager_->NextLink().Left, Page(3).Left + Page(3).Width + 5);
  EXPECT_EQ(pager_->PrevLink().Left, Page(1).Left - pager_->PrevLink().Width - 5);
  EXPECT_EQ(pager_->PrevLink().Top, 59 / 2 + 5);

  // The current page and the disabled "Предыдущая" do nothing; "Следующая" goes on.
  Click(Centre(Page(1)));
  Click(Centre(pager_->PrevLink()));
  EXPECT_EQ(changes_, std::vector<int>{1});
  Click(Centre(pager_->NextLink()));
  EXPECT_EQ(pager_->CurrentPage(), 2);
  Click(Centre(Page(3)));
  EXPECT_EQ(pager_->CurrentPage(), 3);
  EXPECT_FALSE(pager_->NextLink().Enabled);
  Click(Centre(pager_->NextLink()));
  Click(Centre(pager_->PrevLink()));
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(SearchNavigatorTest, NothingFoundGivesNoPagesAndOneChangeToPageZero) {
  pager_->SetFoundCount(45);
  changes_.clear();
  pager_->SetFoundCount(0);
  EXPECT_EQ(pager_->PageList().Count(), 0);
  EXPECT_EQ(pager_->PageCount(), 0);
  EXPECT_EQ(pager_->CurrentPage(), 0);
  EXPECT_EQ(changes_, std::vector<int>{0});
  EXPECT_FALSE(pager_->PrevLink().Enabled);
  EXPECT_FALSE(pager_->NextLink().Enabled);
  EXPECT_EQ(pager_->NextLink().Left, NextLinkLeft(700, pager_->PrevLink().Width, pager_->NextLink().Width));
  Click(Centre(pager_->NextLink()));
  EXPECT_EQ(changes_, std::vector<int>{0});
}

TEST_F(SearchNavigatorTest, ThirtyPagesShowAWindowOfElevenWithGapLinks) {
  pager_->SetFoundCount(600);
  ASSERT_EQ(pager_->PageCount(), 30);
  // From page 1: 1 current, 2 to 6, "..." 7; "Следующая" goes to 2.
  std::vector<int> expected(30, 0);
  expected[0] = 3;
  for (int n = 2; n <= 6; ++n) expected[std::size_t(n - 1)] = 1;
  expected[6] = 2;
  EXPECT_EQ(States(), expected);
  EXPECT_EQ(Page(7).GetText(), QStringLiteral("..."));
  // Nine pages or more: the links keep their places.
  EXPECT_EQ(pager_->NextLink().Left, NextLinkLeft(700, pager_->PrevLink().Width, pager_->NextLink().Width));
  Click(Centre(pager_->NextLink()));
  EXPECT_EQ(pager_->CurrentPage(), 2);

  pager_->GoToPage(15);
  expected.assign(30, 0);
  expected[8] = expected[20] = 2;
  for (int n = 10; n <= 20; ++n) expected[std::size_t(n - 1)] = n == 15 ? 3 : 1;
  EXPECT_EQ(States(), expected);
  EXPECT_FALSE(Page(8).Visible);
  EXPECT_FALSE(Page(22).Visible);
  EXPECT_EQ(Page(10).Left, Page(9).Left + Page(9).Width + 5);

  // The gap link goes to its page; a point below the row at a link's x hits it too.
  Click(Centre(Page(21)));
  EXPECT_EQ(pager_->CurrentPage(), 21);
  EXPECT_EQ(pager_->PageAt(Centre(Page(22)).x(), 58), 22);
  EXPECT_EQ(pager_->PageAt(Centre(Page(22)).x(), Page(22).Top - 1), 0);
  EXPECT_EQ(pager_->PageAt(Centre(Page(21)).x(), Centre(Page(21)).y()), 0);  // current
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 15, 21}));

  // Beyond the ends: held to the first and last page.
  pager_->GoToPage(99);
  EXPECT_EQ(pager_->CurrentPage(), 30);
  pager_->GoToPage(-3);
  EXPECT_EQ(pager_->CurrentPage(), 1);
}

TEST_F(SearchNavigatorTest, HintsAndTheHandCursorFollowWhatIsUnderTheMouse) {
  pager_->SetFoundCount(45);
  struct TCase {
    const char* name;
    QPoint at;
    QString hint;
    bool hand;
  };
  const TCase cases[] = {
      {"next", Centre(pager_->NextLink()), QStringLiteral("Следующая страница"), true},
      {"previous, disabled", Centre(pager_->PrevLink()), QString(), false},
      {"a page", Centre(Page(2)), QString(), true},
      {"the current page", Centre(Page(1)), QString(), false},
      {"the header", QPoint(10, 8), QString(), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::mouseMove(pager_, c.at);
    EXPECT_EQ(pager_->toolTip(), c.hint);
    EXPECT_EQ(pager_->cursor().shape(), c.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  pager_->GoToPage(2);
  QTest::mouseMove(pager_, Centre(pager_->PrevLink()));
  EXPECT_EQ(pager_->toolTip(), QStringLiteral("Предыдущая страница"));
}

TEST_F(SearchNavigatorTest, AResizeRecentresThePagesOnTheNewMiddleLine) {
  pager_->SetFoundCount(45);
  pager_->setGeometry(0, 0, 500, 80);
  const int total = Page(1).Width + Page(2).Width + Page(3).Width + 15;
  EXPECT_EQ(Page(1).Left, (500 - total) / 2);
  EXPECT_EQ(Page(3).Top, 80 / 2 + 5);
  EXPECT_EQ(pager_->NextLink().Top, 80 / 2 + 5);
  // Placed as on a rebuild: the links leave the page numbers until the next page change.
  EXPECT_EQ(pager_->NextLink().Left, NextLinkLeft(500, pager_->PrevLink().Width, pager_->NextLink().Width));
}

}  // namespace

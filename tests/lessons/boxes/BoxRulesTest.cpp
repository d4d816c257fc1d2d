// The answer-variant boxes' sizing, scrolling and ordering rules, without a screen.
#include "ZynLCBoxRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

TItemPreferredHeight AllOf(int Height) {
  return [Height](int, int, int) { return Height; };
}

}  // namespace

TEST(BoxRulesTest, ItemsShareTheHeightOrFillItByScrolling) {
  struct Case {
    const char* name;
    int count;
    int preferred;
    int expected;
  };
  const Case cases[] = {
      {"three small items stretch to fill the box", 3, 100, 161},  // (500 - 16) div 3
      {"twenty items: four fill the view", 20, 100, 119},          // k = 508 / 108 = 4; (500 - 24) / 4
      {"items taller than half: two fill the view", 3, 300, 246},  // (500 - 8) / 2
      {"a single item takes the whole height", 1, 100, 500},
      {"a single tall item too", 1, 900, 500},
      {"an empty box", 0, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize size = CalcItemSize(c.count, 400, 500, 8, 17, AllOf(c.preferred));
    EXPECT_EQ(size.height(), c.expected);
  }
}

TEST(BoxRulesTest, ItemsThatDoNotFitLeaveRoomForTheBar) {
  // Asked at the narrower width: a content that depends on the width is asked again.
  std::vector<int> widths;
  const TItemPreferredHeight preferred = [&widths](int, int W, int) {
    widths.push_back(W);
    return 100;
  };
  EXPECT_EQ(CalcItemSize(20, 400, 500, 8, 17, preferred), QSize(383, 119));
  EXPECT_EQ(widths.back(), 383);
  EXPECT_EQ(CalcItemSize(3, 400, 500, 8, 17, AllOf(100)), QSize(400, 161));
  // The preferred height is asked with half the box less the gap as the limit.
  int limit = 0;
  FitItems(2, 400, 500, 8, [&limit](int, int, int H) {
    limit = H;
    return 10;
  });
  EXPECT_EQ(limit, 246);
}

TEST(BoxRulesTest, TinyOrNegativeClientsGiveNoNegativeHeight) {
  for (int h : {-20, 0, 1, 7, 9}) {
    SCOPED_TRACE(h);
    for (int count : {1, 2, 5}) EXPECT_GE(CalcItemSize(count, 100, h, 8, 17, AllOf(40)).height(), 0);
  }
}

TEST(BoxRulesTest, ScrollRangeFollowsGrowthShrinkAndFit) {
  struct Case {
    const char* name;
    TScrollInput in;
    TScrollRange expected;
  };
  const Case cases[] = {
      // Scrolled by 100, the content (bottom 480 in view) no longer fills the grown client.
      {"growth while scrolled gives the growth back", {500, 480, 100, 30, 0, 0}, {30, 0, 579, 500, 70, true}},
      {"growth larger than the position stops at the top", {500, 480, 40, 200, 0, 0}, {40, 0, 519, 500, 0, true}},
      {"a content shrunk while scrolled returns to the top", {500, 300, 250, 0, 799, 500}, {250, 0, 549, 500, 0, true}},
      {"a content that does not fit keeps its position", {500, 700, 100, 0, 799, 500}, {0, 0, 799, 500, 100, true}},
      {"unscrolled and too tall", {500, 900, 0, 0, 0, 0}, {0, 0, 899, 500, 0, true}},
      {"all fits: the bar hides and the content goes to the top", {500, 300, 120, 0, 799, 500}, {120, 0, 0, 0, 0, false}},
      {"all fits unscrolled", {500, 300, 0, 0, 0, 0}, {0, 0, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TScrollRange r = CalcScrollRange(c.in);
    EXPECT_EQ(r.MoveDown, c.expected.MoveDown);
    EXPECT_EQ(r.Max, c.expected.Max);
    EXPECT_EQ(r.Page, c.expected.Page);
    EXPECT_EQ(r.Position, c.expected.Position);
    EXPECT_EQ(r.BarVisible, c.expected.BarVisible);
    EXPECT_LE(r.MoveDown, c.in.Position);
  }
}

TEST(BoxRulesTest, FreeOrderNumberIsTheSmallestUnused) {
  struct Case {
    std::vector<std::int32_t> numbers;
    std::int32_t expected;
  };
  const Case cases[] = {
      {{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{}, 1}, {{3, 1}, 2}, {{0, -1, 7}, 1}, {{2, 2, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.numbers));
    EXPECT_EQ(FreeOrderNumber(c.numbers), c.expected);
  }
}

TEST(BoxRulesTest, SequenceGridRowsAreRoundedUp) {
  // 7 items of 150 x 84 in a 500-pixel-wide box: 3 per row, so 3 rows.
  const TItemGrid grid = CalcGridItemSize(7, 500, 500, QSize(150, 84), 8, 8, 17);
  EXPECT_EQ(grid.Columns, 3);
  EXPECT_EQ(grid.Rows, 3);
  EXPECT_EQ(grid.ItemSize, QSize(150, 84));
  // Three rows do not fit in 200 pixels: two rows stretched to fill it.
  const TItemGrid tight = CalcGridItemSize(7, 500, 200, QSize(150, 84), 8, 8, 17);
  EXPECT_EQ(tight.Rows, 3);
  EXPECT_EQ(tight.ItemSize, QSize(150, 96));  // round (208 / 2) - 8
  // One column as wide as the box: the bar takes its share.
  const TItemGrid narrow = CalcGridItemSize(7, 150, 200, QSize(150, 84), 8, 8, 17);
  EXPECT_EQ(narrow.Columns, 1);
  EXPECT_EQ(narrow.ItemSize.width(), 133);
  EXPECT_EQ(CalcGridItemSize(0, 500, 500, QSize(150, 84), 8, 8, 17).Rows, 0);
}

TEST(BoxRulesTest, SequenceBoxHeightHoldsItsRows) {
  struct Case {
    const char* name;
    int count;
    int height;
    int expected;
  };
  // Border 12 high and 10 wide; items 150 x 84 with gaps of 8; inner width 490: 3 per row.
  const Case cases[] = {
      {"seven items: three rows", 7, 500, 3 * 92 - 8 + 12},
      {"three items: one row", 3, 500, 84 + 12},
      {"no items: the border alone", 0, 500, 12},
      {"rows taller than the box: the height stays", 7, 150, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GridBoxHeight(c.count, 500, c.height, 10, 12, QSize(150, 84), 8, 8, 17), c.expected);
  }
}

namespace {

struct TNumbered {
  std::int32_t Number;
  std::string Name;
};

}  // namespace

TEST(BoxRulesTest, SortAnswerItemsOrdersByNumber) {
  std::vector<std::shared_ptr<TNumbered>> items;
  for (const auto& [number, name] : std::vector<std::pair<int, std::string>>{{3, "c"}, {0, "a"}, {2, "b2"}, {-1, "z"}, {1, "b1"}})
    items.push_back(std::make_shared<TNumbered>(TNumbered{number, name}));
  SortAnswerItems(items);
  std::string order;
  for (const auto& item : items) order += item->Name + " ";
  EXPECT_EQ(order, "z a b1 b2 c ");
}

namespace {

// Replaces the process-wide draw for one test and puts the original back.
class TScriptedDraw {
 public:
  explicit TScriptedDraw(std::vector<int> Script) : saved_(ShuffleDraw()), script_(std::move(Script)) {
    ShuffleDraw() = [this](int Bound) {
      bounds.push_back(Bound);
      return next_ < script_.size() ? script_[next_++] : 0;
    };
  }
  ~TScriptedDraw() { ShuffleDraw() = saved_; }
  std::vector<int> bounds;

 private:
  TShuffleDraw saved_;
  std::vector<int> script_;
  std::size_t next_ = 0;
};

}  // namespace

TEST(BoxRulesTest, ShuffleGivesEachPositionAPartnerShortOfTheLast) {
  struct Case {
    const char* name;
    std::vector<int> script;
    std::string expected;
  };
  const Case cases[] = {
      {"all partners 0", {0, 0, 0, 0}, "dabc"},
      {"all partners the last drawable position", {2, 2, 2, 2}, "cadb"},
      {"mixed partners", {1, 0, 2, 1}, "adcb"},
      {"out-of-range draws are kept in range", {9, -4, 7, 5}, "bcda"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<char> items{'a', 'b', 'c', 'd'};
    TScriptedDraw draw(c.script);
    ShuffleTestItems(items);
    EXPECT_EQ(std::string(items.begin(), items.end()), c.expected);
    // One draw per position, each from 0 .. High - 1.
    EXPECT_EQ(draw.bounds, (std::vector<int>{3, 3, 3, 3}));
  }
  {
    SCOPED_TRACE("every draw sequence of three items");
    std::map<std::string, int> seen;
    for (int k = 0; k < 8; ++k) {
      std::vector<char> items{'a', 'b', 'c'};
      TScriptedDraw draw({k & 1, (k >> 1) & 1, (k >> 2) & 1});
      ShuffleTestItems(items);
      ++seen[std::string(items.begin(), items.end())];
    }
    EXPECT_EQ(seen, (std::map<std::string, int>{{"acb", 2}, {"bca", 2}, {"cab", 2}, {"cba", 2}}));
  }
  {
    SCOPED_TRACE("one entry draws nothing");
    std::vector<char> one{'a'};
    TScriptedDraw draw({});
    ShuffleTestItems(one);
    EXPECT_EQ(one, std::vector<char>{'a'});
    EXPECT_TRUE(draw.bounds.empty());
  }
}

TEST(BoxRulesTest, DefaultShuffleDrawsInRangeAndAlwaysSwapsTwoItems) {
  // The process's own draw, watched.
  const TShuffleDraw real = ShuffleDraw();
  std::vector<std::pair<int, int>> draws;
  struct TRestore {
    const TShuffleDraw& draw;
    ~TRestore() { ShuffleDraw() = draw; }
  } restore{real};
  ShuffleDraw() = [&](int Bound) {
    const int value = real(Bound);
    draws.emplace_back(Bound, value);
    return value;
  };
  for (int n = 2; n <= 7; ++n) {
    SCOPED_TRACE(n);
    for (int round = 0; round < 200; ++round) {
      std::vector<int> items(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) items[static_cast<std::size_t>(i)] = i;
      draws.clear();
      ShuffleTestItems(items);
      // Two items never open in their stored (solved) order.
      if (n == 2) ASSERT_EQ(items, (std::vector<int>{1, 0}));
      std::vector<int> sorted = items;
      std::sort(sorted.begin(), sorted.end());
      for (int i = 0; i < n; ++i) ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
      // n - 1 is the bound, so n - 1 (the last position) is never drawn; with one choice the
      // draw is not asked.
      ASSERT_EQ(draws.size(), n == 2 ? 0u : static_cast<std::size_t>(n));
      for (const auto& [bound, value] : draws) {
        ASSERT_EQ(bound, n - 1);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, n - 1);
      }
    }
  }
}

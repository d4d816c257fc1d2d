// The object-id index.
#include "grid/ZynIndex.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

void Build(TZynIndex& index, const std::vector<std::int64_t>& IDs) {
  for (size_t i = 0; i < IDs.size(); ++i) {
    TIndexEntry e;
    MakeIndexEntry(std::int32_t(i), e, IDs[i]);
    index.Append(e);
  }
  index.Sort();
}

TEST(ZynIndex, FindsPresentIdsAndAnswersMinusOneForAbsentOnes) {
  struct TCase {
    std::vector<std::int64_t> ids;
    std::int64_t key;
    int position;
  };
  const TCase cases[] = {
      {{3, 7, 9, 12, 20}, 9, 2}, {{3, 7, 9, 12, 20}, 3, 0}, {{3, 7, 9, 12, 20}, 20, 4},
      {{3, 7, 9, 12, 20}, 10, -1}, {{3, 7, 9, 12, 20}, 1, -1}, {{3, 7, 9, 12, 20}, 21, -1},
      {{5, 8}, 6, -1}, {{5, 8}, 8, 1}, {{}, 1, -1}, {{4}, 4, 0},
      {{3, 7, 9, 12, 20, 25}, 12, 3}, {{3, 7, 9, 12, 20, 25}, 7, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.key);
    TZynIndex index;
    Build(index, c.ids);
    EXPECT_EQ(index.IndexOfKey(c.key), c.position);
    EXPECT_EQ(index.Count, std::int32_t(c.ids.size()));
  }
}

TEST(ZynIndex, NegativeAndLargeIdsSortAndSearchInSignedOrder) {
  const std::int64_t big = (std::int64_t(1) << 31) + 5;
  const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
  const std::int64_t low = std::numeric_limits<std::int64_t>::min();
  TZynIndex index;
    Build(index, {big, -3, huge, 0, low, std::numeric_limits<std::int32_t>::min(), 17});
  const std::vector<std::int64_t> expected = {low, std::numeric_limits<std::int32_t>::min(), -3, 0, 17, big, huge};
  ASSERT_EQ(index.Entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(index.Entries[i].ObjectID, expected[i]);
    EXPECT_EQ(index.IndexOfKey(expected[i]), int(i));
  }
  EXPECT_EQ(index.RowOfKey(big), 0);
  EXPECT_EQ(index.RowOfKey(huge), 2);
  EXPECT_EQ(index.IndexOfKey(-2), -1);
}

TEST(ZynIndex, InsertingMovesLaterRowsDownAndKeepsIdOrder) {
  TZynIndex index;
    Build(index, {30, 5, 20});  // rows 0, 1, 2
  TIndexEntry e;
  MakeIndexEntry(2, e, 10);
  index.InsertEntry(e);
  EXPECT_EQ(index.Count, 4);
  EXPECT_EQ(index.RowOfKey(20), 3) << "the former row 2";
  EXPECT_EQ(index.RowOfKey(10), 2);
  EXPECT_EQ(index.RowOfKey(30), 0);
  EXPECT_EQ(index.RowOfKey(5), 1);
  for (size_t i = 1; i < index.Entries.size(); ++i) EXPECT_LT(index.Entries[i - 1].ObjectID, index.Entries[i].ObjectID);
  MakeIndexEntry(9, e, 99);
  index.InsertEntry(e);
  EXPECT_EQ(index.IndexOfKey(99), 4) << "after every ID: appended";
}

TEST(ZynIndex, DeletingRenumbersAndAnAbsentIdChangesNothing) {
  TZynIndex index;
    Build(index, {30, 5, 20});
  index.DeleteKey(5);  // row 1
  EXPECT_EQ(index.Count, 2);
  EXPECT_EQ(index.RowOfKey(30), 0);
  EXPECT_EQ(index.RowOfKey(20), 1);
  const TIndexArray before = index.Entries;
  index.DeleteKey(6);
  ASSERT_EQ(index.Entries.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(index.Entries[i].ObjectID, before[i].ObjectID);
    EXPECT_EQ(index.Entries[i].Row, before[i].Row);
  }
  index.Clear();
  EXPECT_EQ(index.Count, 0);
  EXPECT_EQ(index.IndexOfKey(30), -1);
}

TEST(ZynIndex, AMovedRowTakesItsNewRowAndOnlyTheRowsBetweenShift) {
  // Rows 0..5 hold IDs 10, 20, ... 60 (row i holds 10 * (i + 1)).
  struct TCase {
    int from, to;
    std::vector<int> rows;  // the row of IDs 10..60 afterwards
  };
  const TCase cases[] = {
      {1, 4, {0, 4, 1, 2, 3, 5}},
      {4, 1, {0, 2, 3, 4, 1, 5}},
      {0, 5, {5, 0, 1, 2, 3, 4}},
      {5, 0, {1, 2, 3, 4, 5, 0}},
      {2, 2, {0, 1, 2, 3, 4, 5}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    TZynIndex index;
    Build(index, {10, 20, 30, 40, 50, 60});
    index.MoveRow(c.from, c.to);
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(index.RowOfKey(std::int64_t(10 * (i + 1))), c.rows[i]) << i;
  }
}

}  // namespace

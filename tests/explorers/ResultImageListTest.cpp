// The result picture lists of the search summary: rows over items the list keeps, the window
// of items shown, the folder action cell, and name clicks, on the offscreen platform.
#include "ZynDSImageList.h"

#include "grid/DSRowList.h"

#include "FormsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

TResultObjectInfoList Hits(int Count, CORBA::Long Type = 16) {
  TResultObjectInfoList hits;
  hits.length(CORBA::ULong(Count));
  for (int i = 0; i < Count; ++i) {
    TResultObjectInfo& hit = hits[CORBA::ULong(i)];
    hit.ObjectID = 1000 + i;
    hit.GUID = CORBA::string_dup("");
    hit.ObjectType = Type;
    // Out of name order: the search lists keep the server's order.
    hit.Name = CORBA::string_dup(("Статья " + std::to_string(Count - i)).c_str());
    hit.SubType = 0;
    hit.Text = CORBA::string_dup(i == 0 ? "Солнце и планеты" : "");
    hit.SecondText = CORBA::string_dup("");
  }
  return hits;
}

class ResultImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    list_ = MakeGrid<TZynDSSearchImageList>();
    list_->SetBounds(0, 0, 500, 400);
  }
  TZynDSRILRow* Row(int Index) { return dynamic_cast<TZynDSRILRow*>(list_->GetRow(Index)); }
  TZynDSRILExtraCell* Extra(int Index) { return dynamic_cast<TZynDSRILExtraCell*>(Row(Index)->ExtraCell); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < list_->GetRowCount(); ++i) names.push_back(Row(i)->Data->GetName().toStdString());
    return names;
  }

  std::unique_ptr<TZynDSSearchImageList> list_;
};

TEST_F(ResultImageListTest, HitsBecomeRowsOfThirtyFivePixelsInTheOrderGiven) {
  list_->SetSearchResults(Hits(4));
  ASSERT_EQ(list_->GetRowCount(), 4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Статья 4", "Статья 3", "Статья 2", "Статья 1"}));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Row(i)->Height(), 35);
    ASSERT_NE(Extra(i), nullptr);
    EXPECT_NE(dynamic_cast<TZynDSRILNameCell*>(Row(i)->NameCell), nullptr);
  }
  // The info line only where the hit has a text.
  EXPECT_TRUE(Row(0)->NameCell->ShowInfoLine);
  EXPECT_FALSE(Row(1)->NameCell->ShowInfoLine);

  // A name click reaches the list's event with the row.
  std::vector<TCommonDSRow*> clicked;
  list_->SetOnNameClick([&](TCommonDSRow* Row) { clicked.push_back(Row); });
  TDSRect r;
  Row(2)->NameCell->GetActionRect(r);
  Row(2)->NameCell->ClickAt(r.Left + 1, r.Top + 1);
  EXPECT_EQ(clicked, std::vector<TCommonDSRow*>{Row(2)});

  // A new search replaces rows and items.
  list_->SetSearchResults(Hits(2));
  EXPECT_EQ(list_->GetRowCount(), 2);
  EXPECT_EQ(list_->ItemCount(), 2);
}

TEST_F(ResultImageListTest, APageShowsPageSizePlusOneItemsAndARebuildKeepsTheItems) {
  list_->SetSearchResults(Hits(25));
  EXPECT_EQ(list_->ItemCount(), 25);
  // Kept as the lists have always counted: FirstIndex to FirstIndex + PageSize inclusive.
  EXPECT_EQ(list_->GetRowCount(), 21);

  struct TCase {
    int first, pageSize, rows;
    const char* firstName;
  };
  const TCase cases[] = {{20, 20, 5, "Статья 5"}, {-4, 3, 4, "Статья 25"}, {24, 0, 1, "Статья 1"}, {30, 0, 0, ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.first);
    list_->FirstIndex = c.first;
    list_->PageSize = c.pageSize;
    list_->Rebuild();
    EXPECT_EQ(list_->GetRowCount(), c.rows);
    EXPECT_EQ(list_->ItemCount(), 25);
    EXPECT_TRUE(list_->OwnsData);
    if (c.rows) {
      EXPECT_EQ(Row(0)->Data->GetName().toStdString(), c.firstName);
    }
  }
  EXPECT_EQ(list_->FirstIndex, 30);

  list_->ClearRows();
  EXPECT_EQ(list_->ItemCount(), 0);
}

TEST_F(ResultImageListTest, WithoutAFolderTextTheActionCellIsBlankAndInert) {
  list_->SetSearchResults(Hits(1));
  int extraClicks = 0;
  list_->SetOnExtraClick([&](TCommonDSRow*) { ++extraClicks; });
  list_->grab();  // paints every cell once
  TZynDSRILExtraCell* cell = Extra(0);
  EXPECT_TRUE(cell->FolderText.isEmpty());
  EXPECT_FALSE(cell->Active);
  QString hint = QStringLiteral("x");
  cell->GetActionHint(hint);
  EXPECT_TRUE(hint.isEmpty());
  TDSRect r;
  cell->GetActionRect(r);
  cell->ClickAt(r.Left + 1, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(extraClicks, 0);
}

TEST_F(ResultImageListTest, ALongFolderTextIsShortenedBetweenQuotesWithTheFullNameInTheHint) {
  const QString folder = QStringLiteral("Папка с очень длинным названием для уроков математики пятого класса");
  list_->ExtraText = folder;
  list_->SetSearchResults(Hits(1));
  int extraClicks = 0;
  list_->SetOnExtraClick([&](TCommonDSRow*) { ++extraClicks; });
  list_->grab();
  TZynDSRILExtraCell* cell = Extra(0);
  EXPECT_EQ(cell->FolderText, folder);
  ASSERT_FALSE(cell->ShortFolderText.isEmpty());
  EXPECT_LT(cell->ShortFolderText.size(), folder.size());
  EXPECT_TRUE(cell->Active);
  QString hint;
  cell->GetActionHint(hint);
  EXPECT_EQ(hint, QStringLiteral("Добавить в папку:«") + folder + QStringLiteral("»"));
  TDSRect r;
  cell->GetActionRect(r);
  EXPECT_EQ(r.Left, cell->Bounds().Left);
  EXPECT_GT(r.Bottom, r.Top);
  cell->ClickAt(r.Left + 1, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(extraClicks, 1);

  // A short one fits: nothing shortened, no hint.
  list_->ExtraText = QStringLiteral("Дроби");
  list_->Rebuild();
  EXPECT_TRUE(Extra(0)->ShortFolderText.isEmpty());
  Extra(0)->GetActionHint(hint);
  EXPECT_TRUE(hint.isEmpty());
}

TEST(SummaryPanels, CategoriesWithHitsStackFromTheTopWithFourRowsAtMost) {
  struct TCase {
    const char* name;
    std::array<int, 3> hits;
    // Top and bottom (exclusive) of each panel; 0, 0 for none.
    std::array<std::array<int, 2>, 3> spans;
  };
  const TCase cases[] = {
      {"lessons 3 and articles 10", {3, 0, 10}, {{{1, 142}, {0, 0}, {142, 318}}}},
      {"all three", {1, 2, 4}, {{{1, 72}, {72, 178}, {178, 354}}}},
      {"media only", {0, 25, 0}, {{{0, 0}, {1, 177}, {0, 0}}}},
      {"none", {0, 0, 0}, {{{0, 0}, {0, 0}, {0, 0}}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<QRect, 3> rects = SummaryPanelRects(600, c.hits);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      if (c.spans[i][1] == 0) {
        EXPECT_TRUE(rects[i].isEmpty());
        continue;
      }
      EXPECT_EQ(rects[i].left(), 1);
      EXPECT_EQ(rects[i].right() + 1, 599);
      EXPECT_EQ(rects[i].top(), c.spans[i][0]);
      EXPECT_EQ(rects[i].bottom() + 1, c.spans[i][1]);
    }
  }
}

}  // namespace

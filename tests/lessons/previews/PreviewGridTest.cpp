// The preview grids on the offscreen platform: rows cut from the data, cell widths, the column
// count, double clicks, and the pattern grid against the development server (names, stored
// previews, lazy pictures).
#include "CommonPreviewGride.h"
#include "ZynSPPGride.h"

#include "LessonSession.h"

#include "grid/DSCellList.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Data with a name and a picture of its own.
class TNamedData : public TCommonPreviewData {
 public:
  explicit TNamedData(int N) { Name = QString::number(N); }
  void GetName(QString& Result) override { Result = Name; }
};

// A grid whose Clear makes Count named data objects, in rows 100 high (the generic row has
// no height of its own).
class TCountGrid : public TCommonPreviewGride {
 public:
  using TCommonPreviewGride::TCommonPreviewGride;
  void Clear() override {
    TCommonPreviewGride::Clear();
    for (int i = 0; i < Count; ++i) AddData(std::make_unique<TNamedData>(i));
  }
  std::unique_ptr<TCommonPreviewRow> CreateRow(const TCommonPreviewDatas& Datas) override {
    auto row = TCommonPreviewGride::CreateRow(Datas);
    if (row) row->SetHeight(100);
    return row;
  }
  int Count = 0;
};

std::vector<int> CellsPerRow(TCommonDSGrid& Grid) {
  std::vector<int> counts;
  for (int i = 0; i < Grid.GetRowCount(); ++i) counts.push_back(Grid.GetRow(i)->Cells->GetCount());
  return counts;
}

TEST(PreviewGrid, NineItemsAtFourPerRowMakeRowsOfFourFourAndOne) {
  auto grid = MakeGrid<TCountGrid>();
  grid->SetBounds(0, 0, 416, 300);
  grid->SetColumnCount(4);
  grid->Count = 9;
  grid->FillRows();
  EXPECT_EQ(CellsPerRow(*grid), (std::vector<int>{4, 4, 1}));
  const int rowWidth = grid->GetRow(0)->Width();
  ASSERT_GT(rowWidth, 0);
  for (int r = 0; r < grid->GetRowCount(); ++r) {
    TCommonDSRow* row = grid->GetRow(r);
    for (int c = 0; c < row->Cells->GetCount(); ++c) {
      TCommonDSCell* cell = row->Cells->GetCell(c);
      EXPECT_EQ(cell->Width(), PreviewCellWidth(rowWidth, 4)) << r << "/" << c;
      EXPECT_EQ(cell->Bounds().Left, row->Bounds().Left + c * cell->Width());
      EXPECT_EQ(cell->Height(), row->Height());
    }
  }
  // The data of the cells in order.
  auto* last = static_cast<TCommonPreviewCell*>(grid->GetRow(2)->Cells->GetCell(0));
  EXPECT_EQ(last->Data->GetName(), QStringLiteral("8"));

  // 0 changes nothing; a refill keeps the count.
  grid->SetColumnCount(0);
  EXPECT_EQ(grid->ColumnCount, 4);
  grid->SetColumnCount(-3);
  EXPECT_EQ(grid->ColumnCount, 4);
  grid->Refill();
  EXPECT_EQ(CellsPerRow(*grid), (std::vector<int>{4, 4, 1}));
  grid->SetColumnCount(3);
  grid->Refill();
  EXPECT_EQ(CellsPerRow(*grid), (std::vector<int>{3, 3, 3}));
  // No data, no rows.
  grid->Count = 0;
  grid->Refill();
  EXPECT_EQ(grid->GetRowCount(), 0);
  EXPECT_TRUE(grid->Datas().empty());
}

TEST(PreviewGrid, GenericCellsPlaceByTheirMetricsAndMargins) {
  auto grid = MakeGrid<TCountGrid>();
  grid->SetBounds(0, 0, 400, 300);
  grid->Count = 1;
  grid->FillRows();
  auto* cell = static_cast<TCommonPreviewCell*>(grid->GetRow(0)->Cells->GetCell(0));
  EXPECT_EQ(cell->Layout, 0);
  // Metrics 2, 5, 5; without a picture the preferred size is the outer margin (2, 2).
  EXPECT_EQ(cell->GetPreferredWidth(), 2);
  EXPECT_EQ(cell->GetPreferredHeight(), 2);
  for (std::uint8_t layout = 0; layout < 4; ++layout) {
    cell->Layout = layout;
    TDSRect picture, caption, expectedPicture, expectedCaption;
    cell->DrawCell(picture, caption);
    PreviewCellRects(layout, cell->Bounds(), {2, 5, 5}, 2, 2, expectedPicture, expectedCaption);
    EXPECT_EQ(picture, expectedPicture) << int(layout);
    EXPECT_EQ(caption, expectedCaption) << int(layout);
  }
}

TEST(PreviewGrid, OnlyALeftDoubleClickFires) {
  auto grid = MakeGrid<TCountGrid>();
  grid->SetBounds(0, 0, 400, 300);
  grid->SetColumnCount(2);
  grid->Count = 3;
  grid->FillRows();
  std::vector<TCommonPreviewCell*> fired;
  grid->OnCellDblClick = [&fired](TCommonPreviewGride*, TCommonPreviewCell* Cell) { fired.push_back(Cell); };
  auto* second = static_cast<TCommonPreviewCell*>(grid->GetRow(0)->Cells->GetCell(1));
  const QPoint at = second->Bounds().ToQRect().center();
  QTest::mouseDClick(grid.get(), Qt::RightButton, {}, at);
  QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(fired.empty());
  QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, at);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0], second);
  EXPECT_EQ(grid->CurrentCell, second);
}

class PatternGridTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    Attach();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();
  }

  TLessonItemSeq Patterns() {
    TLessonItemSeq items;
    const ILessonItemList_var list = CurrentUser->GetSlidePatterns();
    items.length(CORBA::ULong(list->GetCount()));
    for (CORBA::ULong i = 0; i < items.length(); ++i) items[i] = list->GetLessonItem(CORBA::Long(i));
    return items;
  }
};

TEST_F(PatternGridTest, ShowsNamesAndMakesOnlyTheVisibleRowsPictures) {
  TLessonItemSeq patterns = Patterns();
  ASSERT_EQ(patterns.length(), 5u);
  // A nil entry is skipped.
  patterns.length(6);
  auto grid = MakeGrid<TZynSPPGride>();
  EXPECT_EQ(grid->ColumnCount, 2);
  grid->SetColumnCount(2);
  // Room for one row of 152 and a part of the second: two rows visible, the third not.
  grid->SetBounds(0, 0, 400, 200);
  grid->Patterns = patterns;
  control_->ResetCallCounts();
  grid->FillRows();
  ASSERT_EQ(CellsPerRow(*grid), (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(grid->GetRow(0)->Height(), TZynSPPRow::RowHeight);
  EXPECT_EQ(grid->GetRow(1)->Bounds().Top, TZynSPPRow::RowHeight);
  std::vector<bool> made;
  for (TCommonPreviewData* data : grid->Datas()) made.push_back(data->Picture != nullptr);
  EXPECT_EQ(made, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(Calls("ILessonItem.GetPreview"), 4);
  // Names in the server's order, read once.
  auto* first = dynamic_cast<TZynSPPData*>(grid->Datas()[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), QStringLiteral("Титульный слайд"));
  EXPECT_EQ(first->GetName(), QStringLiteral("Титульный слайд"));
  EXPECT_EQ(first->ID, patterns[0]->GetID());
  EXPECT_EQ(Calls("ILessonItem.GetName"), 1);
  // The last one is made when first drawn.
  QImage screen;
  grid->DrawToGraphic(&screen);
  EXPECT_NE(grid->Datas()[4]->Picture, nullptr);
  EXPECT_EQ(Calls("ILessonItem.GetPreview"), 5);

  // The selection gives the pattern of the current cell.
  EXPECT_TRUE(CORBA::is_nil(grid->GetSelectedPattern()));
  grid->SetCurrentCell(grid->GetRow(1)->Cells->GetCell(1));
  ASSERT_FALSE(CORBA::is_nil(grid->GetSelectedPattern()));
  EXPECT_EQ(grid->GetSelectedPattern()->GetID(), patterns[3]->GetID());
}

TEST_F(PatternGridTest, APatternWithoutPreviewShowsItsNameOnlyAndIsAskedOnce) {
  TLessonItemSeq patterns = Patterns();
  ASSERT_GE(patterns.length(), 1u);
  const IBaseObject_var copy = patterns[0]->CopyAs(CurrentUser.in(), 26);
  const ILessonItem_var bare = AsLessonItem(copy.in());
  ASSERT_FALSE(CORBA::is_nil(bare));
  bare->SetPreview(TTalSchoolPicture());
  bare->SetName("Без картинки");
  bare->Update(CurrentUser.in());
  TLessonItemSeq one;
  one.length(1);
  one[0] = ILessonItem::_duplicate(bare.in());

  auto grid = MakeGrid<TZynSPPGride>();
  grid->SetBounds(0, 0, 400, 400);
  grid->Patterns = one;
  control_->ResetCallCounts();
  grid->FillRows();
  auto* cell = dynamic_cast<TZynSPPCell*>(grid->GetRow(0)->Cells->GetCell(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetPicture(), nullptr);
  QImage screen;
  grid->DrawToGraphic(&screen);
  grid->DrawToGraphic(&screen);
  EXPECT_EQ(cell->GetPicture(), nullptr);
  EXPECT_EQ(cell->Data->ScaledPicture, nullptr);
  EXPECT_EQ(cell->Data->GetName(), QStringLiteral("Без картинки"));
  EXPECT_EQ(Calls("ILessonItem.GetPreview"), 1);
  // The caption is drawn: something dark lies in the caption band, nothing in the picture band.
  TDSRect picture, caption;
  cell->DrawCell(picture, caption);
  auto darkIn = [&screen](const TDSRect& R) {
    for (int y = std::max(R.Top, 0); y < std::min(R.Bottom, screen.height()); ++y)
      for (int x = std::max(R.Left, 0); x < std::min(R.Right, screen.width()); ++x)
        if (qGray(screen.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(darkIn(caption));
  EXPECT_FALSE(darkIn(picture));
}

}  // namespace

// The library list grid: deleting the current row and the rows' inner rectangle.
#include "ListsTestSupport.h"

#include "lists/ZynLibraryGrid.h"

#include "grid/DSCellList.h"

#include <gtest/gtest.h>

namespace {

class TCountedData : public TCustomRowData {
 public:
  explicit TCountedData(int* Freed) : freed(Freed) {}
  ~TCountedData() override { ++*freed; }
  int* freed;
};

int freedData = 0;

class TLoadedGrid : public TZynLGGrid {
 public:
  using TZynLGGrid::TZynLGGrid;
  void LoadData() override {
    ClearData();
    for (int i = 0; i < 3; ++i) {
      auto data = std::make_unique<TCountedData>(&freedData);
      data->Name = QStringLiteral("Файл %1").arg(i + 1);
      AppendRowData(std::move(data));
    }
  }
};

TEST(LibraryGrid, DeleteCurrentRowFreesTheDataOnceAndLeavesANilEntry) {
  LoadFormResources();
  freedData = 0;
  auto grid = MakeGrid<TLoadedGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->Refresh();
  ASSERT_EQ(grid->GetRowCount(), 3);
  EXPECT_EQ(grid->GetRow(0)->Height(), 21);
  EXPECT_EQ(grid->GetRow(0)->Bounds().Left, 3) << "left margin";

  grid->DeleteCurrentRow();
  EXPECT_EQ(grid->GetRowCount(), 3) << "no current row: nothing";
  EXPECT_EQ(freedData, 0);

  grid->SetCurrentRow(grid->GetRow(1));
  grid->DeleteCurrentRow();
  EXPECT_EQ(grid->GetRowCount(), 2);
  EXPECT_EQ(freedData, 1);
  ASSERT_EQ(grid->RowData.size(), 3u);
  EXPECT_EQ(grid->RowData[1], nullptr);
  grid.reset();
  EXPECT_EQ(freedData, 3) << "each data object freed once";
}

TEST(LibraryGrid, TheInnerRectangleEndsAtTheLastCellOrFollowsTheListRowWithoutCells) {
  LoadFormResources();
  auto grid = MakeGrid<TZynLGGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->AddRow(Named(QStringLiteral("Файл")));
  auto* row = dynamic_cast<TZynLGRow*>(grid->GetRow(0));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->OwnsData);
  EXPECT_EQ(row->GetRowColor(), 0xFFFFFFu);
  const TDSRect b = row->Bounds();
  TDSRect inner;
  row->GetInnerRect(inner);
  TDSCellList* cells = row->CellList();
  ASSERT_NE(cells, nullptr);
  const TCommonDSGraphic* last = cells->GetItem(cells->GetCount() - 1);
  EXPECT_EQ(inner, (TDSRect{b.Left + 1, b.Top + 1, last->Bounds().Right + 1, b.Bottom - 2}));

  cells->Clear();
  EXPECT_EQ(row->NameCell(), nullptr) << "the row forgets the cells that went";
  row->GetInnerRect(inner);
  EXPECT_EQ(inner, (TDSRect{b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1}));
}

TEST(LibraryGrid, TheSimpleNameCellHasNoActionAndPlainBlackText) {
  LoadFormResources();
  auto grid = MakeGrid<TZynLGGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->AddRow(Named(QStringLiteral("Файл")));
  auto* row = dynamic_cast<TZynLGRow*>(grid->GetRow(0));
  auto cell = MakeElement<TDSEGSimpleNameCell>(row, row->Data);
  cell->SetBoundsRect({10, 0, 200, 21});
  EXPECT_FALSE(cell->NameActive);
  EXPECT_FALSE(cell->IsInActionRect(0, 0));
  EXPECT_FALSE(cell->IsInActionRect(20, 10));
  cell->PrepareFont();
  EXPECT_FALSE(cell->TextPainter->Font().underline());
  EXPECT_EQ(cell->TextPainter->FontColor, 0x000000u);
  TDSRect name;
  cell->GetNameRect(name);
  EXPECT_EQ(name.Left, 10 + 6);
}

}  // namespace

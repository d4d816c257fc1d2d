// Row layout, fixed rows, margins, the bounds read after scrolling, export of the whole
// content.
#include "GridTestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class TLayoutCountGrid : public TCommonDSGrid {
 public:
  void LayoutRows(int From, int To, bool LayoutCells) override {
    ++layouts;
    TCommonDSGrid::LayoutRows(From, To, LayoutCells);
  }
  int layouts = 0;
};

// The tops the layout rules give, computed the long way.
int ExpectedTop(TCommonDSGrid& Grid, int Index) {
  int top = Grid.TopMargin;
  for (int i = 0; i < Index; ++i) top += Grid.Rows->GetRow(i)->Height() + Grid.RowGap;
  if (Grid.LastFixedTopRow < Index && Index < Grid.FirstFixedBottomRow) top -= Grid.VertScrollBar->Position();
  return top;
}

TEST(GridLayout, WithoutFixedBottomRowsNothingScrolls) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 100);
  grid->TopMargin = 4;
  grid->RowGap = 2;
  AddRows(*grid, 30, 20, {100});
  grid->SetFirstFixedBottomRow(-1);
  grid->Resize();
  EXPECT_FALSE(grid->VertScrollBar->Visible());
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(grid->Rows->GetRow(i)->Bounds().Top, 4 + i * 22);
    EXPECT_TRUE(grid->IsRowVisible(grid->Rows->GetRow(i), i));
  }
}

TEST(GridLayout, BoundsReadAsTheRulesComputeThemAtEveryScrollPosition) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->TopMargin = 3;
  grid->RowGap = 1;
  AddRows(*grid, 200, 17, {40, 60});
  grid->SetLastFixedTopRow(0);
  grid->Resize();
  ASSERT_TRUE(grid->VertScrollBar->Visible());
  for (int position : {0, 1, 250, 999, 17, 3000, 0}) {
    SCOPED_TRACE(position);
    grid->VertScrollBar->SetPosition(position);
    for (int i : {0, 1, 2, 57, 120, 199}) {
      SCOPED_TRACE(i);
      const TDSRect row = grid->Rows->GetRow(i)->Bounds();
      EXPECT_EQ(row.Top, ExpectedTop(*grid, i));
      EXPECT_EQ(row.Height(), 17);
      const TDSRect cell = grid->Rows->GetRow(i)->Cells->GetItem(1)->Bounds();
      EXPECT_EQ(cell, (TDSRect{40, row.Top, 100, row.Bottom}));
    }
    // The row found at a point is the one whose bounds hold it.
    const QPoint probe(10, 120);
    TCommonDSRow* hit = grid->RowAtPos(probe, true);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->Bounds().Contains(probe));
  }
  // A row whose height changes moves the rows after it at the next layout.
  grid->Rows->GetRow(5)->SetHeight(40);
  grid->UpdateRows(0, grid->Rows->GetCount() - 1);
  EXPECT_EQ(grid->Rows->GetRow(6)->Bounds().Top, ExpectedTop(*grid, 6));

  // Rows that come and go one at a time, outside a bracket, then a changed margin.
  grid->Rows->Delete(3);
  grid->Rows->Insert(10, MakeElement<TProbeRow>(grid.get(), 33, 0));
  grid->SetFirstFixedBottomRow(grid->Rows->GetCount());
  grid->TopMargin = 9;
  for (int position : {40, 41, 500}) {
    SCOPED_TRACE(position);
    grid->VertScrollBar->SetPosition(position);
    for (int i = 0; i < grid->Rows->GetCount(); i += 7) {
      SCOPED_TRACE(i);
      EXPECT_EQ(grid->Rows->GetRow(i)->Bounds().Top, ExpectedTop(*grid, i));
    }
  }
}

TEST(GridLayout, PaintToBitmapPaintsAtTheRequestedSizeAndPutsTheElementBack) {
  struct TCase {
    const char* name;
    int width, height;
    TDSRect painted;
  };
  for (const TCase& c : {TCase{"own size", 0, 0, {0, 0, 40, 20}}, TCase{"target size", -1, -1, {0, 0, 64, 32}},
                         TCase{"given size", 10, 5, {0, 0, 10, 5}}}) {
    SCOPED_TRACE(c.name);
    class TRecordingCell : public TCommonDSCell {
     public:
      using TCommonDSCell::TCommonDSCell;
      void Paint() override {
        seen = Bounds();
        painting = PaintingToBitmap;
        Canvas->Painter->fillRect(Bounds().ToQRect(), Qt::red);
      }
      TDSRect seen;
      bool painting = false;
    };
    auto cell = MakeElement<TRecordingCell>(nullptr);
    cell->SetBoundsRect({100, 50, 140, 70});
    QImage target(64, 32, QImage::Format_RGB32);
    target.fill(Qt::white);
    cell->PaintToBitmap(&target, 0, 0, c.width, c.height);
    EXPECT_EQ(cell->seen, c.painted);
    EXPECT_TRUE(cell->painting);
    EXPECT_FALSE(cell->PaintingToBitmap);
    EXPECT_EQ(cell->Bounds(), (TDSRect{100, 50, 140, 70}));
    EXPECT_EQ(cell->Canvas, nullptr);
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 0, 0));
  }
}

TEST(GridLayout, AFixedHeaderStaysAtTheTopMarginAndIsPaintedOverTheScrolledRows) {
  std::vector<int> painted;
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->TopMargin = 5;
  AddRows(*grid, 50, 20, {100}, &painted);
  grid->SetLastFixedTopRow(0);
  grid->Resize();
  grid->VertScrollBar->SetPosition(30);
  EXPECT_EQ(grid->Rows->GetRow(0)->Bounds().Top, 5);
  EXPECT_EQ(grid->Rows->GetRow(1)->Bounds().Top, 5 + 20 - 30);
  EXPECT_EQ(grid->RowAtPos(QPoint(10, 10), true)->Index, 0) << "the header wins over the row beneath it";
  grid->PaintFixedRowBackground = true;
  painted.clear();
  const QImage shot = grid->grab().toImage();
  ASSERT_FALSE(painted.empty());
  EXPECT_EQ(painted.back(), 0) << "the header comes last";
  EXPECT_EQ(painted.front(), 1) << "the row partly under the header is painted";
  EXPECT_LT(painted.size(), 15u) << "only visible rows are painted";
  EXPECT_EQ(shot.pixel(10, 10), static_cast<TProbeRow*>(grid->Rows->GetRow(0))->color);
}

TEST(GridLayout, WithALeftMarginRowsStartAtTheMarginAndCellsAtZero) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  grid->LeftMargin = 12;
  grid->RightMargin = 3;
  AddRows(*grid, 3, 20, {30, 40});
  grid->Resize();
  const TDSRect row = grid->Rows->GetRow(1)->Bounds();
  EXPECT_EQ(row.Left, 12);
  EXPECT_EQ(row.Right, 300 - 3);
  EXPECT_EQ(grid->Rows->GetRow(1)->Cells->GetItem(0)->Bounds().Left, 0);
  EXPECT_EQ(grid->Rows->GetRow(1)->Cells->GetItem(1)->Bounds().Left, 30);
  // The margin strip is clipped away: the grid colour shows there.
  grid->SetColor(0xFFFFFF);
  const QImage shot = grid->grab().toImage();
  EXPECT_EQ(shot.pixel(5, 25), qRgb(255, 255, 255));
  EXPECT_EQ(shot.pixel(20, 25), static_cast<TProbeRow*>(grid->Rows->GetRow(1))->color);
}

TEST(GridLayout, DrawToGraphicGivesTheWholeContentAndPutsTheBarsBack) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 40, 25, {120, 80});
  grid->Resize();
  ASSERT_TRUE(grid->VertScrollBar->Visible());
  const int half = (grid->VertScrollBar->Max() - grid->VertScrollBar->PageSize()) / 2;
  grid->VertScrollBar->SetPosition(half);
  const int topBefore = grid->Rows->GetRow(10)->Bounds().Top;
  QImage picture;
  grid->DrawToGraphic(&picture);
  EXPECT_EQ(picture.size(), QSize(200, 40 * 25));
  EXPECT_EQ(picture.pixel(5, 5), static_cast<TProbeRow*>(grid->Rows->GetRow(0))->color);
  EXPECT_EQ(picture.pixel(5, 39 * 25 + 5), static_cast<TProbeRow*>(grid->Rows->GetRow(39))->color);
  EXPECT_EQ(grid->VertScrollBar->Position(), half);
  EXPECT_EQ(grid->Rows->GetRow(10)->Bounds().Top, topBefore);
}

TEST(GridLayout, MovingWithoutResizingDoesNotLayOut) {
  auto grid = MakeGrid<TLayoutCountGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 5, 20, {100});
  grid->layouts = 0;
  grid->SetBounds(40, 30, 300, 200);
  EXPECT_EQ(grid->layouts, 0);
  grid->SetBounds(40, 30, 310, 200);
  EXPECT_GT(grid->layouts, 0);
}

}  // namespace

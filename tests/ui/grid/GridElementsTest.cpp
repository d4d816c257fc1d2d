// The element model: lists, their notifications and numbering, references the grid keeps,
// edges, picture cells.
#include "GridTestSupport.h"

#include "grid/CommonDSGraphicList.h"
#include "grid/DSCommonPictureBtnCell.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Records every layout the row list asks for.
class TLayoutLogGrid : public TCommonDSGrid {
 public:
  void LayoutRows(int From, int To, bool LayoutCells) override {
    calls.push_back({From, To});
    TCommonDSGrid::LayoutRows(From, To, LayoutCells);
  }
  std::vector<std::pair<int, int>> calls;
};

std::unique_ptr<TCommonDSGraphic> Loose() { return MakeElement<TCommonDSCell>(nullptr); }

TEST(GridLists, NestedBracketsLayOutOnceFromZeroAtTheOutermostClose) {
  auto grid = MakeGrid<TLayoutLogGrid>();
  grid->Rows->BeginUpdate();
  grid->Rows->BeginUpdate();
  for (int i = 0; i < 10; ++i) grid->Rows->Add(MakeElement<TProbeRow>(grid.get(), 20, 0));
  grid->Rows->EndUpdate();
  EXPECT_TRUE(grid->calls.empty());
  grid->Rows->EndUpdate();
  ASSERT_EQ(grid->calls.size(), 1u);
  EXPECT_EQ(grid->calls[0], std::make_pair(0, 9));
  for (int i = 0; i < 10; ++i) EXPECT_EQ(grid->Rows->GetItem(i)->Index, i);
}

TEST(GridLists, InsertAtTheCountDoesNothingAndInvalidIndexesAreIgnored) {
  TCommonDSGraphicList list;
  int changes = 0;
  list.OnChange = [&](TCommonDSGraphicList*) { ++changes; };
  list.Add(Loose());
  list.Add(Loose());
  changes = 0;
  EXPECT_EQ(list.Insert(2, Loose()), 2);
  EXPECT_EQ(list.Insert(-1, Loose()), 2);
  EXPECT_EQ(list.Delete(2), 2);
  list.Exchange(0, 2);
  EXPECT_EQ(list.GetItem(2), nullptr);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list.Insert(0, Loose()), 3);
  EXPECT_EQ(changes, 1);
}

TEST(GridLists, ExchangeKeepsTheOldIndexesUntilTheNextRenumbering) {
  TCommonDSGraphicList list;
  for (int i = 0; i < 3; ++i) list.Add(Loose());
  TCommonDSGraphic* first = list.GetItem(0);
  TCommonDSGraphic* last = list.GetItem(2);
  list.Exchange(0, 2);
  EXPECT_EQ(list.GetItem(0), last);
  EXPECT_EQ(last->Index, 2);
  EXPECT_EQ(first->Index, 0);
  EXPECT_EQ(list.IndexOf(last), 0);
  list.Insert(0, Loose());
  EXPECT_EQ(last->Index, 1);
  EXPECT_EQ(first->Index, 3);
}

TEST(GridLists, DeletingAnElementClearsTheGridsReferencesToIt) {
  struct TCase {
    const char* name;
    std::function<void(TCommonDSGrid&)> mark;
    std::function<void(TCommonDSGrid&)> remove;
    std::function<bool(TCommonDSGrid&)> cleared;
  };
  const std::vector<TCase> cases = {
      {"current cell deleted", [](TCommonDSGrid& g) { g.SetCurrentCell(CellOf(g, 1, 0)); },
       [](TCommonDSGrid& g) { g.Rows->GetRow(1)->Cells->Delete(0); },
       [](TCommonDSGrid& g) { return g.CurrentCell == nullptr; }},
      {"row of the hot cell deleted", [](TCommonDSGrid& g) { g.HotCell = CellOf(g, 1, 1); },
       [](TCommonDSGrid& g) { g.Rows->Delete(1); }, [](TCommonDSGrid& g) { return g.HotCell == nullptr; }},
      {"row of the pressed cell deleted", [](TCommonDSGrid& g) { g.PressedCell = CellOf(g, 2, 0); },
       [](TCommonDSGrid& g) { g.Rows->Delete(2); }, [](TCommonDSGrid& g) { return g.PressedCell == nullptr; }},
      {"current row deleted",
       [](TCommonDSGrid& g) {
         g.Rows->GetRow(1)->SetSelectable(true);
         g.SetCurrentRow(g.Rows->GetRow(1));
       },
       [](TCommonDSGrid& g) { g.Rows->Delete(1); }, [](TCommonDSGrid& g) { return g.CurrentRow == nullptr; }},
      {"row of the current cell deleted", [](TCommonDSGrid& g) { g.SetCurrentCell(CellOf(g, 0, 1)); },
       [](TCommonDSGrid& g) { g.Rows->Delete(0); }, [](TCommonDSGrid& g) { return g.CurrentCell == nullptr; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid<TCommonDSGrid>();
    grid->SetBounds(0, 0, 300, 200);
    AddRows(*grid, 3, 20, {50, 50});
    c.mark(*grid);
    ASSERT_FALSE(c.cleared(*grid));
    c.remove(*grid);
    EXPECT_TRUE(c.cleared(*grid));
  }
}

TEST(GridLists, RightAndBottomEdgesLieOutside) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 2, 20, {50, 60});
  // Row 0 is 0..20 high, its cells 0..50 and 50..110 wide.
  struct TCase {
    QPoint point;
    int row, cell;
  };
  for (const TCase& c : {TCase{{0, 0}, 0, 0}, TCase{{49, 19}, 0, 0}, TCase{{50, 19}, 0, 1}, TCase{{49, 20}, 1, 0},
                         TCase{{109, 5}, 0, 1}, TCase{{110, 5}, 0, -1}}) {
    SCOPED_TRACE(QString("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
    TCommonDSRow* row = grid->RowAtPos(c.point, true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Index, c.row);
    TCommonDSCell* cell = grid->CellAtPos(c.point, true);
    EXPECT_EQ(cell ? cell->Index : -1, c.cell);
  }
}

// A 10 x 10 picture button in a 20 x 20 cell: the picture covers 5..15 both ways.
class TButtonCell : public TDSCommonPictureBtnCell {
 public:
  using TDSCommonPictureBtnCell::TDSCommonPictureBtnCell;
  const QImage* GetPicture() override { return &picture; }
  void PictureClick() override { ++pictureClicks; }
  void ButtonClick() override { ++buttonClicks; }
  QImage picture = QImage(10, 10, QImage::Format_RGB32);
  int pictureClicks = 0, buttonClicks = 0;
};

std::unique_ptr<TButtonCell> LooseButton() {
  auto cell = MakeElement<TButtonCell>(nullptr);
  cell->SetBoundsRect({0, 0, 20, 20});
  return cell;
}

TEST(GridPictureCells, PictureClickTakesTheWiderRectangleButtonClickTheExactOne) {
  struct TCase {
    QPoint point;
    int pictureClicks, buttonClicks;
  };
  for (const TCase& c : {TCase{{5, 5}, 1, 1}, TCase{{14, 14}, 1, 1}, TCase{{15, 15}, 1, 0}, TCase{{15, 10}, 1, 0},
                         TCase{{16, 10}, 0, 0}, TCase{{4, 10}, 0, 0}}) {
    SCOPED_TRACE(QString("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
    auto cell = LooseButton();
    cell->MouseDown(mbLeft, ssLeft, c.point.x(), c.point.y());
    cell->MouseUp(mbLeft, 0, c.point.x(), c.point.y());
    EXPECT_EQ(cell->pictureClicks, c.pictureClicks);
    EXPECT_EQ(cell->buttonClicks, c.buttonClicks);
    EXPECT_FALSE(cell->MouseIsDown);
  }
}

TEST(GridPictureCells, ButtonStateFollowsEnabledPressedButtonAndPoint) {
  struct TCase {
    const char* name;
    bool enabled, pressed;
    TDSShiftState shift;
    QPoint point;
    std::uint8_t state;
  };
  const TCase cases[] = {
      {"disabled over the picture", false, true, ssLeft, {10, 10}, TDSCommonPictureBtnCell::bsDisabled},
      {"hot", true, false, 0, {10, 10}, TDSCommonPictureBtnCell::bsHot},
      {"pressed without the left button", true, true, ssRight, {10, 10}, TDSCommonPictureBtnCell::bsHot},
      {"down", true, true, ssLeft, {10, 10}, TDSCommonPictureBtnCell::bsDown},
      {"pressed, off the picture", true, true, ssLeft, {2, 2}, TDSCommonPictureBtnCell::bsNormal},
      {"on the exclusive edge", true, false, 0, {15, 10}, TDSCommonPictureBtnCell::bsNormal},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = LooseButton();
    EXPECT_EQ(cell->ButtonState, TDSCommonPictureBtnCell::bsNormal) << "a new button is not hot";
    cell->SetPressed(c.pressed);
    cell->SetEnabled(c.enabled);
    cell->MouseMove(c.shift, c.point.x(), c.point.y());
    EXPECT_EQ(cell->ButtonState, c.state);
  }
  auto cell = LooseButton();
  cell->MouseMove(0, 10, 10);
  cell->MouseLeave();
  EXPECT_EQ(cell->ButtonState, TDSCommonPictureBtnCell::bsNormal) << "leaving returns it to normal";
}

TEST(GridPictureCells, AClickThatFreesItsOwnRowIsSafe) {
  // A delete button frees the row that holds it from its click.
  class TDeleteButton : public TButtonCell {
   public:
    using TButtonCell::TButtonCell;
    void ButtonClick() override { Row->Grid->Rows->Remove(Row); }
  };
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 2, 20, {50});
  auto button = MakeElement<TDeleteButton>(grid->Rows->GetRow(0));
  button->SetWidth(20);
  TDeleteButton* raw = button.get();
  grid->Rows->GetRow(0)->Cells->Add(std::move(button));
  const TDSRect b = raw->Bounds();
  grid->MouseDown(mbLeft, ssLeft, b.Left + 10, b.Top + 10);
  raw->MouseUp(mbLeft, 0, b.Left + 10, b.Top + 10);
  EXPECT_EQ(grid->Rows->GetCount(), 1);
}

}  // namespace

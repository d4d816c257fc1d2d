// Current cell and row, scroll bars, the mouse protocol, hints and the wheel.
#include "GridTestSupport.h"

#include "grid/CommonWMMouseWheel.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

TEST(GridScrollBars, RangeRules) {
  struct TCase {
    const char* name;
    int startPosition, page, max;
    bool visible;
    int small, large, position, remembered;
  };
  const TCase cases[] = {
      {"page below max", 0, 50, 100, true, 10, 50, 0, 0},
      {"page equals max", 0, 100, 100, false, 0, 0, 0, -1},
      {"small range", 0, 3, 7, true, 1, 3, 0, 0},
      {"position past the new page", 80, 40, 100, true, 10, 40, 60, 80},
      {"position just inside", 61, 40, 100, true, 10, 40, 61, 61},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid<TCommonDSGrid>();
    grid->SetBounds(0, 0, 300, 200);
    // The grid's own bar updates stay out of the way: the rule alone is under test.
    grid->VertScrollBarEnabled = false;
    TDSScrollBar* bar = grid->VertScrollBar;
    if (c.startPosition) {
      grid->UpdateScrollBar(bar, 10, 1000);
      bar->SetPosition(c.startPosition);
    }
    grid->UpdateScrollBar(bar, c.page, c.max);
    EXPECT_EQ(bar->Visible(), c.visible);
    EXPECT_EQ(bar->SmallChange(), c.small);
    EXPECT_EQ(bar->LargeChange(), c.large);
    EXPECT_EQ(bar->Position(), c.position);
    if (!c.visible) {
      EXPECT_EQ(bar->Max(), 0);
      EXPECT_EQ(bar->PageSize(), 0);
      EXPECT_EQ(bar->Min(), 0);
      EXPECT_EQ(grid->LastVertPos, c.remembered);
    }
  }
}

TEST(GridCurrent, AClickOnAnUnselectableRowMakesItsCellCurrentButNotTheRow) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 5, 20, {100, 100});
  int rowEvents = 0;
  grid->OnRowChanged = [&](TCommonDSRow*) { ++rowEvents; };
  grid->MouseDown(mbLeft, ssLeft, 150, 45);
  EXPECT_EQ(grid->CurrentCell, CellOf(*grid, 2, 1));
  EXPECT_TRUE(grid->CurrentCell->Selected);
  EXPECT_EQ(grid->CurrentRow, nullptr);
  EXPECT_EQ(CellOf(*grid, 2, 1)->downs, 1);

  grid->Rows->GetRow(3)->SetSelectable(true);
  grid->MouseDown(mbLeft, ssLeft, 10, 65);
  EXPECT_EQ(grid->CurrentRow, grid->Rows->GetRow(3));
  EXPECT_FALSE(CellOf(*grid, 2, 1)->Selected) << "the old cell is deselected";
}

TEST(GridCurrent, APressOnAPartlyHiddenCellScrollsItIntoView) {
  struct TCase {
    const char* name;
    int startPosition, y, position;
  };
  // 190 pixels high: row 9 (180..200) reaches past the bottom, row 0 lies above after scrolling.
  const TCase cases[] = {
      {"reaching below the bottom", 0, 185, 10},
      {"fully visible", 0, 175, 0},
      {"cut at the top", 15, 2, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid<TCommonDSGrid>();
    grid->SetBounds(0, 0, 300, 190);
    AddRows(*grid, 100, 20, {100});
    grid->VertScrollBar->SetPosition(c.startPosition);
    grid->MouseDown(mbLeft, ssLeft, 10, c.y);
    EXPECT_EQ(grid->VertScrollBar->Position(), c.position);
    EXPECT_GE(grid->CurrentCell->Bounds().Top, 0);
    EXPECT_LE(grid->CurrentCell->Bounds().Bottom, 190);
  }
}

TEST(GridKeys, TheGridKeepsTabAndTheArrows) {
  class TKeyGrid : public TCommonDSGrid {
   public:
    using TCommonDSGrid::TCommonDSGrid;
    void ArrowKeyDown(int& Key, TDSShiftState) override { keys.push_back(Key); }
    std::vector<int> keys;
  };
  QWidget window;
  auto grid = MakeGrid<TKeyGrid>(&window);
  grid->SetBounds(0, 0, 200, 100);
  auto* other = new QWidget(&window);
  other->setFocusPolicy(Qt::StrongFocus);
  other->setGeometry(0, 120, 50, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.activateWindow();
  grid->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
  QTest::keyClick(grid.get(), Qt::Key_Tab);
  EXPECT_TRUE(grid->hasFocus());
  QTest::keyClick(grid.get(), Qt::Key_Down);
  EXPECT_EQ(grid->keys, std::vector<int>{Qt::Key_Down});
}

TEST(GridCurrent, SettingTheCurrentCellAgainFiresNothing) {
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 3, 20, {100});
  int changing = 0, changed = 0, selection = 0;
  grid->OnCellChanging = [&](TCommonDSCell*) { ++changing; };
  grid->OnCellChanged = [&](TCommonDSCell*) { ++changed; };
  grid->SetOnSelectionChange([&](TCommonDSCell*) { ++selection; });
  grid->SetCurrentCell(CellOf(*grid, 1, 0));
  EXPECT_EQ(std::tie(changing, changed, selection), std::make_tuple(1, 1, 1));
  grid->SetCurrentCell(CellOf(*grid, 1, 0));
  grid->SetCurrentCell(CellOf(*grid, 1, 0));
  EXPECT_EQ(std::tie(changing, changed, selection), std::make_tuple(1, 1, 1));
}

TEST(GridCurrent, HandlersThatClearTheRowsDuringAPressLeaveNoFreedElementInUse) {
  struct TCase {
    const char* name;
    std::function<void(TCommonDSGrid&)> arm;
  };
  const TCase cases[] = {
      {"cell mouse down", [](TCommonDSGrid& g) { CellOf(g, 2, 0)->onDown = [&g] { g.ClearRows(); }; }},
      {"cell changing", [](TCommonDSGrid& g) { g.OnCellChanging = [&g](TCommonDSCell*) { g.ClearRows(); }; }},
      {"cell changed", [](TCommonDSGrid& g) { g.OnCellChanged = [&g](TCommonDSCell*) { g.ClearRows(); }; }},
      {"row changing", [](TCommonDSGrid& g) { g.OnRowChanging = [&g](TCommonDSRow*) { g.ClearRows(); }; }},
      {"rows rebuilt on mouse down",
       [](TCommonDSGrid& g) {
         CellOf(g, 2, 0)->onDown = [&g] {
           g.ClearRows();
           AddRows(g, 4, 20, {100});
         };
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid<TCommonDSGrid>();
    grid->SetBounds(0, 0, 300, 200);
    AddRows(*grid, 5, 20, {100});
    for (int i = 0; i < 5; ++i) grid->Rows->GetRow(i)->SetSelectable(true);
    c.arm(*grid);
    int mouseDowns = 0;
    grid->OnMouseDown = [&](TCommonDSGrid*, TDSMouseButton, TDSShiftState, int, int) { ++mouseDowns; };
    grid->MouseDown(mbLeft, ssLeft, 10, 45);
    EXPECT_EQ(mouseDowns, 1);
    if (grid->CurrentCell) {
      EXPECT_EQ(grid->CurrentCell->Row->Grid, grid.get());
    }
    grid->MouseMove(0, 12, 47);
    grid->MouseUp(mbLeft, 0, 12, 47);
  }
}

TEST(GridHints, AHintShowsAfterASecondOfRestAndHidesOnAOnePixelMove) {
  std::int64_t now = 100000;
  auto grid = MakeGrid<TCommonDSGrid>();
  grid->HintTiming.Clock = [&now] { return now; };
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, 3, 20, {100});
  CellOf(*grid, 1, 0)->hint = QStringLiteral("Полное название");
  grid->MouseMove(0, 10, 30);
  EXPECT_EQ(grid->HintText, QStringLiteral("Полное название"));
  now += 999;
  EXPECT_FALSE(grid->CMHintShow());
  now += 1;
  EXPECT_TRUE(grid->CMHintShow());
  grid->MouseMove(0, 11, 30);
  EXPECT_FALSE(grid->HintShowing());
  now += 500;
  EXPECT_FALSE(grid->CMHintShow()) << "the wait starts again";
  now += 500;
  EXPECT_TRUE(grid->CMHintShow());
  grid->MouseMove(0, 250, 150);
  now += 5000;
  EXPECT_FALSE(grid->CMHintShow()) << "no cell, no hint";
}

// A grid whose three 400-pixel columns all scroll sideways, with 100 rows.
std::unique_ptr<TCommonDSGrid> WheelGrid(QWidget* Parent, bool Horizontal, bool Vertical) {
  auto grid = MakeGrid<TCommonDSGrid>(Parent);
  grid->SetBounds(0, 0, 300, 200);
  AddRows(*grid, Vertical ? 100 : 3, 20, {400, 400, 400});
  if (Horizontal) grid->FirstFixedRightColumn = 3;
  grid->Resize();
  EXPECT_EQ(grid->VertScrollBar->Visible(), Vertical);
  EXPECT_EQ(grid->HorzScrollBar->Visible(), Horizontal);
  TCommonWMMouseWheel::SetWheelTarget(grid.get());
  return grid;
}

void Wheel(QWidget* Target, int Delta, Qt::MouseButtons Buttons = Qt::NoButton,
           Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
  QWheelEvent event(QPointF(5, 5), Target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, Delta), Buttons,
                    Modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Target, &event);
}

TEST(GridWheel, ANotchScrollsOneSmallChangeOnce) {
  auto grid = WheelGrid(nullptr, false, true);
  const int step = grid->VertScrollBar->SmallChange();
  Wheel(grid.get(), -120);
  EXPECT_EQ(grid->VertScrollBar->Position(), step);
  for (int i = 0; i < 3; ++i) Wheel(grid.get(), -40);
  EXPECT_EQ(grid->VertScrollBar->Position(), 2 * step) << "touchpad deltas add up to one notch";
  Wheel(grid.get(), 120);
  EXPECT_EQ(grid->VertScrollBar->Position(), step);
  Wheel(grid->VertScrollBar->Bar(), -120);
  EXPECT_EQ(grid->VertScrollBar->Position(), 2 * step) << "over the bar the grid scrolls, once";
}

TEST(GridWheel, KeysAndBarsDecideWhatScrolls) {
  struct TCase {
    const char* name;
    bool horizontal, vertical, overBar;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    int horzSteps, vertSteps;
  };
  const TCase cases[] = {
      {"plain notch", true, true, false, Qt::NoButton, Qt::NoModifier, 0, 1},
      {"left button held", true, true, false, Qt::LeftButton, Qt::NoModifier, 1, 0},
      {"Ctrl over the vertical bar", true, true, true, Qt::NoButton, Qt::ControlModifier, 0, 0},
      {"no vertical bar", true, false, false, Qt::NoButton, Qt::NoModifier, 1, 0},
      {"no bars", false, false, false, Qt::NoButton, Qt::NoModifier, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = WheelGrid(nullptr, c.horizontal, c.vertical);
    QWidget* target = c.overBar ? static_cast<QWidget*>(grid->VertScrollBar->Bar()) : grid.get();
    Wheel(target, -120, c.buttons, c.modifiers);
    EXPECT_EQ(grid->HorzScrollBar->Position(), c.horzSteps * grid->HorzScrollBar->SmallChange());
    EXPECT_EQ(grid->VertScrollBar->Position(), c.vertSteps * grid->VertScrollBar->SmallChange());
  }
}

TEST(GridWheel, AScrollAreaAroundTheGridStaysPut) {
  QScrollArea area;
  area.resize(200, 150);
  auto inner = std::make_unique<QWidget>();
  inner->resize(400, 1000);
  auto grid = WheelGrid(inner.get(), false, true);
  grid->move(0, 300);
  area.setWidget(inner.release());
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  area.verticalScrollBar()->setValue(300);
  Wheel(grid.get(), -120);
  EXPECT_EQ(area.verticalScrollBar()->value(), 300);
  EXPECT_EQ(grid->VertScrollBar->Position(), grid->VertScrollBar->SmallChange());
  TCommonWMMouseWheel::SetWheelTarget(nullptr);
  Wheel(area.viewport(), -120);
  EXPECT_GT(area.verticalScrollBar()->value(), 300) << "outside a grid the wheel is the area's";
}

}  // namespace

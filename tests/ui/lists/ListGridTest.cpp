// The list grid: name order, single-row operations, the mouse and the keys, sorting.
#include "ListsTestSupport.h"

#include "lists/CustomDSListCells.h"

#include "grid/DSCellList.h"
#include "grid/DSScrollBar.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ListNameKey, CodePage1251LowerCaseComparedByteByByte) {
  struct TCase {
    const char* a;
    const char* b;
    int sign;
  };
  const TCase cases[] = {
      {"ёж", "арбуз", -1},      // ё (0xB8) before а (0xE0)
      {"Ёж", "ёж", 0},          // Ё lower-cases to ё
      {"zebra", "арбуз", -1},   // Latin before Cyrillic
      {"Zebra", "apple", 1},
      {"№5", "ёж", 1},          // № (0xB9) after ё
      {"№5", "арбуз", -1},
      {"ель", "Ель", 0},
      {"е", "ё", 1},            // е (0xE5) after ё
      {"я", "яблоко", -1},
      {"\u4E2D", "?", 0},       // outside the code page: '?'
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    const int r = CompareListKeys(ListNameKey(QString::fromUtf8(c.a)), ListNameKey(QString::fromUtf8(c.b)));
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
  }
}

TEST(ListInsertByName, ANewNameGoesBetweenTheLowerCasedNamesAroundIt) {
  const QStringList rows = {"apple", "ёж", "арбуз", "ель", "яблоко"};
  struct TCase {
    const char* name;
    int index;
  };
  const TCase cases[] = {
      {"Дыня", 3},    {"Ёлка", 2},   {"Banana", 1}, {"ель", 3} /* equal: before */,
      {"Ель", 3},     {"№5", 2},     {"я", 4},      {"Ящик", -1},
      {"Zebra", 1},   {"Apple", 0},  {"Арбуз", 2},  {"ежевика", 3},
  };
  auto list = ListOf(rows);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(list->FindInsertIndexByName(QString::fromUtf8(c.name)), c.index);
  }
  list->AddRowSorted(Named(QStringLiteral("Дыня")));
  list->AddRowSorted(Named(QStringLiteral("Ящик")));
  EXPECT_EQ(NamesOf(*list), QStringList({"apple", "ёж", "арбуз", "Дыня", "ель", "яблоко", "Ящик"}));
}

// A list whose first row stands for "all", as the server-object list's leading row.
class TLeadingRowList : public TCustomDSList {
 public:
  using TCustomDSList::TCustomDSList;
  int GetFirstDataRow() override { return 1; }
};

TEST(ListInsertByName, NeverBeforeTheLeadingRow) {
  auto list = ListOf<TLeadingRowList>({QStringLiteral("Все"), QStringLiteral("химия")});
  for (const char* name : {"apple", "Ёж", "Алгебра", "Все"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(list->FindInsertIndexByName(QString::fromUtf8(name)), 1);
  }
}

TEST(ListRows, InsertAtTheLastIndexAppendsAndLaysTheRowOut) {
  auto list = ListOf({QStringLiteral("а"), QStringLiteral("б")});
  int changes = 0;
  list->SetOnChange([&](TCustomDSList*) { ++changes; });
  EXPECT_EQ(list->InsertRow(Named(QStringLiteral("в")), 3), nullptr) << "past the end";
  EXPECT_EQ(list->InsertRow(Named(QStringLiteral("в")), -1), nullptr);
  EXPECT_EQ(changes, 0);
  TCommonDSRow* row = list->InsertRow(Named(QStringLiteral("в")), 2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list->GetRow(2), row);
  EXPECT_EQ(row->Bounds().Top, 2 * 27);
  EXPECT_EQ(row->Height(), 27);
  auto* listRow = dynamic_cast<TCustomDSListRow*>(row);
  EXPECT_EQ(listRow->NameCell()->Bounds().Top, 2 * 27) << "its cells laid out too";
  EXPECT_EQ(listRow->NameCell()->Bounds().Left, 40);
  EXPECT_EQ(listRow->NameCell()->Width(), 400 - 40 - 78);
}

TEST(ListMouse, ARightPressWithoutAllowAnyButtonDoesNotEvenFocus) {
  QWidget other;
  auto list = ListOf({QStringLiteral("а"), QStringLiteral("б")});
  other.setFocusPolicy(Qt::StrongFocus);
  list->setParent(&other);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.setFocus();
  // The focus may pass on to the list's in-place editor.
  auto focusInList = [&] { return list->isAncestorOf(QApplication::focusWidget()) || list->hasFocus(); };
  QTest::mouseClick(list.get(), Qt::RightButton, {}, QPoint(60, 10));
  EXPECT_FALSE(focusInList());
  EXPECT_EQ(list->CurrentRow, nullptr);
  list->AllowAnyButton = true;
  QTest::mouseClick(list.get(), Qt::RightButton, {}, QPoint(60, 10));
  EXPECT_TRUE(focusInList());
  EXPECT_EQ(list->CurrentRow, list->GetRow(0));
  list->setParent(nullptr);
}

TEST(ListMouse, ADoubleClickRunsDblClickAtOnTheSecondPressAndClickAtOnItsRelease) {
  auto list = ListOf({QStringLiteral("Физика")});
  std::vector<std::string> log;
  list->SetOnNameClick([&](TCommonDSRow*) { log.push_back("click"); });
  list->SetOnNameDblClick([&](TCommonDSRow*) { log.push_back("double"); });
  TDSRect r;
  dynamic_cast<TCustomDSListRow*>(list->GetRow(0))->NameCell()->GetActionRect(r);
  const int x = r.Left + 2, y = (r.Top + r.Bottom) / 2;
  list->MouseDown(mbLeft, ssLeft, x, y);
  EXPECT_TRUE(log.empty());
  list->MouseUp(mbLeft, 0, x, y);
  EXPECT_EQ(log, std::vector<std::string>({"click"}));
  list->MouseDown(mbLeft, ssLeft | ssDouble, x, y);
  EXPECT_EQ(log, std::vector<std::string>({"click", "double"}));
  list->MouseUp(mbLeft, 0, x, y);
  EXPECT_EQ(log, std::vector<std::string>({"click", "double", "click"}));
}

TEST(ListMouse, AHandOverAClickableNameOnly) {
  auto list = ListOf({QStringLiteral("Физика")});
  TCustomDSListNameCell* cell = dynamic_cast<TCustomDSListRow*>(list->GetRow(0))->NameCell();
  TDSRect r;
  cell->GetActionRect(r);
  list->MouseMove(0, r.Left + 2, r.Top + 2);
  EXPECT_EQ(list->cursor().shape(), Qt::PointingHandCursor);
  list->MouseMove(0, r.Right + 20, r.Top + 2);
  EXPECT_EQ(list->cursor().shape(), Qt::ArrowCursor);
}

TEST(ListKeys, DownStopsAtTheLastRowAndAtAnUnselectableRow) {
  auto list = ListOf({QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в")});
  int key = Qt::Key_Down;
  list->SetCurrentRow(list->GetRow(0));
  list->ArrowKeyDown(key, 0);
  EXPECT_EQ(list->CurrentRow, list->GetRow(1)) << "one row down";
  EXPECT_EQ(list->CurrentCell->Row, list->GetRow(1));

  list->GetRow(2)->SetSelectable(false);
  key = Qt::Key_Down;
  list->ArrowKeyDown(key, 0);
  EXPECT_EQ(list->CurrentRow, list->GetRow(1)) << "an unselectable row stops the move";

  list->GetRow(2)->SetSelectable(true);
  list->SetCurrentRow(list->GetRow(2));
  TCommonDSCell* cell = list->CurrentCell;
  key = Qt::Key_Down;
  list->ArrowKeyDown(key, 0);
  EXPECT_EQ(list->CurrentRow, list->GetRow(2)) << "nothing below the last row";
  EXPECT_EQ(list->CurrentCell, cell);
  key = Qt::Key_Up;
  list->ArrowKeyDown(key, 0);
  EXPECT_EQ(list->CurrentRow, list->GetRow(1));
}

TEST(ListSort, SortingExchangesTheDataNotTheRows) {
  auto list = ListOf({QStringLiteral("яблоко"), QStringLiteral("Арбуз"), QStringLiteral("ёж"), QStringLiteral("apple")});
  std::vector<TCommonDSRow*> rows;
  for (int i = 0; i < list->GetRowCount(); ++i) rows.push_back(list->GetRow(i));
  list->SortRows();
  EXPECT_EQ(NamesOf(*list), QStringList({"яблоко", "Арбуз", "ёж", "apple"})) << "only while SortPending";
  list->SortPending = true;
  list->SortRows();
  EXPECT_FALSE(list->SortPending);
  EXPECT_EQ(NamesOf(*list), QStringList({"apple", "ёж", "Арбуз", "яблоко"}));
  for (int i = 0; i < list->GetRowCount(); ++i) {
    EXPECT_EQ(list->GetRow(i), rows[size_t(i)]);
    auto* row = dynamic_cast<TCustomDSListRow*>(list->GetRow(i));
    EXPECT_EQ(row->NameCell()->Data, row->Data) << "the name cell follows its row's data";
  }
}

TEST(ListRows, RefreshBuildsRowsFromRowDataAndClearRowsFreesWhatNoRowTook) {
  class TLoadingList : public TCustomDSList {
   public:
    using TCustomDSList::TCustomDSList;
    void LoadData() override {
      ClearData();
      for (const char* name : {"Физика", "Химия"}) AppendRowData(Named(QString::fromUtf8(name)));
    }
  };
  auto list = ListOf<TLoadingList>({});
  int changes = 0;
  list->SetOnChange([&](TCustomDSList*) { ++changes; });
  list->Refresh();
  EXPECT_EQ(NamesOf(*list), QStringList({"Физика", "Химия"}));
  EXPECT_EQ(list->RowData.size(), 2u);
  list->ClearRows();
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_TRUE(list->RowData.empty());
  EXPECT_EQ(changes, 3);
  // Loaded but never turned into rows: the list frees it (AddressSanitizer would see a leak).
  list->LoadData();
}

// Rows of a long list make their cells when shown, hit or asked for; a list painted from such
// rows looks as one whose rows all had their cells from the start.
TEST(ListRows, RowsOutOfSightHoldNoCellsUntilShownAndThenPaintAsAlways) {
  QStringList names;
  for (int i = 0; i < 600; ++i) names << QStringLiteral("Предмет %1, класс %2").arg(i, 3, 10, QChar('0')).arg(i % 11 + 1);
  auto lazy = ListOf(names);
  auto eager = ListOf(names);
  for (int i = 0; i < eager->GetRowCount(); ++i) ASSERT_NE(eager->GetRow(i)->CellList(), nullptr);
  lazy->SetCurrentRow(lazy->GetRow(0));
  eager->SetCurrentRow(eager->GetRow(0));
  EXPECT_EQ(Picture(*lazy), Picture(*eager));
  EXPECT_TRUE(lazy->GetRow(5)->Cells) << "a row in sight has its cells";
  EXPECT_FALSE(lazy->GetRow(300)->Cells) << "a row out of sight holds none";

  // Scrolled to rows never shown, after the rows moved (a sort exchanges their data) and after
  // the width changed: the late cells stand where the row does.
  for (auto* list : {lazy.get(), eager.get()}) {
    list->SortPending = true;
    list->SortRows();
    list->SetBounds(0, 0, 380, 300);
    list->Resize();
    list->VertScrollBar->SetPosition(400 * 27 + 5);
    list->SetCurrentRow(list->GetRow(405));
  }
  EXPECT_FALSE(lazy->GetRow(520)->Cells);
  EXPECT_EQ(Picture(*lazy), Picture(*eager));

  // Asked for out of sight: laid out in the row.
  auto* row = dynamic_cast<TCustomDSListRow*>(lazy->GetRow(550));
  TCustomDSListNameCell* name = row->NameCell();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Bounds().Top, row->Bounds().Top);
  EXPECT_EQ(name->Bounds().Left, 40);
  EXPECT_EQ(name->Width(), row->Width() - 40 - 78);
  EXPECT_EQ(name->Data, row->Data);
  EXPECT_EQ(row->DeleteCell()->Bounds().Left, row->Width() - 78);

  // A press on a row shown by the bar alone finds its cell.
  lazy->VertScrollBar->SetPosition(560 * 27);
  TCommonDSRow* pressed = lazy->GetRow(561);
  ASSERT_FALSE(pressed->Cells);
  TCommonDSCell* cell = lazy->CellAtClientPos(QPoint(200, pressed->Bounds().Top + 5));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell, dynamic_cast<TCustomDSListRow*>(pressed)->NameCell());
}

}  // namespace

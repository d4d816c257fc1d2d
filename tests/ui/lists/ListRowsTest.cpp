// List rows and their cells: the row data's name, the name link, the number, the check box
// and the delete button.
#include "ListsTestSupport.h"

#include "lists/CustomDSListCells.h"

#include "grid/DSCellList.h"
#include "grid/OV_RTTextPainter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ListRowData, ANameNeverSetShows123AndKeepsIt) {
  TCustomRowData data;
  EXPECT_EQ(data.GetName(), QStringLiteral("123"));
  EXPECT_EQ(data.Name, QStringLiteral("123")) << "kept, not made up on each call";
  data.Name = QStringLiteral("Химия");
  EXPECT_EQ(data.GetName(), QStringLiteral("Химия"));
}

TCustomDSListRow* RowAt(TCustomDSList& List, int Index) { return dynamic_cast<TCustomDSListRow*>(List.GetRow(Index)); }

TEST(ListNameCell, AWideNameIsShortenedAndHintsTheFullName) {
  struct TCase {
    const char* name;
    bool shortened;
  };
  const TCase cases[] = {
      {"Химия", false},
      {"Основы безопасности жизнедеятельности и гражданской обороны", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    auto list = ListOf({name}, 300);
    TCustomDSListNameCell* cell = RowAt(*list, 0)->NameCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(!cell->ShortText().isEmpty(), c.shortened);
    QString hint;
    cell->GetActionHint(hint);
    EXPECT_EQ(hint, c.shortened ? name : QString());
    // The list shows it over the name.
    TDSRect r;
    cell->GetActionRect(r);
    list->MouseMove(0, r.Left + 2, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(list->HintText, c.shortened ? name : QString());
    if (c.shortened) {
      TDSRect nameRect;
      cell->GetNameRect(nameRect);
      EXPECT_LE(cell->TextPainter->Metrics().horizontalAdvance(cell->ShortText()), nameRect.Width());
    }
  }
}

TEST(ListNameCell, AnInactiveNameIsBlackPlainAndIgnoresClicks) {
  auto list = ListOf({QStringLiteral("Физика"), QStringLiteral("Химия")});
  int clicks = 0;
  list->SetOnNameClick([&](TCommonDSRow*) { ++clicks; });
  struct TCase {
    const char* name;
    bool active, selected;
    std::uint32_t color;
    bool underlined;
    int clicks;
  };
  const TCase cases[] = {
      {"inactive", false, false, 0x000000, false, 0},
      {"active", true, false, 0x9E632A, true, 1},
      {"active on a selected row", true, true, 0xFFFFFF, true, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TCustomDSListRow* row = RowAt(*list, 0);
    list->SetCurrentRow(c.selected ? row : nullptr);
    TCustomDSListNameCell* cell = row->NameCell();
    cell->SetActive(c.active);
    cell->PrepareFont();
    EXPECT_EQ(cell->TextPainter->FontColor, c.color);
    EXPECT_EQ(cell->TextPainter->Font().underline(), c.underlined);
    clicks = 0;
    TDSRect r;
    cell->GetActionRect(r);
    cell->ClickAt(r.Left + 1, r.Top + 1);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(ListNumberCell, RowThreeShows3Grey15PixelsFromTheLeftAndWhiteWhenSelected) {
  auto list = ListOf({QStringLiteral("а"), QStringLiteral("б"), QStringLiteral("в"), QStringLiteral("г")});
  TCustomDSListRow* row = RowAt(*list, 2);
  QString text;
  row->NumberCell()->GetNumberText(text);
  EXPECT_EQ(text, QStringLiteral("3"));
  const TDSRect b = row->NumberCell()->Bounds();
  const QRect area(1, b.Top + 1, 38, b.Height() - 2);

  QImage picture = Picture(*list);
  const QRgb ground = picture.pixel(5, b.Top + 3);
  const int ink = FirstInkColumn(picture, area, ground);
  EXPECT_GE(ink, 15);
  EXPECT_LE(ink, 17);
  int darkest = 255;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
  }
  EXPECT_GE(darkest, 0x58) << "grey, not black";
  EXPECT_LE(darkest, 0x70);

  list->SetCurrentRow(row);
  picture = Picture(*list);
  EXPECT_EQ(picture.pixel(5, b.Top + 3), qRgb(0x95, 0x95, 0x95)) << "the selected band";
  int brightest = 0;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) brightest = std::max(brightest, qGray(picture.pixel(x, y)));
  }
  EXPECT_GE(brightest, 0xF0) << "white text on the band";
}

// Rows with a check box.
class TCheckRow : public TCustomDSListRow {
 public:
  using TCustomDSListRow::TCustomDSListRow;
  bool HasCheckCell() override { return true; }
};

class TCheckList : public TCustomDSList {
 public:
  using TCustomDSList::TCustomDSList;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override {
    return MakeElement<TCheckRow>(this, std::move(Data));
  }
  void RowCheckChanged(TCommonDSRow*) override { ++changed; }
  int changed = 0;
};

TEST(ListCheckCell, OnlyAnActiveCheckBoxToggles) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    auto list = ListOf<TCheckList>({QStringLiteral("Физика")});
    int events = 0;
    list->OnCheckRow = [&](TCommonDSRow*) { ++events; };
    TCustomDSCheckCell* cell = RowAt(*list, 0)->CheckCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Bounds().Left, 40) << "after the number";
    cell->SetActive(active);
    ASSERT_NE(cell->CurrentBitmap, nullptr);
    EXPECT_FALSE(cell->CurrentBitmap->isNull()) << "a picture of the resource library";
    TDSRect r;
    cell->GetActionRect(r);
    EXPECT_EQ(r.Width(), 12);
    list->MouseDown(mbLeft, ssLeft, r.Left + 3, r.Top + 3);
    list->MouseUp(mbLeft, 0, r.Left + 3, r.Top + 3);
    EXPECT_EQ(cell->Checked, active);
    EXPECT_EQ(events, active ? 1 : 0);
    EXPECT_EQ(list->changed, active ? 1 : 0);
  }
}

// The delete button: where its picture lies on a row of a 400-pixel list.
QPoint DeletePoint(TCustomDSList& List, int Row) {
  const TDSRect b = List.GetRow(Row)->Bounds();
  return {400 - 78 + 20, b.Top + 13};
}

TEST(ListDeleteCell, InvisibleUnlessTheRowIsSelected) {
  auto list = ListOf({QStringLiteral("Физика"), QStringLiteral("Химия")});
  const QPoint at = DeletePoint(*list, 0);
  QImage picture = Picture(*list);
  const QRect area(400 - 78, at.y() - 8, 77, 16);
  EXPECT_EQ(FirstInkColumn(picture, area, picture.pixel(area.left(), area.top())), -1);
  list->SetCurrentRow(list->GetRow(0));
  picture = Picture(*list);
  EXPECT_NE(FirstInkColumn(picture, area, qRgb(0x95, 0x95, 0x95)), -1);
  QString hint;
  RowAt(*list, 0)->DeleteCell()->GetHint(hint);
  EXPECT_EQ(hint, QStringLiteral("Удалить"));
}

TEST(ListDeleteCell, APressOnAnUnselectedRowSelectsItAndOneClickDeletesOnce) {
  auto list = ListOf({QStringLiteral("Физика"), QStringLiteral("Химия"), QStringLiteral("Биология")});
  int fired = 0;
  list->OnDeleteRow = [&](TCommonDSRow* Row) {
    ++fired;
    list->DeleteRow(list->Rows->IndexOf(Row));
  };
  for (int i = 0; i < list->GetRowCount(); ++i) list->InitRow(list->GetRow(i));
  list->show();
  const QPoint at = DeletePoint(*list, 1);

  QTest::mouseClick(list.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fired, 0) << "a click on a row that was not selected only selects it";
  EXPECT_EQ(list->CurrentRow, list->GetRow(1));

  QTest::mousePress(list.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fired, 0) << "nothing on the press";
  // The release deletes the row under the pointer: the grid must not touch it afterwards.
  QTest::mouseRelease(list.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(NamesOf(*list), QStringList({QStringLiteral("Физика"), QStringLiteral("Биология")}));
  EXPECT_EQ(list->CurrentRow, nullptr);

  // The row that moved up under the pointer is not selected: the next click selects it.
  QTest::mouseClick(list.get(), Qt::LeftButton, {}, at);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(list->CurrentRow, list->GetRow(1));
}

TEST(ListDeleteCell, AReleaseOutsideThePictureOrAPressElsewhereDoesNotDelete) {
  auto list = ListOf({QStringLiteral("Физика"), QStringLiteral("Химия")});
  int fired = 0;
  list->OnDeleteRow = [&](TCommonDSRow*) { ++fired; };
  for (int i = 0; i < list->GetRowCount(); ++i) list->InitRow(list->GetRow(i));
  const QPoint at = DeletePoint(*list, 0);
  list->MouseDown(mbLeft, ssLeft, at.x(), at.y());
  list->MouseUp(mbLeft, 0, at.x(), at.y());
  ASSERT_EQ(list->CurrentRow, list->GetRow(0));
  // Pressed on the picture, released beside it in the same cell.
  list->MouseDown(mbLeft, ssLeft, at.x(), at.y());
  list->MouseUp(mbLeft, 0, 400 - 2, at.y());
  EXPECT_EQ(fired, 0);
  // Pressed on the name, released on the picture.
  list->MouseDown(mbLeft, ssLeft, 60, at.y());
  list->MouseUp(mbLeft, 0, at.x(), at.y());
  EXPECT_EQ(fired, 0);
}

}  // namespace

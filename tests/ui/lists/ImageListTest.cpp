// The picture list: row layout, pictures loaded when painted, renaming, selection.
#include "ListsTestSupport.h"

#include "lists/CustomDSImageList.h"

#include <gtest/gtest.h>

namespace {

// Item data that counts its picture loads.
class TCountingItem : public TRDCImageList {
 public:
  explicit TCountingItem(const QString& Name, int* Loads = nullptr) : loads(Loads) { this->Name = Name; }
  void LoadBitmap() override {
    if (loads) ++*loads;
    Bitmap = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
    Bitmap.fill(Qt::red);
    TRDCImageList::LoadBitmap();
  }
  int* loads;
};

class TExtraRow : public TCustomDSILRow {
 public:
  using TCustomDSILRow::TCustomDSILRow;
  bool HasExtraCell() override { return true; }
};

class TExtraList : public TCustomDSImageList {
 public:
  using TCustomDSImageList::TCustomDSImageList;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override {
    auto* item = dynamic_cast<TRDCImageList*>(Data.release());
    return MakeElement<TExtraRow>(this, std::unique_ptr<TRDCImageList>(item));
  }
};

template <class TList>
std::unique_ptr<TList> PictureList(std::initializer_list<const char*> Names, int* Loads = nullptr) {
  LoadFormResources();
  auto list = MakeGrid<TList>();
  list->SetBounds(0, 0, 400, 200);
  for (const char* name : Names) list->AddRow(std::make_unique<TCountingItem>(QString::fromUtf8(name), Loads));
  list->Resize();
  return list;
}

TEST(PictureListRows, TheNameTakesTheWidthRightOfThePictureLessTheExtraCell) {
  auto plain = PictureList<TCustomDSImageList>({"Сказка"});
  auto* row = dynamic_cast<TCustomDSILRow*>(plain->GetRow(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Height(), 25);
  EXPECT_EQ(row->ExtraCell, nullptr);
  EXPECT_EQ(row->NameCell->Bounds().Left, 30);
  EXPECT_EQ(row->NameCell->Bounds().Right, 400);

  auto extra = PictureList<TExtraList>({"Сказка"});
  extra->SetExtraText(QStringLiteral("Открыть"));
  auto* extraRow = dynamic_cast<TCustomDSILRow*>(extra->GetRow(0));
  ASSERT_NE(extraRow->ExtraCell, nullptr);
  EXPECT_EQ(extraRow->NameCell->Bounds().Right, 400 - 150);
  EXPECT_EQ(extraRow->ExtraCell->Bounds().Left, 400 - 150);
  EXPECT_EQ(extraRow->ExtraCell->Text, QStringLiteral("Открыть"));
  int extraClicks = 0;
  extra->SetOnExtraClick([&](TCommonDSRow* Row) {
    EXPECT_EQ(Row, extraRow);
    ++extraClicks;
  });
  TDSRect r;
  extraRow->ExtraCell->GetActionRect(r);
  extraRow->ExtraCell->ClickAt(r.Left + 1, r.Top + 1);
  EXPECT_EQ(extraClicks, 1);
}

TEST(PictureListRows, ThePictureLoadsAtTheFirstPaint) {
  int loads = 0;
  auto list = PictureList<TCustomDSImageList>({"Сказка", "Былина"}, &loads);
  auto* item = dynamic_cast<TRDCImageList*>(RowDataOf(list->GetRow(0)));
  EXPECT_FALSE(item->BitmapLoaded);
  EXPECT_EQ(loads, 0);
  const QImage picture = Picture(*list);
  EXPECT_TRUE(item->BitmapLoaded);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(picture.pixel(5 + 10, 2 + 12), qRgb(255, 0, 0)) << "20 x 20 at 5 pixels, vertically centred";
  (void)Picture(*list);
  EXPECT_EQ(loads, 2) << "once";
}

TEST(PictureListData, RenameOfBaseDataForgetsTheNameAndTellsItsOwner) {
  TRDCImageList data;
  data.Name = QStringLiteral("Сказка");
  int changes = 0;
  data.OnChange = [&](TRDCImageList*) { ++changes; };
  data.Rename(QStringLiteral("Былина"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(data.GetName(), QStringLiteral("123"));
}

TEST(PictureListSelection, NoEventWhileRowsAreNotSelectable) {
  auto list = PictureList<TCustomDSImageList>({"Сказка", "Былина"});
  std::vector<TCommonDSRow*> events;
  list->OnRowSelected = [&](TCustomDSList*, TCommonDSRow* Row) { events.push_back(Row); };
  list->MouseDown(mbLeft, ssLeft, 100, 30);
  list->MouseUp(mbLeft, 0, 100, 30);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(list->CurrentRow, nullptr);

  list->SetRowsSelectable(true);
  list->MouseDown(mbLeft, ssLeft, 100, 30);
  // The row's own selection, then the list's.
  EXPECT_EQ(events, std::vector<TCommonDSRow*>({list->GetRow(1), nullptr}));
  events.clear();
  list->MouseDown(mbLeft, ssLeft, 100, 5);
  EXPECT_EQ(events, std::vector<TCommonDSRow*>({list->GetRow(1), list->GetRow(0), nullptr}));
}

TEST(PictureListNames, AClickOnTheNameOrThePictureIsAnItemClick) {
  auto list = PictureList<TCustomDSImageList>({"Сказка"});
  int clicks = 0, doubles = 0;
  list->SetOnNameClick([&](TCommonDSRow*) { ++clicks; });
  list->SetOnItemDblClick([&](TCommonDSRow*) { ++doubles; });
  auto* row = dynamic_cast<TCustomDSILRow*>(list->GetRow(0));
  TDSRect r;
  row->NameCell->GetActionRect(r);
  row->NameCell->ClickAt(r.Left + 1, r.Top + 1);
  row->ImageCell->Selectable = true;
  dynamic_cast<TCustomDSActionCell*>(row->ImageCell)->ClickAt(10, 12);
  dynamic_cast<TCustomDSActionCell*>(row->ImageCell)->DblClickAt(10, 12);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
}

}  // namespace

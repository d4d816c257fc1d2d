// The navigator strip against the development server and its demo lessons (widgets offscreen):
// loading variants, inserting into a test work, replacing, cut, copy, paste and delete with the
// toolbar, orders, supplied content, storing an item, hints, painting and server errors.
#include "ZynNavigatorOfLesson.h"

#include "ZynCustomNavigatorOfLessonToolBar.h"

#include "LessonSession.h"
#include "RunLoop.h"
#include "ZynLCUtils.h"

#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kComparison = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}";

struct TSelected {
  int Old, New;
  bool operator==(const TSelected&) const = default;
};

std::vector<ILessonItem_var> ItemsOf(ILessonItemList_ptr List) {
  std::vector<ILessonItem_var> items;
  if (CORBA::is_nil(List)) return items;
  for (CORBA::Long i = 0; i < List->GetCount(); ++i) items.push_back(List->GetLessonItem(i));
  return items;
}

std::vector<std::int32_t> KeysOf(const std::vector<ILessonItem_var>& Items) {
  std::vector<std::int32_t> keys;
  for (const ILessonItem_var& item : Items) keys.push_back(item->GetObjectKey());
  return keys;
}

std::vector<std::int32_t> OrdersOf(const std::vector<ILessonItem_var>& Items) {
  std::vector<std::int32_t> orders;
  for (const ILessonItem_var& item : Items) orders.push_back(item->GetOrder());
  return orders;
}

std::vector<std::int32_t> OneTo(int Count) {
  std::vector<std::int32_t> v;
  for (int i = 1; i <= Count; ++i) v.push_back(i);
  return v;
}

class NavigatorServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();

    host_ = std::make_unique<QWidget>();
    host_->resize(800, 140);
    nav_ = new TZynNavigatorOfLesson(host_.get());
    nav_->setGeometry(10, 20, 700, 84);
    bar_ = new QScrollBar(Qt::Horizontal, host_.get());
    bar_->setGeometry(10, 110, 700, 16);
    nav_->SetScrollBar(bar_);
    nav_->OnSelected = [this](TZynCustomNavigatorOfLesson*, int Old, int New) { selected_.push_back({Old, New}); };
    nav_->InsertTestDialog = [this](int& VariantNumber, bool& NewSlide, int VariantCount) {
      dialogCalls_.push_back({VariantNumber, VariantCount});
      if (!dialogAnswer_) return false;
      NewSlide = dialogNewSlide_;
      if (dialogVariant_ > 0) VariantNumber = dialogVariant_;
      return true;
    };
    host_->show();
  }
  void TearDown() override {
    host_.reset();
    Detach();
  }

  // Opens a lesson as a lesson window does: the master slide (when asked for), the lesson, the lists.
  ILesson_var Open(const char* guid, bool withMaster = false) {
    ILesson_var lesson = Lesson(guid);
    EXPECT_FALSE(CORBA::is_nil(lesson));
    nav_->SetMasterSlide(withMaster ? ILessonMasterSlide_var(lesson->GetMasterSlide()).in() : ILessonMasterSlide::_nil());
    nav_->SetLesson(lesson);
    nav_->Reload();
    return lesson;
  }

  ILessonItem_var NewTest() {
    ILessonItem_var item;
    EXPECT_TRUE(CreateDefaultItemObject(TestItemType(1), item));
    return item;
  }
  ILessonItem_var NewSlide() {
    ILessonItem_var item;
    EXPECT_TRUE(CreateDefaultItemObject(TZynVRLLessonSlideType(2), item));
    return item;
  }

  // The object keys of a navigator list, the master slide left out.
  std::vector<std::int32_t> StripKeys(int list) {
    std::vector<std::int32_t> keys;
    for (const auto& item : *nav_->List(list))
      if (!item->IsMaster()) keys.push_back(item->ObjectKey());
    return keys;
  }
  std::vector<ILessonItem_var> VariantItems(int index) {
    ILessonVariant_var variant;
    EXPECT_TRUE(nav_->GetVariant(index, variant));
    return ItemsOf(ILessonItemList_var(variant->GetLessonItems()));
  }
  std::vector<ILessonItem_var> LessonItems() { return ItemsOf(ILessonItemList_var(nav_->Lesson()->GetLessonItems())); }

  std::unique_ptr<QWidget> host_;
  TZynNavigatorOfLesson* nav_ = nullptr;
  QScrollBar* bar_ = nullptr;
  std::vector<TSelected> selected_;
  std::vector<std::pair<int, int>> dialogCalls_;
  bool dialogAnswer_ = true;
  bool dialogNewSlide_ = true;
  int dialogVariant_ = 0;
};

TEST_F(NavigatorServerTest, LoadsTheVariantsInNumberOrderAndSelectsTheFirstItem) {
  const ILesson_var lesson = Open(kTestWork, true);
  EXPECT_FALSE(nav_->ReadOnlyLesson);
  EXPECT_EQ(nav_->LessonKey, lesson->GetObjectKey());
  ASSERT_EQ(nav_->VariantCount(), 3);
  for (int i = 0; i < 3; ++i) {
    ILessonVariant_var variant;
    ASSERT_TRUE(nav_->GetVariant(i, variant));
    EXPECT_EQ(variant->GetNumber(), i + 1);
  }
  // Only the first list is read; every list starts with the master slide.
  EXPECT_EQ(nav_->List(0)->size(), VariantItems(0).size() + 1);
  EXPECT_TRUE(nav_->List(1)->empty());
  EXPECT_TRUE(nav_->List(2)->empty());
  EXPECT_TRUE(nav_->GetItem(0)->IsMaster());
  EXPECT_TRUE(nav_->IsMasterSelected());
  EXPECT_EQ(nav_->CurrentVariantNumber(), 1);
  EXPECT_EQ(selected_, (std::vector<TSelected>{{-1, 0}}));
  EXPECT_EQ(StripKeys(0), KeysOf(VariantItems(0)));

  nav_->SelectItem(2);
  nav_->SelectVariant(3);
  EXPECT_EQ(nav_->CurrentVariantNumber(), 3);
  EXPECT_EQ(StripKeys(2), KeysOf(VariantItems(2)));
  EXPECT_EQ(selected_.back(), (TSelected{-1, 2}));
  EXPECT_EQ(nav_->IndexOfKey(VariantItems(2)[1]->GetObjectKey()), 2);
  EXPECT_EQ(nav_->IndexOfKey(-5), -1);
}

TEST_F(NavigatorServerTest, AnotherVariantShorterThanTheCurrentIndexSelectsNothing) {
  Open(kTestWork);
  const auto second = VariantItems(1);
  ASSERT_GE(second.size(), 2u);
  // Another workstation deletes the last item of the second variant before it is shown.
  control_->DeleteObject(control_->GetStoreID(second.back().in()));
  nav_->SelectItem(static_cast<int>(second.size()) - 1);
  nav_->SelectVariant(2);
  EXPECT_EQ(nav_->GetItemCount(), static_cast<int>(second.size()) - 1);
  EXPECT_EQ(nav_->CurrentIndex(), -1);
  EXPECT_EQ(selected_.back(), (TSelected{-1, -1}));
}

TEST_F(NavigatorServerTest, InsertingIntoATestWorkCopiesIntoEveryVariant) {
  Open(kTestWork, true);
  nav_->SelectVariant(2);  // loaded; the third stays on the server only
  nav_->SelectVariant(1);
  nav_->SelectItem(2);
  const auto thirdBefore = VariantItems(2);
  const ILessonItem_var item = NewTest();
  const std::int32_t key = item->GetObjectKey();

  ASSERT_TRUE(nav_->InsertItem(item, true));
  EXPECT_EQ(dialogCalls_, (std::vector<std::pair<int, int>>{{1, 3}}));
  EXPECT_EQ(nav_->CurrentIndex(), 3);
  EXPECT_EQ(nav_->GetItem(3)->ObjectKey(), key);
  // A copy of its own at the same position of the second variant.
  const std::int32_t copyKey = (*nav_->List(1))[3]->ObjectKey();
  EXPECT_NE(copyKey, key);
  EXPECT_NE(copyKey, 0);
  EXPECT_TRUE(nav_->List(2)->empty());
  // The third variant got its copy on the server, the items behind it moved up by one.
  const auto third = VariantItems(2);
  ASSERT_EQ(third.size(), thirdBefore.size() + 1);
  EXPECT_EQ(OrdersOf(third), OneTo(static_cast<int>(third.size())));
  std::set<std::int32_t> before;
  for (std::int32_t k : KeysOf(thirdBefore)) before.insert(k);
  EXPECT_EQ(before.count(third[2]->GetObjectKey()), 0u);  // position 3 of the strip is server item 2
  EXPECT_EQ(third[2]->GetObjectType(), item->GetObjectType());
  EXPECT_EQ(ILessonVariant_var(item->GetVariant())->GetNumber(), 1);
  EXPECT_EQ(ILessonVariant_var(third[2]->GetVariant())->GetNumber(), 3);

  // The loaded lists are renumbered when the orders are stored: orders equal positions.
  EXPECT_TRUE(nav_->OrdersDirty());
  nav_->StoreOrderChanges();
  EXPECT_FALSE(nav_->OrdersDirty());
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    const auto items = VariantItems(v);
    EXPECT_EQ(OrdersOf(items), OneTo(static_cast<int>(items.size())));
  }
  EXPECT_EQ(KeysOf(VariantItems(0)), StripKeys(0));
  EXPECT_EQ(KeysOf(VariantItems(1)), StripKeys(1));
}

TEST_F(NavigatorServerTest, TheDialogDecidesExceptOnTheMasterSlide) {
  Open(kTestWork, true);
  nav_->SelectItem(1);
  const auto first = VariantItems(0);
  dialogAnswer_ = false;
  EXPECT_FALSE(nav_->InsertItem(NewTest(), true));
  EXPECT_EQ(dialogCalls_.size(), 1u);
  EXPECT_EQ(VariantItems(0).size(), first.size());
  EXPECT_EQ(nav_->GetItemCount(), static_cast<int>(first.size()) + 1);
  EXPECT_FALSE(nav_->OrdersDirty());

  // With the master slide current the item goes in as a new slide behind it, without asking.
  nav_->SelectItem(0);
  const ILessonItem_var slide = NewSlide();
  ASSERT_TRUE(nav_->InsertItem(slide, false));
  EXPECT_EQ(dialogCalls_.size(), 1u);
  EXPECT_EQ(nav_->GetItem(1)->ObjectKey(), slide->GetObjectKey());
  nav_->StoreOrderChanges();
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    const auto items = VariantItems(v);
    EXPECT_EQ(items.size(), first.size() + 1);
    EXPECT_EQ(items[0]->GetObjectType(), 25);
  }
}

TEST_F(NavigatorServerTest, InsertingIntoTheCurrentSlideReplacesOneVariantsItem) {
  Open(kTestWork, true);
  nav_->SelectItem(2);
  const auto secondBefore = VariantItems(1);
  const ILessonItem_var old = ILessonItem::_duplicate(secondBefore[1].in());
  const std::int32_t oldOrder = old->GetOrder();
  dialogNewSlide_ = false;
  dialogVariant_ = 2;
  const ILessonItem_var item = NewTest();
  selected_.clear();
  ASSERT_TRUE(nav_->InsertItem(item, true));
  EXPECT_EQ((*nav_->List(1))[2]->ObjectKey(), item->GetObjectKey());
  EXPECT_EQ(nav_->List(1)->size(), secondBefore.size() + 1);
  EXPECT_TRUE(selected_.empty());  // not the variant shown
  const auto second = VariantItems(1);
  ASSERT_EQ(second.size(), secondBefore.size());
  EXPECT_EQ(second[1]->GetObjectKey(), item->GetObjectKey());
  EXPECT_EQ(item->GetOrder(), oldOrder);
  EXPECT_THROW(old->GetOrder(), CORBA::OBJECT_NOT_EXIST);

  // In the variant shown, at the current position, the selection is reported again.
  dialogVariant_ = 1;
  const ILessonItem_var current = NewTest();
  ASSERT_TRUE(nav_->InsertItem(current, true));
  EXPECT_EQ(nav_->GetItem(2)->ObjectKey(), current->GetObjectKey());
  EXPECT_EQ(selected_, (std::vector<TSelected>{{2, 2}}));
  EXPECT_FALSE(nav_->ReplaceItem(current, 4, 2));
  EXPECT_FALSE(nav_->ReplaceItem(current, 1, 0));  // the master slide stays
}

TEST_F(NavigatorServerTest, InsertingIntoALessonWithoutVariants) {
  Open(kSpeech);
  const auto before = LessonItems();
  nav_->SelectItem(1);
  const ILessonItem_var slide = NewSlide();
  ASSERT_TRUE(nav_->InsertItem(slide, true));
  EXPECT_TRUE(dialogCalls_.empty());
  EXPECT_EQ(nav_->CurrentIndex(), 2);
  EXPECT_EQ(slide->GetOrder(), 3);
  nav_->StoreOrderChanges();
  const auto after = LessonItems();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(KeysOf(after), StripKeys(0));
  EXPECT_EQ(OrdersOf(after), OneTo(static_cast<int>(after.size())));
}

TEST_F(NavigatorServerTest, CutPasteAndPasteAgainInsertsACopy) {
  Open(kSpeech);
  nav_->SetToolBarAllowed(true);
  const std::vector<std::int32_t> k = StripKeys(0);
  ASSERT_GE(k.size(), 5u);
  std::vector<std::tuple<std::int32_t, bool, int>> pastes;
  nav_->OnBeforePaste = [&pastes](TZynCustomNavigatorOfLesson*, ILessonItem_ptr Item, bool Saved, int Index) {
    pastes.emplace_back(Item->GetObjectKey(), Saved, Index);
  };

  nav_->SelectItem(1);
  nav_->ToolBarCommand(1);
  EXPECT_EQ(nav_->ClipboardSource(), 1);
  EXPECT_EQ(nav_->ClipboardMode, kNavClipCut);
  EXPECT_EQ(nav_->ToolBar()->Buttons(), 0x14);
  nav_->SelectItem(0);
  EXPECT_EQ(nav_->ToolBar()->Buttons(), 0x16);  // right before the cut item: no paste
  nav_->SelectItem(3);
  EXPECT_EQ(nav_->ToolBar()->Buttons(), 0x1E);
  nav_->ToolBarCommand(3);
  EXPECT_EQ(StripKeys(0), (std::vector<std::int32_t>{k[0], k[2], k[3], k[1], k[4]}));
  EXPECT_EQ(nav_->CurrentIndex(), 3);
  EXPECT_EQ(nav_->ClipboardSource(), 3);
  EXPECT_EQ(nav_->ClipboardMode, kNavClipCopy);
  EXPECT_EQ(nav_->ToolBar()->Buttons(), 0x1A);

  nav_->ToolBarCommand(3);
  const std::vector<std::int32_t> strip = StripKeys(0);
  ASSERT_EQ(strip.size(), k.size() + 1);
  EXPECT_EQ(nav_->CurrentIndex(), 4);
  EXPECT_EQ(strip[3], k[1]);
  EXPECT_NE(strip[4], k[1]);
  EXPECT_EQ(nav_->ClipboardSource(), 3);
  EXPECT_EQ(pastes, (std::vector<std::tuple<std::int32_t, bool, int>>{{k[1], true, 1}, {k[1], false, 3}}));

  nav_->StoreOrderChanges();
  const auto server = LessonItems();
  EXPECT_EQ(KeysOf(server), strip);
  EXPECT_EQ(OrdersOf(server), OneTo(static_cast<int>(server.size())));
  // The copy is its own object, not supplied content.
  EXPECT_FALSE(server[4]->GetIsTal());
}

TEST_F(NavigatorServerTest, DeletingFollowsTheClipboardAndTheHostsAnswer) {
  Open(kSpeech);
  const std::vector<std::int32_t> k = StripKeys(0);
  std::vector<std::uint8_t> modesSeen;
  bool allow = true;
  nav_->OnDelete = [&](TZynCustomNavigatorOfLesson* Sender, int, bool& CanDelete) {
    modesSeen.push_back(Sender->ClipboardMode);
    CanDelete = allow;
  };

  // A host that answers no keeps everything, the clipboard included.
  nav_->SelectItem(0);
  nav_->ToolBarCommand(1);
  nav_->SelectItem(2);
  allow = false;
  nav_->ToolBarCommand(4);
  EXPECT_EQ(StripKeys(0), k);
  EXPECT_EQ(nav_->ClipboardSource(), 0);
  EXPECT_EQ(nav_->ClipboardMode, kNavClipCut);
  EXPECT_EQ(modesSeen, std::vector<std::uint8_t>{kNavClipDeleting});
  allow = true;

  // Deleting an item before the copied one keeps the clipboard on it.
  nav_->SelectItem(2);
  nav_->ToolBarCommand(2);
  nav_->SelectItem(1);
  nav_->ToolBarCommand(4);
  EXPECT_EQ(StripKeys(0), (std::vector<std::int32_t>{k[0], k[2], k[3], k[4]}));
  EXPECT_EQ(nav_->ClipboardSource(), 1);
  EXPECT_EQ(nav_->ClipboardMode, kNavClipCopy);
  EXPECT_EQ(nav_->CurrentIndex(), 1);
  EXPECT_TRUE(nav_->Modified());
  EXPECT_TRUE(nav_->OrdersDirty());

  // Deleting the copied item clears the clipboard.
  nav_->ToolBarCommand(4);
  EXPECT_EQ(nav_->ClipboardSource(), -1);
  EXPECT_EQ(nav_->ClipboardMode, kNavClipNone);
  EXPECT_EQ(nav_->ToolBar()->Buttons() & kNavPaste, 0);
  EXPECT_EQ(KeysOf(LessonItems()), StripKeys(0));
}

TEST_F(NavigatorServerTest, DeletingTheLastItemOfAScrolledStrip) {
  nav_->resize(400, 84);
  Open(kSpeech);
  ASSERT_EQ(nav_->GetItemCount(), 5);
  nav_->SelectItem(4);
  EXPECT_EQ(nav_->ScrollOffset(), -272);
  bar_->setValue(270);
  EXPECT_EQ(nav_->ScrollOffset(), -270);
  nav_->DeleteCurrentItem();
  EXPECT_EQ(nav_->ScrollOffset(), -138);
  EXPECT_EQ(nav_->CurrentIndex(), 3);
  EXPECT_EQ(selected_.back(), (TSelected{-1, 3}));
  EXPECT_TRUE(bar_->isVisible());
  EXPECT_EQ(bar_->maximum(), NavScrollTotal(4) - 400 + 1);
}

TEST_F(NavigatorServerTest, RenumberingGivesEveryListItsPositions) {
  Open(kTestWork, true);
  ASSERT_TRUE(nav_->MoveItem(1, 4));
  EXPECT_FALSE(nav_->MoveItem(0, 2));  // the master slide stays in front
  EXPECT_FALSE(nav_->MoveItem(2, 0));
  EXPECT_FALSE(nav_->MoveItem(9, 1));
  for (int l = 0; l < 3; ++l) EXPECT_FALSE(nav_->List(l)->empty());
  EXPECT_TRUE(nav_->RenumberAll());
  EXPECT_FALSE(nav_->RenumberAll());
  for (int v = 0; v < 3; ++v) {
    SCOPED_TRACE(v);
    const auto items = VariantItems(v);
    EXPECT_EQ(KeysOf(items), StripKeys(v));
    EXPECT_EQ(OrdersOf(items), OneTo(static_cast<int>(items.size())));
  }
  // RenumberAllNow stores what differs, whatever the flag says.
  const ILessonItem_var first = ILessonItem::_duplicate(VariantItems(0)[0].in());
  first->SetOrder(7);
  first->Update(CurrentUser);
  (*nav_->List(0))[1]->SetOrder(7);
  nav_->RenumberAllNow();
  EXPECT_EQ(OrdersOf(VariantItems(0)), OneTo(static_cast<int>(VariantItems(0).size())));
}

TEST_F(NavigatorServerTest, SuppliedContentRefusesEditing) {
  Open(kZones);
  ASSERT_TRUE(nav_->ReadOnlyLesson);
  const std::vector<std::int32_t> k = StripKeys(0);
  nav_->SetToolBarAllowed(true);
  EXPECT_FALSE(nav_->ToolBar()->isVisible());
  EXPECT_FALSE(nav_->InsertItem(NewSlide(), true));
  EXPECT_FALSE(nav_->MoveItem(1, 3));
  nav_->SelectItem(1);
  nav_->DeleteCurrentItem();
  nav_->CopyItem();
  nav_->PasteItem();
  EXPECT_FALSE(nav_->ReplaceItem(NewSlide(), 1, 1));
  EXPECT_EQ(StripKeys(0), k);
  EXPECT_EQ(KeysOf(LessonItems()), k);
  // Its items are not stored either.
  nav_->GetItem(1)->SetComment(QStringLiteral("Чужое"));
  EXPECT_NO_THROW(nav_->GetItem(1)->StoreItem());
}

TEST_F(NavigatorServerTest, StoringAnItemWritesItsChangesOnce) {
  Open(kSpeech);
  TZynNavigatorOfLessonItem* entry = nav_->GetItem(1);
  const ILessonItem_var item = ILessonItem::_duplicate(entry->LessonItem());
  int saving = 0;
  nav_->OnItemSaving = [&saving, entry](TZynNavigatorOfLessonItem* Item) {
    EXPECT_EQ(Item, entry);
    ++saving;
  };
  entry->SetComment(QStringLiteral("Проверка: слайд с правилом"));
  EXPECT_EQ(entry->GetComment(), QStringLiteral("Проверка: слайд с правилом"));  // not the server's old one
  entry->SetOrder(9);
  QImage picture(128, 80, QImage::Format_RGB32);
  picture.fill(qRgb(200, 30, 30));
  entry->SetPreviewBitmap(&picture);
  EXPECT_EQ(entry->Thumbnail().pixel(131, 83), qRgb(200, 30, 30));
  EXPECT_TRUE(entry->MustStore());
  entry->Commit();
  EXPECT_EQ(saving, 1);
  EXPECT_FALSE(entry->MustStore());
  EXPECT_FALSE(entry->PictureChanged());
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(item->GetComment()).in()), QStringLiteral("Проверка: слайд с правилом"));
  EXPECT_EQ(item->GetOrder(), 9);
  const TTalSchoolPicture_var stored = item->GetPreview();
  const std::unique_ptr<QImage> preview = PictureToBitmap(stored.in());
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->size(), QSize(132, 84));
  EXPECT_EQ(preview->pixel(60, 40) & 0xFFFFFF, qRgb(200, 30, 30) & 0xFFFFFF);
  // Nothing changed since: nothing more is stored.
  entry->SetOrder(9);
  EXPECT_FALSE(entry->MustStore());
}

TEST_F(NavigatorServerTest, HintsShowTheCommentOfTheItemUnderTheMouse) {
  const ILesson_var lesson = Lesson(kSpeech);
  const ILessonItem_var first = ILessonItemList_var(lesson->GetLessonItems())->GetLessonItem(1);
  first->SetComment("Второй слайд урока");
  first->Update(CurrentUser);
  Open(kSpeech);
  std::int64_t now = 10000;
  nav_->HintTiming.Clock = [&now] { return now; };
  nav_->MouseMoveTo(QPoint(140, 30));
  EXPECT_EQ(nav_->HotIndex(), 1);
  EXPECT_EQ(nav_->HintText(), QStringLiteral("Второй слайд урока"));
  EXPECT_FALSE(nav_->HintShow());
  now += 500;
  EXPECT_TRUE(nav_->HintShow());
  nav_->MouseMoveTo(QPoint(133, 30));  // the gap
  EXPECT_EQ(nav_->HotIndex(), -1);
  EXPECT_TRUE(nav_->HintText().isEmpty());
  nav_->MouseLeave();
}

TEST_F(NavigatorServerTest, PaintsFramesMarksHatchAndCheckStrip) {
  Open(kTestWork, true);
  nav_->SelectItem(1);
  nav_->CopyItem();
  nav_->SelectItem(2);
  nav_->MouseMoveTo(QPoint(3 * 135 + 20, 20));
  QImage image = nav_->PaintToImage();
  ASSERT_EQ(image.size(), QSize(700, 84));
  const auto rgb = [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
  // The current test: two frames in the test selection colour (0xB3B328 is R 0x28 G 0xB3 B 0xB3).
  EXPECT_EQ(rgb(270, 40), 0x28B3B3u);
  EXPECT_EQ(rgb(271, 40), 0x28B3B3u);
  EXPECT_EQ(rgb(0, 40), 0x2A639Eu);    // another item's frame
  EXPECT_EQ(rgb(405, 40), 0x98BACEu);  // the hot item's frame
  // The test mark box of item 2, the master slide's wider slide box.
  EXPECT_EQ(rgb(270 + 115, 67), 0x5DA5B4u);
  EXPECT_EQ(rgb(35, 67), 0xFCB15Eu);
  // The clipboard source carries the grey hatch.
  int grey = 0;
  for (int x = 140; x < 260; ++x)
    if (rgb(x, 30) == 0x808080u) ++grey;
  EXPECT_GT(grey, 10);

  nav_->SetCheckMode(true);
  EXPECT_EQ(nav_->height(), 102);
  EXPECT_FALSE(nav_->ToolBarAllowed());
  image = nav_->PaintToImage();
  EXPECT_EQ(rgb(2, 86), 0xDDE8F5u);
  // A click on the current item's check box checks it; none on the master slide.
  TZynNavigatorOfLessonItem* checked = nullptr;
  nav_->OnCheckChanged = [&checked](TZynNavigatorOfLessonItem* Item) { checked = Item; };
  nav_->Click(nav_->CheckBoxRect(2).center());
  EXPECT_EQ(checked, nav_->GetItem(2));
  EXPECT_EQ(nav_->CheckedCount(), 1);
  TLessonItemSeq items;
  nav_->GetCheckedItems(items);
  ASSERT_EQ(items.length(), 1u);
  EXPECT_EQ(items[0]->GetObjectKey(), nav_->GetItem(2)->ObjectKey());
  nav_->SetCheckMode(false);
  EXPECT_EQ(nav_->CheckedCount(), 0);
}

TEST_F(NavigatorServerTest, ClicksSelectAndTheToolBarFollows) {
  Open(kSpeech);
  EXPECT_FALSE(nav_->ToolBar()->isVisible());  // until the host allows it
  nav_->SetToolBarAllowed(true);
  ASSERT_TRUE(nav_->ToolBar()->isVisible());
  EXPECT_EQ(nav_->ToolBar()->parentWidget(), host_.get());
  EXPECT_EQ(nav_->ToolBar()->x(), 10 + 132);
  nav_->Click(QPoint(133, 10));  // the gap selects nothing
  EXPECT_EQ(nav_->CurrentIndex(), -1);
  EXPECT_FALSE(nav_->ToolBar()->isVisible());
  nav_->Click(QPoint(300, 10));
  EXPECT_EQ(nav_->CurrentIndex(), 2);
  EXPECT_EQ(nav_->ToolBar()->x(), 10 + 270 + 132);
  nav_->Busy = true;
  nav_->Click(QPoint(10, 10));
  EXPECT_EQ(nav_->CurrentIndex(), 2);
}

// A long lesson: the strip reads the list once and asks the server only about the items in sight;
// the keys the pool's loader read serve the strip too, and closing gives back exactly the uses
// the loader counted, without asking for a key again.
TEST_F(NavigatorServerTest, ALongLessonAsksOnlyAboutTheItemsInSight) {
  FreeLessonObjectsPool();
  TZynLCLessonObjectsPoolOptions options;
  // Models that cost no server call, so that the counts below are the strip's and the loader's keys.
  options.Builder = [](ILessonItem_ptr, std::int32_t) { return TZynVRLLessonSTPtr(); };
  CreateLessonObjectsPool(options);
  control_->ResetCallCounts();
  Open(kBench);
  ASSERT_EQ(nav_->GetItemCount(), 40);
  EXPECT_EQ(Calls("IBaseObjectList.GetAllItems"), 1);
  EXPECT_EQ(Calls("ILessonItemList.GetLessonItem"), 0);
  EXPECT_EQ(Calls("IBaseObjectList.GetCount"), 0);
  // The kinds of the thumbnails drawn, and no kind asked of the item for a default picture.
  EXPECT_LE(Calls("IBaseObject.GetObjectType"), nav_->VisibleCount() + 1);
  EXPECT_EQ(Calls("ILessonItem.GetItemType"), 0);
  EXPECT_EQ(Calls("ILessonItem.GetPreview"), nav_->VisibleCount() + 1);

  TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
  ASSERT_TRUE(RunLoopUntil([&] { return !pool.Loading(); }));
  const std::vector<std::int32_t> keys = KeysOf(LessonItems());
  for (const std::int32_t key : keys) EXPECT_EQ(pool.UseCountOf(key), 1) << key;
  EXPECT_EQ(StripKeys(0), keys);
  control_->ResetCallCounts();
  nav_->SetLesson(ILesson::_nil());
  EXPECT_EQ(Calls("IBaseObject.GetObjectKey"), 0);
  for (const std::int32_t key : keys) EXPECT_EQ(pool.UseCountOf(key), 0) << key;
}

TEST_F(NavigatorServerTest, ServerErrorsReloadDeletionAndSpareDestruction) {
  Open(kSpeech);
  const auto items = LessonItems();
  // Another workstation deleted item 2: deleting it here fails and the strip shows the server's.
  control_->DeleteObject(control_->GetStoreID(items[2].in()));
  nav_->SelectItem(2);
  EXPECT_THROW(nav_->DeleteItem(2), CORBA::Exception);
  EXPECT_EQ(StripKeys(0), KeysOf(LessonItems()));
  EXPECT_EQ(nav_->GetItemCount(), static_cast<int>(items.size()) - 1);

  // A picture not yet drawn of an item deleted meanwhile: the default picture, no error.
  const ILessonItem_var gone = NewSlide();
  TZynNavigatorOfLessonItem entry(nav_, gone.in(), false);
  control_->DeleteObject(control_->GetStoreID(gone.in()));
  EXPECT_NO_THROW(entry.TintedThumbnail());
  EXPECT_FALSE(entry.TintedThumbnail().isNull());

  // Pending orders meet an item deleted meanwhile on destruction: swallowed.
  const auto now = LessonItems();
  ASSERT_TRUE(nav_->MoveItem(1, 3));
  control_->DeleteObject(control_->GetStoreID(now[1].in()));
  EXPECT_TRUE(nav_->OrdersDirty());
  EXPECT_NO_THROW(delete nav_);
  nav_ = nullptr;
}

}  // namespace

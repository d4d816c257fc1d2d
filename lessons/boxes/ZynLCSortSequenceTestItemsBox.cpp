#include "ZynLCTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLCSortSequenceItemContainer.h"
#include "ZynScrollLIIOContainer.h"

TZynLCSortSequenceTestItemsBox::TZynLCSortSequenceTestItemsBox(QWidget* Owner) : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, GreenScheme);
  CreateBitmap();
  BorderChanged();
}

TZynLCSortSequenceTestItemsBox::~TZynLCSortSequenceTestItemsBox() = default;

void TZynLCSortSequenceTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLLessonTestSortSequence*>(Model);
}

TZynVRLLessonItems TZynLCSortSequenceTestItemsBox::GetItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* row = qobject_cast<TZynLCSortSequenceItemContainer*>(item)) result.push_back(row->ItemPtr());
  return result;
}

TZynLCLTCommonItemContainer* TZynLCSortSequenceTestItemsBox::CreateItem() {
  // The rows of this kind do not take the box's mode.
  auto* item = new TZynLCSortSequenceItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  ApplyColourScheme(item, GreenScheme);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  return item;
}

TZynLCSortSequenceItemContainer* TZynLCSortSequenceTestItemsBox::CreateNewItem() {
  TZynVRLLessonItemPtr lessonItem = CreateNewLessonItem();
  if (!lessonItem) return nullptr;
  auto* item = static_cast<TZynLCSortSequenceItemContainer*>(CreateItem());
  item->SetItem(lessonItem);
  return item;
}

void TZynLCSortSequenceTestItemsBox::DoLoad() {
  if (!model_) return;
  {
    const TFlagOff loading(Loaded);
    TZynVRLLessonItems sorted = model_->Items;
    SortAnswerItems(sorted);
    for (const TZynVRLLessonItemPtr& lessonItem : sorted) {
      auto* item = static_cast<TZynLCSortSequenceItemContainer*>(CreateItem());
      item->SetItem(lessonItem);
      items_.push_back(item);
    }
    UpdateItemsFrom(0);
  }
  CreateItemPalette();
}

void TZynLCSortSequenceTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  TZynLCSortSequenceItemContainer* item = CreateNewItem();
  if (!item) return;
  items_.insert(items_.begin() + Index + 1, item);
  if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
  UpdateItemsFrom(0);
  HandNewPart(item->ItemPart());
}

void TZynLCSortSequenceTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0 && Item == SelectedItem()) {
    DeselectForRemoval(Item);
    if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLCSortSequenceTestItemsBox::UpdateItemsFrom(int Start) {
  if (Loaded && Mode() != 1 && WritesModel()) {
    for (int i = std::max(Start, 0); i < ItemCount(); ++i)
      if (auto* row = qobject_cast<TZynLCSortSequenceItemContainer*>(items_[i]);
          row && row->Item() && Renumber(row->Item()->Number, i))
        row->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  }
  TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(Start);
}

QSize TZynLCSortSequenceTestItemsBox::CalcItemSize(int Width, int Height) {
  return TZynLCCommonLessonTestItemsBox::CalcItemSize(Width / 2, Height);
}

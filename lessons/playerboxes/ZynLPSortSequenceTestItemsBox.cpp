#include "ZynLPTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLPSortSequenceItemContainer.h"

TZynLPSortSequenceTestItemsBox::TZynLPSortSequenceTestItemsBox(QWidget* Owner) : TZynLCSortSequenceTestItemsBox(Owner) {
  HasItemPalette = false;
}

TZynLPSortSequenceTestItemsBox::~TZynLPSortSequenceTestItemsBox() = default;

TZynLCLTCommonItemContainer* TZynLPSortSequenceTestItemsBox::CreateItem() {
  auto* item = new TZynLPSortSequenceItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, GreenScheme);
  item->SetShowBitmap(false);
  item->SetShowBorder(false);
  return item;
}

void TZynLPSortSequenceTestItemsBox::DoLoad() {
  TZynVRLLessonTestSortSequence* model = Model();
  if (!model) return;
  const TFlagOff loading(Loaded);
  TZynVRLLessonItems items = model->Items;
  // The student orders them: they start in a random order and two selections exchange two.
  if (Mode() == 1) {
    ShuffleTestItems(items);
    ExchangeMode = true;
  } else {
    SortAnswerItems(items);
  }
  for (const TZynVRLLessonItemPtr& lessonItem : items) {
    auto* row = static_cast<TZynLCSortSequenceItemContainer*>(CreateItem());
    row->SetItem(lessonItem);
    items_.push_back(row);
  }
  UpdateItemsFrom(0);
}

void TZynLPSortSequenceTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLPSortSequenceTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) DeselectForRemoval(Item);
}

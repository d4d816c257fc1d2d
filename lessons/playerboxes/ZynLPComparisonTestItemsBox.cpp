#include "ZynLPTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"
#include "ZynLPBoxPainting.h"

#include "ZynLPComparisonItemContainer.h"
#include "ZynCommonTLIIOContainer.h"

#include <QPaintEvent>

#include <algorithm>
#include <exception>

TZynLPComparisonTestItemsBox::TZynLPComparisonTestItemsBox(QWidget* Owner) : TZynLCComparisonTestItemsBox(Owner) {
  HasItemPalette = false;
}

TZynLPComparisonTestItemsBox::~TZynLPComparisonTestItemsBox() = default;

TZynLPComparisonItemContainer* TZynLPComparisonTestItemsBox::PairAt(int Index) const {
  if (Index < 0 || Index >= ItemCount()) return nullptr;
  return qobject_cast<TZynLPComparisonItemContainer*>(items_[static_cast<std::size_t>(Index)]);
}

TZynLCLTCommonItemContainer* TZynLPComparisonTestItemsBox::CreateItem() {
  auto* item = new TZynLPComparisonItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShowBorder(false);
  item->SetShowBitmap(false);
  const QPointer<TZynLPComparisonTestItemsBox> self(this);
  item->OnRightClick = [self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->RightPartClicked(qobject_cast<TZynLCComparisonItemContainer*>(Sender));
  };
  return item;
}

void TZynLPComparisonTestItemsBox::DoLoad() {
  TZynVRLLessonTestClassificationComparison* model = Model();
  if (!model) return;
  const TFlagOff loading(Loaded);
  // Row i holds left item i and right item i, one row per position present in both lists: the
  // student matches by moving right items, so every right item must be shown, whatever numbers
  // the two lists carry.
  TZynVRLLessonItems lefts;
  TZynVRLLessonItems rights;
  for (const TZynVRLLessonItemPtr& item : model->Items)
    if (item) lefts.push_back(item);
  for (const TZynVRLLessonItemPtr& item : model->ComparableItems)
    if (item) rights.push_back(item);
  SortAnswerItems(lefts);
  if (Mode() == 1) {
    // The student matches: the right items stand in a random order.
    ShuffleTestItems(rights);
    PairExchange = true;
  } else {
    SortAnswerItems(rights);
  }
  const std::size_t rows = std::min(lefts.size(), rights.size());
  lefts.resize(rows);
  rights.resize(rows);
  for (std::size_t i = 0; i < lefts.size(); ++i) {
    auto* pair = static_cast<TZynLCComparisonItemContainer*>(CreateItem());
    pair->LeftItem = lefts[i];
    pair->RightItem = rights[i];
    items_.push_back(pair);
  }
  UpdateItemsFrom(0);
}

void TZynLPComparisonTestItemsBox::ShowRebuiltRightPart(TZynLCComparisonItemContainer* Pair) {
  if (WritesModel()) {
    TZynLCComparisonTestItemsBox::ShowRebuiltRightPart(Pair);
    return;
  }
  auto* part = Pair ? Pair->RightPart() : nullptr;
  if (!part) return;
  part->SetScale(Scale());
  part->CreateFramePosition();
  part->ApplyItemRect(false, true);
  try {
    part->LoadContent();
  } catch (const std::exception&) {
    // The part stays empty; the exchange itself stands.
  }
}

void TZynLPComparisonTestItemsBox::DoInsertNewItem(int /*Index*/) {}

void TZynLPComparisonTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) DeselectForRemoval(Item);
  TZynLCComparisonTestItemsBox::DoRemoveItem(Item);
}

void TZynLPComparisonTestItemsBox::paintEvent(QPaintEvent* event) {
  TZynLCComparisonTestItemsBox::paintEvent(event);
  FillWithParentColour(this, event->rect());
}

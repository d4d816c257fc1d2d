#include "ZynLCTestItemsBoxes.h"

#include "ZynLCBoxRules.h"
#include "ZynLCScrollBox.h"

#include "ZynLCComparisonItemContainer.h"
#include "ZynScrollLIIOContainer.h"

#include "ZynLCLIEditor.h"

TZynLCComparisonTestItemsBox::TZynLCComparisonTestItemsBox(QWidget* Owner) : TZynLCCommonLessonTestItemsBox(Owner) {
  ApplyColourScheme(this, VioletScheme);
  CreateBitmap();
  BorderChanged();
}

TZynLCComparisonTestItemsBox::~TZynLCComparisonTestItemsBox() = default;

void TZynLCComparisonTestItemsBox::SetTestModel(TZynVRLCommonLessonTest* Model) {
  TZynLCCommonLessonTestItemsBox::SetTestModel(Model);
  model_ = dynamic_cast<TZynVRLLessonTestClassificationComparison*>(Model);
}

TZynLCComparisonItemContainer* TZynLCComparisonTestItemsBox::MarkedPair() const { return markedPair_; }

TZynVRLLessonItems TZynLCComparisonTestItemsBox::GetLeftItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* pair = qobject_cast<TZynLCComparisonItemContainer*>(item)) result.push_back(pair->LeftItem);
  return result;
}

TZynVRLLessonItems TZynLCComparisonTestItemsBox::GetRightItems() const {
  TZynVRLLessonItems result;
  for (TZynLCLTCommonItemContainer* item : items_)
    if (auto* pair = qobject_cast<TZynLCComparisonItemContainer*>(item)) result.push_back(pair->RightItem);
  return result;
}

TZynLCLTCommonItemContainer* TZynLCComparisonTestItemsBox::CreateItem() {
  auto* item = new TZynLCComparisonItemContainer(ClientArea() ? static_cast<QWidget*>(ClientArea()) : this);
  InitItem(item);
  item->SetMode(Mode());
  ApplyColourScheme(item, VioletScheme);
  item->SetShowBitmap(false);
  item->SetShadow(false);
  const QPointer<TZynLCComparisonTestItemsBox> self(this);
  item->OnRightClick = [self](TZynLCLTCommonItemContainer* Sender) {
    if (self) self->RightPartClicked(qobject_cast<TZynLCComparisonItemContainer*>(Sender));
  };
  return item;
}

TZynLCComparisonItemContainer* TZynLCComparisonTestItemsBox::CreatePairItem() {
  TZynVRLLessonItemPtr left = CreateNewLessonItem();
  TZynVRLLessonItemPtr right = CreateNewLessonItem();
  if (!left || !right) return nullptr;
  auto* pair = static_cast<TZynLCComparisonItemContainer*>(CreateItem());
  pair->LeftItem = std::move(left);
  pair->RightItem = std::move(right);
  return pair;
}

void TZynLCComparisonTestItemsBox::DoLoad() {
  if (!model_) return;
  {
    const TFlagOff loading(Loaded);
    TZynVRLLessonItems left = model_->Items;
    SortAnswerItems(left);
    for (const TZynVRLLessonItemPtr& leftItem : left) {
      if (!leftItem) continue;
      TZynVRLLessonItemPtr partner;
      for (const TZynVRLLessonItemPtr& rightItem : model_->ComparableItems)
        if (rightItem && rightItem->Number == leftItem->Number) {
          partner = rightItem;
          break;
        }
      // A left item without a partner gets no row.
      if (!partner) continue;
      auto* pair = static_cast<TZynLCComparisonItemContainer*>(CreateItem());
      pair->LeftItem = leftItem;
      pair->RightItem = partner;
      items_.push_back(pair);
    }
    UpdateItemsFrom(0);
  }
  CreateItemPalette();
}

void TZynLCComparisonTestItemsBox::DoInsertNewItem(int Index) {
  if (Index < 0 || Index >= ItemCount()) return;
  TZynLCComparisonItemContainer* pair = CreatePairItem();
  if (!pair) return;
  for (TZynVRLLessonItem* item : {pair->LeftItem.get(), pair->RightItem.get()}) {
    item->Number = Index;
    item->ChangeFlags = TZynVRLLessonItem::ChangeAttach;
  }
  pair->LeftItem->Reserved = 1;
  pair->RightItem->Reserved = -1;
  items_.insert(items_.begin() + Index + 1, pair);
  if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemInserted;
  UpdateItemsFrom(0);
  HandNewPart(pair->LeftPart());
  HandNewPart(pair->RightPart());
}

void TZynLCComparisonTestItemsBox::DoRemoveItem(TZynLCLTCommonItemContainer* Item) {
  if (IndexOfItem(Item) >= 0) {
    if (Item == SelectedItem()) {
      DeselectForRemoval(Item);
      if (TZynVRLCommonLessonTest* model = TestModel()) model->ChangeFlags |= TestChangeItemRemoved;
    }
    if (Item == markedPair_) markedPair_ = nullptr;
  }
  TZynLCCommonLessonTestItemsBox::DoRemoveItem(Item);
}

void TZynLCComparisonTestItemsBox::UpdateItemsFrom(int Start) {
  if (Loaded && Mode() != 1 && WritesModel()) {
    for (int i = std::max(Start, 0); i < ItemCount(); ++i)
      if (auto* pair = qobject_cast<TZynLCComparisonItemContainer*>(items_[i]))
        for (TZynVRLLessonItem* item : {pair->LeftItem.get(), pair->RightItem.get()})
          if (item && Renumber(item->Number, i)) item->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  }
  TZynLCCommonLessonTestItemsBox::UpdateItemsFrom(Start);
}

void TZynLCComparisonTestItemsBox::RightPartClicked(TZynLCComparisonItemContainer* Pair) {
  if (!PairExchange || !Pair) return;
  if (markedPair_ && markedPair_ != Pair) {
    const int a = IndexOfItem(Pair);
    const int b = IndexOfItem(markedPair_);
    markedPair_->SetMarked(false);
    // The exchange frees the right parts, one of which is reporting this click: it runs later,
    // and not at all once the box is gone.
    const QPointer<TZynLCComparisonTestItemsBox> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, a, b] {
          if (self) self->ExchangeRightItems(a, b);
        },
        Qt::QueuedConnection);
    markedPair_ = nullptr;
    SelectItem(nullptr);
  } else {
    markedPair_ = Pair;
    Pair->SetMarked(true);
  }
}

void TZynLCComparisonTestItemsBox::ExchangeRightItems(int A, int B) {
  const int count = ItemCount();
  if (A < 0 || B < 0 || A >= count || B >= count) return;
  auto* first = qobject_cast<TZynLCComparisonItemContainer*>(items_[A]);
  auto* second = qobject_cast<TZynLCComparisonItemContainer*>(items_[B]);
  if (!first || !second) return;
  std::swap(first->RightItem, second->RightItem);
  if (Editor()) Editor()->SelectContainer(nullptr);
  for (TZynLCComparisonItemContainer* pair : {first, second}) {
    pair->FreeRightPart();
    pair->SetupParts();
    ShowRebuiltRightPart(pair);
  }
}

void TZynLCComparisonTestItemsBox::ShowRebuiltRightPart(TZynLCComparisonItemContainer* Pair) {
  if (!Editor() || !Pair || !Pair->RightPart()) return;
  IInfoObject_var info;
  if (Pair->RightItem && !CORBA::is_nil(Pair->RightItem->LIObject)) info = Pair->RightItem->LIObject->GetInfoObject();
  Editor()->SetContainerIOObject(Pair->RightPart(), info.in());
}

// The navigator's item editing: inserting, replacing, moving, deleting, the clipboard and the
// orders. Every change is made on the server at once; a test work holds the same positions in
// every variant, so what happens at a position happens in all of them.
#include "ZynCustomNavigatorOfLesson.h"

#include "ZynLCLessonObjectsPool.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

namespace {

// Sets a flag for a scope, also when the scope is left by an exception.
class TFlagScope {
 public:
  explicit TFlagScope(bool& Flag) : flag_(Flag) { flag_ = true; }
  ~TFlagScope() { flag_ = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
};

void ReleasePoolUses(const std::vector<std::int32_t>& Keys) {
  if (Keys.empty()) return;
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool(); pool && pool->Models) pool->Models->ChangeUseCounts(Keys, false);
}

}  // namespace

std::vector<int> TZynCustomNavigatorOfLesson::OtherLists() const {
  std::vector<int> lists;
  for (int l = 0; l < static_cast<int>(Lists_.size()); ++l)
    if (l != CurrentVariant_) lists.push_back(l);
  return lists;
}

// ---- orders --------------------------------------------------------------------------------

void TZynCustomNavigatorOfLesson::RenumberList(int ListIndex, bool Store, bool Load) {
  if (ListIndex < 0 || ListIndex >= static_cast<int>(Lists_.size())) return;
  if (Load && Lists_[ListIndex].empty()) LoadVariantItems(ListIndex);
  TNavigatorItems& list = Lists_[ListIndex];
  const bool master = !list.empty() && list.front()->IsMaster();
  for (int k = 0; k < static_cast<int>(list.size()); ++k) {
    TZynNavigatorOfLessonItem* item = list[k].get();
    if (item->IsMaster() || CORBA::is_nil(item->LessonItem())) continue;
    const std::int32_t order = NavOrderOfPosition(k, master);
    if (item->GetOrder() == order) continue;
    item->LessonItem()->SetOrder(order);
    item->SetOrder(order);
    if (Store) item->LessonItem()->Update(CurrentUser.in());
  }
}

bool TZynCustomNavigatorOfLesson::RenumberAll() {
  if (!OrdersDirty_) return false;
  for (int l = 0; l < static_cast<int>(Lists_.size()); ++l) RenumberList(l, true, false);
  OrdersDirty_ = false;
  return true;
}

void TZynCustomNavigatorOfLesson::RenumberAllNow() {
  for (int l = 0; l < static_cast<int>(Lists_.size()); ++l) RenumberList(l, true, false);
}

void TZynCustomNavigatorOfLesson::StoreOrderChanges() {
  if (RenumberAll() && !CORBA::is_nil(Lesson_)) Lesson_->Update(CurrentUser.in());
}

// Position k of the strip is item k - 1 of a variant's server list with a master slide, item k
// without; from From on each takes the order Base + k - 1 (with master slide) or Base + k. Base
// 2 moves the items behind an insertion up by one.
void TZynCustomNavigatorOfLesson::RenumberServerVariant(int ListIndex, int From, int Base) {
  if (!HasVariants() || ListIndex < 0 || ListIndex >= VariantCount()) return;
  if (!Lists_[ListIndex].empty() || ListIndex == CurrentVariant_) return;
  const ILessonItemList_var items = Variants_[ListIndex]->GetLessonItems();
  if (CORBA::is_nil(items)) return;
  const bool master = HasMaster();
  const int shift = master ? 1 : 0;
  const CORBA::Long count = items->GetCount();
  for (int k = std::max(From, shift); k - shift < count; ++k) {
    const ILessonItem_var item = items->GetLessonItem(k - shift);
    if (CORBA::is_nil(item)) continue;
    const std::int32_t order = master ? Base + k - 1 : Base + k;
    if (item->GetOrder() == order) continue;
    item->SetOrder(order);
    item->Update(CurrentUser.in());
  }
}

// ---- inserting and replacing ---------------------------------------------------------------

void TZynCustomNavigatorOfLesson::InsertNavigatorItem(int Position, ILessonItem_ptr Item, int ListIndex) {
  if (ListIndex < 0 || ListIndex >= static_cast<int>(Lists_.size())) return;
  TNavigatorItems& list = Lists_[ListIndex];
  // A variant not loaded yet reads the item from the server when it is.
  if (HasVariants() && list.empty() && ListIndex != CurrentVariant_) return;
  auto entry = std::make_unique<TZynNavigatorOfLessonItem>(this, Item, ReadOnlyLesson);
  entry->MarkMustStore();
  const int at = std::clamp(Position, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + at, std::move(entry));
  OrdersDirty_ = true;
  UpdateScrollBar();
  update();
}

void TZynCustomNavigatorOfLesson::PlaceCopy(ILessonItem_ptr Copy, ILessonVariant_ptr Variant, int Position) {
  if (!CORBA::is_nil(Variant)) Copy->SetVariant(Variant);
  Copy->SetOrder(NavOrderOfPosition(Position, HasMaster()));
  Copy->Update(CurrentUser.in());
}

bool TZynCustomNavigatorOfLesson::InsertItem(ILessonItem_ptr Item, bool Select) {
  if (CORBA::is_nil(Item) || CORBA::is_nil(Lesson_) || ReadOnlyLesson) return false;
  if (GetItemCount() > 0 && HasVariants() && !IsMasterSelected()) {
    int number = CurrentVariantNumber();
    bool newSlide = true;
    if (!InsertTestDialog || !InsertTestDialog(number, newSlide, VariantCount())) return false;
    if (!newSlide) return GetCurrentItem() && ReplaceItem(Item, number, CurrentIndex_);
  }
  return InsertAsNewSlide(Item, Select);
}

bool TZynCustomNavigatorOfLesson::InsertAsNewSlide(ILessonItem_ptr Item, bool Select) {
  const int p = ValidIndex(CurrentIndex_) ? CurrentIndex_ : GetItemCount() - 1;
  const int position = p + 1;
  const std::int32_t order = NavOrderOfPosition(position, HasMaster());
  if (!HasVariants()) {
    Item->SetLesson(Lesson_.in());
    Item->SetOrder(order);
    Item->Update(CurrentUser.in());
    InsertNavigatorItem(position, Item, 0);
  } else {
    Item->SetVariant(Variants_[CurrentVariant_].in());
    Item->SetOrder(order);
    Item->Update(CurrentUser.in());
    InsertNavigatorItem(position, Item, CurrentVariant_);
    for (const int l : OtherLists()) {
      RenumberServerVariant(l, position, 2);
      const IBaseObject_var object = Item->Copy(Variants_[l].in());
      const ILessonItem_var copy = AsLessonItem(object.in());
      if (CORBA::is_nil(copy)) continue;
      PlaceCopy(copy.in(), ILessonVariant::_nil(), position);
      InsertNavigatorItem(position, copy.in(), l);
    }
  }
  // The clipboard stays on its item.
  if (ClipboardSource_ >= position) ++ClipboardSource_;
  if (Select) SelectItem(position);
  return true;
}

bool TZynCustomNavigatorOfLesson::ReplaceItem(ILessonItem_ptr Item, int VariantNumber, int Position) {
  if (CORBA::is_nil(Item) || ReadOnlyLesson || VariantNumber < 1 || VariantNumber > VariantCount()) return false;
  const int l = VariantNumber - 1;
  if (Lists_[l].empty()) LoadVariantItems(l);
  TNavigatorItems& list = Lists_[l];
  if (Position < 0 || Position >= static_cast<int>(list.size())) return false;
  TZynNavigatorOfLessonItem* entry = list[Position].get();
  if (entry->IsMaster()) return false;
  const ILessonItem_var old = ILessonItem::_duplicate(entry->LessonItem());
  const std::int32_t oldKey = entry->ObjectKey();
  // The new item is stored before the old one goes, so that a failure loses neither.
  Item->SetOrder(entry->GetOrder());
  Item->SetVariant(Variants_[l].in());
  Item->Update(CurrentUser.in());
  // The entry compares the two objects' IDs: the old one still exists here.
  entry->SetLessonItem(Item);
  if (!CORBA::is_nil(old)) old->Delete();
  ReleasePoolUses({oldKey});
  update();
  if (l == CurrentVariant_ && Position == CurrentIndex_ && OnSelected) OnSelected(this, CurrentIndex_, CurrentIndex_);
  return true;
}

// ---- moving and deleting -------------------------------------------------------------------

bool TZynCustomNavigatorOfLesson::MoveItem(int From, int To) {
  if (ReadOnlyLesson || !ValidIndex(From) || (!ValidIndex(To) && To != GetItemCount())) return false;
  // The master slide stays in front.
  if (HasMaster() && (From == 0 || To == 0)) return false;
  for (int l = 0; l < static_cast<int>(Lists_.size()); ++l) {
    if (Lists_[l].empty()) LoadVariantItems(l);
    TNavigatorItems& list = Lists_[l];
    if (From >= static_cast<int>(list.size())) continue;
    std::unique_ptr<TZynNavigatorOfLessonItem> entry = std::move(list[From]);
    list.erase(list.begin() + From);
    const int at = std::clamp(From < To ? To - 1 : To, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + at, std::move(entry));
  }
  OrdersDirty_ = true;
  update();
  return true;
}

void TZynCustomNavigatorOfLesson::DeleteCurrentItem() {
  const std::uint8_t remembered =
      ClipboardMode == kNavClipCut || ClipboardMode == kNavClipCopy ? ClipboardMode : kNavClipNone;
  ClipboardMode = kNavClipDeleting;
  struct TRestore {
    TZynCustomNavigatorOfLesson* Self;
    std::uint8_t Mode;
    ~TRestore() { Self->ClipboardMode = Self->ClipboardSource_ < 0 ? kNavClipNone : Mode; }
  } restore{this, remembered};
  bool canDelete = true;
  if (OnDelete) OnDelete(this, CurrentIndex_, canDelete);
  if (canDelete) DeleteItem(CurrentIndex_);
}

void TZynCustomNavigatorOfLesson::DeleteItemLists(int Index) {
  std::vector<ILessonItem_var> kept;
  std::vector<std::int32_t> keys;
  for (int l = 0; l < static_cast<int>(Lists_.size()); ++l) {
    if (Lists_[l].empty()) LoadVariantItems(l);
    TNavigatorItems& list = Lists_[l];
    if (Index >= static_cast<int>(list.size())) continue;
    kept.push_back(ILessonItem::_duplicate(list[Index]->LessonItem()));
    keys.push_back(list[Index]->ObjectKey());
    list.erase(list.begin() + Index);
  }
  Modified_ = true;
  ReleasePoolUses(keys);
  for (const ILessonItem_var& item : kept)
    if (!CORBA::is_nil(item)) item->Delete();
}

void TZynCustomNavigatorOfLesson::DeleteItem(int Index) {
  if (!ValidIndex(Index) || ReadOnlyLesson || GetItem(Index)->IsMaster()) return;
  {
    TFlagScope suppress(Suppress_);
    try {
      DeleteItemLists(Index);
    } catch (const CORBA::Exception&) {
      // Part of the deletion may have happened: show what the server holds.
      Suppress_ = false;
      Reload();
      throw;
    }
    const int count = GetItemCount();
    if (Index == count) {
      ScrollOffset_ = NavOffsetAfterLastDeleted(ScrollOffset_);
      if (CurrentIndex_ == Index) --CurrentIndex_;
    } else if (Index < CurrentIndex_) {
      // The current item moved down with the others behind the deleted one.
      --CurrentIndex_;
    }
    HotIndex_ = -1;
    SelectItem(CurrentIndex_);
  }
  if (ClipboardSource_ > Index) {
    --ClipboardSource_;
  } else if (ClipboardSource_ == Index) {
    ClearClipboard();
    UpdateToolBarButtons();
  }
  OrdersDirty_ = true;
  update();
  UpdateScrollBar();
}

// ---- the clipboard -------------------------------------------------------------------------

void TZynCustomNavigatorOfLesson::CutItem() {
  if (!ValidIndex(CurrentIndex_) || IsMasterSelected()) return;
  ClipboardSource_ = CurrentIndex_;
  ClipboardMode = kNavClipCut;
  update();
}

void TZynCustomNavigatorOfLesson::CopyItem() {
  if (!ValidIndex(CurrentIndex_) || IsMasterSelected()) return;
  ClipboardSource_ = CurrentIndex_;
  ClipboardMode = kNavClipCopy;
  update();
}

void TZynCustomNavigatorOfLesson::DoBeforePaste(ILessonItem_ptr Item, bool Differs, int Index) {
  if (OnBeforePaste) OnBeforePaste(this, Item, Differs, Index);
}

void TZynCustomNavigatorOfLesson::DoAfterCopyPaste() {
  const TZynNavigatorOfLessonItem* source = GetItem(ClipboardSource_);
  if (OnAfterCopyPaste)
    OnAfterCopyPaste(this, source ? source->LessonItem() : ILessonItem::_nil(), ClipboardSource_ != CurrentIndex_,
                     ClipboardSource_);
}

void TZynCustomNavigatorOfLesson::PasteItem() {
  const int source = ClipboardSource_;
  if (ReadOnlyLesson || !ValidIndex(source)) return;
  if (ClipboardMode != kNavClipCut && ClipboardMode != kNavClipCopy) return;
  const ILessonItem_var sourceItem = ILessonItem::_duplicate(GetItem(source)->LessonItem());
  DoBeforePaste(sourceItem.in(), source != CurrentIndex_, source);
  const int current = CurrentIndex_;
  if (ClipboardMode == kNavClipCut) {
    if (!MoveItem(source, current + 1)) return;
    if (source < current) {
      TFlagScope suppress(Suppress_);
      SelectItem(current);
    } else {
      SelectItem(current + 1);
    }
    // A second paste inserts a copy of the moved item.
    ClipboardSource_ = CurrentIndex_;
    ClipboardMode = kNavClipCopy;
  } else {
    if (CORBA::is_nil(sourceItem)) return;
    const int position = current + 1;
    const IBaseObject_var object = sourceItem->Copy(CurrentUser.in());
    const ILessonItem_var copy = AsLessonItem(object.in());
    if (CORBA::is_nil(copy)) return;
    if (!HasVariants()) {
      PlaceCopy(copy.in(), ILessonVariant::_nil(), position);
      InsertNavigatorItem(position, copy.in(), 0);
    } else {
      PlaceCopy(copy.in(), Variants_[CurrentVariant_].in(), position);
      InsertNavigatorItem(position, copy.in(), CurrentVariant_);
      for (const int l : OtherLists()) {
        RenumberServerVariant(l, position, 2);
        const IBaseObject_var other = sourceItem->Copy(Variants_[l].in());
        const ILessonItem_var otherCopy = AsLessonItem(other.in());
        if (CORBA::is_nil(otherCopy)) continue;
        PlaceCopy(otherCopy.in(), ILessonVariant::_nil(), position);
        InsertNavigatorItem(position, otherCopy.in(), l);
      }
    }
    SelectItem(position);
    if (CurrentIndex_ - 1 < ClipboardSource_) ++ClipboardSource_;
  }
  update();
}

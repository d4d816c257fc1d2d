#include "CustomNotifyObjectList.h"

#include <algorithm>
#include <utility>

int TNotifyList::IndexOf(const TNotifyListItem* Item) const {
  const auto it = std::find(items_.begin(), items_.end(), Item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

void TNotifyList::Insert(int Index, TNotifyListItem* Item) {
  items_.insert(items_.begin() + Index, Item);
  if (OnNotify) OnNotify(Item, Added);
}

void TNotifyList::Delete(int Index) {
  TNotifyListItem* item = items_[size_t(Index)];
  items_.erase(items_.begin() + Index);
  if (OnNotify) OnNotify(item, Deleted);
}

int TNotifyList::Remove(TNotifyListItem* Item) {
  const int index = IndexOf(Item);
  if (index >= 0) Delete(index);
  return index;
}

void TNotifyList::Exchange(int I, int J) { std::swap(items_[size_t(I)], items_[size_t(J)]); }

void TNotifyList::Clear() {
  while (!items_.empty()) Delete(Count() - 1);
}

TCustomNotifyObjectList::TCustomNotifyObjectList() = default;

TCustomNotifyObjectList::~TCustomNotifyObjectList() {
  // The items are references only; the list forgets them before the listeners hear of
  // the end (the base destructor).
  std::lock_guard<std::recursive_mutex> guard(lock_);
  Items.OnNotify = nullptr;
  Items.Clear();
}

void TCustomNotifyObjectList::LinkedObjectNotify(const TNotifyObjectInfo& Info) {
  if (Info.Sender != nullptr && !Info.Alive) Remove(Info.Sender);
}

void TCustomNotifyObjectList::ListItemNotify(TNotifyListItem* Item, TNotifyList::TAction Action) {
  auto* object = dynamic_cast<TCustomNotifyObject*>(Item);
  if (object == nullptr) return;
  if (Action == TNotifyList::Added) LinkTo(object, true);
  if (Action == TNotifyList::Deleted) LinkTo(object, false);
}

void TCustomNotifyObjectList::AddUnique(TNotifyListItem* Item) {
  TNotifyListLock lock(*this);
  if (lock.Items().IndexOf(Item) < 0) lock.Items().Add(Item);
}

void TCustomNotifyObjectList::Insert(TNotifyListItem* Item, int Index) {
  TNotifyListLock lock(*this);
  lock.Items().Insert(Index, Item);
}

void TCustomNotifyObjectList::Remove(TNotifyListItem* Item) {
  TNotifyListLock lock(*this);
  lock.Items().Remove(Item);
}

TNotifyList& TCustomNotifyObjectList::LockList() {
  lock_.lock();
  ++lockCount_;
  return Items;
}

void TCustomNotifyObjectList::UnlockList() {
  --lockCount_;
  lock_.unlock();
}

TNotifyListItem* TCustomNotifyObjectList::GetItem(int Index) {
  TNotifyListLock lock(*this);
  if (Index < 0 || Index >= lock.Items().Count()) return nullptr;
  return lock.Items().Item(Index);
}

int TCustomNotifyObjectList::Count() {
  TNotifyListLock lock(*this);
  return lock.Items().Count();
}

#include "CustomNotifyInt64BinTree.h"

TCustomNotifyInt64BinTree::TCustomNotifyInt64BinTree(bool OwnsItems) : ownsItems_(OwnsItems) {}

TCustomNotifyInt64BinTree::~TCustomNotifyInt64BinTree() {
  TNotifyListLock lock(*this);
  lock.Items().OnNotify = nullptr;
  Clear();
}

void TCustomNotifyInt64BinTree::Clear() {
  TNotifyListLock lock(*this);
  TNotifyList& items = lock.Items();
  // Each item leaves the list before it goes, so that nothing its end sets off finds it.
  while (items.Count() > 0) {
    TNotifyListItem* item = items.Item(items.Count() - 1);
    items.Delete(items.Count() - 1);
    if (ownsItems_) delete item;
  }
}

int TCustomNotifyInt64BinTree::Compare(int I, int J) {
  const std::int32_t a = KeyAt(I);
  const std::int32_t b = KeyAt(J);
  return a < b ? -1 : (a > b ? 1 : 0);
}

void TCustomNotifyInt64BinTree::Exchange(int I, int J) {
  TNotifyListLock lock(*this);
  lock.Items().Exchange(I, J);
}

void TCustomNotifyInt64BinTree::QuickSort(int L, int R) {
  if (L >= R) return;
  TNotifyListLock lock(*this);
  int i;
  do {
    i = L;
    int j = R;
    int p = L + (R - L) / 2;
    do {
      while (Compare(i, p) < 0) ++i;
      while (Compare(j, p) > 0) --j;
      if (i <= j) {
        if (i != j) Exchange(i, j);
        // The pivot is followed by its index through the exchange.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (L < j) QuickSort(L, j);
    L = i;
  } while (i < R);
}

bool TCustomNotifyInt64BinTree::AddSorted(TCustomNotifyInt64Data* Item) {
  if (Item == nullptr) return false;
  {
    TNotifyListLock lock(*this);
    int index = 0;
    if (FindKey(Item->Key, index)) return false;
    lock.Items().Insert(index, Item);
  }
  if (OnChange) OnChange(Item, true);
  return true;
}

void TCustomNotifyInt64BinTree::RemoveItem(TCustomNotifyInt64Data* Item) {
  Remove(Item);
  if (OnChange) OnChange(Item, false);
}

void TCustomNotifyInt64BinTree::InsertAt(TCustomNotifyInt64Data* Item, int Index) {
  Insert(Item, Index);
  if (OnChange) OnChange(Item, true);
}

void TCustomNotifyInt64BinTree::DeleteKey(std::int32_t Key) {
  TCustomNotifyInt64Data* item = nullptr;
  {
    TNotifyListLock lock(*this);
    int index = 0;
    if (!FindKey(Key, index)) return;
    item = DataAt(index);
    lock.Items().Delete(index);
  }
  if (OnChange) OnChange(item, false);
  if (ownsItems_) delete item;
}

bool TCustomNotifyInt64BinTree::FindKey(std::int32_t Key, int& Index) {
  TNotifyListLock lock(*this);
  int lo = 0;
  int hi = lock.Items().Count() - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const std::int32_t key = KeyAt(mid);
    if (key < Key) {
      lo = mid + 1;
    } else if (key > Key) {
      hi = mid - 1;
    } else {
      Index = mid;
      return true;
    }
  }
  Index = lo;
  return false;
}

std::int32_t TCustomNotifyInt64BinTree::KeyAt(int Index) { return DataAt(Index)->Key; }

TCustomNotifyInt64Data* TCustomNotifyInt64BinTree::DataAt(int Index) {
  return static_cast<TCustomNotifyInt64Data*>(GetItem(Index));
}

#pragma once

#include "CustomNotifyObjectList.h"

#include <cstdint>
#include <functional>

// An item of a sorted tree: the key comes first. The client-object registry keeps the
// 32-bit object id there.
class TCustomNotifyInt64Data : public TNotifyListItem {
 public:
  explicit TCustomNotifyInt64Data(std::int32_t Key) : Key(Key) {}
  std::int32_t Key;
};

// A notify list kept in ascending key order, found by binary search. Keys are compared
// with < and >, so keys at both ends of the 32-bit range sort and are found correctly.
// At most one item per key through AddSorted. Every item of a tree must be a
// TCustomNotifyInt64Data (the inherited Insert and AddUnique take any list item).
//
// Ownership: with OwnsItems the tree deletes the items it still holds when it is
// destroyed and the items DeleteKey removes; RemoveItem hands its item back to the
// caller. Without OwnsItems the tree never deletes an item.
class TCustomNotifyInt64BinTree : public TCustomNotifyObjectList {
 public:
  explicit TCustomNotifyInt64BinTree(bool OwnsItems = false);
  ~TCustomNotifyInt64BinTree() override;

  // Fired after an insertion (Inserted true) or a removal (false).
  std::function<void(TCustomNotifyInt64Data* Item, bool Inserted)> OnChange;

  // -1, 0 or 1 as the key of item I is below, equal to or above that of item J.
  virtual int Compare(int I, int J);
  virtual void Exchange(int I, int J);
  // Sorts items L..R (inclusive) through Compare and Exchange.
  virtual void QuickSort(int L, int R);
  // Inserts Item at its place unless its key is present; whether it was inserted (the
  // caller keeps an item that was not).
  virtual bool AddSorted(TCustomNotifyInt64Data* Item);
  virtual void RemoveItem(TCustomNotifyInt64Data* Item);
  virtual void InsertAt(TCustomNotifyInt64Data* Item, int Index);
  // Removes the item of Key when there is one.
  virtual void DeleteKey(std::int32_t Key);
  // Removes every item, last first (deleting each when the tree owns its items).
  void Clear();

  // True with the item's index, or false with the index at which Key would go.
  bool FindKey(std::int32_t Key, int& Index);
  std::int32_t KeyAt(int Index);
  TCustomNotifyInt64Data* DataAt(int Index);

  bool OwnsItems() const { return ownsItems_; }

 private:
  bool ownsItems_;
};

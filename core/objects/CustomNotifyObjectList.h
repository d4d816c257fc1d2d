#pragma once

#include "CustomNotifyObject.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// A pointer list with a change hook: OnNotify (Item, Action) on every insertion
// (Action 0) and removal (Action 2) while the event is set. It does not own its items.
class TNotifyList {
 public:
  enum TAction { Added = 0, Extracted = 1, Deleted = 2 };
  std::function<void(TNotifyListItem* Item, TAction Action)> OnNotify;

  int Count() const { return int(items_.size()); }
  TNotifyListItem* Item(int Index) const { return items_[size_t(Index)]; }
  int IndexOf(const TNotifyListItem* Item) const;
  void Insert(int Index, TNotifyListItem* Item);
  void Add(TNotifyListItem* Item) { Insert(Count(), Item); }
  void Delete(int Index);
  // Removes the first occurrence; its former index, -1 when absent.
  int Remove(TNotifyListItem* Item);
  void Exchange(int I, int J);
  void Clear();

 private:
  std::vector<TNotifyListItem*> items_;
};

// A notify object with a list of items under a re-entrant lock. Items it holds that
// go away (Alive false) are removed from the list.
class TCustomNotifyObjectList : public TCustomNotifyObject {
 public:
  TCustomNotifyObjectList();
  ~TCustomNotifyObjectList() override;

  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override;
  // Action Added links this list to an item that is a notify object, Deleted unlinks.
  virtual void ListItemNotify(TNotifyListItem* Item, TNotifyList::TAction Action);
  // Adds Item unless it is already there.
  virtual void AddUnique(TNotifyListItem* Item);
  virtual void Insert(TNotifyListItem* Item, int Index);
  virtual void Remove(TNotifyListItem* Item);

  // Enters the lock (re-entrant) and returns the items; pair each with UnlockList.
  TNotifyList& LockList();
  void UnlockList();
  int LockCount() const { return lockCount_; }

  TNotifyListItem* GetItem(int Index);
  int Count();

 protected:
  TNotifyList Items;

 private:
  std::recursive_mutex lock_;
  int lockCount_ = 0;  // written only by the thread that holds lock_
};

// RAII form of LockList/UnlockList.
class TNotifyListLock {
 public:
  explicit TNotifyListLock(TCustomNotifyObjectList& List) : list_(List), items_(List.LockList()) {}
  ~TNotifyListLock() { list_.UnlockList(); }
  TNotifyListLock(const TNotifyListLock&) = delete;
  TNotifyListLock& operator=(const TNotifyListLock&) = delete;
  TNotifyList& Items() const { return items_; }

 private:
  TCustomNotifyObjectList& list_;
  TNotifyList& items_;
};

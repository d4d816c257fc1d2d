#pragma once

#include "grid/DSGridTypes.h"

#include <memory>
#include <vector>

class TCommonDSGraphic;

// Operations reported by OnListChange.
enum TDSListOperation { loInsert = 0, loDelete = 1, loAdd = 2, loEndUpdate = 3 };

// An owned, numbered list of grid elements (the base of cell and row lists). Changes notify
// the owner unless an update bracket is open; the outermost EndUpdate notifies once.
class TCommonDSGraphicList {
 public:
  TCommonDSGraphicList();
  // Opens an update bracket it never closes, so no notification leaves a dying list.
  virtual ~TCommonDSGraphicList();
  TCommonDSGraphicList(const TCommonDSGraphicList&) = delete;
  TCommonDSGraphicList& operator=(const TCommonDSGraphicList&) = delete;

  virtual TCommonDSGraphic* ItemAtPos(const QPoint& Point, bool VisibleOnly);
  virtual bool IsItemVisible(TCommonDSGraphic*) { return true; }
  virtual void UpdateIndexes(int From);
  // Frees the element at Index; the count, unchanged for an invalid index.
  virtual int Delete(int Index);
  virtual void Changed();
  virtual void ItemAdding(TCommonDSGraphic*) {}
  // The element at Index is about to be freed (before OnDeleteItem).
  virtual void ItemDeleting(TCommonDSGraphic*) {}
  virtual void ListChanged(int Index, TCommonDSGraphic* Item, int Operation);
  // The elements from From on moved, came or went (also inside an update bracket).
  virtual void StructureChanged(int) {}

  // Takes the element; nothing for nil. Returns the count.
  int Add(std::unique_ptr<TCommonDSGraphic> Item);
  // Only for 0 <= Index < count (appending is Add's job). Returns the count.
  int Insert(int Index, std::unique_ptr<TCommonDSGraphic> Item);
  int Remove(TCommonDSGraphic* Item) { return Delete(IndexOf(Item)); }
  void Clear();
  // Swaps two elements; their Index fields stay as they were.
  void Exchange(int I, int J);
  // Moves the element at From to To (its index afterwards); the elements between shift by one
  // and their Index fields follow. Only StructureChanged and Changed are told: the owner lays
  // the range out itself. Nothing for an invalid index.
  void Move(int From, int To);
  int BeginUpdate() { return ++UpdateCount; }
  int EndUpdate();
  bool IsUpdating() const { return UpdateCount > 0; }
  int GetCount() const { return int(Items.size()); }
  TCommonDSGraphic* GetItem(int Index) const { return IsValidIndex(Index) ? Items[size_t(Index)].get() : nullptr; }
  int IndexOf(const TCommonDSGraphic* Item) const;
  bool IsValidIndex(int Index) const { return Index >= 0 && Index < GetCount(); }
  void SetOnListChange(TDSEvent<TCommonDSGraphicList*, int, TCommonDSGraphic*, int> Event) { OnListChange = Event; }

  std::vector<std::unique_ptr<TCommonDSGraphic>> Items;
  int UpdateCount = 0;
  TDSEvent<TCommonDSGraphicList*> OnChange;
  TDSEvent<TCommonDSGraphicList*, int, TCommonDSGraphic*, int> OnListChange;
  TDSEvent<TCommonDSGraphic*> OnDeleteItem;
};

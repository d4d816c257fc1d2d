#include "grid/CommonDSGraphicList.h"

#include "grid/CommonDSGraphic.h"

#include <algorithm>
#include <cassert>

TCommonDSGraphicList::TCommonDSGraphicList() = default;

TCommonDSGraphicList::~TCommonDSGraphicList() {
  BeginUpdate();
  Clear();
}

TCommonDSGraphic* TCommonDSGraphicList::ItemAtPos(const QPoint& Point, bool VisibleOnly) {
  for (const auto& item : Items) {
    if (item && item->Bounds().Contains(Point) && (!VisibleOnly || IsItemVisible(item.get()))) return item.get();
  }
  return nullptr;
}

void TCommonDSGraphicList::UpdateIndexes(int From) {
  if (From < 0) From = 0;
  for (int i = From; i < GetCount(); ++i) {
    if (Items[size_t(i)]) Items[size_t(i)]->Index = i;
  }
}

int TCommonDSGraphicList::Add(std::unique_ptr<TCommonDSGraphic> Item) {
  if (!Item) return GetCount();
  assert(Item->Constructed() && "elements are made with MakeElement");
  TCommonDSGraphic* raw = Item.get();
  ItemAdding(raw);
  Items.push_back(std::move(Item));
  raw->Index = GetCount() - 1;
  StructureChanged(GetCount() - 1);
  Changed();
  ListChanged(GetCount() - 1, raw, loAdd);
  return GetCount();
}

int TCommonDSGraphicList::Insert(int Index, std::unique_ptr<TCommonDSGraphic> Item) {
  if (!Item || !IsValidIndex(Index)) return GetCount();
  assert(Item->Constructed() && "elements are made with MakeElement");
  TCommonDSGraphic* raw = Item.get();
  ItemAdding(raw);
  Items.insert(Items.begin() + Index, std::move(Item));
  StructureChanged(Index);
  Changed();
  ListChanged(Index, raw, loInsert);
  return GetCount();
}

int TCommonDSGraphicList::Delete(int Index) {
  if (!IsValidIndex(Index)) return GetCount();
  TCommonDSGraphic* item = Items[size_t(Index)].get();
  if (item) ItemDeleting(item);
  if (OnDeleteItem && item) OnDeleteItem(item);
  // The handler may have changed the list: find the element again before freeing it.
  const int at = (IsValidIndex(Index) && Items[size_t(Index)].get() == item) ? Index : IndexOf(item);
  if (at < 0) return GetCount();
  std::unique_ptr<TCommonDSGraphic> dying = std::move(Items[size_t(at)]);
  Items.erase(Items.begin() + at);
  StructureChanged(at);
  dying.reset();
  Changed();
  ListChanged(at, nullptr, loDelete);
  return GetCount();
}

void TCommonDSGraphicList::Clear() {
  BeginUpdate();
  struct TEnd {
    TCommonDSGraphicList* list;
    ~TEnd() { list->EndUpdate(); }
  } end{this};
  for (int i = GetCount() - 1; i >= 0; --i) {
    if (i < GetCount()) Delete(i);
  }
  Items.clear();
  StructureChanged(0);
}

void TCommonDSGraphicList::Exchange(int I, int J) {
  if (!IsValidIndex(I) || !IsValidIndex(J)) return;
  std::swap(Items[size_t(I)], Items[size_t(J)]);
  StructureChanged(std::min(I, J));
  Changed();
}

void TCommonDSGraphicList::Move(int From, int To) {
  if (!IsValidIndex(From) || !IsValidIndex(To) || From == To) return;
  const auto first = Items.begin();
  if (From < To) std::rotate(first + From, first + From + 1, first + To + 1);
  else std::rotate(first + To, first + From, first + From + 1);
  for (int i = std::min(From, To); i <= std::max(From, To); ++i) {
    if (Items[size_t(i)]) Items[size_t(i)]->Index = i;
  }
  StructureChanged(std::min(From, To));
  Changed();
}

int TCommonDSGraphicList::EndUpdate() {
  --UpdateCount;
  Changed();
  ListChanged(0, nullptr, loEndUpdate);
  return UpdateCount;
}

int TCommonDSGraphicList::IndexOf(const TCommonDSGraphic* Item) const {
  if (!Item) return -1;
  // The element's own Index is right unless an Exchange left it behind.
  if (IsValidIndex(Item->Index) && Items[size_t(Item->Index)].get() == Item) return Item->Index;
  for (int i = 0; i < GetCount(); ++i) {
    if (Items[size_t(i)].get() == Item) return i;
  }
  return -1;
}

void TCommonDSGraphicList::Changed() {
  if (!IsUpdating() && OnChange) OnChange(this);
}

void TCommonDSGraphicList::ListChanged(int Index, TCommonDSGraphic* Item, int Operation) {
  if (IsUpdating()) return;
  UpdateIndexes(Index);
  if (OnListChange) OnListChange(this, Index, Item, Operation);
}

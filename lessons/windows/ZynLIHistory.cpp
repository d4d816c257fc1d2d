#include "ZynLIHistory.h"

void TZynLIHistory::Push(ILessonItem_ptr Item) {
  if (CORBA::is_nil(Item)) return;
  const std::int32_t id = Item->GetID();
  if (Index >= 0 && Index < Count() && Items[Index].ItemID == id) return;
  Items.resize(static_cast<std::size_t>(Index + 1));
  Items.push_back(TEntry{ILessonItem::_duplicate(Item), id});
  Index = Count() - 1;
}

bool TZynLIHistory::GoBack(ILessonItem_var& Item) {
  Item = ILessonItem::_nil();
  if (!CanGoBack()) return false;
  --Index;
  Item = ILessonItem::_duplicate(Items[Index].Item.in());
  return true;
}

bool TZynLIHistory::GoForward(ILessonItem_var& Item) {
  Item = ILessonItem::_nil();
  if (!CanGoForward()) return false;
  ++Index;
  Item = ILessonItem::_duplicate(Items[Index].Item.in());
  return true;
}

void TZynLIHistory::Clear() {
  Items.clear();
  Index = -1;
}

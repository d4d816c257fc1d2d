#pragma once

#include <Varnel.hh>

#include <cstdint>
#include <vector>

// The items a player has shown, oldest first, with the current one: a step back and forward
// through them, also across jumps into other lessons.
class TZynLIHistory {
 public:
  struct TEntry {
    ILessonItem_var Item;
    // The item's server ID when it was pushed.
    std::int32_t ItemID = 0;
  };

  TZynLIHistory() = default;
  virtual ~TZynLIHistory() = default;
  TZynLIHistory(const TZynLIHistory&) = delete;
  TZynLIHistory& operator=(const TZynLIHistory&) = delete;

  // Nothing for nil or for the item already current (by ID); otherwise the entries after the
  // current one go and Item becomes the last and current entry. Reads the item's ID (server).
  void Push(ILessonItem_ptr Item);
  bool CanGoBack() const { return Index > 0; }
  bool CanGoForward() const { return Index < static_cast<int>(Items.size()) - 1; }
  // Item := nil; when the move is possible the index moves and Item is that entry's item.
  bool GoBack(ILessonItem_var& Item);
  bool GoForward(ILessonItem_var& Item);
  void Clear();
  int Count() const { return static_cast<int>(Items.size()); }

  std::vector<TEntry> Items;
  // -1 when empty.
  int Index = -1;
};

#pragma once

#include "files/ZynQuickSort.h"

#include <cstdint>
#include <memory>
#include <vector>

// One entry of the object-id index: an object's ID (a 32-bit ID widened with its sign) and
// the row that shows it.
struct TIndexEntry {
  std::int64_t ObjectID = 0;
  std::int32_t Row = 0;
};
using TIndexArray = std::vector<TIndexEntry>;

void MakeIndexEntry(std::int32_t Row, TIndexEntry& Entry, std::int64_t ID);

// Sorts the entries of an index by ID in place.
class TIndexQuickSort : public TQuickSort {
 public:
  explicit TIndexQuickSort(TIndexArray& Entries) : Entries(Entries) {}
  void Sort();

  TIndexArray& Entries;

 protected:
  // Compares with < and >: a difference of two IDs could overflow.
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// Object ID -> row of a list: entries sorted by ID, searched by binary search; inserting
// and deleting keep the other entries' rows in step with the list's rows. Main thread only.
class TZynIndex {
 public:
  TZynIndex();
  virtual ~TZynIndex();
  TZynIndex(const TZynIndex&) = delete;
  TZynIndex& operator=(const TZynIndex&) = delete;

  // Adds at the end without sorting (bulk building; Sort once afterwards).
  void Append(const TIndexEntry& Entry);
  void Sort();
  // Position of the entry with the ID, -1 when absent.
  virtual int IndexOfKey(std::int64_t ID);
  // Row of the entry with the ID, -1 when absent.
  int RowOfKey(std::int64_t ID);
  // In ID order; rows at or after the new entry's row move down one.
  void InsertEntry(const TIndexEntry& Entry);
  // Removes the entry; rows after its row move up one. Nothing when absent.
  void DeleteKey(std::int64_t ID);
  // The list's row From moved to To: its entry points at To and the rows between shift by one
  // towards From's place. The order by ID stays as it is.
  void MoveRow(std::int32_t From, std::int32_t To);
  void Clear();

  std::int32_t Count = 0;
  TIndexArray Entries;
  std::unique_ptr<TIndexQuickSort> Sorter;

 private:
  void Renumber(std::int32_t RemovedRow);
};

#include "grid/ZynIndex.h"

void MakeIndexEntry(std::int32_t Row, TIndexEntry& Entry, std::int64_t ID) {
  Entry.ObjectID = ID;
  Entry.Row = Row;
}

void TIndexQuickSort::Sort() {
  if (Entries.size() > 1) QuickSort(0, int(Entries.size()) - 1);
}

int TIndexQuickSort::Compare(int I, int J) {
  const std::int64_t a = Entries[size_t(I)].ObjectID, b = Entries[size_t(J)].ObjectID;
  return a < b ? -1 : (a > b ? 1 : 0);
}

void TIndexQuickSort::Swap(int I, int J) { std::swap(Entries[size_t(I)], Entries[size_t(J)]); }

TZynIndex::TZynIndex() : Sorter(std::make_unique<TIndexQuickSort>(Entries)) {}

TZynIndex::~TZynIndex() = default;

void TZynIndex::Append(const TIndexEntry& Entry) {
  Entries.push_back(Entry);
  Count = std::int32_t(Entries.size());
}

void TZynIndex::Sort() {
  if (Entries.size() > 1) Sorter->Sort();
}

int TZynIndex::IndexOfKey(std::int64_t ID) {
  Count = std::int32_t(Entries.size());
  if (Count == 0) return -1;
  const int last = Count - 1;
  const std::int64_t first = Entries[0].ObjectID, final = Entries[size_t(last)].ObjectID;
  if (!(first < ID && ID < final)) {
    if (ID == first) return 0;
    if (ID == final) return last;
    return -1;
  }
  int lo = 0, hi = last;
  while (hi - lo > 2) {
    const int mid = lo + (hi - lo) / 2;
    const std::int64_t at = Entries[size_t(mid)].ObjectID;
    if (at == ID) return mid;
    if (ID < at) hi = mid;
    else lo = mid;
  }
  if (hi - lo == 2 && Entries[size_t(lo) + 1].ObjectID == ID) return lo + 1;
  return -1;
}

int TZynIndex::RowOfKey(std::int64_t ID) {
  const int at = IndexOfKey(ID);
  return at < 0 ? -1 : Entries[size_t(at)].Row;
}

void TZynIndex::InsertEntry(const TIndexEntry& Entry) {
  int position = -1;
  for (size_t i = 0; i < Entries.size(); ++i) {
    if (Entries[i].Row >= Entry.Row) ++Entries[i].Row;
    if (position < 0 && Entries[i].ObjectID >= Entry.ObjectID) position = int(i);
  }
  if (position < 0) {
    Append(Entry);
    return;
  }
  Entries.insert(Entries.begin() + position, Entry);
  Count = std::int32_t(Entries.size());
}

void TZynIndex::DeleteKey(std::int64_t ID) {
  const int at = IndexOfKey(ID);
  if (at < 0) return;
  const std::int32_t removedRow = Entries[size_t(at)].Row;
  Entries.erase(Entries.begin() + at);
  Count = std::int32_t(Entries.size());
  Renumber(removedRow);
}

void TZynIndex::MoveRow(std::int32_t From, std::int32_t To) {
  if (From == To) return;
  for (TIndexEntry& entry : Entries) {
    if (entry.Row == From) entry.Row = To;
    else if (From < To && From < entry.Row && entry.Row <= To) --entry.Row;
    else if (To < From && To <= entry.Row && entry.Row < From) ++entry.Row;
  }
}

void TZynIndex::Renumber(std::int32_t RemovedRow) {
  for (TIndexEntry& entry : Entries) {
    if (entry.Row > RemovedRow) --entry.Row;
  }
}

void TZynIndex::Clear() {
  Entries.clear();
  Count = 0;
}

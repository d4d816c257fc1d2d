#include "ZynLibraryCaches.h"

#include "ZynLVBookMark.h"

#include <algorithm>
#include <cmath>

TZynCacheBookMark::TZynCacheBookMark(IReaderBookMark_ptr BookMark) : BookMark(IReaderBookMark::_duplicate(BookMark)) {
  Update();
}

void TZynCacheBookMark::Update() {
  Number = 0;
  Page = IReaderBookPage::_nil();
  PageIndex = -1;
  if (CORBA::is_nil(BookMark)) return;
  Number = BookMark->GetNumber();
  Page = BookMark->GetPage();
  if (!CORBA::is_nil(Page)) PageIndex = Page->GetNumber() - 1;
}

TZynCachNote::TZynCachNote(IReaderBookNote_ptr Note) : Note(IReaderBookNote::_duplicate(Note)) { Update(); }

void TZynCachNote::Update() {
  Page = IReaderBookPage::_nil();
  PageIndex = -1;
  Text.clear();
  if (CORBA::is_nil(Note)) return;
  Page = Note->GetPage();
  if (!CORBA::is_nil(Page)) PageIndex = Page->GetNumber() - 1;
  CORBA::String_var text = Note->GetText();
  Text = QString::fromUtf8(text.in());
}

void TZynCachNote::SetText(const QString& Value) {
  if (CORBA::is_nil(Note) || Value == Text) return;
  IUser_var owner = Note->GetOwner();
  if (CORBA::is_nil(owner)) return;
  Note->SetText(Value.toUtf8().constData());
  Note->Update(owner.in());
  // Kept only once the server took it: after a failure the next call sends it again.
  Text = Value;
}

void TZynLVNoteSorter::Sort(TZynNoteCache& Notes) {
  if (Notes.size() < 2) return;
  std::stable_sort(Notes.begin(), Notes.end(), [](const auto& a, const auto& b) { return a->PageIndex < b->PageIndex; });
}

void TZynLVBookMarkSorter::Sort(std::vector<std::unique_ptr<TZynLVBookMark>>& Tabs) {
  if (Tabs.size() < 2) return;
  std::stable_sort(Tabs.begin(), Tabs.end(), [](const auto& a, const auto& b) { return a->PageIndex < b->PageIndex; });
}

int FindNoteIndex(const std::vector<int>& Pages, int Index) {
  if (Pages.empty() || Index < Pages.front() || Index > Pages.back()) return -1;
  if (Pages.front() == Index) return 0;
  const int last = int(Pages.size()) - 1;
  if (Pages[last] == Index) return last;
  int low = 0;
  int high = last;
  for (;;) {
    const int mid = int(std::nearbyint((low + high) / 2.0));
    if (mid == low || mid == high) return -1;
    if (Pages[mid] == Index) return mid;
    if (Pages[mid] > Index) {
      high = mid;
    } else {
      low = mid;
    }
  }
}

int FindNoteIndex(const TZynNoteCache& Notes, int Index) {
  std::vector<int> pages;
  pages.reserve(Notes.size());
  for (const auto& note : Notes) pages.push_back(note->PageIndex);
  return FindNoteIndex(pages, Index);
}

int TZynLVSpread::Clamp(int Index) const {
  if (Index > LastIndex()) Index = LastIndex();
  return Index < 0 ? -1 : Index;
}

int TZynLVSpread::EnteredIndex(const QString& Text) const {
  bool ok = false;
  int number = Text.trimmed().toInt(&ok);
  if (!ok) number = -1;
  return std::clamp(number - 1, 0, std::max(LastIndex(), 0));
}

TZynLVButtonState ComputeButtonState(const TZynLVButtonInputs& In) {
  TZynLVButtonState s;
  const int left = In.Spread.LeftIndex();
  s.Back = left > 0;
  s.Forward = left + 1 < In.Spread.LastIndex();
  s.DelBookMark = In.HasLeftPage && In.BookMarkOnSpread;
  // The button brings the count to nine at most; ten tabs come only from the server.
  s.AddBookMark = !s.DelBookMark && In.TabCount <= 8;
  s.ShowInFullScreen = In.Spread.IsValid(In.Spread.PageIndex);
  s.Insert = In.HasCurrentPage;
  s.AddNote = In.Spread.PageIndex >= 0 && !In.LeftPageHasNote && In.NotesShown;
  return s;
}

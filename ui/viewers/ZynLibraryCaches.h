#pragma once

#include <Varnel.hh>

#include <QString>

#include <memory>
#include <vector>

// The client's copy of one of the current user's bookmarks.
class TZynCacheBookMark {
 public:
  explicit TZynCacheBookMark(IReaderBookMark_ptr BookMark);
  // Re-reads everything from the bookmark: number 0, no page and index -1 without one.
  void Update();

  int Number = 0;
  int PageIndex = -1;
  IReaderBookPage_var Page;
  IReaderBookMark_var BookMark;
};

// The client's copy of one of the current user's notes.
class TZynCachNote {
 public:
  explicit TZynCachNote(IReaderBookNote_ptr Note);
  void Update();
  // Stores a changed text for the note's owner; nothing without a note, an owner or a change.
  // Text takes the value only once stored; a server failure is thrown with Text as it was.
  void SetText(const QString& Text);

  int PageIndex = -1;
  IReaderBookNote_var Note;
  QString Text;
  IReaderBookPage_var Page;
};

// Shared: the tabs hold their entries, and a cache handed between viewers stays whole.
using TZynBookMarkCache = std::vector<std::shared_ptr<TZynCacheBookMark>>;
using TZynNoteCache = std::vector<std::shared_ptr<TZynCachNote>>;

// A note's text is stored with at most this many characters.
inline constexpr int MaxNoteTextLength = 255;

// Both sort by page index, ascending; fewer than two entries are left as they are.
struct TZynLVNoteSorter {
  static void Sort(TZynNoteCache& Notes);
};
class TZynLVBookMark;
struct TZynLVBookMarkSorter {
  static void Sort(std::vector<std::unique_ptr<TZynLVBookMark>>& Tabs);
};

// The index of the note of page Index in notes sorted by page; -1 when there is none.
int FindNoteIndex(const TZynNoteCache& Notes, int Index);
int FindNoteIndex(const std::vector<int>& PageIndexes, int Index);

// The spread of a requested page index: odd page numbers on the left.
struct TZynLVSpread {
  int PageIndex = -1;
  int PageCount = 0;

  int LeftIndex() const { return PageIndex < 0 ? -1 : PageIndex - PageIndex % 2; }
  int RightIndex() const { return PageIndex < 0 ? -1 : PageIndex | 1; }
  int LastIndex() const { return PageCount - 1; }
  bool IsValid(int Index) const { return Index >= 0 && Index < PageCount; }
  bool IsOnSpread(int Index) const { return Index >= 0 && (Index == LeftIndex() || Index == RightIndex()); }
  // The index that a request of Index becomes: above the last the last, below 0 -1.
  int Clamp(int Index) const;
  // The index that the page-number edit's text goes to (not a number: -1, then minus 1).
  int EnteredIndex(const QString& Text) const;
};

// Which toolbar buttons are enabled, from the viewer's state.
struct TZynLVButtonState {
  bool Back = false;
  bool Forward = false;
  bool DelBookMark = false;
  bool AddBookMark = false;
  bool ShowInFullScreen = false;
  bool Insert = false;
  bool AddNote = false;
};
struct TZynLVButtonInputs {
  TZynLVSpread Spread;
  bool HasLeftPage = false;
  bool HasCurrentPage = false;
  bool BookMarkOnSpread = false;
  int TabCount = 0;
  bool LeftPageHasNote = false;
  bool NotesShown = false;
};
TZynLVButtonState ComputeButtonState(const TZynLVButtonInputs& In);

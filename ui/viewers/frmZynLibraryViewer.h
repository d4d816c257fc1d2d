#pragma once

#include "ZynLibraryCaches.h"

#include "frmZynARMPSForm.h"

#include <Varnel.hh>

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QToolButton;
class TTalSchoolFramePosition;
class TZynDotLine;
class TZynLVBookMark;
class TZynShape;
class TZynSkinButton;
class TfmViewNotes;

// A library book as a two-page spread (odd page numbers on the left): navigation, the current
// user's bookmarks as tabs over the pages (ten at most) and notes of the left page in the notes
// window, full screen, and a picker mode with Insert and Cancel.
class TfrmZynLibraryViewer : public TfrmZynARMPSForm {
  Q_OBJECT
 public:
  static constexpr int MaxBookMarkTabs = 10;

  explicit TfrmZynLibraryViewer(QWidget* Owner = nullptr);
  ~TfrmZynLibraryViewer() override;

  QWidget* pnlTopToolBar;
  QToolButton* btnBack;
  QToolButton* btnForward;
  QToolButton* btnAddBookMark;
  QToolButton* btnDelBookMark;
  QToolButton* btnAddNote;
  QToolButton* btnViewNotes;
  QToolButton* btnShowInFullScreen;
  std::vector<TZynDotLine*> ToolbarLines;  // after Forward, DelBookMark and ViewNotes
  QWidget* pnlLVLeftControls;
  QWidget* pnlLVRightControls;
  TZynShape* shpCVFPLeft;
  TZynShape* shpCVFPRight;
  QWidget* pnlLVBottomControls;
  QWidget* pnlLVPageViewer;
  QLabel* lblPage;
  QLineEdit* edtCurrentPage;
  QLabel* lblTotalPageCount;
  TZynSkinButton* btnInsert;
  TZynSkinButton* btnCancel;

  TTalSchoolFramePosition* LeftFrame;
  TTalSchoolFramePosition* RightFrame;

  IReaderBook_var Book;
  std::vector<IReaderBookPage_var> Pages;
  IReaderBookPage_var LeftPage;
  IReaderBookPage_var RightPage;
  IReaderBookPage_var CurrentPage;
  int PageIndex = -1;
  bool LoadOwn = true;
  TZynBookMarkCache BookMarkCache;
  bool BookMarksLoaded = false;
  TZynNoteCache NoteCache;
  bool NotesLoaded = false;
  std::vector<std::unique_ptr<TZynLVBookMark>> BookMarkTabs;
  std::unique_ptr<TfmViewNotes> NotesWindow;
  bool PickerMode = false;
  std::function<void(TfrmZynLibraryViewer& Viewer)> OnInsert;
  std::function<void(TfrmZynLibraryViewer& Viewer)> OnCancel;
  std::function<void(TfrmZynLibraryViewer& Viewer)> OnFullScreen;

  void SetBook(IReaderBook_ptr Value);
  void SetCurrentPage(IReaderBookPage_ptr Page);
  void GoToPageIndex(int Index);
  // The notes window with the left page's note: shown always, or only when there is a note
  // (OnlyWhenAny); whether the page index is valid.
  bool ShowNotes(bool OnlyWhenAny);
  void HideNotes();
  // Take caches over from the owner and mark them loaded; the bookmarks' also rebuilds the tabs.
  void SetNoteCache(TZynNoteCache Notes);
  void SetBookMarkCache(TZynBookMarkCache BookMarks);
  // Takes a page list over as the book's pages.
  void SetPageList(std::vector<IReaderBookPage_var> List);
  void SetPickerMode(bool Visible);
  std::int32_t GetHelpContext() const override;

  TZynLVSpread Spread() const { return {PageIndex, int(Pages.size())}; }
  int LeftIndex() const { return Spread().LeftIndex(); }
  int RightIndex() const { return Spread().RightIndex(); }
  bool HasBookMarkOnSpread() const;
  // The note of the left page; null when it has none.
  TZynCachNote* CurrentNote() const;

  void AddBookMark();
  void RemoveBookMark();
  void AddNote(const QString& Text);
  void DeleteNote();
  void NoteChanged();
  void btnViewNotesClick();
  void btnShowInFullScreenClick();
  // The page-number edit's Enter.
  void EnterPageNumber();
  void RebuildBookMarkTabs();
  void LoadNotes();

 protected:
  void FormCreate() override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void SetupToolbar();
  void LoadBook();
  void ShowCurrentPage();
  void ShowSpread();
  void ShowPages();
  // Reads the page's object into the frame; whether all its files are cached.
  bool PreparePage(TTalSchoolFramePosition* Frame, IReaderBookPage_ptr Page);
  // Shows the prepared page; Cached as PreparePage answered.
  void ShowPage(TTalSchoolFramePosition* Frame, IReaderBookPage_ptr Page, bool Cached);
  void ShowEmptyPages();
  void UpdateButtons();
  void LoadBookMarkCache();
  void LoadNoteCache();
  std::unique_ptr<TZynLVBookMark> CreateBookMarkTab(std::shared_ptr<TZynCacheBookMark> Cache);
  void UpdateBookMarkTabs();
  void LayoutBookMarkTabs();
  void ApplyScale();
  void LayoutViewer();

  // Hides the tabs and keeps them for the next ones.
  void ClearBookMarkTabs();

  bool fullScreenRunning_ = false;
  std::vector<std::unique_ptr<TZynLVBookMark>> spareTabs_;
};

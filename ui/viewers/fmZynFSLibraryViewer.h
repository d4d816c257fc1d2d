#pragma once

#include "ZynLibraryCaches.h"

#include "frmZynARMHForm.h"

#include <Varnel.hh>

#include <functional>
#include <memory>

class TfrmZynLibraryViewer;

// The book viewer filling the screen: its full-screen button and Esc close it; the main window
// is hidden while it shows.
class TfmZynFSLibraryViewer : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  explicit TfmZynFSLibraryViewer(QWidget* Owner = nullptr);
  ~TfmZynFSLibraryViewer() override;

  TfrmZynLibraryViewer* Viewer() const { return viewer_.get(); }
  std::function<void(TfmZynFSLibraryViewer& Form)> OnClose;

  bool HidesMainWindow(bool Hiding) const override;

 protected:
  void FormCreate() override;
  void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  std::unique_ptr<TfrmZynLibraryViewer> viewer_;
};

// Shows Page's book in the one full-screen viewer (made on first use, kept), not modally.
// LoadOwn: the viewer reads the user's bookmarks and notes itself; else it takes the caches
// given. Nothing without a page or a book.
void ShowBookFullScreen(IReaderBookPage_ptr Page, TZynBookMarkCache BookMarks, TZynNoteCache Notes,
                        std::function<void(TfmZynFSLibraryViewer& Form)> OnClose, bool LoadOwn);
// The full-screen viewer when it was made.
TfmZynFSLibraryViewer* FullScreenBookViewer();
// Frees it (at shut-down and in tests).
void FreeFullScreenBookViewer();

#pragma once

#include "ZynCommonWindow.h"

#include <functional>

class QPlainTextEdit;
class TZynCachNote;
class TZynSkinButton;

// The notes window of the book viewer: the note of the left page in a memo of at most 250
// characters. The text goes to OnNoteChange whenever the memo loses the focus, also when the
// window is hidden or deactivated; a failure to store it is shown and the text stays in the memo.
// "Удалить" goes to OnNoteDelete. Stays on top.
class TfmViewNotes : public TZynCommonWindow {
  Q_OBJECT
 public:
  static constexpr int MemoMaxLength = 250;

  explicit TfmViewNotes(QWidget* Owner = nullptr);
  ~TfmViewNotes() override;

  QWidget* pnlMiddle;
  QPlainTextEdit* memRBNote;
  QWidget* pnlBottom;
  TZynSkinButton* btnDelete;

  std::function<void()> OnNoteChange;
  std::function<void()> OnNoteDelete;

  // Shows the note's text; clears the memo without a note.
  void SetNote(const TZynCachNote* Note);
  const TZynCachNote* Note() const { return note_; }
  QString MemoText() const;
  void DoNoteExit();
  void btnDeleteClick();

 protected:
  void pnlWindowMainResize() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  void CutMemo();

  const TZynCachNote* note_ = nullptr;
  bool deleting_ = false;
  bool exiting_ = false;
};

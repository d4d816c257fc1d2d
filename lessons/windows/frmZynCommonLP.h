#pragma once

#include "frmZynCommonLForm.h"
#include "ZynLIHistory.h"
#include "ZynLinkLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <vector>

class TZynLCLIViewer;

// The read-only lesson player: one item of the lesson at a time in the viewer (right answers
// shown, mode 2), the current index, steps through the current variant's items, the answer
// check of a test, and the viewing history. The navigator lies off-screen as the item list. The
// form's caption bar and bottom navigation bar (step and history labels, numbered item buttons,
// answer strip) exist but stay hidden; the players derived from it bring their own bottom
// panel. Closing hides the window for reuse and releases its lesson.
class TfrmZynCommonLP : public TfrmZynCommonLForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonLP(QWidget* Owner = nullptr);
  ~TfrmZynCommonLP() override;

  // ---- the overridable operations introduced here, in their fixed order
  virtual void btnAnswerMMMouseClick();
  virtual void CreateViewer();
  virtual void ShowAnswerResult(bool Correct);
  virtual void UpdateNavigationButtons();
  virtual bool CanGoForward();
  virtual bool CanGoBack();
  virtual void SelectItem(int Index);
  virtual void SetCurrentIndex(int Index);
  virtual void ShowCurrentItem();
  virtual void LoadAnswerButtonGlyph();
  virtual void AlignNavigationPanels();
  virtual bool IsTestShown();
  virtual void ShowFullScreen(bool Modal);
  // ---- history and numbered buttons
  virtual void UpdateHistoryButtons();
  virtual void RebuildNumberButtons();
  // The answer button shown exactly while a test is.
  virtual void UpdateAnswerButton();

  // ---- overrides of the common lesson window
  void CreateNavigator() override;
  bool CanSetLesson(ILesson_ptr Lesson) override;
  void ReloadLesson() override;
  TZynLCLIEditor* GetEditor() override;
  void UpdateCaption() override;
  void UpdateEditMode() override;
  void ShowItem(int Index) override;
  bool HidesMainWindow(bool Hiding) const override;
  bool CanAutoAddDeleteTopForm() const { return true; }

  // ---- steps and history
  void StepForward();
  void StepBack();
  void HistoryBack();
  void HistoryForward();
  void GoToHistoryItem(ILessonItem_ptr Item);
  void ClearHistory();
  // Whether the viewer is loading an item (steps and buttons wait meanwhile).
  bool ViewerBusy() const;

  // ---- numbered item buttons
  void FreeNumberButtons();
  void BuildNumberButtons();
  void BuildPageButtons();
  void BuildBackRangeButtons();
  void BuildForwardRangeButtons();
  QAbstractButton* CreateNumberButton(const QString& Caption, QWidget* Panel, const QRect& Rect);
  void NumberButtonClick(QObject* Sender);
  void tmrAutoCloseTimer();

  TZynLCLIViewer* Viewer = nullptr;
  int CurrentIndex = -1;
  std::unique_ptr<TZynLIHistory> History;
  std::vector<QPointer<QAbstractButton>> NumberButtons;

  // The form's controls.
  QWidget* pnlCaption = nullptr;
  QLabel* lblCaptionName = nullptr;
  QWidget* pnlDesigner = nullptr;
  QWidget* pnlNavigation = nullptr;
  TZynLinkLabel* lbBack = nullptr;
  TZynLinkLabel* lbForward = nullptr;
  QWidget* pnlNavigation1 = nullptr;
  QWidget* pnlNavBack = nullptr;
  QWidget* pnlNav = nullptr;
  QWidget* pnlNavForward = nullptr;
  QWidget* pnlTestAnswer = nullptr;
  TZynLinkLabel* lblPredSlide = nullptr;
  TZynLinkLabel* lblNextSlide = nullptr;
  QToolButton* btnAnswer = nullptr;
  QTimer* tmrAutoClose = nullptr;

 protected:
  void AfterConstruction() override;
  bool CloseQuery() override;
  // The window's close: media stopped, hidden for reuse, lesson released, result cancel.
  void FormClose() override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void LayOutNavigationBar();
  void PlaceBackRangeButtons();
};

#pragma once

#include "frmZynLessonPlayer.h"

class QComboBox;
class QLabel;
class TZynTransparentCheckBox;

// The teacher player: the full-screen player with the variant choice of a control work
// ("Вариант:", shown only for two variants or more) and, for a user with a role other than
// student, the check box "Показывать ответы" that shows the right answers of tests. The viewer
// starts with the student's view (mode 1). One per program run (TeacherPlayer); the
// personal-development player derives from it.
class TfrmZynTeacherLP : public TfrmZynLessonPlayer {
  Q_OBJECT
 public:
  explicit TfrmZynTeacherLP(QWidget* Owner = nullptr);
  ~TfrmZynTeacherLP() override;

  QComboBox* GetVariantsComboBox() override;
  void UpdateVariantsComboBox() override;
  void CreateViewer() override;
  void SwitchNavigationPanel(bool First) override;
  std::int32_t GetHelpContext() const override;

  void pnlNavFirstPanelResize() override;
  void cmbxVariantsChange(int ItemIndex);
  void cbShowAnswersClick();

  // Whether a user of Role is offered "Показывать ответы": not a student (3), not without a
  // role (0).
  static bool OffersShowAnswers(std::int32_t Role);

  TZynTransparentCheckBox* ShowAnswersCheckBox = nullptr;
  QWidget* pnlVariants = nullptr;
  QLabel* lblVariants = nullptr;
  QComboBox* cmbxVariants = nullptr;

 protected:
  void AfterConstruction() override;
};

// The one teacher player of the program run; nil until the first ShowLessonInTeacherPlayer.
TfrmZynTeacherLP* TeacherPlayer();

// Opens Lesson in the teacher player, made on first use: the buttons and the bar as asked, the
// lesson set (reloaded when it is the one shown, unless maker-supplied), variant Variant chosen,
// the history emptied, the player over the whole screen (modal, in a loop of its own, when Owner
// is nil) and item ItemIndex shown.
void ShowLessonInTeacherPlayer(ILesson_ptr Lesson, QWidget* Owner, int ItemIndex, int Variant,
                               bool ShowNavigationPanel, bool HideNavigationButtons);

// Opens one test, wrapped in the temporary lesson, without the step and contents buttons, under
// the waiting splash. Nothing for nil. Modal opens the player without an owner.
void ShowTestInTeacherPlayer(ILessonItem_ptr Test, bool Modal, bool ShowNavigationPanel);

// The temporary lesson (made once with type 20 and never stored) named Name with exactly Items
// in its list; nil when the server gives no lesson.
void SetTemporaryLessonItems(const QString& Name, const TLessonItemSeq& Items, ILesson_var& Lesson);

// The program's end: the teacher player goes, then the temporary lesson's list is emptied and
// the lesson deleted on the server. Runs from QCoreApplication::aboutToQuit (installed with the
// player or the temporary lesson), so before the pool, the session and the ORB go; callers that
// end without an event loop (tests) call it themselves. Server failures are only logged here.
void FreeTeacherPlayerAndTemporaryLesson();

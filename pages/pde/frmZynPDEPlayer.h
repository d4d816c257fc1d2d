// The personal-development player: the teacher player with an answer state per item and a theory
// result after a recorded pass, the exercises' commands, a narration per slide, the course's
// companion program, and steps through the course's lessons.
#pragma once

#include "frmZynTeacherLP.h"

#include <Varnel.hh>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TFrameMedia;
class TfmCommonMarkBook;

class TfrmZynPDEPlayer : public TfrmZynTeacherLP {
  Q_OBJECT
 public:
  explicit TfrmZynPDEPlayer(QWidget* Owner = nullptr);
  ~TfrmZynPDEPlayer() override;

  struct TItemEntry {
    ILessonItem_var Item;
    std::int32_t State = 0;  // 0 not answered, 1 right, 2 wrong
  };

  void SetRecordResults(bool Value);
  void SetLessonUpdate(bool On);
  void ApplyCourseAndLesson();
  void SetCourse(ITheme_ptr Course);
  void GoToLesson(int Index);
  void BuildItemList();
  int FindItem(std::int32_t ID) const;
  int NextUnanswered(int From) const;
  // Stores the pass's theory result; whether it was stored.
  bool StoreTheoryResult();
  // An exercise's command: nothing unless results are recorded; a malformed result text is
  // logged and dropped.
  void FlashCommand(QObject* Sender, const QString& Command, const QString& Args);
  void StartCompanionProgram(int Kind);
  // The narration of the item shown, when it has one: the button is enabled.
  void OpenNarration();
  void CloseNarration();

  // ---- overrides
  void CreateNavigator() override;
  void ReloadLesson() override;
  void CreateViewer() override;
  void SelectItem(int Index) override;
  bool IsTestShown() override;
  void AlignNavigationPanels() override;
  void RebuildNumberButtons() override {}
  void PlaceAnswerButton() override;
  void SwitchNavigationPanel(bool First) override;
  void btnAnswerMMMouseClick() override;
  std::int32_t GetHelpContext() const override;
  void pnlNavFirstPanelResize() override;

  // ---- handlers
  void btnDinamicMMMouseClick();
  void rtzbtnBooksMMMouseClick();
  void rtzbtnBackToStartMMMouseClick() { SelectItem(0); }
  void rtzbtnPreviousMMMouseClick() { SelectItem(CurrentIndex - 1); }
  void rtzbtnNextMMMouseClick() { SelectItem(CurrentIndex + 1); }
  void rtzbtnLessonStructureMMMouseClick();
  void rtzbtnSelectLessonMMMouseClick();
  void rtzbtnPreviousLessonMMMouseClick() { GoToLesson(LessonIndex - 1); }
  void rtzbtnNextLessonMMMouseClick() { GoToLesson(LessonIndex + 1); }
  void rtzbtnMenuMMMouseClick();
  void miDnevnikPDEClick();
  void miSelectLessonClick();
  void miExitClick();

  IBriefCaseList_var CourseContainer;
  ITheme_var CurrentCourse;
  ILesson_var CurrentLesson;
  bool LessonUpdateOn = true;
  std::int32_t LessonIndex = -1;
  TBaseObjectSeq_var CourseLessons;
  std::vector<TItemEntry> Items;
  int ItemCount = 0;
  TfmCommonMarkBook* DiaryWindow = nullptr;
  bool SelectingItem = false;
  bool ChangingLesson = false;
  bool RecordResults = false;
  bool PickLessonFirst = false;
  // Where the companion programs and the zero GUID's data file lie.
  QString ProgramFolder;

  std::unique_ptr<TFrameMedia> wmpDictorText;
  QString NarrationFile;

  QLabel* lblSelectLesson = nullptr;
  QToolButton* rtzbtnSelectLesson = nullptr;
  QToolButton* rtzbtnPreviousLesson = nullptr;
  QToolButton* rtzbtnNextLesson = nullptr;
  QToolButton* rtzbtnBooks = nullptr;
  QLabel* lblPDELessonControl = nullptr;
  QToolButton* rtzbtnBackToStart = nullptr;
  QToolButton* rtzbtnPrevious = nullptr;
  QToolButton* rtzbtnNext = nullptr;
  QToolButton* rtzbtnLessonStructure = nullptr;
  QToolButton* rtzbtnMenu = nullptr;
  QLineEdit* edtLINumber = nullptr;
  QToolButton* btnDinamic = nullptr;
  QMenu* pmLessons = nullptr;
  QMenu* pmMenu = nullptr;
  QAction* miDnevnikPDE = nullptr;
  QAction* miSelectLesson = nullptr;
  QAction* miExit = nullptr;

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
  void FormClose() override;

 private:
  // The navigator's index of the item with that ID; -1 when none.
  int NavigatorIndexOf(std::int32_t ID) const;
  // LessonIndex follows the lesson shown.
  void UpdateLessonIndex();
  // The answer buttons of both panels.
  void HideAnswerButtons();
  void PopUp(QMenu* Menu, QWidget* Button);
};

// Opens Lesson of Course in the program's one personal-development player, made on first use
// with RecordResults, and shows it over the whole screen. Nothing unless Course and Lesson are
// given. Container nil: the player fetches the course container itself. Modal: the window goes
// when the call returns.
void ShowPDELesson(IBriefCaseList_ptr Container, ITheme_ptr Course, ILesson_ptr Lesson, bool Modal, bool PickLesson,
                   bool RecordResults);

// The one player; nil before the first ShowPDELesson.
TfrmZynPDEPlayer* PDEPlayer();
// Frees the player (the program's end; tests).
void FreePDEPlayer();

// Pictures of the personal-development windows with student1's demo content, for a reviewer
// (screens/*.png): the diary on the theory side and on the practice side of the speed-of-reading
// course, and the lesson picker with the current course opened.
#include "PDEWindowsTestSupport.h"

#include "ModalDialogs.h"
#include "ZynFormControls.h"

#include <QLabel>
#include "ScreenShots.h"

#include "RunLoop.h"
#include "TalTextPageControl.h"
#include "ZynDSPDELessonResultList.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynMediaDownloader.h"
#include "ZynPDEThemeList.h"
#include "fmPDEMain.h"
#include "frmZynPDEPlayer.h"
#include "ZynSORChart.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class PDEScreens : public TPDEWindowsTest {
 protected:
  void SetUp() override { ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY)); }
  void TearDown() override {
    page_.reset();
    FreePDEPlayer();
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    TPDEWindowsTest::TearDown();
  }
  std::unique_ptr<TfmVintorPDEMain> page_;
};

// The section as the main window shows it (the page control's sheet, 1024 x 650) for an allowed
// pupil: a course's lessons, its practicum objects and its diary.
TEST_F(PDEScreens, SectionCoursesLessonsPracticumDiary) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  page_ = MakeForm<TfmVintorPDEMain>();
  page_->resize(1024, 650);
  page_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
  TfrmPersonalDevelopment* form = PersonalDevelopmentForm();
  page_->SetPageColor(VintorPageColor);
  for (int i = 0; i < form->CourseList->GetRowCount(); ++i)
    if (static_cast<TZynDSBaseObjectRow*>(form->CourseList->GetRow(i))->GetDataName() == QStringLiteral("Скорость чтения"))
      form->CourseList->SetCurrentRow(form->CourseList->GetRow(i));
  RunLoopFor(300);
  SaveScreen(page_.get(), "pde_section_lessons");
  form->ContentPageControl->setCurrentIndex(1);
  form->PracticumToolbar->SetShowPreviews(true);
  RunLoopFor(800);
  SaveScreen(page_.get(), "pde_section_practicum");
  form->ContentPageControl->setCurrentIndex(2);
  RunLoopFor(300);
  SaveScreen(page_.get(), "pde_section_diary");
  form->rbPracticum->click();
  RunLoopFor(300);
  SaveScreen(page_.get(), "pde_section_diary_practice");
}

// The player over the screen: a theory test with its answer, then a narrated practicum slide.
TEST_F(PDEScreens, PlayerWithALesson) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  TBaseObjectSeq_var lessons = Course(kReadingCourse)->GetObjectsOfType(73);
  const ILesson_var lesson = ILesson::_narrow(lessons[0].in());
  ShowPDELesson(IBriefCaseList::_nil(), Theme(kReadingCourse).in(), lesson.in(), false, false, true);
  TfrmZynPDEPlayer* player = PDEPlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(player));
  RunLoopFor(400);
  SaveScreen(player, "pde_player_test");
  player->rtzbtnNextLesson->click();
  RunLoopFor(400);
  SaveScreen(player, "pde_player_slide");
}

TEST_F(PDEScreens, DiaryTheoryAndPractice) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  TfmCommonMarkBook* diary = Diary();
  diary->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(diary));
  ASSERT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
  // A row chosen, as a pupil would.
  diary->LessonResults->SetCurrentRow(diary->LessonResults->GetRow(2));
  RunLoopFor(200);
  SaveScreen(diary, "diary_theory");

  diary->cbxPractic->click();
  ASSERT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsPracticumSOR);
  RunLoopFor(300);
  SaveScreen(diary, "diary_practice_reading");
}

TEST_F(PDEScreens, LessonPickerWithTheCurrentCourseOpened) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  IBriefCaseList_var container;
  ITheme_var course = Theme(kMemoryCourse);
  ILesson_var lesson;
  bool shot = false;
  WhenModal<TfrmSelectPDELesson>([&](TfrmSelectPDELesson* dialog) {
    RunLoopFor(300);
    SaveScreen(dialog, "lesson_picker");
    shot = true;
    dialog->btnCancel->click();
  });
  SelectPDELesson(container, course, false, lesson);
  EXPECT_TRUE(shot);
}

}  // namespace

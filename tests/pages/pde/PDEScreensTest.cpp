// Pictures of the personal-development windows with student1's demo content, for a reviewer
// (screens/*.png): the diary on the theory side and on the practice side of the speed-of-reading
// course, and the lesson picker with the current course opened.
#include "PDEWindowsTestSupport.h"

#include "ModalDialogs.h"
#include "ZynFormControls.h"

#include <QLabel>
#include "ScreenShots.h"

#include "ZynDSPDELessonResultList.h"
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
};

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

// The achievement diary against the development server, offscreen: the first course's theory
// results loaded once on opening, the theory list reloaded only after a course change, the
// practicum sheets by kind (a kind without a chart keeps the sheet shown before).
#include "PDEWindowsTestSupport.h"

#include "ZynDSPDELessonResultList.h"
#include "ZynPDELessonsThemeCBViewer.h"
#include "ZynSORChart.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

class MarkBookTest : public TPDEWindowsTest {
 protected:
  // The combo index of a course; -1 when it is not listed.
  static int IndexOf(TfmCommonMarkBook* Diary, const char* Name) {
    return Diary->cbxThemes->findText(QString::fromUtf8(Name));
  }
  long long TheoryLoads() { return Calls("ICVAllowedUser.GetLessonResults"); }
};

TEST_F(MarkBookTest, OpeningShowsTheFirstCoursesTheoryResultsLoadedOnce) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  control_->ResetCallCounts();
  TfmCommonMarkBook* diary = Diary();
  EXPECT_EQ(diary->windowTitle(), QStringLiteral("Дневник достижений"));
  EXPECT_EQ(TheoryLoads(), 1);
  EXPECT_EQ(Calls("ICVAllowedUser.GetPracticumResults"), 0);
  EXPECT_EQ(diary->cbxThemes->currentIndex(), 0);
  EXPECT_EQ(diary->cbxThemes->currentText(), QStringLiteral("Скорость чтения"));
  EXPECT_TRUE(diary->cbxTheory->isChecked());
  EXPECT_FALSE(diary->ShowsPractice);
  EXPECT_FALSE(diary->CourseChanged);
  EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
  // The header and student1's six results of the course.
  EXPECT_EQ(diary->LessonResults->GetRowCount(), 7);
  EXPECT_EQ(diary->LessonResults->CourseID(), Course(kReadingCourse)->GetID());
}

TEST_F(MarkBookTest, TheTheoryListReloadsOnlyAfterACourseChange) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  TfmCommonMarkBook* diary = Diary();
  control_->ResetCallCounts();

  // Practice of the speed-of-reading course: its chart with the demo results.
  diary->cbxPractic->click();
  EXPECT_TRUE(diary->ShowsPractice);
  EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsPracticumSOR);
  EXPECT_EQ(diary->SORChart->Graph()->Boxes().GetCount(), 14);
  // Back and forth without a change: no reload.
  diary->cbxTheory->click();
  EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
  diary->cbxPractic->click();
  EXPECT_EQ(TheoryLoads(), 0);

  // Another course on the practice side: its chart; the theory list waits for the switch.
  diary->cbxThemes->setCurrentIndex(IndexOf(diary, "Развитие памяти"));
  EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsPracticumMM);
  EXPECT_EQ(diary->MMChart->CourseID(), Course(kMemoryCourse)->GetID());
  EXPECT_EQ(TheoryLoads(), 0);
  diary->cbxTheory->click();
  EXPECT_EQ(TheoryLoads(), 1);
  EXPECT_EQ(diary->LessonResults->CourseID(), Course(kMemoryCourse)->GetID());
  EXPECT_EQ(diary->LessonResults->GetRowCount(), 6);
  diary->cbxPractic->click();
  diary->cbxTheory->click();
  EXPECT_EQ(TheoryLoads(), 1);

  // A change on the theory side reloads at once.
  diary->cbxThemes->setCurrentIndex(IndexOf(diary, "Музыкальный слух"));
  EXPECT_EQ(TheoryLoads(), 2);
  EXPECT_EQ(diary->LessonResults->GetRowCount(), 4);
  EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
}

TEST_F(MarkBookTest, PracticeOfACourseWithoutAChartKeepsTheSheetShownBefore) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  TfmCommonMarkBook* diary = Diary();
  for (const char* name : {"Логическое мышление", "Скорочтение"}) {
    SCOPED_TRACE(name);
    // Chosen on the practice side, after the speed-of-reading chart.
    diary->cbxTheory->click();
    diary->cbxThemes->setCurrentIndex(0);
    diary->cbxPractic->click();
    ASSERT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsPracticumSOR);
    diary->cbxThemes->setCurrentIndex(IndexOf(diary, name));
    EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsPracticumSOR);
    // Switched to practice while it is chosen on the theory side.
    diary->cbxTheory->click();
    ASSERT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
    diary->cbxPractic->click();
    EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), diary->tsLessons);
  }
}

TEST_F(MarkBookTest, EachPracticumKindHasItsChartAndSheet) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  TfmCommonMarkBook* diary = Diary();
  diary->cbxPractic->click();
  const struct {
    const char* guid;
    QWidget* sheet;
    TZynSORChart* chart;
  } cases[] = {{kReadingCourse, diary->tsPracticumSOR, diary->SORChart},
               {kMemoryCourse, diary->tsPracticumMM, diary->MMChart},
               {kMusicCourse, diary->tsPracticumMusic, diary->MusicChart},
               {kArchitectureCourse, diary->tsPracticumArchitecture, diary->ArchitectureChart},
               {kDecisionsCourse, diary->tsPracticumToSpendTime, diary->ToSpendTimeChart},
               {kAttentionCourse, diary->tsPracticumImprovingAttention, diary->ImprovingAttentionChart}};
  for (const auto& c : cases) {
    const IPDELessonsTheme_var course = Course(c.guid);
    const int index = diary->cbxThemes->findText(QString::fromUtf8(CORBA::String_var(course->GetName()).in()));
    ASSERT_GE(index, 0) << c.guid;
    diary->cbxThemes->setCurrentIndex(index);
    EXPECT_EQ(diary->pcPDEMarkBook->currentWidget(), c.sheet) << c.guid;
    EXPECT_EQ(c.chart->CourseID(), course->GetID()) << c.guid;
    EXPECT_GT(c.chart->Graph()->Boxes().GetCount(), 0) << c.guid;
  }
}

}  // namespace

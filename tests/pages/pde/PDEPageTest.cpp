// The personal-development section page against the development server (widgets offscreen): the
// courses in server order, content rows sorted by caption, what a course change resets, the
// diary only for a user who can hold results, the kinds without a chart, and a practicum object
// shown full screen.
#include "PDEWindowsTestSupport.h"

#include "ZynPDEThemeList.h"
#include "VintorPagePlaceholder.h"
#include "VintorPages.h"
#include "fmPDEMain.h"
#include "frmZynPDEPlayer.h"

#include "FormPositionOnFullScreen.h"
#include "RunLoop.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynMediaDownloader.h"
#include "TalSchoolFramePosition.h"
#include "TalTextPageControl.h"
#include "ZynPDEPageRules.h"
#include "ZynARMControls.h"
#include "ZynHelp.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

class PDEPageTest : public TPDEWindowsTest {
 protected:
  TfrmPersonalDevelopment* MakePage(const QString& Login = QStringLiteral("student1")) {
    AttachWithPictures({Login});
    page_ = MakeForm<TfmVintorPDEMain>();
    page_->resize(1000, 640);
    TfrmPersonalDevelopment* form = PersonalDevelopmentForm();
    EXPECT_NE(form, nullptr);
    return form;
  }
  void TearDown() override {
    page_.reset();
    FreePDEPlayer();
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    TPDEWindowsTest::TearDown();
  }
  static QStringList Captions(TZynDSPDEExplorerGrid* Grid) {
    QStringList captions;
    for (TCommonExplorerData* data : Grid->DataList) captions << data->Caption;
    return captions;
  }
  static void SelectCourse(TfrmPersonalDevelopment* Form, const QString& Name) {
    for (int i = 0; i < Form->CourseList->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TZynDSBaseObjectRow*>(Form->CourseList->GetRow(i));
      if (row && row->GetDataName() == Name) {
        Form->CourseList->SetCurrentRow(row);
        return;
      }
    }
    ADD_FAILURE() << Name.toStdString();
  }

  std::unique_ptr<TfmVintorPDEMain> page_;
};

TEST_F(PDEPageTest, CoursesInServerOrderAndTheFirstOneOpened) {
  TfrmPersonalDevelopment* form = MakePage();
  TThemeSeq_var themes = IBriefCaseList_var(ServerRoot->GetPDEThemes())->GetThemes();
  ASSERT_EQ(form->CourseList->GetRowCount(), int(themes->length()));
  for (CORBA::ULong i = 0; i < themes->length(); ++i) {
    auto* row = dynamic_cast<TZynDSBaseObjectRow*>(form->CourseList->GetRow(int(i)));
    EXPECT_EQ(row->GetDataName(), QString::fromUtf8(CORBA::String_var(themes[i]->GetName()).in()));
  }
  // The first course is current; its lessons are shown.
  EXPECT_EQ(form->CurrentCourse->GetID(), themes[0]->GetID());
  EXPECT_EQ(form->lblLessonByCourse->text(),
            PDECourseCaption(0, QString::fromUtf8(CORBA::String_var(themes[0]->GetName()).in())));
  EXPECT_EQ(int(form->LessonsGrid->DataList.size()),
            int(TBaseObjectSeq_var(themes[0]->GetObjectsOfType(73))->length()));
  // Another course's lessons, sorted by caption.
  SelectCourse(form, QStringLiteral("Скорость чтения"));
  const QStringList lessons = Captions(form->LessonsGrid);
  EXPECT_EQ(lessons.size(), 3);
  QStringList sorted = lessons;
  std::sort(sorted.begin(), sorted.end(), PDECaptionLess);
  EXPECT_EQ(lessons, sorted);
  // The page's help context follows the content page.
  EXPECT_EQ(page_->GetHelpContext(), 9920);
  form->ContentPageControl->setCurrentIndex(1);
  EXPECT_EQ(page_->GetHelpContext(), 9930);
  EXPECT_EQ(CurrentHelpContext, 9930);  // registered again by the page change
}

TEST_F(PDEPageTest, RowsSortByLowerCasedCaption) {
  TfrmPersonalDevelopment* form = MakePage();
  // The logic course lists "Закономерности" before "Аналогии".
  SelectCourse(form, QStringLiteral("Логическое мышление"));
  EXPECT_EQ(Captions(form->LessonsGrid), (QStringList{QStringLiteral("Аналогии"), QStringLiteral("Закономерности")}));
  // Other types are left out; lower and upper case sort together.
  TBaseObjectSeq objects;
  TBaseObjectSeq_var lessons = Course(kReadingCourse)->GetObjectsOfType(73);
  objects.length(lessons->length() + 1);
  for (CORBA::ULong i = 0; i < lessons->length(); ++i) objects[i] = IBaseObject::_duplicate(lessons[i].in());
  objects[lessons->length()] = IBaseObject::_duplicate(Course(kReadingCourse).in());
  form->LessonsGrid->SetObjects(objects);
  QStringList captions = Captions(form->LessonsGrid);
  EXPECT_EQ(captions.size(), int(lessons->length()));
  QStringList sorted = captions;
  std::sort(sorted.begin(), sorted.end(), PDECaptionLess);
  EXPECT_EQ(captions, sorted);
}

TEST_F(PDEPageTest, ACourseChangeResetsThePagesAndTheMediaFilter) {
  TfrmPersonalDevelopment* form = MakePage();
  SelectCourse(form, QStringLiteral("Скорость чтения"));
  form->ContentPageControl->setCurrentIndex(1);
  ASSERT_EQ(form->ActivePage, 1);
  EXPECT_EQ(form->PageLoaded, (std::array<bool, 3>{true, true, false}));
  const int practicum = int(form->PracticumGrid->DataList.size());
  ASSERT_GT(practicum, 0);
  // Sounds only: some rows are filtered out.
  form->MediaFilter->setCurrentIndex(5);
  int shown = 0;
  for (TCommonExplorerData* data : form->PracticumGrid->DataList) shown += data->Visible ? 1 : 0;
  EXPECT_LT(shown, practicum);

  SelectCourse(form, QStringLiteral("Развитие памяти"));
  EXPECT_EQ(form->MediaFilter->currentIndex(), 0);
  EXPECT_EQ(form->MediaFilter->currentText(), QStringLiteral("Все"));
  EXPECT_EQ(form->PageLoaded, (std::array<bool, 3>{false, true, false}));
  for (TCommonExplorerData* data : form->PracticumGrid->DataList) EXPECT_TRUE(data->Visible);
  EXPECT_EQ(form->lblPracticumByCourse->text(), PDECourseCaption(1, QStringLiteral("Развитие памяти")));
  // Back on the lessons page, the new course's lessons are loaded there.
  form->ContentPageControl->setCurrentIndex(0);
  EXPECT_EQ(form->lblLessonByCourse->text(), PDECourseCaption(0, QStringLiteral("Развитие памяти")));
  // An empty course name gives an empty caption.
  form->ShowCourseContent(Theme(kMemoryCourse).in(), QString());
  EXPECT_EQ(form->lblLessonByCourse->text(), QString());
}

TEST_F(PDEPageTest, TheDiaryIsOnlyForAUserWhoCanHoldResults) {
  {
    TfrmPersonalDevelopment* form = MakePage();
    EXPECT_TRUE(form->DiaryAvailable);
    SelectCourse(form, QStringLiteral("Скорость чтения"));
    ASSERT_EQ(form->ContentPageControl->count(), 3);
    ASSERT_NE(form->ResultsList, nullptr);
    form->ContentPageControl->setCurrentIndex(2);
    EXPECT_EQ(form->pcMarkBook->currentWidget(), form->tsTheory);
    EXPECT_EQ(form->lblMarkBookByCourse->text(), PDECourseCaption(2, QStringLiteral("Скорость чтения")));
    form->rbPracticum->click();
    ASSERT_NE(form->GetChart(1), nullptr);
    EXPECT_EQ(form->pcMarkBook->currentWidget(), form->GetChartSheet(1));
    EXPECT_TRUE(form->DiaryLine->isHidden());
    // Kind 5 and kinds outside the table have no chart: the sheet shown stays.
    for (int kind : {5, 0, 8, 9}) EXPECT_EQ(form->GetChart(kind), nullptr) << kind;
    SelectCourse(form, QStringLiteral("Логическое мышление"));
    EXPECT_EQ(form->pcMarkBook->currentWidget(), form->GetChartSheet(1));
    page_.reset();
    Detach();
  }
  TfrmPersonalDevelopment* form = MakePage(QStringLiteral("teacher1"));
  EXPECT_FALSE(form->DiaryAvailable);
  EXPECT_EQ(form->ContentPageControl->count(), 2);
  EXPECT_EQ(form->ResultsList, nullptr);
  EXPECT_EQ(form->GetChart(1), nullptr);
  EXPECT_EQ(page_->GetHelpContext(), 8740);
}

TEST_F(PDEPageTest, APracticumObjectOpensFullScreen) {
  TfrmPersonalDevelopment* form = MakePage();
  SelectCourse(form, QStringLiteral("Скорость чтения"));
  form->ContentPageControl->setCurrentIndex(1);
  ASSERT_FALSE(form->PracticumGrid->DataList.empty());
  bool shown = false;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&] {
    TFormPositionOnFullScreen* screen = form->FrameViewer->FullScreenForm();
    // Once its modal loop runs: a rejection before would be undone by the loop's show.
    if (!screen || !screen->isVisible() || !screen->testAttribute(Qt::WA_ShowModal)) return;
    shown = true;
    timer->stop();
    timer->deleteLater();
    CloseFullScreenForm();
  });
  timer->start(20);
  form->PracticumGrid->DoOpenItem(1, form->PracticumGrid->DataList[0]);
  EXPECT_TRUE(shown);
  ASSERT_NE(form->FrameViewer->InfoObj(), nullptr);
  EXPECT_EQ(form->FrameViewer->InfoObj()->GetID(),
            dynamic_cast<TZynDSExplorerData*>(form->PracticumGrid->DataList[0])->ObjectID);
  // Other modes open nothing.
  form->PracticumGrid->DoOpenItem(2, form->PracticumGrid->DataList[0]);
}

TEST_F(PDEPageTest, TheProgramsSectionTwoIsThisPage) {
  AttachWithPictures({QStringLiteral("student1")});
  RegisterVintorPages();
  QWidget owner;
  std::unique_ptr<TfrmZynARMHForm> page = CreateVintorPage(vsPersonalDevelopment, &owner);
  auto* pde = dynamic_cast<TfmVintorPDEMain*>(page.get());
  ASSERT_NE(pde, nullptr);
  EXPECT_EQ(pde->objectName(), QString::fromLatin1(VintorSectionInfo(vsPersonalDevelopment).PageClass));
  EXPECT_EQ(pde->SectionSheet()->objectName(), QString::fromLatin1(VintorSectionInfo(vsPersonalDevelopment).SheetName));
  ASSERT_NE(PersonalDevelopmentForm(), nullptr);
  EXPECT_NE(dynamic_cast<TfmVintorPersonalDevelopment*>(PersonalDevelopmentForm()), nullptr);
  // The other sections keep their placeholders.
  std::unique_ptr<TfrmZynARMHForm> other = CreateVintorPage(vsLibrary, &owner);
  EXPECT_NE(dynamic_cast<TfrmVintorPagePlaceholder*>(other.get()), nullptr);
  other.reset();
  page.reset();
  EXPECT_EQ(PersonalDevelopmentForm(), nullptr);
  ClearVintorPages();
}

}  // namespace

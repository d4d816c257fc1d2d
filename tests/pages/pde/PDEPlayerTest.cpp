// The personal-development player against the development server (widgets offscreen): a recorded
// pass through a theory lesson, the plain answer check of a user who cannot hold results, the
// narration button, steps through the course's lessons, the picker's choice and the companion
// programs.
#include "PDEWindowsTestSupport.h"

#include "frmZynPDEPlayer.h"
#include "ZynPDEPageRules.h"

#include "ModalDialogs.h"
#include "ZynFormControls.h"
#include "RunLoop.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynMediaDownloader.h"
#include "ZynLCLIViewer.h"
#include "ZynLCLTVLoaders.h"
#include "ZynLTYNAnswerContainer.h"
#include "ZynVRLLessonTests.h"
#include "ZynMessageDialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

struct TMessage {
  QString Text;
  std::uint8_t Kind;
};

class PDEPlayerTest : public TPDEWindowsTest {
 protected:
  void Open(const QString& Login) {
    AttachWithPictures({Login}, 0);
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.push_back({Text, Kind});
      return static_cast<int>(mrOk);
    });
  }
  void AttachWithPictures(const QStringList& Logins, int Index) {
    Attach(Logins, Index);
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  }
  void TearDown() override {
    FreePDEPlayer();
    // Lesson models are kept by the program run: they go with this server.
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    SetMessageBoxHook({});
    TPDEWindowsTest::TearDown();
  }
  // The course's lessons in server order.
  TBaseObjectSeq_var Lessons(const char* Guid) { return Course(Guid)->GetObjectsOfType(73); }
  ILesson_var LessonOf(const char* Guid, CORBA::ULong Index) {
    TBaseObjectSeq_var lessons = Lessons(Guid);
    return ILesson::_narrow(lessons[Index].in());
  }
  TfrmZynPDEPlayer* Show(const char* CourseGuid, CORBA::ULong Index, bool Record) {
    ShowPDELesson(IBriefCaseList::_nil(), Theme(CourseGuid).in(), LessonOf(CourseGuid, Index).in(), false, false, Record);
    TfrmZynPDEPlayer* player = PDEPlayer();
    EXPECT_NE(player, nullptr);
    return player;
  }
  CORBA::Long TheoryResults(const char* Guid) {
    return ICVAllowedUser::_narrow(CurrentUser)->GetLessonResults(Course(Guid))->GetCount();
  }

  // Marks the shown yes/no test's answer, right or wrong.
  static void Mark(TfrmZynPDEPlayer* Player, bool Right) {
    auto* loader = dynamic_cast<TZynLCLTVYNLoader*>(Player->Viewer->Loader());
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->KindModel, nullptr);
    ASSERT_NE(loader->AnswerControl, nullptr);
    const bool yes = loader->KindModel->Answer == Right;
    (yes ? loader->AnswerControl->YesButton() : loader->AnswerControl->NoButton())->click();
  }

  std::vector<TMessage> messages_;
};

TEST_F(PDEPlayerTest, ARecordedPassWalksTheUnansweredItemsAndStoresOneMark) {
  Open("student1");
  const CORBA::Long before = TheoryResults(kReadingCourse);
  TfrmZynPDEPlayer* player = Show(kReadingCourse, 0, true);
  ASSERT_EQ(player->ItemCount, 3);
  EXPECT_EQ(player->CurrentIndex, 0);
  EXPECT_EQ(player->LessonIndex, 0);
  EXPECT_EQ(player->edtLINumber->text(), QStringLiteral("1 из 3"));

  player->SelectItem(1);
  ASSERT_FALSE(player->btnAnswer->isHidden());
  Mark(player, true);
  player->btnAnswer->click();  // on to item 3
  EXPECT_EQ(player->CurrentIndex, 2);
  Mark(player, true);
  player->btnAnswer2->click();  // round to item 1
  EXPECT_EQ(player->CurrentIndex, 0);
  EXPECT_TRUE(messages_.empty());
  // An answered item offers no answer.
  player->SelectItem(1);
  EXPECT_TRUE(player->btnAnswer->isHidden());
  player->SelectItem(0);
  Mark(player, false);
  player->btnAnswer->click();  // the pass is complete

  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Text, QString::fromUtf8(kPDETestPassedText));
  EXPECT_TRUE(player->btnAnswer->isHidden());
  const IBaseObjectList_var after = ICVAllowedUser::_narrow(CurrentUser)->GetLessonResults(Course(kReadingCourse));
  ASSERT_EQ(after->GetCount(), before + 1);
  const IPDELessonResult_var stored = IPDELessonResult::_narrow(IBaseObject_var(after->GetItem(after->GetCount() - 1)));
  EXPECT_EQ(stored->GetMark(), 3);  // 2 of 3 right: 66.7 %
  EXPECT_EQ(IPDELesson_var(stored->GetLesson())->GetID(), LessonOf(kReadingCourse, 0)->GetID());
}

TEST_F(PDEPlayerTest, AUserWhoCannotHoldResultsGetsThePlainAnswerCheck) {
  Open("student3");  // a pupil who cannot hold results
  const CORBA::Long objects = control_->GetObjectCount();
  TfrmZynPDEPlayer* player = Show(kReadingCourse, 0, false);
  EXPECT_FALSE(player->RecordResults);
  EXPECT_FALSE(player->miDnevnikPDE->isVisible());
  player->SelectItem(1);
  Mark(player, false);
  player->btnAnswer->click();
  player->SelectItem(2);
  Mark(player, true);
  player->btnAnswer->click();
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0].Text, QStringLiteral("Неправильно!"));
  EXPECT_EQ(messages_[1].Text, QStringLiteral("Правильно!"));
  // Still offered: nothing counts as answered, and the exercises' commands are not handled.
  EXPECT_FALSE(player->btnAnswer->isHidden());
  player->FlashCommand(nullptr, "[swfresult01]", "<type>2</type><percent>50</percent>");
  EXPECT_EQ(control_->GetObjectCount(), objects);
}

TEST_F(PDEPlayerTest, NarrationIsOfferedForASlideWithASoundOnly) {
  Open("student1");
  TfrmZynPDEPlayer* player = Show(kReadingCourse, 1, true);
  ASSERT_EQ(player->CurrentIndex, 0);
  // Opened with the lesson: the first slide's narration can be played.
  EXPECT_TRUE(player->btnDinamic->isEnabled());
  ASSERT_NE(player->wmpDictorText, nullptr);
  player->btnDinamic->click();
  EXPECT_TRUE(player->btnDinamic->isChecked());
  // The second slide's file is missing on the server: the stub is not played.
  player->SelectItem(1);
  EXPECT_FALSE(player->btnDinamic->isEnabled());
  EXPECT_FALSE(player->btnDinamic->isChecked());
  EXPECT_EQ(player->wmpDictorText, nullptr);
  player->SelectItem(0);
  EXPECT_TRUE(player->btnDinamic->isEnabled());
  // A test has none.
  player->rtzbtnPreviousLesson->click();
  EXPECT_EQ(player->LessonIndex, 0);
  EXPECT_FALSE(player->btnDinamic->isEnabled());
}

TEST_F(PDEPlayerTest, PreviousAndNextStepThroughTheCourse) {
  Open("student1");
  TfrmZynPDEPlayer* player = Show(kMemoryCourse, 1, true);
  TBaseObjectSeq_var lessons = Lessons(kMemoryCourse);
  ASSERT_EQ(lessons->length(), 3u);
  EXPECT_EQ(player->LessonIndex, 1);
  struct TStep {
    QToolButton* button;
    int index;
  };
  for (const TStep& step : {TStep{player->rtzbtnNextLesson, 2}, TStep{player->rtzbtnNextLesson, 2},
                            TStep{player->rtzbtnPreviousLesson, 1}, TStep{player->rtzbtnPreviousLesson, 0},
                            TStep{player->rtzbtnPreviousLesson, 0}}) {
    step.button->click();
    EXPECT_EQ(player->LessonIndex, step.index);
    EXPECT_EQ(player->CurrentLesson->GetID(), lessons[CORBA::ULong(step.index)]->GetID());
    EXPECT_EQ(player->Lesson->GetID(), lessons[CORBA::ULong(step.index)]->GetID());
    EXPECT_EQ(player->CurrentIndex, 0);
  }
  // Answer states start afresh with each lesson.
  EXPECT_EQ(player->ItemCount, 3);
  for (const auto& entry : player->Items) EXPECT_EQ(entry.State, 0);
}

TEST_F(PDEPlayerTest, APickerChoiceSwitchesCourseAndLesson) {
  Open("student1");
  TfrmZynPDEPlayer* player = Show(kReadingCourse, 0, true);
  bool ran = false;
  WhenModal<TfrmSelectPDELesson>([&](TfrmSelectPDELesson* Dialog) {
    ran = true;
    QTreeWidget* tree = Dialog->tvLessonTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->text(0) == QStringLiteral("Пространственное мышление"))
        tree->setCurrentItem(tree->topLevelItem(i)->child(2));
    if (Dialog->btnOK->isEnabled()) Dialog->btnOK->click();
    else Dialog->SetModalResult(mrCancel);
  });
  player->miSelectLesson->trigger();
  EXPECT_TRUE(ran);
  EXPECT_EQ(player->CurrentCourse->GetID(), Course(kArchitectureCourse)->GetID());
  EXPECT_EQ(player->CurrentLesson->GetID(), LessonOf(kArchitectureCourse, 2)->GetID());
  EXPECT_EQ(player->Lesson->GetID(), LessonOf(kArchitectureCourse, 2)->GetID());
  EXPECT_EQ(player->LessonIndex, 2);
  EXPECT_FALSE(player->rtzbtnBooks->isHidden());
}

TEST_F(PDEPlayerTest, TheCompanionProgramStartsInItsFolderWithTheLessonNumber) {
  Open("student1");
  // The companion button only for speed of reading, music and architecture.
  struct TCase {
    const char* course;
    bool shown;
  };
  for (const TCase& c : {TCase{kReadingCourse, true}, TCase{kMemoryCourse, false}, TCase{kMusicCourse, true},
                         TCase{kArchitectureCourse, true}, TCase{kDecisionsCourse, false},
                         TCase{kAttentionCourse, false}, TCase{kLogicCourse, false}}) {
    TfrmZynPDEPlayer* player = Show(c.course, 0, true);
    EXPECT_EQ(!player->rtzbtnBooks->isHidden(), c.shown) << c.course;
  }

  // A recording script stands in for the architecture program.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString record = folder.filePath("record.txt");
  QFile script(folder.filePath("Domvessa.exe"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\nprintf '%s|%s|%s' \"$(pwd -P)\" \"$#\" \"$1\" > '%1.part'\nmv '%1.part' '%1'\n")
                   .arg(record)
                   .toUtf8());
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  TfrmZynPDEPlayer* player = Show(kArchitectureCourse, 1, true);
  player->ProgramFolder = QDir(folder.path()).absolutePath() + '/';
  player->rtzbtnNextLesson->click();
  ASSERT_EQ(player->LessonIndex, 2);
  player->rtzbtnBooks->click();
  EXPECT_TRUE(player->rtzbtnBooks->isEnabled());
  for (int i = 0; i < 200 && !QFile::exists(record); ++i) RunLoopFor(20);
  QFile recorded(record);
  ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(recorded.readAll()), QDir(folder.path()).canonicalPath() + "|1|\\Ln3");
}

TEST_F(PDEPlayerTest, WithoutACourseTheContainersDefaultCourseIsTakenAndTheLessonCleared) {
  Open("student1");
  TfrmZynPDEPlayer* player = Show(kMusicCourse, 0, true);
  player->SetLessonUpdate(false);
  player->CourseContainer = IBriefCaseList::_nil();
  player->SetCourse(ITheme::_nil());
  EXPECT_TRUE(player->rtzbtnBooks->isHidden());
  player->CurrentLesson = LessonOf(kMusicCourse, 1);
  player->SetLessonUpdate(true);
  ASSERT_FALSE(CORBA::is_nil(player->CourseContainer));
  EXPECT_EQ(player->CurrentCourse->GetID(), Course(kReadingCourse)->GetID());  // the demo's default
  EXPECT_TRUE(CORBA::is_nil(player->CurrentLesson));
  EXPECT_EQ(player->CourseLessons->length(), Lessons(kReadingCourse)->length());
  // The lesson shown stays the music one until another is chosen.
  EXPECT_EQ(player->Lesson->GetID(), LessonOf(kMusicCourse, 0)->GetID());
}

TEST_F(PDEPlayerTest, PickingFirstOpensThePickerAndModalFreesTheWindow) {
  Open("student1");
  bool picked = false;
  WhenModal<TfrmSelectPDELesson>([&](TfrmSelectPDELesson* Dialog) {
    QTreeWidget* tree = Dialog->tvLessonTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->text(0) == QStringLiteral("Развитие памяти"))
        tree->setCurrentItem(tree->topLevelItem(i)->child(1));
    picked = Dialog->btnOK->isEnabled();
    if (picked) Dialog->btnOK->click();
    else Dialog->SetModalResult(mrCancel);
  });
  // The modal player runs its own loop; it is closed once it shows the picked lesson.
  std::int32_t shownLesson = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    TfrmZynPDEPlayer* player = PDEPlayer();
    if (!player || !player->InModalLoop() || CORBA::is_nil(player->Lesson)) return;
    shownLesson = player->Lesson->GetID();
    closer.stop();
    player->miExit->trigger();
  });
  closer.start(50);
  ShowPDELesson(IBriefCaseList::_nil(), Theme(kReadingCourse).in(), LessonOf(kReadingCourse, 0).in(), true, true, true);
  EXPECT_TRUE(picked);
  EXPECT_EQ(shownLesson, LessonOf(kMemoryCourse, 1)->GetID());
  EXPECT_EQ(PDEPlayer(), nullptr);  // a modal player goes with the call
}

TEST_F(PDEPlayerTest, TheViewersExerciseCommandsReachThePlayer) {
  Open("student1");
  TfrmZynPDEPlayer* player = Show(kMemoryCourse, 1, true);
  const CORBA::Long before = ICVAllowedUser::_narrow(CurrentUser)->GetPracticumResults(Course(kMemoryCourse))->GetCount();
  ASSERT_TRUE(bool(player->Viewer->OnFlashFSCommand));
  player->Viewer->OnFlashFSCommand("[swfresult01]", "<type>2</type><percent>55</percent>");
  // A malformed value is dropped without a message.
  player->Viewer->OnFlashFSCommand("[swfresult01]", "<type>2</type><percent>x</percent>");
  const IBaseObjectList_var after = ICVAllowedUser::_narrow(CurrentUser)->GetPracticumResults(Course(kMemoryCourse));
  ASSERT_EQ(after->GetCount(), before + 1);
  const IPDEPracticumResult_var result = IPDEPracticumResult::_narrow(IBaseObject_var(after->GetItem(after->GetCount() - 1)));
  EXPECT_DOUBLE_EQ(result->GetResult(), 55);
  EXPECT_EQ(IPDELesson_var(result->GetLesson())->GetID(), LessonOf(kMemoryCourse, 1)->GetID());
  EXPECT_TRUE(messages_.empty());
}

}  // namespace

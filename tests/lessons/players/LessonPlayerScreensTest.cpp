// The teacher player walked on a virtual X display: a small driver attaches to a development-server
// session as the program does, shows the main window, opens the demo lesson as the lessons page
// would (ShowLessonInTeacherPlayer(lesson, main window, 0, 1, true, false)) and clicks through
// slides, a test with its answer, the parts menu, "Показывать ответы", the compact panel, a
// control work's variant and a single test. Each step is kept in screens/ for a reviewer.
#include "frmZynLessonPlayer.h"
#include "frmZynTeacherLP.h"

#include "ZynLCLIViewer.h"
#include "ZynCommonLIIOContainer.h"
#include "RichEditTal.h"
#include "LessonSession.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynTransparentCheckBox.h"

#include "ScreenShots.h"
#include "VintorPagePlaceholder.h"
#include "dtmdlZynSkinData.h"
#include "frmVintor.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

void Click(QWidget* button) {
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Saves the screen with the box the next click opens and closes the box.
void AnswerBoxOnScreen(QWidget* player, const char* name, QString* text) {
  QTimer::singleShot(400, player, [player, name, text] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    SaveScreenArea(player, name);
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("авильно"))) *text = label->text();
    box->close();
  });
}

class LessonPlayerScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    RegisterVintorPagePlaceholders();
    main_ = MakeForm<TfrmVintor>();
    TfrmTalForm::SetApplicationMainForm(main_.get());
    main_->show();
  }
  void TearDown() override {
    // As at the program's end: the player and the temporary lesson go first.
    FreeTeacherPlayerAndTemporaryLesson();
    TfrmTalForm::SetApplicationMainForm(nullptr);
    main_.reset();
    ClearVintorPages();
    Detach();
  }
  // The index of the first test in the lesson's list.
  int FirstTest(ILesson_ptr lesson) {
    ILessonItemList_var items = lesson->GetLessonItems();
    for (CORBA::Long i = 0; i < items->GetCount(); ++i)
      if (ILessonItem_var(items->GetLessonItem(i))->GetObjectType() == 28) return i;
    return -1;
  }

  std::unique_ptr<TfrmVintor> main_;
};

TEST_F(LessonPlayerScreensTest, TeacherWalksThroughALesson) {
  ILesson_var fractions = Lesson(kFractions);
  ASSERT_FALSE(CORBA::is_nil(fractions));
  const int kYesNo = FirstTest(fractions.in());
  ASSERT_GT(kYesNo, 1);
  ShowLessonInTeacherPlayer(fractions.in(), main_.get(), 0, 1, true, false);
  TfrmZynTeacherLP* player = TeacherPlayer();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->isVisible());
  EXPECT_EQ(player->CurrentIndex, 0);
  // The lesson keeps its title slide first in its list as a master slide: the teacher sees its
  // title, not an empty page.
  ASSERT_NE(player->Viewer->Loader(), nullptr);
  std::vector<TZynCommonLIIOContainer*> shown;
  TZynLCLIEditor::CollectIOContainers(player->Viewer, shown);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](TZynCommonLIIOContainer* Container) {
    return Container->isVisible() && Container->RichEdit() &&
           Container->RichEdit()->toPlainText().contains(QStringLiteral("Обыкновенные дроби"));
  }));
  SaveScreen(player, "01-first-slide");

  Click(player->btnNextItem);
  EXPECT_EQ(player->CurrentIndex, 1);
  SaveScreen(player, "02-second-slide");

  // The parts menu over the bar; the test chosen in it.
  Click(player->btnSlideSelection);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(player->pmLessonItems));
  SaveScreenArea(player, "03-parts-menu");
  QAction* test = player->pmLessonItems->actions().value(kYesNo);
  ASSERT_NE(test, nullptr);
  QTest::mouseClick(player->pmLessonItems, Qt::LeftButton, {},
                    player->pmLessonItems->actionGeometry(test).center());
  EXPECT_EQ(player->CurrentIndex, kYesNo);
  EXPECT_FALSE(player->pmLessonItems->isVisible());
  SaveScreen(player, "04-test");

  // The answer as a student would give none: the box says so.
  QString verdict;
  AnswerBoxOnScreen(player, "05-answer-box", &verdict);
  Click(player->btnAnswer);
  EXPECT_EQ(verdict, QStringLiteral("Неправильно!"));

  ASSERT_NE(player->ShowAnswersCheckBox, nullptr);
  Click(player->ShowAnswersCheckBox);
  EXPECT_EQ(player->Viewer->Mode, 2);
  SaveScreen(player, "06-test-with-answers");

  Click(player->btnHideNavControls);
  EXPECT_FALSE(player->FirstPanelInFront());
  SaveScreen(player, "07-compact-panel");
  Click(player->btnPrevItem2);
  EXPECT_EQ(player->CurrentIndex, kYesNo - 1);
  SaveScreen(player, "08-compact-step-back");
  Click(player->btnShowNavControls);
  EXPECT_TRUE(player->FirstPanelInFront());

  // A control work: the variant combo, and the second variant chosen.
  ShowLessonInTeacherPlayer(Lesson(kTestWork).in(), main_.get(), 0, 1, true, false);
  ASSERT_FALSE(player->pnlVariants->isHidden());
  SaveScreen(player, "09-control-work");
  player->cmbxVariants->setCurrentIndex(1);
  emit player->cmbxVariants->activated(1);
  EXPECT_EQ(player->GetCurrentVariant(), 2);
  SaveScreen(player, "10-variant-2");

  // A single test as the tutors page opens it.
  ILessonItemList_var items = fractions->GetLessonItems();
  ShowTestInTeacherPlayer(ILessonItem_var(items->GetLessonItem(kYesNo + 1)).in(), false, true);
  EXPECT_TRUE(player->btnSlideSelection->isHidden());
  SaveScreen(player, "11-single-test");

  // Closing gives the main window back.
  player->close();
  EXPECT_FALSE(player->isVisible());
  QTest::qWait(200);
  EXPECT_TRUE(main_->isVisible());
  SaveScreen(main_.get(), "12-main-window-after-close");
}

}  // namespace

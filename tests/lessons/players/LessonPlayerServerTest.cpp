// The full-screen player and the teacher player against the development server and its demo
// lessons (widgets offscreen): the parts menu, the variant combo, "Показывать ответы", a single
// test in the temporary lesson, the full screen with its two panels, and server failures.
#include "frmZynLessonPlayer.h"
#include "frmZynTeacherLP.h"
#include "ZynLessonPlayerRules.h"

#include "ZynLCLIViewer.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLCUtils.h"
#include "ZynLIHistory.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"
#include "ZynTransparentCheckBox.h"
#include "ZynCommonLIIOContainer.h"

#include "ZynMessageDialog.h"
#include "ZynWaitingSplash.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynActiveUserUtils.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"
#include "frmTalForm.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QMetaObject>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const char* const kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";
const char* const kTestWork = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B04}";

enum class TLogin { Teacher, Student, None };

class LessonPlayerServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "student1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
    LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.push_back(Text);
      kinds_.push_back(Kind);
      return static_cast<int>(mrOk);
    });
    mainForm_ = std::make_unique<QWidget>();
    mainForm_->resize(1024, 768);
    TfrmTalForm::SetApplicationMainForm(mainForm_.get());
  }
  void TearDown() override {
    player_.reset();
    FreeTeacherPlayerAndTemporaryLesson();
    TfrmTalForm::SetApplicationMainForm(nullptr);
    mainForm_.reset();
    SetMessageBoxHook({});
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    FreeVNApplication();
    StopClientNotifications();
    control_ = IVarnelControl::_nil();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }

  void Attach(TLogin login) {
    if (login == TLogin::Teacher) LoginWithParams(server_->sessions()[0], 0);
    if (login == TLogin::Student) LoginWithParams(server_->sessions()[1], 0);
    if (login != TLogin::None) {
      ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    }
  }
  // A teacher player of its own (not the program's one).
  TfrmZynTeacherLP* MakePlayer() {
    player_ = MakeForm<TfrmZynTeacherLP>();
    player_->resize(1024, 768);
    return player_.get();
  }

  ILesson_var Lesson(const char* guid) {
    ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(guid)).in());
    EXPECT_FALSE(CORBA::is_nil(lesson)) << guid;
    return lesson;
  }
  ILessonItem_var ItemOf(const char* guid, int index) {
    ILessonItemList_var items = Lesson(guid)->GetLessonItems();
    return items->GetLessonItem(index);
  }
  // A stored lesson of the current user with one slide and Variants variants.
  ILesson_var NewLesson(const char* name, int Variants) {
    ILesson_var lesson = AsLesson(IBaseObject_var(ServerRoot->CreateObject(20)).in());
    EXPECT_FALSE(CORBA::is_nil(lesson));
    lesson->SetName(name);
    lesson->Update(CurrentUser);
    ILessonItem_var slide;
    TZynVRLLessonSlideType layout(2);
    EXPECT_TRUE(CreateDefaultItemObject(layout, slide));
    slide->SetLesson(lesson);
    slide->SetOrder(1);
    slide->Update(CurrentUser);
    for (int n = Variants; n >= 1; --n) {
      ILessonVariant_var variant = ILessonVariant::_narrow(IBaseObject_var(ServerRoot->CreateObject(46)).in());
      EXPECT_FALSE(CORBA::is_nil(variant));
      variant->SetNumber(n);
      variant->SetLesson(lesson);
      variant->Update(CurrentUser);
    }
    return lesson;
  }
  // The index of the N-th (0-based) item of Type in the lesson's list.
  int IndexOfType(const char* guid, int type, int n = 0) {
    ILessonItemList_var items = Lesson(guid)->GetLessonItems();
    for (CORBA::Long i = 0; i < items->GetCount(); ++i)
      if (ILessonItem_var(items->GetLessonItem(i))->GetObjectType() == type && n-- == 0) return i;
    ADD_FAILURE() << "no item of type " << type;
    return 0;
  }
  std::vector<TLIMenuItem*> MenuEntries(TfrmZynLessonPlayer* player) {
    std::vector<TLIMenuItem*> entries;
    for (QAction* action : player->pmLessonItems->actions())
      if (auto* entry = qobject_cast<TLIMenuItem*>(action)) entries.push_back(entry);
    return entries;
  }
  std::int32_t ShownKey(TfrmZynCommonLP* player) {
    ILessonItem_ptr item = player->Viewer->Item();
    return CORBA::is_nil(item) ? 0 : item->GetObjectKey();
  }
  // A container the viewer made for the item it shows: it goes when the item is shown again.
  QPointer<QWidget> ShownContent(TfrmZynCommonLP* player) {
    std::vector<TZynCommonLIIOContainer*> containers;
    TZynLCLIEditor::CollectIOContainers(player->Viewer, containers);
    return containers.empty() ? QPointer<QWidget>() : QPointer<QWidget>(containers.front());
  }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
  std::unique_ptr<QWidget> mainForm_;
  std::unique_ptr<TfrmZynTeacherLP> player_;
  QStringList messages_;
  std::vector<int> kinds_;
};

TEST_F(LessonPlayerServerTest, PartsMenuCaptionsNumbersAndTheCheckedEntry) {
  Attach(TLogin::Teacher);
  const int kOneOfMany = IndexOfType(kFractions, 28, 1);
  ILesson_var fractions = Lesson(kFractions);
  ILessonItemList_var items = fractions->GetLessonItems();
  const QString blankAt80 = QString(79, u'д') + ' ' + QString(40, u'р');
  const QString noBlank = QString(120, u'ч');
  const QStringList names = {blankAt80, noBlank, QString(), QStringLiteral("Дроби & доли")};
  for (int i = 0; i < names.size(); ++i) {
    ILessonItem_var item = items->GetLessonItem(i);
    item->SetName(names[i].toUtf8().constData());
    item->Update(CurrentUser);
  }

  TfrmZynTeacherLP* player = MakePlayer();
  player->SetLesson(fractions);
  const std::vector<TLIMenuItem*> entries = MenuEntries(player);
  ASSERT_EQ(static_cast<int>(entries.size()), items->GetCount());
  EXPECT_EQ(entries[0]->text(), QString(79, u'д') + "...");
  EXPECT_EQ(entries[0]->ItemName, blankAt80);
  EXPECT_EQ(entries[1]->text(), noBlank);
  EXPECT_EQ(entries[2]->text(), QStringLiteral("Часть урока 3"));
  EXPECT_TRUE(entries[2]->ItemName.isEmpty());
  // An ampersand is shown, not taken as a shortcut mark.
  EXPECT_EQ(entries[3]->text(), QStringLiteral("Дроби && доли"));
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i]->Number, i + 1);
    ASSERT_NE(entries[i]->actionGroup(), nullptr);
    EXPECT_TRUE(entries[i]->actionGroup()->isExclusive());
    EXPECT_FALSE(entries[i]->isChecked());
  }
  EXPECT_EQ(player->CheckedMenuItem, nullptr);

  player->SetCurrentIndex(4);
  EXPECT_EQ(player->CheckedMenuItem, entries[4]);
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) EXPECT_EQ(entries[i]->isChecked(), i == 4) << i;

  // Choosing an entry shows its part.
  entries[kOneOfMany]->trigger();
  EXPECT_EQ(player->CurrentIndex, kOneOfMany);
  EXPECT_EQ(ShownKey(player), items->GetLessonItem(kOneOfMany)->GetObjectKey());
  EXPECT_EQ(player->CheckedMenuItem, entries[kOneOfMany]);

  // The menu pops up only with a lesson, at the button's corner 5 pixels higher.
  EXPECT_EQ(player->SlideListMenuPoint(), player->btnSlideSelection->mapToGlobal(QPoint(0, 0)) - QPoint(0, 5));
  player->SetLesson(ILesson::_nil());
  EXPECT_TRUE(MenuEntries(player).empty());
  player->btnSlideSelection->click();
  EXPECT_FALSE(player->pmLessonItems->isVisible());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LessonPlayerServerTest, VariantComboOnlyFromTwoVariantsAndTheSameIndexInTheNewVariant) {
  Attach(TLogin::Teacher);
  TfrmZynTeacherLP* player = MakePlayer();
  const struct {
    const char* what;
    ILesson_var lesson;
    int count;
    bool shown;
  } cases[] = {
      {"no variants", Lesson(kFractions), 0, false},
      {"one variant", NewLesson("Один вариант", 1), 1, false},
      {"two variants", NewLesson("Два варианта", 2), 2, true},
      {"three variants", Lesson(kTestWork), 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player->SetLesson(c.lesson.in());
    EXPECT_EQ(player->cmbxVariants->count(), c.count);
    EXPECT_EQ(!player->pnlVariants->isHidden(), c.shown);
    EXPECT_EQ(player->pnlVariants->parentWidget(), player->pnlNavFirstPanel);
  }
  // The combo at the left of the full panel, the check box 7 pixels after it.
  EXPECT_EQ(player->pnlVariants->x(), 7);
  EXPECT_EQ(player->ShowAnswersCheckBox->x(), player->pnlVariants->geometry().right() + 8);

  player->SetCurrentIndex(2);
  player->cmbxVariants->setCurrentIndex(1);
  emit player->cmbxVariants->activated(1);
  EXPECT_EQ(player->GetCurrentVariant(), 2);
  EXPECT_EQ(player->CurrentIndex, 2);
  EXPECT_EQ(ShownKey(player), player->Navigator->GetItem(2)->ObjectKey());
  // The variant already current changes nothing.
  const QPointer<QWidget> shown = ShownContent(player);
  emit player->cmbxVariants->activated(1);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LessonPlayerServerTest, ShowAnswersReshowsATestAndOnlyChangesTheModeOnASlide) {
  Attach(TLogin::Teacher);
  const int kSlide = IndexOfType(kFractions, 25), kYesNo = IndexOfType(kFractions, 28);
  TfrmZynTeacherLP* player = MakePlayer();
  ASSERT_NE(player->ShowAnswersCheckBox, nullptr);
  EXPECT_FALSE(player->ShowAnswersCheckBox->isChecked());
  EXPECT_EQ(player->ShowAnswersCheckBox->text(), QStringLiteral("Показывать ответы"));
  EXPECT_EQ(player->ShowAnswersCheckBox->font(), player->lblLessonControl->font());
  EXPECT_EQ(player->Viewer->Mode, 1);
  ILesson_var fractions = Lesson(kFractions);
  player->SetLesson(fractions);

  player->SetCurrentIndex(kSlide);
  QPointer<QWidget> shown = ShownContent(player);
  ASSERT_TRUE(shown);
  player->ShowAnswersCheckBox->click();
  EXPECT_EQ(player->Viewer->Mode, 2);
  EXPECT_TRUE(shown) << "a slide is not shown again";

  player->SetCurrentIndex(kYesNo);
  ASSERT_TRUE(player->IsTestShown());
  const std::int32_t test = ShownKey(player);
  EXPECT_EQ(player->Viewer->Mode, 2);
  shown = ShownContent(player);
  ASSERT_TRUE(shown);
  player->ShowAnswersCheckBox->click();
  EXPECT_EQ(player->Viewer->Mode, 1);
  EXPECT_FALSE(shown) << "the test is shown again in the new mode";
  EXPECT_EQ(ShownKey(player), test);
  EXPECT_EQ(player->CurrentIndex, kYesNo);

  // The state survives into the next lesson.
  player->ShowAnswersCheckBox->click();
  player->SetLesson(Lesson(kTestWork));
  EXPECT_EQ(player->Viewer->Mode, 2);
  EXPECT_TRUE(player->ShowAnswersCheckBox->isChecked());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LessonPlayerServerTest, ShowAnswersIsOfferedToNoStudentAndToNoSessionWithoutARole) {
  for (const TLogin login : {TLogin::None, TLogin::Student}) {
    SCOPED_TRACE(login == TLogin::Student ? "student" : "no role");
    ReleaseActiveUserCaches();
    Attach(login);
    EXPECT_EQ(GetCurrentUserRole(), login == TLogin::Student ? 3 : 0);
    TfrmZynTeacherLP* player = MakePlayer();
    EXPECT_EQ(player->ShowAnswersCheckBox, nullptr);
    EXPECT_TRUE(player->pnlNavFirstPanel->findChildren<TZynTransparentCheckBox*>().isEmpty());
    EXPECT_EQ(player->Viewer->Mode, 1);
    player_.reset();
  }
}

TEST_F(LessonPlayerServerTest, SingleTestInTheTemporaryLessonHidesContentsAndSteps) {
  Attach(TLogin::Teacher);
  const int kYesNo = IndexOfType(kFractions, 28), kOneOfMany = IndexOfType(kFractions, 28, 1);
  ILesson_var fractions = Lesson(kFractions);
  const CORBA::Long itemsBefore = ILessonItemList_var(fractions->GetLessonItems())->GetCount();
  ILessonItem_var test = ItemOf(kFractions, kYesNo);
  test->SetName("Верно ли, что 1/2 > 1/3?");
  test->Update(CurrentUser);

  ShowTestInTeacherPlayer(test.in(), false, true);
  TfrmZynTeacherLP* player = TeacherPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
  EXPECT_TRUE(player->isVisible());
  EXPECT_EQ(WaitingSplashDepth(), 0);
  for (QToolButton* hidden : {player->btnSlideSelection, player->btnPrevItem, player->btnNextItem,
                              player->btnPrevItem2, player->btnNextItem2})
    EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
  EXPECT_FALSE(player->btnAnswer->isHidden());
  EXPECT_FALSE(player->btnAnswer2->isHidden());
  EXPECT_EQ(player->CurrentIndex, 0);
  EXPECT_EQ(ShownKey(player), test->GetObjectKey());
  const ILesson_var temporary = ILesson::_duplicate(player->Lesson.in());
  ASSERT_FALSE(CORBA::is_nil(temporary));
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(temporary->GetName()).in()),
            QStringLiteral("Верно ли, что 1/2 > 1/3?"));
  EXPECT_EQ(temporary->GetID(), 0) << "never stored";

  // The test's own lesson is as it was.
  EXPECT_EQ(ILessonItemList_var(fractions->GetLessonItems())->GetCount(), itemsBefore);
  EXPECT_EQ(ILesson_var(test->GetLesson())->GetObjectKey(), fractions->GetObjectKey());

  // Another test refills the same temporary lesson.
  ILessonItem_var other = ItemOf(kFractions, kOneOfMany);
  ShowTestInTeacherPlayer(other.in(), false, true);
  EXPECT_EQ(TeacherPlayer(), player);
  EXPECT_EQ(player->Lesson->GetObjectKey(), temporary->GetObjectKey());
  EXPECT_EQ(player->Navigator->GetItemCount(), 1);
  EXPECT_EQ(ShownKey(player), other->GetObjectKey());

  // A lesson opened afterwards brings the buttons back.
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, true, false);
  EXPECT_FALSE(player->btnSlideSelection->isHidden());
  EXPECT_FALSE(player->btnNextItem->isHidden());

  // The end of the program (its about-to-quit hook) frees the player and deletes the temporary lesson.
  ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
  EXPECT_EQ(TeacherPlayer(), nullptr);
  EXPECT_THROW(CORBA::String_var(temporary->GetName()), CORBA::OBJECT_NOT_EXIST);
  EXPECT_EQ(ILessonItemList_var(fractions->GetLessonItems())->GetCount(), itemsBefore);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LessonPlayerServerTest, FullScreenWithTheTwoPanelsStepsAndClosing) {
  Attach(TLogin::Teacher);
  const int kSlide = IndexOfType(kFractions, 25), kYesNo = IndexOfType(kFractions, 28);
  ILesson_var fractions = Lesson(kFractions);
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, true, false);
  TfrmZynTeacherLP* player = TeacherPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->isVisible());
  EXPECT_FALSE(player->InModalLoop());
  EXPECT_EQ(player->geometry(), QGuiApplication::primaryScreen()->geometry());
  EXPECT_TRUE(player->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(player->CurrentIndex, 0);
  EXPECT_EQ(player->History->Count(), 1);
  EXPECT_EQ(player->pnlNavBottom->height(), 25);
  EXPECT_EQ(player->pnlNavBottom->geometry().bottom(), player->height() - 1);

  // The full panel in front with the border; the compact one without.
  EXPECT_TRUE(player->FirstPanelInFront());
  EXPECT_EQ(player->layout()->contentsMargins(), QMargins(3, 3, 3, 0));
  EXPECT_FALSE(player->btnPrevItem->isEnabled());
  EXPECT_TRUE(player->btnNextItem->isEnabled());
  player->btnHideNavControls->click();
  EXPECT_FALSE(player->FirstPanelInFront());
  EXPECT_TRUE(player->pnlNavFirstPanel->isHidden());
  EXPECT_FALSE(player->pnlNavSecondPanel->isHidden());
  EXPECT_EQ(player->layout()->contentsMargins(), QMargins());
  EXPECT_EQ(player->btnShowNavControls->geometry(), QRect(player->pnlNavSecondPanel->width() - 29, 3, 22, 19));
  EXPECT_EQ(player->btnAnswer2->y(), player->btnShowNavControls->y());
  player->btnNextItem2->click();
  EXPECT_EQ(player->CurrentIndex, 1);
  EXPECT_TRUE(player->btnPrevItem2->isEnabled());
  EXPECT_EQ(player->btnPrevItem->isEnabled(), player->btnPrevItem2->isEnabled());
  player->btnShowNavControls->click();
  EXPECT_TRUE(player->FirstPanelInFront());
  EXPECT_EQ(player->btnHideNavControls->geometry(), QRect(player->pnlNavFirstPanel->width() - 29, 3, 22, 19));

  // Step to the test: both answer buttons come; the last item disables "Вперед".
  player->SelectItem(kYesNo);
  EXPECT_FALSE(player->btnAnswer->isHidden());
  EXPECT_EQ(player->btnAnswer->parentWidget(), player->pnlNavFirstPanel);
  EXPECT_EQ(player->btnAnswer->geometry(), LayOutFullPanel(player->pnlNavFirstPanel->size()).Answer);
  EXPECT_FALSE(player->btnAnswer2->isHidden());
  player->SelectItem(kSlide);
  EXPECT_TRUE(player->btnAnswer->isHidden());
  EXPECT_TRUE(player->btnAnswer2->isHidden());
  player->SelectItem(player->Navigator->GetItemCount() - 1);
  EXPECT_FALSE(player->btnNextItem->isEnabled());
  EXPECT_FALSE(player->btnNextItem2->isEnabled());

  // Without the bar the viewer takes the window.
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, false, false);
  EXPECT_TRUE(player->pnlNavBottom->isHidden());
  EXPECT_FALSE(player->FirstPanelInFront());
  EXPECT_EQ(player->pnlDesigner->geometry(), player->rect());

  // Closing hides the player and releases the lesson; the same lesson opens again from its start.
  player->close();
  EXPECT_FALSE(player->isVisible());
  EXPECT_FALSE(player->HasLesson());
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, true, false);
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, true, false);
  EXPECT_TRUE(player->isVisible());
  EXPECT_EQ(player->CurrentIndex, 0);
  EXPECT_EQ(ShownKey(player), player->Navigator->GetItem(0)->ObjectKey());
  EXPECT_EQ(MenuEntries(player).size(), static_cast<size_t>(player->Navigator->GetItemCount()));
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(LessonPlayerServerTest, ServerFailuresAreShownAndTheProgramGoesOn) {
  Attach(TLogin::Teacher);
  const int kYesNo = IndexOfType(kFractions, 28);
  ILesson_var fractions = Lesson(kFractions);
  ILessonItem_var test = ItemOf(kFractions, kYesNo);
  control_->DeleteObject(control_->GetStoreID(test));
  ShowTestInTeacherPlayer(test.in(), false, true);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(kinds_[0], dkError);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  control_->DeleteObject(control_->GetStoreID(fractions));
  ShowLessonInTeacherPlayer(fractions.in(), mainForm_.get(), 0, 1, true, false);
  EXPECT_EQ(messages_.size(), 2);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // The player still works.
  ShowLessonInTeacherPlayer(Lesson(kTestWork).in(), mainForm_.get(), 0, 1, true, false);
  ASSERT_NE(TeacherPlayer(), nullptr);
  EXPECT_EQ(TeacherPlayer()->CurrentIndex, 0);
  EXPECT_EQ(messages_.size(), 2);
}

}  // namespace

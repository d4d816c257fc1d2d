// The main window with its sections and start page, and the form bases under it.
#include "ShellTestSupport.h"

#include "VintorPagePlaceholder.h"
#include "ZynARMQuickLaunchPanel.h"
#include "ZynGraphicTabs.h"
#include "ZynPictureButton.h"
#include "ZynVintorPages.h"
#include "fmVintorStart.h"
#include "frmVintor.h"
#include "frmZynARMCommandForm.h"

#include "ZynARMControls.h"
#include "ZynClientMessageManager.h"
#include "ZynCommandRequest.h"
#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "fmWarningCloseUsersForBackup.h"

#include <QApplication>
#include <QCursor>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// What the main window did to the page of each section.
struct TPageLog {
  int Created = 0;
  int Colours = 0;  // colour changes taken
  int BookExplorers = 0;
  int LibraryLoads = 0;
  int TutorCalls = 0;
  std::int32_t Color = -1;
  bool Loaded = false;
};
std::array<TPageLog, VintorSectionCount>& Log() {
  static std::array<TPageLog, VintorSectionCount> log;
  return log;
}

// A section page that records the main window's calls.
class TProbePage : public TfrmVintorPagePlaceholder {
 public:
  TProbePage(QWidget* Owner, int Section) : TfrmVintorPagePlaceholder(Owner, Section), section_(Section) {
    ++Log()[std::size_t(Section)].Created;
  }
  void SetPageColor(std::int32_t Color) override {
    TPageLog& log = Log()[std::size_t(section_)];
    if (Color != log.Color) ++log.Colours;
    log.Color = Color;
    TfrmVintorPagePlaceholder::SetPageColor(Color);
  }
  void CreateBookExplorer() override { ++Log()[std::size_t(section_)].BookExplorers; }
  bool LibraryLoaded() const override { return Log()[std::size_t(section_)].Loaded; }
  void LoadLibrary() override {
    ++Log()[std::size_t(section_)].LibraryLoads;
    Log()[std::size_t(section_)].Loaded = true;
  }
  void LoadTutors() override { ++Log()[std::size_t(section_)].TutorCalls; }

 private:
  int section_;
};

// The main window, with the application's end recorded instead of done.
class TTestVintor : public TfrmVintor {
 public:
  int Terminations = 0;

 protected:
  void TerminateApplication() override { ++Terminations; }
};

// A form of the chain that records the section notices it is sent.
class TSectionWatcher : public TfrmZynCommonHForm {
 public:
  std::vector<std::pair<std::int32_t, std::int32_t>> Notices;
  bool Refuse = false;
  int Asked = 0;
  void SectionChanged(std::int32_t Section, std::int32_t Param) override { Notices.emplace_back(Section, Param); }
  bool CanDeactivate(std::uint8_t& /*Code*/) override {
    ++Asked;
    return !Refuse;
  }
};

// A workstation window that hides the main window while it is shown.
class THidingWindow : public TfrmZynARMHForm {
 public:
  bool HidesMainWindow(bool) const override { return true; }
};

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadShellResources();
    Log() = {};
    for (int section = 0; section < VintorSectionCount; ++section)
      RegisterVintorPage(section, [section](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
        return MakeForm<TProbePage>(Owner, section);
      });
    main_ = MakeForm<TTestVintor>();
    TfrmTalForm::SetApplicationMainForm(main_.get());
  }
  void TearDown() override {
    TfrmTalForm::SetApplicationMainForm(nullptr);
    main_.reset();
    FreeRestoreWarning();
    ClearVintorPages();
  }

  // Runs Steps inside the start page's modal loop, then shows it.
  void ShowStartPageWith(std::function<void()> Steps) {
    QTimer::singleShot(0, main_.get(), std::move(Steps));
    main_->ShowVintorStartPage();
  }

  std::unique_ptr<TTestVintor> main_;
};

TEST_F(MainWindow, FrameAndStartView) {
  EXPECT_EQ(main_->size(), QSize(1024, 768));
  EXPECT_TRUE(main_->windowTitle().startsWith(QStringLiteral("ИИП «Тал-Школа» - ")));
  EXPECT_TRUE(main_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(main_->CurrentSection, -1);
  EXPECT_EQ(main_->pcMain->currentWidget(), main_->tsStart);
  EXPECT_TRUE(main_->lbStartWork->isHidden());
  EXPECT_EQ(main_->GetHelpContext(), 10380);
  // This window takes no change notices.
  EXPECT_EQ(main_->Subscriber(), nullptr);
  EXPECT_EQ(main_->QuickLaunch->parentWidget(), main_->tsStart);
  EXPECT_EQ(main_->SecondTabs->parentWidget(), main_->tsStart);
  EXPECT_TRUE(main_->SecondTabs->isHidden());
  EXPECT_TRUE(main_->WorkAreaBorder->isHidden());
  EXPECT_FALSE(main_->imgWorkArea->Picture().isNull());
  EXPECT_EQ(main_->imgWorkArea->pos(), QPoint(22, 10));
}

TEST_F(MainWindow, ArrangedControls) {
  TZynGraphicTabs* tabs = main_->SectionTabs;
  EXPECT_EQ(tabs->pos(), QPoint(1014 - tabs->width(), 104));
  EXPECT_GT(tabs->width(), 800);
  EXPECT_EQ(main_->pnlWorkBox->geometry(), QRect(QPoint(7, 128), QPoint(1024 - 7 - 1, 768 - 11 - 1)));
  EXPECT_EQ(main_->RightLinks->geometry(), QRect(568 + 2, 10, 443, 15));
  // Laid out from the right: exit, "Начало работы" (hidden on the start view), help.
  EXPECT_EQ(main_->lbExit->x() + main_->lbExit->width(), 443);
  EXPECT_EQ(main_->lbHelp->x() + main_->lbHelp->width(), main_->lbExit->x() - 20);
  main_->SelectSection(0);
  EXPECT_EQ(main_->lbStartWork->x() + main_->lbStartWork->width(), main_->lbExit->x() - 20);
  EXPECT_EQ(main_->lbHelp->x() + main_->lbHelp->width(), main_->lbStartWork->x() - 20);
}

TEST_F(MainWindow, TabHitRectangles) {
  const TZynGraphicTabs* tabs = main_->SectionTabs;
  ASSERT_EQ(tabs->TabCount(), 9);
  const int xs[] = {0, 51, 160, 301, 389, 482, 652, 746, 822};
  for (int i = 0; i < 9; ++i) {
    const TZynGraphicTab& tab = tabs->Tab(i);
    EXPECT_FALSE(tab.Picture.isNull()) << i;
    EXPECT_EQ(tab.HitRect, QRect(QPoint(xs[i], 0), QPoint(xs[i] + tab.Picture.width(), tabs->height()))) << i;
    EXPECT_EQ(tab.Text, VintorSectionInfo(i).TabText);
    EXPECT_EQ(tabs->TabAt(QPoint(xs[i] + 2, 5)), i);
  }
  EXPECT_EQ(tabs->Tab(4).Text, QStringLiteral("Библиотека"));
  // A click on a tab selects its section.
  QTest::mouseClick(main_->SectionTabs, Qt::LeftButton, {}, QPoint(xs[6] + 5, 10));
  EXPECT_EQ(main_->CurrentSection, 6);
  EXPECT_EQ(tabs->TabIndex(), 6);
}

TEST_F(MainWindow, SectionTable) {
  for (int section = 0; section < VintorSectionCount; ++section) {
    const TZynVintorSectionInfo info = VintorSectionInfo(section);
    main_->SelectSection(section);
    EXPECT_EQ(main_->CurrentSection, section);
    EXPECT_EQ(main_->GetHelpContext(), 10390 + 10 * section);
    EXPECT_EQ(info.HelpContext, 10390 + 10 * section);
    EXPECT_EQ(CurrentHelpContext, 10390 + 10 * section);
    ASSERT_NE(main_->SectionPage(section), nullptr);
    EXPECT_EQ(main_->SectionPage(section)->objectName(), QString::fromLatin1(info.PageClass));
    EXPECT_EQ(main_->pcMain->currentWidget()->objectName(), QString::fromLatin1(info.SheetName));
    EXPECT_FALSE(main_->SectionPage(section)->isVisible());
    EXPECT_TRUE(main_->lbStartWork->isVisibleTo(main_.get()));
    EXPECT_EQ(Log()[std::size_t(section)].Color, VintorPageColor);
  }
  const char* sheets[] = {"tsControlPage", "tsControlPage", "tsPersonalDevelopment", "tsControlPage", "tsControlPage",
                          "tsMultimeduaObjects", "tsControlPage", "tsItTrenings", "tsQelvo"};
  for (int section = 0; section < VintorSectionCount; ++section)
    EXPECT_STREQ(VintorSectionInfo(section).SheetName, sheets[section]);
  EXPECT_EQ(VintorSectionInfo(-1).HelpContext, 10380);
  EXPECT_EQ(VintorSectionInfo(9).HelpContext, 10380);
  EXPECT_EQ(main_->ChildForms().size(), 9u);
  // The portal's navigation panel is hidden by the main window.
  auto* portal = dynamic_cast<IZynVintorPage*>(main_->SectionPage(8));
  ASSERT_NE(portal->NavigationPanel(), nullptr);
  EXPECT_TRUE(portal->NavigationPanel()->isHidden());

  main_->SelectSection(-1);
  EXPECT_EQ(main_->pcMain->currentWidget(), main_->tsStart);
  EXPECT_EQ(CurrentHelpContext, 10380);
  EXPECT_TRUE(main_->lbStartWork->isHidden());
}

TEST_F(MainWindow, SelectingASectionTwiceMakesItsPageOnce) {
  TSectionWatcher* watcher = MakeForm<TSectionWatcher>().release();
  std::unique_ptr<TSectionWatcher> owner(watcher);
  watcher->show();
  main_->SelectSection(4);
  const auto firstNotices = watcher->Notices;
  EXPECT_EQ(firstNotices, (std::vector<std::pair<std::int32_t, std::int32_t>>{{-1, 4}, {4, 4}}));
  CurrentHelpContext = 0;
  main_->SelectSection(4);
  EXPECT_EQ(Log()[4].Created, 1);
  EXPECT_EQ(Log()[4].BookExplorers, 1);
  EXPECT_EQ(Log()[4].LibraryLoads, 1);
  // No notice of a changed section the second time; the page comes up with its help.
  EXPECT_EQ(watcher->Notices.size(), 3u);
  EXPECT_EQ(watcher->Notices.back(), std::make_pair(4, 4));
  EXPECT_EQ(CurrentHelpContext, 10430);
  EXPECT_EQ(main_->pcMain->currentWidget(), dynamic_cast<IZynVintorPage*>(main_->SectionPage(4))->SectionSheet());

  // The tutors are asked to load on every showing (they load once themselves).
  main_->SelectSection(6);
  main_->SelectSection(0);
  main_->SelectSection(6);
  EXPECT_EQ(Log()[6].Created, 1);
  EXPECT_EQ(Log()[6].TutorCalls, 2);
  EXPECT_EQ(Log()[0].Colours, 1);
}

TEST_F(MainWindow, StartViewLinksOpenTheirSections) {
  const struct {
    const char* Name;
    int Section;
  } links[] = {{"lblLessons", 0}, {"lblEnc", 1}, {"lblPDE", 2}, {"lblIO", 3}, {"lblTalProjects", 5},
               {"lblTutors", 6}, {"lblLibrary", 4}, {"lblITTrennings", 7}, {"lblQelvo", 8}};
  for (std::size_t i = 0; i < std::size(links); ++i) {
    TZynClickLabel* label = main_->SectionLinks[i];
    EXPECT_EQ(label->objectName(), QString::fromLatin1(links[i].Name));
    EXPECT_EQ(label->property("Tag").toInt(), links[i].Section);
    main_->SelectSection(-1);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(main_->CurrentSection, links[i].Section) << links[i].Name;
  }
  EXPECT_EQ(main_->findChild<QLabel*>(QStringLiteral("lblLibrary"))->text(), QStringLiteral("Библиотека"));
}

TEST_F(MainWindow, StartPageButtonsSelectTheirSections) {
  ShowStartPageWith([this] { QTest::mouseClick(main_->StartPage()->SectionButtons[4], Qt::LeftButton); });
  // Библиотека (tag 5): section 4, and the page is gone.
  EXPECT_EQ(main_->CurrentSection, 4);
  EXPECT_FALSE(main_->StartPage()->isVisible());
  EXPECT_EQ(main_->pcMain->currentWidget()->objectName(), QStringLiteral("tsControlPage"));
  EXPECT_EQ(main_->SectionPage(4)->objectName(), QStringLiteral("TZynVintorLibraryBE"));

  TfmVintorStart* page = main_->StartPage();
  const char* names[] = {"btnLessons", "btnEncyclopedias", "btnPDE", "btnIOs", "btnLibrary",
                         "btnMultimediaObjects", "btnTutors", "btnTrenings", "btnQelvo"};
  for (int i = 0; i < 9; ++i) {
    TZynPictureButton* button = page->SectionButtons[std::size_t(i)];
    EXPECT_EQ(button->objectName(), QString::fromLatin1(names[i]));
    EXPECT_EQ(button->property("Tag").toInt(), i + 1);
    EXPECT_EQ(button->size(), QSize(200, 150));
    EXPECT_EQ(button->pos(), QPoint(24 + (i % 3) * 206, 226 + (i / 3) * 154)) << names[i];
  }
  EXPECT_EQ(page->size(), QSize(1024, 768));
  EXPECT_EQ(page->btnClose->geometry().bottomRight() + QPoint(1, 1), QPoint(1024 - 28, 768 - 34));
  EXPECT_EQ(page->btnHelp->x() + page->btnHelp->width(), page->btnClose->x() - 5);
  EXPECT_EQ(page->imgInfo->pos(), QPoint(24 + 3 * 200 + 2 * 6 + 9, 228));
  EXPECT_EQ(page->GetHelpContext(), 10380);

  // Each button in turn: the same page comes again, made once.
  for (int tag = 1; tag <= 9; ++tag) {
    main_->SelectSection(-1);
    ShowStartPageWith([this, tag] { QTest::mouseClick(main_->StartPage()->SectionButtons[std::size_t(tag - 1)], Qt::LeftButton); });
    EXPECT_EQ(main_->StartPage(), page);
    EXPECT_EQ(main_->CurrentSection, tag - 1);
  }
}

// The program shows its start page before it makes the main window and hands the page over
// while it is up: a click then reaches the window, the page stays the window whose help F1
// opens, and the window shows the same page again later.
TEST_F(MainWindow, AnAdoptedStartPageActsAsTheWindowsOwn) {
  std::unique_ptr<TfmVintorStart> made = MakeForm<TfmVintorStart>();
  TfmVintorStart* page = made.get();
  CurrentHelpContext = -1;
  std::int32_t helpAfterAdoption = 0;
  QTimer::singleShot(0, main_.get(), [&] {
    main_->AdoptStartPage(std::move(made));
    helpAfterAdoption = CurrentHelpContext;
    QTest::mouseClick(page->SectionButtons[1], Qt::LeftButton);
  });
  page->ShowModal();
  EXPECT_EQ(main_->StartPage(), page);
  EXPECT_EQ(helpAfterAdoption, 10380);
  EXPECT_EQ(main_->CurrentSection, 1);
  EXPECT_FALSE(page->isVisible());

  main_->SelectSection(-1);
  ShowStartPageWith([this] { QTest::mouseClick(main_->StartPage()->SectionButtons[6], Qt::LeftButton); });
  EXPECT_EQ(main_->StartPage(), page);
  EXPECT_EQ(main_->CurrentSection, 6);
}

TEST_F(MainWindow, StartPageInfoFollowsTheHoveredButton) {
  TfmVintorStart* page = MakeForm<TfmVintorStart>().release();
  std::unique_ptr<TfmVintorStart> owner(page);
  const QImage idle = page->imgInfo->Picture();
  page->SetHoveredTag(5);
  EXPECT_TRUE(page->tmrInfo->isActive());
  EXPECT_EQ(page->tmrInfo->interval(), 300);
  page->tmrInfoTimer();
  EXPECT_FALSE(page->tmrInfo->isActive());
  EXPECT_EQ(page->imgInfo->Picture(), LoadResourcePicture(QStringLiteral("VintorStartImgInfoLib")));
  EXPECT_NE(page->imgInfo->Picture(), idle);
  page->SetHoveredTag(0);
  page->tmrInfoTimer();
  EXPECT_EQ(page->imgInfo->Picture(), idle);
  // Tag 0 selects nothing.
  int selected = 0;
  page->OnSelect = [&selected](TfmVintorStart*, int) { ++selected; };
  page->SectionClick(0);
  EXPECT_EQ(selected, 0);
}

// The pointer itself moves (the platform's cursor): over a button the picture describes it, off
// the buttons it goes back to the idle one; a page hidden with the pointer on a button comes
// back describing what is under the pointer then.
TEST_F(MainWindow, StartPageInfoGoesBackToIdleWhenThePointerLeaves) {
  const auto page = MakeForm<TfmVintorStart>();
  page->move(0, 0);
  const QImage idle = LoadResourcePicture(TfmVintorStart::InfoPictureName(0));
  const QImage library = LoadResourcePicture(QStringLiteral("VintorStartImgInfoLib"));
  const QImage lessons = LoadResourcePicture(QStringLiteral("VintorStartImgInfoLessons"));
  const auto pointAt = [](const QPoint& Global) {
    QCursor::setPos(Global);
    QApplication::processEvents();
  };
  const auto onButton = [&page](int Tag) {
    TZynPictureButton* button = page->SectionButtons[std::size_t(Tag - 1)];
    return button->mapToGlobal(button->rect().center());
  };
  const auto shows = [&page](const QImage& Picture) {
    return QTest::qWaitFor([&] { return page->imgInfo->Picture() == Picture; }, 3000);
  };
  const QPoint offButtons = page->mapToGlobal(QPoint(900, 120));
  pointAt(offButtons);
  page->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  EXPECT_EQ(page->imgInfo->Picture(), idle);

  pointAt(onButton(5));
  EXPECT_EQ(page->HoveredTag(), 5);
  EXPECT_TRUE(shows(library));
  // Off the buttons, and from one button over the gap to another and off again.
  pointAt(offButtons);
  EXPECT_EQ(page->HoveredTag(), 0);
  EXPECT_TRUE(shows(idle));
  pointAt(onButton(1));
  pointAt(onButton(1) + QPoint(103, 0));  // the gap right of button 1
  EXPECT_EQ(page->HoveredTag(), 0);
  EXPECT_TRUE(shows(idle));

  // Hidden with the pointer on a button: idle at once, and again when shown elsewhere.
  pointAt(onButton(5));
  EXPECT_TRUE(shows(library));
  page->hide();
  EXPECT_EQ(page->imgInfo->Picture(), idle);
  pointAt(offButtons);
  page->show();
  EXPECT_EQ(page->HoveredTag(), 0);
  EXPECT_EQ(page->imgInfo->Picture(), idle);
  // Shown under a pointer that rests on a button: that button's text at once.
  page->hide();
  pointAt(onButton(1));
  page->show();
  EXPECT_EQ(page->HoveredTag(), 1);
  EXPECT_EQ(page->imgInfo->Picture(), lessons);
}

TEST_F(MainWindow, ClosingTheStartPageAsksTheMainWindow) {
  TMessageBoxAnswer answer(mrNo);
  bool stayedOpen = false;
  ShowStartPageWith([&] {
    TfmVintorStart* page = main_->StartPage();
    QTest::mouseClick(page->btnClose, Qt::LeftButton);
    stayedOpen = page->isVisible() && page->InModalLoop();
    answer.SetAnswer(mrYes);
    QTest::mouseClick(page->btnClose, Qt::LeftButton);
    // The test's main window records the end instead of ending: leave by a section.
    QTest::mouseClick(page->SectionButtons[0], Qt::LeftButton);
  });
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(answer.Texts.size(), 2u);
  EXPECT_EQ(answer.Texts[0], TfrmZynARMMainForm::ExitQuestion());
  EXPECT_TRUE(answer.Texts[0].startsWith(QStringLiteral("Завершить работу модуля: \"")));
  EXPECT_TRUE(answer.Texts[0].endsWith(QStringLiteral("\"?")));
  EXPECT_EQ(main_->Terminations, 1);
}

TEST_F(MainWindow, ExitStopsAtTheFirstFormThatRefuses) {
  TMessageBoxAnswer answer(mrYes);
  std::unique_ptr<TSectionWatcher> refusing = MakeForm<TSectionWatcher>();
  refusing->Refuse = true;
  refusing->show();
  EXPECT_FALSE(main_->CanExitModule());
  EXPECT_EQ(refusing->Asked, 1);
  refusing->Refuse = false;
  EXPECT_TRUE(main_->CanExitModule());

  // Answered No: no other form is asked.
  answer.SetAnswer(mrNo);
  EXPECT_FALSE(main_->CanExitModule());
  EXPECT_EQ(refusing->Asked, 2);
}

TEST_F(MainWindow, EndOfDesktopSessionFollowsTheCloseQuestion) {
  TMessageBoxAnswer answer(mrNo);
  EXPECT_FALSE(main_->QueryEndSession());
  EXPECT_EQ(main_->Terminations, 0);
  answer.SetAnswer(mrYes);
  EXPECT_TRUE(main_->QueryEndSession());
  EXPECT_TRUE(main_->LastCloseQuery());
  EXPECT_EQ(main_->Terminations, 1);
}

TEST_F(MainWindow, ActiveUserMessages) {
  TMessageBoxAnswer answer(mrOk);
  main_->ActiveUserMessage(IActiveUser::_nil(), 99);
  EXPECT_TRUE(main_->isEnabled());
  EXPECT_EQ(main_->Terminations, 0);
  EXPECT_TRUE(answer.Texts.empty());

  main_->ActiveUserMessage(IActiveUser::_nil(), 23);
  EXPECT_FALSE(main_->isEnabled());
  ASSERT_NE(RestoreWarning(), nullptr);
  EXPECT_TRUE(RestoreWarning()->isVisible());
  EXPECT_EQ(main_->Terminations, 0);

  main_->ActiveUserMessage(IActiveUser::_nil(), 25);
  EXPECT_EQ(answer.Texts, std::vector<QString>{QStringLiteral("Соединение с сервером было прервано.")});
  EXPECT_EQ(main_->Terminations, 1);
  EXPECT_EQ(main_->HideCount(), INT_MAX);

  main_->ActiveUserMessage(IActiveUser::_nil(), 24);
  EXPECT_EQ(answer.Texts.size(), 1u);
  EXPECT_EQ(main_->Terminations, 2);
  // The listener delivers kind-0 messages to the window.
  ASSERT_NE(main_->ActiveUserListener(), nullptr);
  EXPECT_TRUE(bool(main_->ActiveUserListener()->OnMessageType0));
}

TEST_F(MainWindow, HideCounterSaturatesAfterTerminate) {
  main_->show();
  main_->TerminateModule();
  EXPECT_EQ(main_->HideCount(), INT_MAX);
  main_->ChangeHideCount(false);
  main_->ChangeHideCount(false);
  EXPECT_EQ(main_->HideCount(), INT_MAX);
  EXPECT_FALSE(main_->isVisible());
  main_->ChangeHideCount(true);
  EXPECT_EQ(main_->HideCount(), INT_MAX - 1);
  EXPECT_FALSE(main_->isVisible());
}

TEST_F(MainWindow, WindowsThatHideTheMainWindowCountUp) {
  main_->show();
  EXPECT_EQ(main_->HideCount(), 0);
  std::unique_ptr<THidingWindow> first = MakeForm<THidingWindow>();
  std::unique_ptr<THidingWindow> second = MakeForm<THidingWindow>();
  first->show();
  QTest::qWait(0);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(main_->isVisible());
  EXPECT_EQ(main_->HideCount(), 1);
  second->show();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(main_->HideCount(), 2);
  first->hide();
  EXPECT_FALSE(main_->isVisible());
  second->hide();
  EXPECT_TRUE(main_->isVisible());
  EXPECT_EQ(main_->HideCount(), 0);
}

TEST_F(MainWindow, SaveQuestionIsAskedOncePerAnswer) {
  TMessageBoxAnswer answer(mrNo);
  std::unique_ptr<TfrmZynARMHForm> first = MakeForm<TfrmZynARMHForm>();
  std::unique_ptr<TfrmZynARMHForm> second = MakeForm<TfrmZynARMHForm>();
  int shared = saNone;
  EXPECT_FALSE(first->AskSaveChanges(shared));
  EXPECT_FALSE(second->AskSaveChanges(shared));
  EXPECT_EQ(shared, saNo);
  EXPECT_EQ(answer.Texts, std::vector<QString>{QStringLiteral("Хотите ли Вы сохранить изменения?")});
  answer.SetAnswer(mrCancel);
  int other = saNone;
  EXPECT_FALSE(first->AskSaveChanges(other));
  EXPECT_EQ(other, saCancel);
}

TEST_F(MainWindow, CommandsAPageLeavesReachTheMainWindow) {
  std::unique_ptr<TfrmZynARMCommandForm> page = MakeForm<TfrmZynARMCommandForm>();
  TZynCommandRequest request(42);
  bool handled = false;
  page->ExecuteCommand(request, handled);
  EXPECT_TRUE(handled);
}

TEST_F(MainWindow, OnlyWindowsThatWantNoticesSubscribe) {
  std::unique_ptr<TfrmZynARMHForm> form = MakeForm<TfrmZynARMHForm>();
  form->SubscribeNotifications();
  EXPECT_NE(form->Subscriber(), nullptr);
  main_->SubscribeNotifications();
  EXPECT_EQ(main_->Subscriber(), nullptr);
}

TEST_F(MainWindow, SectionLinkOpensTheSectionAndStoresTheSubPage) {
  OpenSectionLink(SectionLinkValue(4));
  EXPECT_EQ(main_->CurrentSection, 4);
  EXPECT_EQ(main_->SubPage, -1);
  OpenSectionLink(SectionLinkValue(2, 3));
  EXPECT_EQ(main_->CurrentSection, 2);
  EXPECT_EQ(main_->SubPage, 3);
}

TEST_F(MainWindow, NewBriefcasePagesBroadcastARefresh) {
  // Counts the refresh requests the child windows get.
  class TRefreshCounter : public TfrmZynARMHForm {
   public:
    int Refreshes = 0;
    void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
      if (Request.Command == 1) ++Refreshes;
      TfrmZynARMHForm::ExecuteCommand(Request, Handled);
    }
  };
  auto counter = MakeForm<TRefreshCounter>();
  TRefreshCounter* watch = counter.get();
  main_->AddChildForm(std::move(counter));
  main_->SelectSection(2);
  EXPECT_EQ(watch->Refreshes, 0);
  main_->SelectSection(0);
  EXPECT_EQ(watch->Refreshes, 1);
}

TEST(VintorPlaceholders, FillThePageFactory) {
  LoadShellResources();
  RegisterVintorPagePlaceholders();
  QWidget owner;
  for (int section = 0; section < VintorSectionCount; ++section) {
    std::unique_ptr<TfrmZynARMHForm> page = CreateVintorPage(section, &owner);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QString::fromLatin1(VintorSectionInfo(section).PageClass));
    auto* placeholder = dynamic_cast<TfrmVintorPagePlaceholder*>(page.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->SectionSheet()->objectName(), QString::fromLatin1(VintorSectionInfo(section).SheetName));
    EXPECT_EQ(page->GetHelpContext(), 10390 + 10 * section);
    placeholder->SetPageColor(VintorPageColor);
    EXPECT_EQ(placeholder->PageColor(), VintorPageColor);
  }
  EXPECT_EQ(CreateVintorPage(9, &owner), nullptr);
  ClearVintorPages();
  EXPECT_EQ(CreateVintorPage(0, &owner), nullptr);
}

}  // namespace

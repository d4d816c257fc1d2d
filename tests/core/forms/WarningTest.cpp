// The close countdown and the restore warning.
#include "FormsTestSupport.h"

#include "fmWarning.h"
#include "fmWarningCloseUsersForBackup.h"

#include "ZynActiveUserUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include "DevControl.h"
#include "DevServer.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

class Countdown : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
  }
  void TearDown() override {
    FreeWarningWindows();
    FreeVNApplication();
  }
  QTemporaryDir settings_;
};

TEST_F(Countdown, NothingForNoSeconds) {
  EXPECT_FALSE(ShowCloseCountdown(QStringLiteral("Текст"), 0));
  EXPECT_FALSE(ShowCloseCountdown(QStringLiteral("Текст"), -5));
  EXPECT_TRUE(CloseCountdownWindows().isEmpty());
}

TEST_F(Countdown, CountsDownThenEndsTheProgramOnce) {
  ASSERT_TRUE(ShowCloseCountdown(QStringLiteral("Сервер готовится к восстановлению данных."), 2));
  ASSERT_EQ(CloseCountdownWindows().size(), 1);
  TfmWarning* window = CloseCountdownWindows().first();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(363, 135));
  EXPECT_EQ(window->lbMessage->text(), QStringLiteral("Сервер готовится к восстановлению данных."));
  EXPECT_EQ(window->lbCloseTime->text(), QString());
  EXPECT_TRUE(window->Timer1->isActive());
  EXPECT_EQ(window->Timer1->interval(), 1000);

  window->Timer1Timer();
  EXPECT_EQ(window->lbCloseTime->text(), QStringLiteral("Осталось 2 секунд"));
  window->Timer1Timer();
  EXPECT_EQ(window->lbCloseTime->text(), QStringLiteral("Осталось 1 секунд"));
  EXPECT_FALSE(VNApplication()->Terminated());
  window->Timer1Timer();
  EXPECT_TRUE(VNApplication()->Terminated());
  // No further requests pile up.
  EXPECT_FALSE(window->Timer1->isActive());
}

TEST_F(Countdown, TheUserCannotCloseIt) {
  ASSERT_TRUE(ShowCloseCountdown(QStringLiteral("Текст"), 15));
  TfmWarning* window = CloseCountdownWindows().first();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_FALSE(window->close());
  QTest::keyClick(window, Qt::Key_Escape);
  QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(window->isVisible());
}

// The restore warning against the development server: an administrator and two others.
class RestoreWarningTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<DevServer>(DevServer::Options{{}, {}, {"admin", "teacher1", "student1"}, {}});
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    LoadFormResources();
    ASSERT_TRUE(server_ && server_->running());
    root_ = ConnectRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(root_));
    UserManager = root_->GetUserManager();
    Messages();  // anything queued before
  }
  void TearDown() override {
    FreeRestoreWarning();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
    root_ = IVarnel::_nil();
  }

  // Attaches to session Index as the program does: the current session and its user.
  void Attach(int index) {
    ReleaseActiveUserCaches();
    CurrentSession = FindSession(UserManager, server_->sessions()[size_t(index)]);
    ASSERT_FALSE(CORBA::is_nil(CurrentSession));
    CurrentUser = CurrentSession->GetUser();
    // As the program attaches: from now on through the session's own root.
    ServerRoot = CurrentSession->GetSessionRoot();
    UserManager = ServerRoot->GetUserManager();
  }

  // Codes each session received since the last call, by session index.
  std::map<int, std::vector<int>> Messages() {
    std::map<int, std::vector<int>> codes;
    for (int i = 0; i < 3; ++i) {
      IActiveUser_var session = FindSession(UserManager, server_->sessions()[size_t(i)]);
      TActiveUserMessageSeq_var messages = session->GetMessages();
      for (CORBA::ULong m = 0; m < messages->length(); ++m) codes[i].push_back(messages[m].Code);
    }
    return codes;
  }

  static std::unique_ptr<DevServer> server_;
  IVarnel_var root_;
};
std::unique_ptr<DevServer> RestoreWarningTest::server_;

TEST_F(RestoreWarningTest, OthersOnlyReadTheText) {
  Attach(1);
  ASSERT_EQ(GetCurrentUserRole(), 2);
  ShowRestoreWarning();
  TfmWarningCloseUsersForBackup* window = RestoreWarning();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->Timer, nullptr);
  EXPECT_EQ(window->lblMessage->text(), QStringLiteral("Идет подготовка к восстановлению данных. Через 15 секунд "
                                                       "все рабочие места пользователей будут закрыты."));
  // One window for the run.
  ShowRestoreWarning();
  EXPECT_EQ(RestoreWarning(), window);
  FreeRestoreWarning();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RestoreWarningTest, AdministratorWarnsTheOthersAndClosesThem) {
  Attach(0);
  ASSERT_EQ(GetCurrentUserRole(), AdministratorRole);
  ShowRestoreWarning();
  TfmWarningCloseUsersForBackup* window = RestoreWarning();
  ASSERT_NE(window->Timer, nullptr);
  EXPECT_TRUE(window->Timer->isActive());
  EXPECT_EQ(window->Timer->interval(), 15000);
  EXPECT_EQ(Messages(), (std::map<int, std::vector<int>>{{1, {23}}, {2, {23}}}));
  window->CloseOtherSessions();
  EXPECT_FALSE(window->Timer->isActive());
  EXPECT_EQ(Messages(), (std::map<int, std::vector<int>>{{1, {24}}, {2, {24}}}));
  // Code 24 went once: freeing the window sends nothing more.
  FreeRestoreWarning();
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RestoreWarningTest, ClosingEarlySendsTheCloseCode) {
  Attach(0);
  ShowRestoreWarning();
  EXPECT_EQ(Messages().size(), 2u);
  FreeRestoreWarning();
  EXPECT_EQ(Messages(), (std::map<int, std::vector<int>>{{1, {24}}, {2, {24}}}));
}

}  // namespace

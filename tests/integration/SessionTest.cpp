// Attach and keep-alive of the application object against the development server.
#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "RunLoop.h"
#include "ZynAppEvents.h"
#include "ZynClientMessageManager.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynSessionController.h"
#include "fmWarning.h"
#include "ZynVNApplication.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

bool WaitFor(const std::function<bool()>& condition, int ms = 60000) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
  }
  void TearDown() override {
    FreeSessionController();
    FreeVNApplication();
    control_ = IVarnelControl::_nil();
    StopClientNotifications();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }
  int Session() const { return server_->sessions().at(0); }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
};

// The keep-alive timer runs before there is a session and pings the one attached afterwards;
// once the server cannot be reached it is off for good.
TEST_F(SessionTest, KeepAlivePingsTheAttachedSessionAndStopsAfterTheServerIsGone) {
  CreateSessionController(50ms);
  TdtmZynSessionController& controller = *SessionController();
  ASSERT_TRUE(VNApplication()->Connect());
  EXPECT_EQ(control_->GetKeepAliveCount(Session()), 0);

  ASSERT_TRUE(VNApplication()->Login(Session(), 8, 0));
  ASSERT_TRUE(WaitFor([&] { return control_->GetKeepAliveCount(Session()) >= 3; }));
  EXPECT_TRUE(controller.KeepAliveEnabled());

  server_->stop();
  ASSERT_TRUE(WaitFor([&] { return !controller.KeepAliveEnabled(); }));
  const auto pings = controller.KeepAliveCount();
  controller.KeepAliveTick();
  QThread::msleep(300);  // several intervals: none may ping
  EXPECT_EQ(controller.KeepAliveCount(), pings);
}

TEST_F(SessionTest, AttachHooksInputOnlyForAKnownSession) {
  ASSERT_TRUE(VNApplication()->Connect());
  EXPECT_FALSE(VNApplication()->Login(Session() + 1000, 8, 0));
  EXPECT_EQ(TZynAppEvents::Current(), nullptr);
  ASSERT_TRUE(VNApplication()->Login(Session(), 8, 0));
  EXPECT_NE(TZynAppEvents::Current(), nullptr);
}

// The application is freed at exit without a log-out: the session stays open for its owner.
TEST_F(SessionTest, ExitLeavesTheSessionOpen) {
  ASSERT_TRUE(VNApplication()->Connect());
  ASSERT_TRUE(VNApplication()->Login(Session(), 8, 0));
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  IVarnel_var root = ConnectRoot(*server_);
  ASSERT_FALSE(CORBA::is_nil(root));
  IUserManager_var users = root->GetUserManager();
  EXPECT_FALSE(CORBA::is_nil(FindSession(users, Session())));
}

TEST_F(SessionTest, LoginStartsNotificationsAndARestoreOpensTheCountdown) {
  CreateSessionController(1h);
  CreateClientMessageManager();
  ASSERT_TRUE(VNApplication()->Connect());
  ASSERT_FALSE(ClientNotifyManager);
  LoginWithParams(Session(), 0);
  EXPECT_TRUE(ClientNotifyManager);

  // As the main window does once it exists.
  SessionController()->StartBackupWatch();
  TActiveUserMessage message{};
  message.Kind = 0;
  message.Code = 15;  // a backup, not a restore: nothing to close
  control_->QueueMessage(Session(), message);
  message.Code = 16;  // a restore being prepared
  control_->QueueMessage(Session(), message);
  EXPECT_TRUE(RunLoopUntil([] { return !CloseCountdownWindows().isEmpty(); }));
  RunLoopFor(100);
  EXPECT_EQ(CloseCountdownWindows().size(), 1);

  SessionController()->StopBackupWatch();
  FreeWarningWindows();
  StopClientNotifications();
  FreeClientMessageManager();
}

}  // namespace

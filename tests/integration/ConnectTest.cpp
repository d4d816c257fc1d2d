// Connect and attach of the application object against the development server.
#include "DevServer.h"
#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include <gtest/gtest.h>

namespace {

class ConnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "student1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_EQ(server_->sessions().size(), 2u);
    CreateVNApplication(QString());
    app().Options().ORBPort = server_->port();
  }
  void TearDown() override {
    FreeVNApplication();
    ReleaseSessionGlobals();
  }
  TZynVNARMApplication& app() { return *VNApplication(); }

  std::unique_ptr<DevServer> server_;
};

TEST_F(ConnectTest, FallsBackToTheSecondHostAndAttachesToTheSession) {
  app().Options().NameServer = "";  // no name server configured
  app().Options().IPServer = "127.0.0.1";
  ASSERT_TRUE(app().Connect());
  EXPECT_EQ(app().Host, "127.0.0.1");
  EXPECT_EQ(app().TftpPort, server_->tftpPort());
  EXPECT_FALSE(CORBA::is_nil(FileManager));
  EXPECT_FALSE(CORBA::is_nil(SchoolInfo));
  EXPECT_FALSE(app().Options().SchoolName.isEmpty());

  LoginWithParams(server_->sessions()[1], 0);
  ASSERT_FALSE(CORBA::is_nil(CurrentSession));
  EXPECT_EQ(CurrentSession->GetID(), server_->sessions()[1]);
  ASSERT_FALSE(CORBA::is_nil(CurrentUser));
  CORBA::String_var login = CurrentUser->GetLogin();
  EXPECT_STREQ(login.in(), "student1");
}

TEST_F(ConnectTest, UnknownSessionLeavesNoCurrentUser) {
  app().Options().NameServer = "127.0.0.1";
  ASSERT_TRUE(app().Connect());
  EXPECT_FALSE(app().Login(-1, 8, 0));
  EXPECT_TRUE(CORBA::is_nil(CurrentSession));
  EXPECT_TRUE(CORBA::is_nil(CurrentUser));
}

TEST_F(ConnectTest, NoServerOnEitherHost) {
  app().Options().NameServer = "127.0.0.1";
  app().Options().IPServer = "127.0.0.1";
  server_->stop();
  EXPECT_FALSE(app().Connect());
  EXPECT_FALSE(app().IsConnected());
}

}  // namespace

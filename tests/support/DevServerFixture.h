#pragma once

// A test that talks to a development server directly, as the servant tests do: the server's root,
// its test control, the user manager, and the first session with its user. With a session the
// root and the user manager are the session's (IActiveUser.GetSessionRoot), so the test acts as
// that session's user; without one they are the plain root's, which changes nothing.
#include "DevControl.h"
#include "DevServer.h"

#include <gtest/gtest.h>

#include <memory>

class TDevServerFixture : public ::testing::Test {
 protected:
  // Starts a server of the test's own with ServerOptions() and connects to it. A test that
  // starts its server with options of its own overrides this and calls StartServer.
  void SetUp() override;

  // One session, of teacher1.
  virtual DevServer::Options ServerOptions() const;

  // Starts a server of the test's own and connects to it; fails the test fatally when either
  // step fails, so a caller that goes on checks for that (ASSERT_NO_FATAL_FAILURE).
  void StartServer(DevServer::Options options);
  // Connects to a running server that the test may share with others; fails as StartServer.
  void ConnectServer(DevServer& server);

 private:
  // Declared first: the references below go before the server that serves them.
  std::unique_ptr<DevServer> ownServer_;

 protected:
  DevServer* server_ = nullptr;  // the test's own, or the one given to ConnectServer
  IVarnel_var root_;  // the first session's root; the plain root when there is no session
  IVarnelControl_var control_;
  IUserManager_var users_;
  CORBA::Long sessionNumber_ = 0;  // the first session; 0 and no user_ when there is none
  IUser_var user_;
};

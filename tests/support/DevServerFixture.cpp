#include "DevServerFixture.h"

#include <QString>

#include <utility>

void TDevServerFixture::SetUp() { StartServer(ServerOptions()); }

DevServer::Options TDevServerFixture::ServerOptions() const {
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  return options;
}

void TDevServerFixture::StartServer(DevServer::Options options) {
  ownServer_ = std::make_unique<DevServer>(std::move(options));
  server_ = ownServer_.get();
  QString error;
  ASSERT_TRUE(server_->start(&error)) << error.toStdString();
  ConnectServer(*server_);
}

void TDevServerFixture::ConnectServer(DevServer& server) {
  server_ = &server;
  root_ = ConnectPlainRoot(server);
  ASSERT_FALSE(CORBA::is_nil(root_));
  control_ = ConnectControl(server);
  ASSERT_FALSE(CORBA::is_nil(control_));
  users_ = root_->GetUserManager();
  if (server.sessions().empty()) return;
  sessionNumber_ = server.sessions().front();
  IActiveUser_var session = FindSession(users_, sessionNumber_);
  ASSERT_FALSE(CORBA::is_nil(session));
  root_ = session->GetSessionRoot();
  ASSERT_FALSE(CORBA::is_nil(root_));
  users_ = root_->GetUserManager();
  user_ = session->GetUser();
}

// The per-user first-run option against the development server.
#include "DevControl.h"
#include "DevServer.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"

#include <gtest/gtest.h>

namespace {

class FirstRun : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_TRUE(server_.start(&error)) << error.toStdString();
    ServerRoot = ConnectRoot(server_);
    ASSERT_FALSE(CORBA::is_nil(ServerRoot));
    UserManager = ServerRoot->GetUserManager();
    CurrentSession = FindSession(UserManager, server_.sessions()[0]);
    ASSERT_FALSE(CORBA::is_nil(CurrentSession));
  }
  void TearDown() override { ReleaseSessionGlobals(); }

  // The stored option as another client would read it.
  static bool Stored(IUser_ptr user) {
    IOptionsObject_var options = user->GetOptions();
    return options->ReadBool(CurrentModuleName().toUtf8().constData(), FirstRunKey, true);
  }

  DevServer server_{DevServer::Options{{}, {}, {"teacher1"}, {}}};
};

TEST_F(FirstRun, NeedsACurrentUser) {
  IUser_var teacher = CurrentSession->GetUser();
  ASSERT_TRUE(CORBA::is_nil(CurrentUser));
  EXPECT_FALSE(IsFirstRun());
  SetFirstRun(false);  // writes nothing
  EXPECT_TRUE(Stored(teacher));
}

TEST_F(FirstRun, WrittenAndStoredForTheCurrentUser) {
  CurrentUser = CurrentSession->GetUser();
  IOptionsObject_var options = CurrentUser->GetOptions();
  INotifyManager_var notify = ServerRoot->GetNotifyManager();
  const CORBA::Long handle = notify->Subscribe(CurrentSession);
  TLongSeq types;
  types.length(1);
  types[0] = options->GetObjectType();
  notify->SetObjectTypes(handle, types, true);

  EXPECT_TRUE(IsFirstRun());
  SetFirstRun(false);
  EXPECT_FALSE(IsFirstRun());
  EXPECT_FALSE(Stored(CurrentUser));
  // Stored with an update of the options object, which the server announces.
  TNotifyObjectRecordSeq_var records = notify->GetNotifications(handle);
  bool updated = false;
  for (CORBA::ULong i = 0; i < records->length(); ++i)
    updated = updated || (records[i].Kind == 1 && records[i].ID == options->GetID());
  EXPECT_TRUE(updated);
  SetFirstRun(true);
  EXPECT_TRUE(Stored(CurrentUser));
}

TEST_F(FirstRun, RefusedForAUserWithoutASession) {
  IVarnelControl_var control = ConnectControl(server_);
  CurrentUser = CurrentSession->GetUser();
  const CORBA::Long session = CurrentSession->GetID();
  control->DropSession(session);
  EXPECT_THROW(SetFirstRun(false), CORBA::NO_PERMISSION);
}

}  // namespace

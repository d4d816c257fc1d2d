// The ORB layer against a real server process over loopback IIOP.
#include "DevServer.h"
#include "Orb.h"
#include "SilentListener.h"
#include "ZynIntfConversions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr const char* kRoot = "IDL:Varnel:1.0";

class OrbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
  }

  IVarnel_var BindRoot() {
    CORBA::Object_var obj = TOrb::Bind(kRoot, server_->address());
    IVarnel_var root;
    IntfToVarnel(obj, root);
    return root;
  }

  std::unique_ptr<DevServer> server_;
};

TEST(OrbAddress, CorbalocFromInetAddress) {
  struct Case {
    const char* address;
    const char* expected;
  } cases[] = {
      {"inet:srv:42424", "corbaloc::srv:42424/Varnel"},
      {"inet:127.0.0.1:5000", "corbaloc::127.0.0.1:5000/Varnel"},
      {"inet::42424", ""},               // no host (no computer name configured)
      {"inet:srv:", ""},                 // no port
      {"inet:srv:42a", ""},              // port not a number
      {"srv:42424", ""},                 // not an inet address
      {"inet:srv/evil:42424", ""},       // would change the object key
      {"inet:srv,iiop:x:42424", ""},     // would add another address
  };
  for (const auto& c : cases) EXPECT_EQ(TOrb::CorbalocFor(kRoot, c.address), c.expected) << c.address;
  EXPECT_EQ(TOrb::CorbalocFor("Varnel", "inet:srv:1"), "");
}

TEST_F(OrbTest, BindsAndNarrowsTheRootOfAnotherProcess) {
  IVarnel_var root = BindRoot();
  ASSERT_FALSE(CORBA::is_nil(root));
  IUserManager_var users = root->GetUserManager();
  ASSERT_FALSE(CORBA::is_nil(users));
  EXPECT_GE(users->GetActiveUserCount(), 1);
}

TEST_F(OrbTest, UnreachableOrMalformedAddressBindsNothing) {
  // A port with nothing listening: the server was stopped.
  const std::string address = server_->address();
  server_->stop();
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(TOrb::Bind(kRoot, address))));
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(TOrb::Bind(kRoot, "inet::42424"))));
}

TEST_F(OrbTest, RussianTextTravelsUnchangedBothWays) {
  IVarnel_var root = BindRoot();
  ASSERT_FALSE(CORBA::is_nil(root));
  IUserManager_var users = root->GetUserManager();
  IActiveUser_var session = users->GetActiveUser(0);
  IUser_var user = session->GetUser();
  IOptionsObject_var options = user->GetOptions();
  ASSERT_FALSE(CORBA::is_nil(options));

  const char* text = "Съешь же ещё этих мягких французских булок — «ёЁ» №5";
  options->WriteString("Проверка", "Ключ", text);
  CORBA::String_var back = options->ReadString("Проверка", "Ключ", "");
  EXPECT_STREQ(back.in(), text);

  ISchoolInfo_var school = root->GetSchoolInfo();
  CORBA::String_var name = school->GetName();
  // The school's Russian name arrives as the content holds it, not as '?'.
  EXPECT_TRUE(QString::fromUtf8(name.in()).contains(QRegularExpression("\\p{Cyrillic}{3}"))) << name.in();
}

// TRANSIENT when the ORB sees the connection closed before it sends, COMM_FAILURE when it only
// misses the reply; callers treat both as "the host failed".
TEST_F(OrbTest, CallToStoppedServerRaisesCommunicationFailure) {
  IVarnel_var root = BindRoot();
  ASSERT_FALSE(CORBA::is_nil(root));
  server_->stop();
  try {
    root->GetFileTransferPort();
    ADD_FAILURE() << "the call succeeded";
  } catch (const CORBA::TRANSIENT&) {
  } catch (const CORBA::COMM_FAILURE&) {
  }
}

// A server that takes the connection and never answers: the bind gives up after the time-out
// instead of waiting for ever.
TEST(OrbTimeout, SilentServerBindsNothing) {
  TSilentListener silent;
  ASSERT_NE(silent.Port(), 0);
  const std::string address = "inet:127.0.0.1:" + std::to_string(silent.Port());
  TOrb::SetCallTimeout(1000);
  EXPECT_TRUE(CORBA::is_nil(CORBA::Object_var(TOrb::Bind(kRoot, address))));
  TOrb::SetCallTimeout(0);
}

// A reference to the ORB stays the holder's own across Shutdown(): the destroyed ORB refuses
// work, and the next Instance() is a new one that works.
TEST(OrbLifetime, ReferenceHeldAcrossShutdownStaysValid) {
  CORBA::ORB_var held = TOrb::Instance();
  TOrb::Shutdown();
  EXPECT_FALSE(TOrb::Initialised());
  EXPECT_THROW(CORBA::Object_var(held->string_to_object("corbaloc::127.0.0.1:1/Varnel")),
               CORBA::SystemException);

  CORBA::ORB_var fresh = TOrb::Instance();
  EXPECT_TRUE(TOrb::Initialised());
  CORBA::Object_var obj = fresh->string_to_object("corbaloc::127.0.0.1:1/Varnel");
  EXPECT_FALSE(CORBA::is_nil(obj));
}

TEST_F(OrbTest, NarrowingAnotherObjectToTheRootGivesNil) {
  IVarnel_var root = BindRoot();
  ASSERT_FALSE(CORBA::is_nil(root));
  IUserManager_var users = root->GetUserManager();
  IVarnel_var notRoot;
  EXPECT_FALSE(IntfToVarnel(users, notRoot));
  EXPECT_TRUE(CORBA::is_nil(notRoot));

  // The target is cleared even when it held a reference.
  IVarnel_var target = IVarnel::_duplicate(root);
  EXPECT_FALSE(IntfToVarnel(CORBA::Object::_nil(), target));
  EXPECT_TRUE(CORBA::is_nil(target));
}

}  // namespace

// Change notifications and active-user messages with the development server as their
// source: server-side stores, creations and deletions, and messages queued by test control.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "RunLoop.h"
#include "Orb.h"
#include "ServerSuite.h"
#include "ZynAUNProviders.h"
#include "ZynCObjectsUtils.h"
#include "ZynCSchoolObjects.h"
#include "ZynClientMessageManager.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynNotify.h"

namespace {

constexpr int kClass = 3;
constexpr int kGroup = 4;

TNotifyObjectTypeSet Types(std::initializer_list<int> Codes) {
  TNotifyObjectTypeSet set;
  for (const int code : Codes) set.set(static_cast<std::size_t>(code));
  return set;
}

std::vector<int> ToVector(const TLongSeq& Seq) {
  return std::vector<int>(Seq.get_buffer(), Seq.get_buffer() + Seq.length());
}

// What one subscriber was handed, in order.
struct TSeen {
  int Kind;
  int Type;
  int ID;
};

class NotifyServerTest : public TServerSuite<NotifyServerTest> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startError_.empty()) << startError_;
    ServerRoot = ConnectRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(ServerRoot));
    control_ = ConnectControl(*server_);
    UserManager = ServerRoot->GetUserManager();
    // A session of its own per test: subscriptions and messages do not mix.
    session_ = control_->OpenSession("teacher1");
    CurrentSession = FindSession(UserManager, session_);
    ASSERT_FALSE(CORBA::is_nil(CurrentSession));
    // As the program attaches: from now on through the session's own root.
    ServerRoot = CurrentSession->GetSessionRoot();
    UserManager = ServerRoot->GetUserManager();
    CurrentUser = CurrentSession->GetUser();
  }

  void TearDown() override {
    StopClientNotifications();
    FreeClientMessageManager();
    NotifyDispatchSuspend = 0;
    if (!CORBA::is_nil(control_)) control_->DropSession(session_);
    ReleaseSessionGlobals();
  }

  static TClientNotifyManager& Manager() { return dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager); }

  // The server-side types of this session's one subscription; empty without one.
  std::vector<int> ServerTypes() {
    TLongSeq_var handles = control_->GetSubscriptions(session_);
    if (handles->length() == 0) return {};
    EXPECT_EQ(handles->length(), 1u);
    return ToVector(TLongSeq_var(control_->GetSubscribedTypes(handles[0])).in());
  }

  // A subscriber of Types that records what it is handed.
  std::unique_ptr<TNotify> Subscriber(std::initializer_list<int> Codes, std::vector<TSeen>& Seen) {
    auto notify = std::make_unique<TNotify>();
    notify->OnNotify = [&Seen](const TClientNotifyInfo& info) {
      Seen.push_back({info.Kind, info.ObjectType, ClientObjectID(info.Object)});
    };
    notify->SetObjectTypes(Types(Codes));
    return notify;
  }

  // A new class on the server named Name (a creation and a change record for followers).
  IClass_var NewClass(const char* Name) {
    IClass_var cls = IClass::_narrow(IBaseObject_var(ServerRoot->CreateObject(kClass)));
    // A new object has no id until it is first stored.
    control_->StageText(control_->GetStoreID(cls), "Name", Name);
    cls->Update(CurrentUser);
    return cls;
  }

  IVarnelControl_var control_;
  CORBA::Long session_ = 0;
};

TEST_F(NotifyServerTest, SubscribersOfOneTypeShareOneServerSubscriptionUntilTheLastLeaves) {
  StartClientNotifications();
  std::vector<TSeen> seen;
  auto first = Subscriber({20}, seen);
  auto second = Subscriber({20, kGroup}, seen);
  EXPECT_EQ(TLongSeq_var(control_->GetSubscriptions(session_))->length(), 1u);
  EXPECT_EQ(ServerTypes(), (std::vector<int>{kGroup, 20}));

  second->SetObjectTypes(Types({20}));
  EXPECT_EQ(ServerTypes(), (std::vector<int>{20}));
  first.reset();
  EXPECT_EQ(ServerTypes(), (std::vector<int>{20}));
  TNotifyObjectTypeSet followed;
  ClientNotifyManager->GetObjectTypes(followed);
  EXPECT_EQ(followed, Types({20}));

  second.reset();
  EXPECT_EQ(ServerTypes(), std::vector<int>{});
  ClientNotifyManager->GetObjectTypes(followed);
  EXPECT_TRUE(followed.none());
  EXPECT_EQ(TLongSeq_var(control_->GetSubscriptions(session_))->length(), 1u);  // the subscription itself stays

  StopClientNotifications();
  EXPECT_EQ(TLongSeq_var(control_->GetSubscriptions(session_))->length(), 0u);
}

// Server-side stores, creations and deletions reach the subscribers that follow the type;
// a change goes only to those whose filter holds one of its attributes.
TEST_F(NotifyServerTest, ChangesFollowTheFilterWhileCreationsAndDeletionsAlwaysArrive) {
  StartClientNotifications();
  Manager().SetInterval(20);
  std::vector<TSeen> names, parents, groups;
  auto nameWatcher = Subscriber({kClass}, names);
  nameWatcher->Filter[kClass].set(NotifyAttrName);
  auto parentWatcher = Subscriber({kClass}, parents);
  parentWatcher->Filter[kClass].set(NotifyAttrParentTheme);
  auto groupWatcher = Subscriber({kGroup}, groups);
  groupWatcher->AttrFilterOn = false;

  IClass_var cls = NewClass("5 «А»");  // created at its first store, with its name
  const int id = cls->GetID();
  cls->Update(CurrentUser);  // nothing staged: no record
  IClass_var copy = IClass::_narrow(IBaseObject_var(cls->Copy(CurrentUser)));
  const int copyId = copy->GetID();
  copy->Delete();
  control_->QueueChange(1, id, TLongSeq());  // a change of no attribute
  IBaseObject_var group = ServerRoot->CreateObject(kGroup);
  group->Update(CurrentUser);  // a new object is announced when first stored

  ASSERT_TRUE(RunLoopUntil([&] { return !groups.empty() && Manager().QueuedCount() == 0; }));
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].Kind, 2);
  EXPECT_EQ(names[0].ID, id);
  EXPECT_EQ(names[1].Kind, 2);
  EXPECT_EQ(names[1].ID, copyId);
  EXPECT_EQ(names[2].Kind, 0);
  EXPECT_EQ(names[2].ID, copyId);
  ASSERT_EQ(parents.size(), 3u);
  EXPECT_EQ(parents[0].Kind, 2);
  EXPECT_EQ(parents[1].Kind, 2);
  EXPECT_EQ(parents[2].Kind, 0);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Type, kGroup);
  // The creation record names the stored object.
  EXPECT_EQ(groups[0].ID, group->GetID());
}

// The client object drops its cached name and takes the record's owner before any
// subscriber sees the change; the same when no subscriber takes it.
TEST_F(NotifyServerTest, ClientObjectIsUpdatedBeforeAnySubscriberSeesTheRecord) {
  StartClientNotifications();
  Manager().SetInterval(20);
  IClass_var cls = NewClass("6 «Б»");
  TZynCClass* client = GetClientClass(cls);
  ASSERT_NE(client, nullptr);
  QString name;
  client->GetName(name);
  ASSERT_EQ(name, "6 «Б»");

  QString nameSeen;
  int ownerSeen = -1;
  TNotify notify;
  notify.OnNotify = [&](const TClientNotifyInfo& info) {
    ASSERT_EQ(info.Object, client);
    ASSERT_TRUE(info.Attrs.test(NotifyAttrName));
    static_cast<TZynCClass*>(info.Object)->GetName(nameSeen);
    ownerSeen = info.Object->GetKeys().OwnerID.Known ? info.Object->GetKeys().OwnerID.Value : -2;
  };
  notify.SetObjectTypes(Types({kClass}));
  notify.Filter[kClass].set(NotifyAttrName);
  control_->StageText(cls->GetID(), "Name", "6 «В»");
  cls->Update(CurrentUser);
  ASSERT_TRUE(RunLoopUntil([&] { return !nameSeen.isEmpty(); }));
  EXPECT_EQ(nameSeen, "6 «В»");
  EXPECT_EQ(ownerSeen, 0);  // the record's owner: nobody

  // Nobody takes the next change of the name; the object is current all the same.
  notify.Filter[kClass].reset(NotifyAttrName);
  control_->StageText(cls->GetID(), "Name", "6 «Г»");
  cls->Update(CurrentUser);
  ASSERT_TRUE(RunLoopUntil([&] {
    QString now;
    client->GetName(now);
    return now == "6 «Г»";
  }));
}

TEST_F(NotifyServerTest, RecordsWaitWhileDispatchIsSuspended) {
  StartClientNotifications();
  Manager().SetInterval(20);
  std::vector<TSeen> seen;
  auto notify = Subscriber({kClass}, seen);
  notify->AttrFilterOn = false;
  NotifyDispatchSuspend = 1;
  NewClass("7 «А»");
  ASSERT_TRUE(RunLoopUntil([&] { return Manager().QueuedCount() == 1; }));  // created when stored
  RunLoopFor(100);
  EXPECT_TRUE(seen.empty());
  NotifyDispatchSuspend = 0;
  ASSERT_TRUE(RunLoopUntil([&] { return seen.size() == 1; }));
}

// A subscriber that finds the server gone (TRANSIENT) stops delivery for good; nothing
// escapes to the application.
TEST_F(NotifyServerTest, TransientFromASubscriberStopsDeliveryForGood) {
  StartClientNotifications();
  Manager().SetInterval(20);
  int calls = 0;
  auto notify = std::make_unique<TNotify>();
  notify->OnNotify = [&](const TClientNotifyInfo&) {
    ++calls;
    throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
  };
  notify->SetObjectTypes(Types({kClass}));
  NewClass("8 «А»");
  NewClass("8 «Б»");
  ASSERT_TRUE(RunLoopUntil([&] { return !Manager().Active(); }));
  RunLoopFor(100);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(Manager().QueuedCount(), 0u);
}

TEST_F(NotifyServerTest, FailingMessageListenerIsRemovedAndTheOthersStillGetTheMessage) {
  CreateClientMessageManager();
  auto& manager = dynamic_cast<TClientMessageManager&>(*ClientMessageManager);
  manager.SetFastMode(true);
  std::vector<int> first, third;
  int failures = 0;
  auto a = TActiveUserNotify::Create();
  a->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t code) { first.push_back(code); };
  auto b = TActiveUserNotify::Create();
  b->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t) {
    ++failures;
    throw std::runtime_error("listener failed");
  };
  auto c = TActiveUserNotify::Create();
  c->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t code) { third.push_back(code); };
  ASSERT_EQ(manager.ListenerCount(), 3u);

  TActiveUserMessage msg{};
  msg.Kind = 0;
  for (const int code : {10, 11}) {
    msg.Code = code;
    control_->QueueMessage(session_, msg);
  }
  ASSERT_TRUE(RunLoopUntil([&] { return first.size() == 2 && third.size() == 2; }));
  EXPECT_EQ(first, (std::vector<int>{10, 11}));
  EXPECT_EQ(third, (std::vector<int>{10, 11}));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(manager.ListenerCount(), 2u);
  b->Unregister();  // already gone: nothing happens
  c->Unregister();
  EXPECT_EQ(manager.ListenerCount(), 1u);
}

// Every known code, queued at the server, reaches the providers and the main window's kind
// of listener through the one poller.
TEST_F(NotifyServerTest, ServerMessagesReachTheProviders) {
  CreateClientMessageManager();
  dynamic_cast<TClientMessageManager&>(*ClientMessageManager).SetFastMode(true);
  std::vector<std::string> events;
  TZynUserConnectionHandler connections;
  connections.OnUserConnected = [&](TZynUserConnectionHandler*, IActiveUser_ptr s) {
    events.push_back("connected " + std::to_string(s->GetID()));
  };
  connections.OnUserDisconnected = [&](TZynUserConnectionHandler*, IActiveUser_ptr) {
    events.push_back("disconnected");
  };
  TZynBackupMsgProvider backup;
  backup.OnBackupNotify = [&](TZynBackupMsgProvider*) { events.push_back("backup"); };
  backup.OnRestorePrepare = [&](TZynBackupMsgProvider*) { events.push_back("restore prepare"); };
  auto window = TActiveUserNotify::Create();
  window->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t code) {
    if (code >= 23) events.push_back("window " + std::to_string(code));
  };

  const CORBA::Long other = control_->OpenSession("student1");
  TActiveUserMessage msg{};
  msg.Session = IActiveUser::_duplicate(IActiveUser_var(FindSession(UserManager, other)));
  for (const int code : {10, 11, 15, 16, 23, 24, 25}) {
    msg.Code = code;
    control_->QueueMessage(session_, msg);
  }
  msg.Kind = 1;
  msg.Code = 16;
  control_->QueueMessage(session_, msg);
  ASSERT_TRUE(RunLoopUntil([&] { return events.size() == 8; }));
  EXPECT_EQ(events,
            (std::vector<std::string>{"connected " + std::to_string(other), "disconnected", "backup",
                                      "restore prepare", "window 23", "window 24", "window 25", "backup"}));
  control_->DropSession(other);
}

TEST_F(NotifyServerTest, MessagesAreNotFetchedWhileNoListenerIsRegistered) {
  CreateClientMessageManager();
  auto& manager = dynamic_cast<TClientMessageManager&>(*ClientMessageManager);
  manager.SetFastMode(true);
  TActiveUserMessage msg{};
  msg.Code = 24;
  control_->QueueMessage(session_, msg);
  RunLoopFor(150);  // several intervals
  std::vector<int> codes;
  auto listener = TActiveUserNotify::Create();
  listener->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t code) { codes.push_back(code); };
  ASSERT_TRUE(RunLoopUntil([&] { return !codes.empty(); }));
  EXPECT_EQ(codes, std::vector<int>{24});
}

// A server that cannot be reached any more: both pollers stop for good, silently.
TEST(NotifyServerGone, TransientDuringAPollStopsPollingForGoodWithoutAMessage) {
  DevServer server;
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  ServerRoot = ConnectRoot(server);
  IVarnelControl_var control = ConnectControl(server);
  UserManager = ServerRoot->GetUserManager();
  CurrentSession = FindSession(UserManager, control->OpenSession("teacher1"));
  CurrentUser = CurrentSession->GetUser();
  ServerRoot = CurrentSession->GetSessionRoot();
  UserManager = ServerRoot->GetUserManager();

  StartClientNotifications();
  auto& notifications = dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager);
  notifications.SetInterval(20);
  TNotify notify;
  notify.SetObjectTypes(Types({kClass}));
  CreateClientMessageManager();
  auto& messages = dynamic_cast<TClientMessageManager&>(*ClientMessageManager);
  messages.SetFastMode(true);
  auto listener = TActiveUserNotify::Create();

  RunLoopFor(100);
  ASSERT_TRUE(notifications.Active());
  ASSERT_TRUE(messages.Active());
  server.stop();
  // An exception that left the idle rounds would end this test program.
  ASSERT_TRUE(RunLoopUntil([&] { return !notifications.Active() && !messages.Active(); }));

  listener->Unregister();
  FreeClientMessageManager();
  ClientNotifyManager.reset();  // its Shutdown would only fail now
  ReleaseSessionGlobals();
}

}  // namespace

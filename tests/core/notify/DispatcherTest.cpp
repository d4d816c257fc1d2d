// The idle-time dispatcher, subscribers and message listeners, without a server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunLoop.h"
#include "ZynAUNProviders.h"
#include "ZynClientMessageManager.h"
#include "ZynCommonNtfDispatcher.h"
#include "ZynNotify.h"

namespace {

// Counts what the idle rounds ask of it; Pending items go out one per DispatchOne.
class TCountingDispatcher : public TCommonNtfDispatcher {
 public:
  explicit TCountingDispatcher(int Interval) { SetInterval(Interval); }
  bool HasPending() override { return Pending > 0; }
  bool Poll() override {
    ++Polls;
    PollsWithPending += Pending > 0;
    StampPoll();
    return PollResult;
  }
  bool DispatchOne() override {
    --Pending;
    ++Dispatches;
    return DispatchResult;
  }

  int Pending = 0;
  int Polls = 0;
  int PollsWithPending = 0;
  int Dispatches = 0;
  bool PollResult = true;
  bool DispatchResult = true;
};

TEST(CommonNtfDispatcher, PollsAtOnceThenDeliversEveryPendingItemBeforeTheNextPoll) {
  auto dispatcher = std::make_shared<TCountingDispatcher>(60000);
  ASSERT_TRUE(RunLoopUntil([&] { return dispatcher->Polls == 1; }));
  dispatcher->Pending = 5;
  ASSERT_TRUE(RunLoopUntil([&] { return dispatcher->Pending == 0; }));
  EXPECT_EQ(dispatcher->Dispatches, 5);
  EXPECT_EQ(dispatcher->PollsWithPending, 0);
  EXPECT_EQ(dispatcher->Polls, 1);  // the interval has not passed
}

// Without events the timer still brings polls when they are due, and only then: an idle
// program sleeps between them.
TEST(CommonNtfDispatcher, PollsOnItsIntervalWithoutEventsAndNotMoreOften) {
  auto dispatcher = std::make_shared<TCountingDispatcher>(100);
  ASSERT_TRUE(RunLoopUntil([&] { return dispatcher->Polls >= 3; }));
  const int polls = dispatcher->Polls;
  RunLoopFor(350);
  EXPECT_LE(dispatcher->Polls - polls, 4);
}

TEST(CommonNtfDispatcher, FalseResultStopsThatDispatcherForGoodAndNotTheOther) {
  auto failing = std::make_shared<TCountingDispatcher>(10);
  auto other = std::make_shared<TCountingDispatcher>(10);
  failing->Pending = 3;
  failing->DispatchResult = false;
  ASSERT_TRUE(RunLoopUntil([&] { return !failing->Active() && other->Polls >= 3; }));
  EXPECT_EQ(failing->Dispatches, 1);
  EXPECT_EQ(failing->Polls, 0);
  const int otherPolls = other->Polls;
  ASSERT_TRUE(RunLoopUntil([&] { return other->Polls >= otherPolls + 2; }));
  EXPECT_EQ(failing->Dispatches, 1);
  EXPECT_EQ(failing->Polls, 0);

  other->PollResult = false;
  ASSERT_TRUE(RunLoopUntil([&] { return !other->Active(); }));
  const int last = other->Polls;
  bool done = false;
  other->AppIdle(done);  // a stopped dispatcher does nothing, also when called directly
  EXPECT_TRUE(done);
  EXPECT_EQ(other->Polls, last);
}

TEST(CommonNtfDispatcher, IsKeptAliveWhileItsIdleCallRuns) {
  struct TSelfReleasing : TCommonNtfDispatcher {
    std::shared_ptr<TCommonNtfDispatcher>* Holder = nullptr;
    bool Ran = false;
    bool Poll() override {
      Holder->reset();  // as a log-out inside a handler would
      Ran = true;
      StampPoll();
      return true;
    }
  };
  auto dispatcher = std::make_shared<TSelfReleasing>();
  std::weak_ptr<TCommonNtfDispatcher> watch = dispatcher;
  std::shared_ptr<TCommonNtfDispatcher> holder = dispatcher;
  dispatcher->Holder = &holder;
  dispatcher.reset();
  ASSERT_TRUE(RunLoopUntil([&] { return watch.expired(); }));
}

TEST(ClientMessageManager, FastModeTwiceThenOffRestoresTheIntervalFromBefore) {
  TClientMessageManager manager;
  EXPECT_EQ(manager.GetInterval(), 2000);
  manager.SetFastMode(true);
  EXPECT_EQ(manager.GetInterval(), 20);
  manager.SetFastMode(true);
  manager.SetFastMode(false);
  EXPECT_EQ(manager.GetInterval(), 2000);
  EXPECT_FALSE(manager.GetFastMode());
}

TEST(ActiveUserNotify, SplitsMessagesByKindIntoItsEvents) {
  const auto notify = TActiveUserNotify::Create();  // no manager: not registered
  std::vector<std::string> seen;
  notify->OnMessageType0 = [&](IActiveUser_ptr, std::int32_t c) { seen.push_back("0:" + std::to_string(c)); };
  notify->OnMessageType1 = [&](IActiveUser_ptr, std::int32_t v, std::int32_t c) {
    seen.push_back("1:" + std::to_string(v) + "," + std::to_string(c));
  };
  notify->OnMessageType2 = [&](IActiveUser_ptr, std::int32_t v) { seen.push_back("2:" + std::to_string(v)); };
  notify->OnMessageType3 = [&](IActiveUser_ptr, std::int32_t a, std::int32_t b, std::int32_t c) {
    seen.push_back("3:" + std::to_string(a) + std::to_string(b) + std::to_string(c));
  };
  notify->OnMessageType4 = [&](IActiveUser_ptr, std::int32_t a, std::int32_t b, std::int32_t c) {
    seen.push_back("4:" + std::to_string(a) + std::to_string(b) + std::to_string(c));
  };
  for (int kind = 0; kind <= 5; ++kind) {
    TActiveUserMessage msg{};
    msg.Kind = kind;
    msg.Code = 10 + kind;
    msg.Value1 = 21;
    msg.Value2 = 22;
    msg.A3 = 1, msg.B3 = 2, msg.C3 = 3, msg.A4 = 4, msg.B4 = 5, msg.C4 = 6;
    notify->OnMessage(msg);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"0:10", "1:21,11", "2:22", "3:123", "4:456"}));
}

TEST(BackupMsgProvider, CodesFifteenAndSixteenMeanOppositeThingsInKindsZeroAndOne) {
  struct TCase {
    int Kind, Code;
    const char* Fired;
  };
  const TCase cases[] = {{0, 15, "backup"}, {0, 16, "restore"}, {1, 15, "restore"},
                         {1, 16, "backup"}, {0, 23, ""},        {2, 16, ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " code " << c.Code);
    TZynBackupMsgProvider provider;
    std::string fired;
    provider.OnBackupNotify = [&](TZynBackupMsgProvider*) { fired += "backup"; };
    provider.OnRestorePrepare = [&](TZynBackupMsgProvider*) { fired += "restore"; };
    if (c.Kind == 0) provider.DoMessageType0(IActiveUser::_nil(), c.Code);
    if (c.Kind == 1) provider.DoMessageType1(IActiveUser::_nil(), 0, c.Code);
    if (c.Kind == 2) provider.DoMessageType2(IActiveUser::_nil(), c.Code);
    EXPECT_EQ(fired, c.Fired);
  }
}

TEST(Notify, AcceptsByTypeAndForChangesByTheFilterOfThatType) {
  TNotify notify;  // no manager: types are only stored
  TNotifyObjectTypeSet types;
  types.set(3).set(20).set(117);
  notify.SetObjectTypes(types);
  notify.Filter[3].set(33);
  notify.Filter[20].set(42);

  struct TCase {
    const char* Name;
    int Kind, Type;
    std::vector<int> Attrs;
    bool FilterOn, Accepted;
  };
  const TCase cases[] = {
      {"change of a filtered attribute", 1, 3, {5, 33}, true, true},
      {"change of another attribute", 1, 3, {42}, true, false},
      {"change without attributes", 1, 3, {}, true, false},
      {"filter of the other type", 1, 20, {42}, true, true},
      {"numbers out of range", 1, 3, {-1, 233}, true, false},
      {"deletion", 0, 3, {}, true, true},
      {"creation", 2, 3, {}, true, true},
      {"filter off", 1, 3, {42}, false, true},
      {"type not followed", 0, 4, {}, true, false},
      {"type without a filter", 0, 117, {}, false, false},
      {"negative type", 0, -3, {}, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TNotifyObjectRecord rec{};
    rec.Kind = c.Kind;
    rec.ObjectType = c.Type;
    rec.ChangedAttrs.length(static_cast<CORBA::ULong>(c.Attrs.size()));
    for (CORBA::ULong i = 0; i < rec.ChangedAttrs.length(); ++i) rec.ChangedAttrs[i] = c.Attrs[i];
    notify.AttrFilterOn = c.FilterOn;
    EXPECT_EQ(notify.Accepts(rec), c.Accepted);
  }
}

// A handler that lets a nested loop run may be handed the next record meanwhile: that one
// waits for the running handler and follows it, in order.
TEST(CommonNotify, RecordForABusySubscriberFollowsTheRunningHandler) {
  TCommonNotify notify;
  std::vector<int> order;
  int depth = 0;
  int maxDepth = 0;
  auto* someObject = reinterpret_cast<TZynCBaseObject*>(&notify);  // only compared with null
  notify.OnNotify = [&](const TClientNotifyInfo& info) {
    maxDepth = std::max(maxDepth, ++depth);
    order.push_back(info.Kind);
    if (info.Kind == 1) {  // records 2 and 3 arrive while this one runs
      notify.Notify({someObject, 2, 0, {}});
      notify.Notify({someObject, 3, 0, {}});
      order.push_back(-1);
    }
    --depth;
  };
  notify.Notify({someObject, 1, 0, {}});
  EXPECT_EQ(order, (std::vector<int>{1, -1, 2, 3}));
  EXPECT_EQ(maxDepth, 1);
  EXPECT_FALSE(notify.Busy());

  notify.OnNotify = [&](const TClientNotifyInfo&) { throw std::runtime_error("handler"); };
  EXPECT_THROW(notify.Notify({someObject, 4, 0, {}}), std::runtime_error);
  EXPECT_FALSE(notify.Busy());
}

TEST(CommonNotify, HandlerMayDestroyItsSubscriber) {
  auto notify = std::make_unique<TCommonNotify>();
  auto* someObject = reinterpret_cast<TZynCBaseObject*>(notify.get());
  int calls = 0;
  notify->OnNotify = [&](const TClientNotifyInfo&) {
    ++calls;
    notify.reset();
  };
  TCommonNotify* raw = notify.get();
  raw->Notify({someObject, 1, 0, {}});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(notify, nullptr);
}

}  // namespace

// Notify objects, their listener lists and the sorted tree.
#include "CustomNotifyInt64BinTree.h"
#include "CustomNotifyObject.h"
#include "CustomNotifyObjectList.h"
#include "ZynNotifyAttrs.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A listener that records the calls it gets and can act on the sender during the walk.
class TRecorder : public TCustomNotifyObject {
 public:
  explicit TRecorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  void Heard(const TNotifyObjectInfo& Info) {
    log_->push_back(name_ + (Info.Alive ? "+" : "-"));
    if (onHeard) onHeard(Info);
  }
  TNotifyListener Listener() {
    return {this, static_cast<TNotifyListener::THandler>(&TRecorder::Heard)};
  }

  std::function<void(const TNotifyObjectInfo&)> onHeard;

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A notify object that keeps a pointer to another one and drops it at its end.
class THolder : public TCustomNotifyObject {
 public:
  void Hold(TCustomNotifyObject* other) {
    held = other;
    LinkTo(other, true);
  }
  void LinkedObjectNotify(const TNotifyObjectInfo& Info) override {
    if (!Info.Alive && Info.Sender == held) held = nullptr;
  }
  TCustomNotifyObject* held = nullptr;
};

}  // namespace

TEST(NotifyObject, ListenersAreUniqueAndAssigned) {
  std::vector<std::string> log;
  TCustomNotifyObject sender;
  TRecorder a("a", &log);

  sender.AddListener(a.Listener());
  sender.AddListener(a.Listener());
  sender.AddListener({&a, nullptr});
  sender.AddListener({nullptr, a.Listener().Handler});
  EXPECT_EQ(sender.ListenerCount(), 1);
  sender.NotifyListeners(true);
  EXPECT_EQ(log, std::vector<std::string>({"a+"}));

  TNotifyListener entry;
  sender.GetListener(0, entry);
  EXPECT_EQ(entry, a.Listener());
  sender.GetListener(1, entry);
  EXPECT_FALSE(entry.Assigned());

  sender.RemoveListener({&a, nullptr});
  EXPECT_EQ(sender.ListenerCount(), 1);
  sender.RemoveListener(a.Listener());
  EXPECT_EQ(sender.ListenerCount(), 0);
}

TEST(NotifyObject, LastRegisteredFirstAndAliveFalseAtTheEnd) {
  std::vector<std::string> log;
  TRecorder a("a", &log), b("b", &log), c("c", &log);
  {
    TCustomNotifyObject sender;
    for (TRecorder* r : {&a, &b, &c}) sender.AddListener(r->Listener());
    sender.NotifyListeners(true);
  }
  EXPECT_EQ(log, std::vector<std::string>({"c+", "b+", "a+", "c-", "b-", "a-"}));
}

TEST(NotifyObject, ListenersMayRemoveThemselvesAndOthersDuringTheWalk) {
  std::vector<std::string> log;
  TCustomNotifyObject sender;
  TRecorder a("a", &log), b("b", &log), c("c", &log), d("d", &log);
  for (TRecorder* r : {&a, &b, &c, &d}) sender.AddListener(r->Listener());
  // d (called first) removes itself and b; c adds a new listener, not called in this walk.
  TRecorder late("late", &log);
  d.onHeard = [&](const TNotifyObjectInfo& info) {
    info.Sender->RemoveListener(d.Listener());
    info.Sender->RemoveListener(b.Listener());
  };
  c.onHeard = [&](const TNotifyObjectInfo& info) { info.Sender->AddListener(late.Listener()); };

  sender.NotifyListeners(true);
  EXPECT_EQ(log, std::vector<std::string>({"d+", "c+", "a+"}));
  EXPECT_EQ(sender.ListenerCount(), 3);  // a, c, late
  sender.RemoveListener(late.Listener());
}

TEST(NotifyObject, ListenerThatDestroysAnotherListenerDuringTheWalk) {
  // The second listener goes away in the first one's call; it must not be called (ASan
  // would see the use of freed memory).
  TCustomNotifyObject sender;
  auto victim = std::make_unique<THolder>();
  victim->Hold(&sender);
  THolder killer;
  killer.Hold(&sender);
  std::vector<std::string> log;
  TRecorder first("first", &log);
  first.onHeard = [&](const TNotifyObjectInfo&) { victim.reset(); };
  sender.AddListener(first.Listener());

  sender.NotifyListeners(true);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(sender.ListenerCount(), 2);  // killer, first
  sender.RemoveListener(first.Listener());
}

TEST(NotifyObject, LinksSurviveEitherOrderOfDestruction) {
  {
    // The linked object goes first: the holder hears it and drops its pointer.
    THolder holder;
    auto other = std::make_unique<TCustomNotifyObject>();
    holder.Hold(other.get());
    EXPECT_EQ(other->ListenerCount(), 1);
    other.reset();
    EXPECT_EQ(holder.held, nullptr);
  }
  {
    // The holder goes first: it leaves the other's list, which then notifies nobody.
    TCustomNotifyObject other;
    auto holder = std::make_unique<THolder>();
    holder->Hold(&other);
    holder.reset();
    EXPECT_EQ(other.ListenerCount(), 0);
    other.NotifyListeners(true);
  }
  {
    // Linked and unlinked again: no listener stays behind.
    TCustomNotifyObject other;
    THolder holder;
    holder.Hold(&other);
    holder.Hold(&other);
    holder.LinkTo(&other, false);
    EXPECT_EQ(other.ListenerCount(), 0);
    holder.LinkTo(nullptr, true);
  }
}

TEST(NotifyObject, AHandAddedListenerThatGoesFirstLeavesTheList) {
  std::vector<std::string> log;
  TCustomNotifyObject sender;
  auto gone = std::make_unique<TRecorder>("gone", &log);
  TRecorder stays("stays", &log);
  sender.AddListener(gone->Listener());
  sender.AddListener(stays.Listener());
  gone.reset();
  EXPECT_EQ(sender.ListenerCount(), 1);
  sender.NotifyListeners(true);
  EXPECT_EQ(log, std::vector<std::string>({"stays+"}));
  sender.RemoveListener(stays.Listener());
}

TEST(NotifyObjectList, ForgetsItemsThatGoAwayOnly) {
  TCustomNotifyObjectList list;
  auto item = std::make_unique<TCustomNotifyObject>();
  TCustomNotifyObject other;
  list.AddUnique(item.get());
  list.AddUnique(item.get());
  list.AddUnique(&other);
  EXPECT_EQ(list.Count(), 2);
  // The list hears of its items only once it is linked to them.
  list.LinkTo(item.get(), true);

  list.LinkedObjectNotify({item.get(), true});
  EXPECT_EQ(list.Count(), 2);
  item.reset();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetItem(0), &other);
  EXPECT_EQ(list.GetItem(1), nullptr);
}

TEST(NotifyObjectList, LockNestsAndIsFreeAfterTheLastUnlock) {
  TCustomNotifyObjectList list;
  list.LockList();
  list.LockList();
  EXPECT_EQ(list.LockCount(), 2);
  list.UnlockList();
  list.UnlockList();
  EXPECT_EQ(list.LockCount(), 0);
  // Another thread can take it now.
  bool taken = false;
  std::thread([&] {
    TNotifyListLock lock(list);
    taken = true;
  }).join();
  EXPECT_TRUE(taken);
}

namespace {

// A tree with owned items and a record of its change events.
struct TTreeFixture {
  TCustomNotifyInt64BinTree tree{true};
  std::vector<std::pair<std::int32_t, bool>> changes;
  TTreeFixture() {
    tree.OnChange = [this](TCustomNotifyInt64Data* item, bool inserted) { changes.emplace_back(item->Key, inserted); };
  }
  bool Add(std::int32_t key) {
    auto item = std::make_unique<TCustomNotifyInt64Data>(key);
    if (!tree.AddSorted(item.get())) return false;
    item.release();
    return true;
  }
  std::vector<std::int32_t> Keys() {
    std::vector<std::int32_t> keys;
    for (int i = 0; i < tree.Count(); ++i) keys.push_back(tree.KeyAt(i));
    return keys;
  }
};

}  // namespace

TEST(NotifyInt64BinTree, FindKeyGivesTheIndexOrTheInsertionPoint) {
  TTreeFixture f;
  int index = -1;
  EXPECT_FALSE(f.tree.FindKey(5, index));
  EXPECT_EQ(index, 0);
  for (std::int32_t key : {30, 10, 20}) ASSERT_TRUE(f.Add(key));
  EXPECT_EQ(f.Keys(), std::vector<std::int32_t>({10, 20, 30}));
  EXPECT_FALSE(f.tree.FindKey(25, index));
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(f.tree.FindKey(30, index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(f.tree.FindKey(31, index));
  EXPECT_EQ(index, 3);
}

TEST(NotifyInt64BinTree, KeysAtBothEndsOfTheRangeSortAndAreFound) {
  // A subtraction of these keys overflows; the order must not depend on one.
  const std::vector<std::int32_t> keys = {0, INT32_MAX, -1, INT32_MIN, 1, INT32_MIN + 1, INT32_MAX - 1};
  TTreeFixture f;
  for (std::int32_t key : keys) ASSERT_TRUE(f.Add(key)) << key;
  EXPECT_EQ(f.Keys(), std::vector<std::int32_t>({INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX}));
  for (std::int32_t key : keys) {
    int index = -1;
    EXPECT_TRUE(f.tree.FindKey(key, index)) << key;
    EXPECT_EQ(f.tree.KeyAt(index), key);
  }
  int index = -1;
  EXPECT_FALSE(f.tree.FindKey(2, index));
  EXPECT_EQ(index, 5);

  // The same keys in list order, sorted by QuickSort.
  TCustomNotifyInt64BinTree unsorted;
  std::vector<std::unique_ptr<TCustomNotifyInt64Data>> items;
  for (std::int32_t key : keys) {
    items.push_back(std::make_unique<TCustomNotifyInt64Data>(key));
    unsorted.Insert(items.back().get(), unsorted.Count());
  }
  unsorted.QuickSort(0, unsorted.Count() - 1);
  for (int i = 1; i < unsorted.Count(); ++i) EXPECT_LT(unsorted.KeyAt(i - 1), unsorted.KeyAt(i));
}

TEST(NotifyInt64BinTree, QuickSortOrdersManyKeysWithRepeats) {
  TCustomNotifyInt64BinTree tree;
  std::vector<std::unique_ptr<TCustomNotifyInt64Data>> items;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 500; ++i) {
    seed = seed * 1103515245u + 12345u;
    items.push_back(std::make_unique<TCustomNotifyInt64Data>(std::int32_t(seed % 7 == 0 ? 42 : seed)));
    tree.Insert(items.back().get(), tree.Count());
  }
  tree.QuickSort(0, tree.Count() - 1);
  for (int i = 1; i < tree.Count(); ++i) ASSERT_LE(tree.KeyAt(i - 1), tree.KeyAt(i)) << i;
}

TEST(NotifyInt64BinTree, ChangesFireOnlyForRealInsertionsAndRemovals) {
  TTreeFixture f;
  ASSERT_TRUE(f.Add(7));
  EXPECT_FALSE(f.Add(7));
  EXPECT_EQ(f.tree.Count(), 1);
  f.tree.DeleteKey(8);
  EXPECT_EQ(f.tree.Count(), 1);
  f.tree.DeleteKey(7);
  EXPECT_EQ(f.tree.Count(), 0);
  EXPECT_EQ(f.changes, (std::vector<std::pair<std::int32_t, bool>>{{7, true}, {7, false}}));

  // RemoveItem hands the item back; InsertAt puts it where it is told.
  auto item = std::make_unique<TCustomNotifyInt64Data>(3);
  f.tree.InsertAt(item.get(), 0);
  f.tree.RemoveItem(item.get());
  EXPECT_EQ(f.tree.Count(), 0);
  EXPECT_EQ(f.changes.size(), 4u);
}

TEST(NotifyAttrs, SetFromListSkipsNumbersOutOfRange) {
  TNotifyAttrSet set;
  set.set(7);
  NotifyAttrSetFromList(std::vector<std::int32_t>{5, 199, 200, -1, INT32_MIN, INT32_MAX}, set);
  TNotifyAttrSet expected;
  expected.set(5);
  expected.set(199);
  EXPECT_EQ(set, expected);

  TLongSeq seq;
  seq.length(3);
  seq[0] = 33;
  seq[1] = 188;
  seq[2] = 1000;
  NotifyAttrSetFromList(seq, set);
  EXPECT_EQ(set.count(), 2u);
  EXPECT_TRUE(NotifyAttrInSet(set, 33));
  EXPECT_TRUE(NotifyAttrInSet(set, 188));
  EXPECT_FALSE(NotifyAttrInSet(set, 1000));
  EXPECT_FALSE(NotifyAttrInSet(set, -1));

  TNotifyAttrFilter filter;
  filter[115].set(3);
  filter[0].set(0);
  ClearNotifyAttrFilter(filter);
  for (const TNotifyAttrSet& s : filter) EXPECT_TRUE(s.none());

  TNotifyObjectTypeSet types;
  types.set(119);
  EXPECT_TRUE(NotifyTypeInSet(types, 119));
  EXPECT_FALSE(NotifyTypeInSet(types, 120));
  EXPECT_FALSE(NotifyTypeInSet(types, -5));
}

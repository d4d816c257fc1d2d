// The lesson-objects pool's threads with an injected model builder: no server, no ORB, so that
// the target also runs under ThreadSanitizer quickly.
#include "ZynLCLessonObjectsPool.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A model that says which key it was built for.
class TKeyedModel : public TZynVRLLessonST {
 public:
  explicit TKeyedModel(std::int32_t BuiltFor) { Key = BuiltFor; }
};

// Items with the given keys, in order.
class TKeySource : public TZynLessonItemSource {
 public:
  explicit TKeySource(std::vector<std::int32_t> Keys) : Keys_(std::move(Keys)) {}
  int Count() override { return static_cast<int>(Keys_.size()); }
  bool Item(int Index, std::int32_t& Key, ILessonItem_var& Object) override {
    Key = Keys_[static_cast<std::size_t>(Index)];
    Object = ILessonItem::_nil();
    return true;
  }

 private:
  std::vector<std::int32_t> Keys_;
};

std::unique_ptr<TZynLessonItemSource> Keys(std::vector<std::int32_t> keys) {
  return std::make_unique<TKeySource>(std::move(keys));
}

// Holds the builder at one key until opened.
class TGate {
 public:
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }
  void Pass() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// Builds TKeyedModel for every key; records the order; stops at GateKey until the gate opens;
// throws at FailKey.
struct TBuilder {
  std::int32_t GateKey = -1;
  std::int32_t FailKey = -1;
  TGate Gate;
  std::mutex Mutex;
  std::vector<std::int32_t> Built;

  TZynLessonModelBuilder Function() {
    return [this](ILessonItem_ptr, std::int32_t key) -> TZynVRLLessonSTPtr {
      if (key == GateKey) Gate.Pass();
      if (key == FailKey) throw std::runtime_error("the server went away");
      std::lock_guard lock(Mutex);
      Built.push_back(key);
      return std::make_shared<TKeyedModel>(key);
    };
  }
  std::vector<std::int32_t> BuiltKeys() {
    std::lock_guard lock(Mutex);
    return Built;
  }
};

// Polls (running the main thread's queued calls) until ready() holds or a generous deadline.
bool WaitFor(const std::function<bool()>& ready) {
  QDeadlineTimer deadline(60000);
  while (!ready()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  return true;
}

// On a thread of its own, while the main thread stops the loader (no events to run there).
void WaitForStop(const TZynLCLessonItemsPool& pool) {
  while (!pool.StopRequested()) std::this_thread::yield();
}

std::int32_t KeyOf(const TZynVRLLessonSTPtr& model) { return model ? model->Key : -1; }

TEST(LessonItemsPool, GetModelWaitsOnlyForTheKeyBeingBuilt) {
  TBuilder builder;
  builder.GateKey = 2;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2, 3}));
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == 2; }));

  // Built before: there at once. Not reached yet: nil at once, no use counted.
  EXPECT_EQ(KeyOf(pool.GetModel(1)), 1);
  EXPECT_EQ(pool.GetModel(3), nullptr);
  EXPECT_FALSE(pool.UseCountOf(3).has_value());

  // The key being built: the caller waits and gets the loader's model, which did not exist
  // when it asked.
  TZynVRLLessonSTPtr waited;
  std::thread asker([&] { waited = pool.GetModel(2); });
  builder.Gate.Open();
  asker.join();
  EXPECT_EQ(KeyOf(waited), 2);
  ASSERT_TRUE(WaitFor([&] { return !pool.Loading(); }));
  EXPECT_EQ(pool.LoadingKey(), -1);
  // The loader's visit and the asker's use.
  EXPECT_EQ(pool.UseCountOf(2), 2);
}

TEST(LessonItemsPool, AModelTheCallerAddedFirstIsCountedByTheLoaderAndKept) {
  TBuilder builder;
  builder.GateKey = 1;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2}));
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == 1; }));
  ASSERT_EQ(pool.GetModel(2), nullptr);
  const auto own = std::make_shared<TKeyedModel>(2);
  EXPECT_EQ(pool.AddModel(2, own), own);
  builder.Gate.Open();
  ASSERT_TRUE(WaitFor([&] { return !pool.Loading(); }));
  EXPECT_EQ(pool.GetModel(2), own);
  EXPECT_EQ(builder.BuiltKeys(), std::vector<std::int32_t>{1});
  EXPECT_EQ(pool.UseCountOf(2), 3);  // the caller's add, the loader's visit, the last look
}

TEST(LessonItemsPool, AFailureEndsTheLoaderAndNoLaterGetModelWaits) {
  TBuilder builder;
  builder.FailKey = 3;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2, 3, 4, 5}));
  ASSERT_TRUE(WaitFor([&] { return !pool.Loading(); }));
  EXPECT_EQ(pool.LoadingKey(), -1);
  EXPECT_EQ(builder.BuiltKeys(), (std::vector<std::int32_t>{1, 2}));
  for (const std::int32_t key : {3, 4, 5}) EXPECT_EQ(pool.GetModel(key), nullptr) << key;
  EXPECT_EQ(KeyOf(pool.GetModel(1)), 1);
}

TEST(LessonItemsPool, ASecondStartStopsTheFirstLoaderBeforeTheSecondBuilds) {
  TBuilder builder;
  builder.GateKey = 2;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2, 3, 4}));
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == 2; }));
  // The first loader finishes the item it is building, then ends; the gate opens once the
  // second start has told it to stop.
  std::thread opener([&] {
    WaitForStop(pool);
    builder.Gate.Open();
  });
  pool.StartLoading(Keys({10, 11}));
  opener.join();
  ASSERT_TRUE(WaitFor([&] { return !pool.Loading(); }));
  EXPECT_EQ(builder.BuiltKeys(), (std::vector<std::int32_t>{1, 2, 10, 11}));
  EXPECT_FALSE(pool.UseCountOf(3).has_value());
}

TEST(LessonItemsPool, AddUnderATakenKeyKeepsTheModelThereAndFillsAnEmptyEntry) {
  TZynLCLessonItemsPool pool([](ILessonItem_ptr, std::int32_t) { return nullptr; });
  EXPECT_EQ(pool.AddModel(5, nullptr), nullptr);  // a model that could not be built
  EXPECT_EQ(pool.GetModel(5), nullptr);
  const auto first = std::make_shared<TKeyedModel>(5);
  const auto second = std::make_shared<TKeyedModel>(5);
  EXPECT_EQ(pool.AddModel(5, first), first);
  EXPECT_EQ(pool.AddModel(5, second), first);
  EXPECT_EQ(pool.Count(), 1u);
  EXPECT_EQ(pool.UseCountOf(5), 3);
}

TEST(LessonItemsPool, CollectionRemovesCountsOfZeroAndBelowAndDropsOnlyThePoolsHold) {
  TZynLCLessonItemsPool pool;
  std::weak_ptr<TZynVRLLessonST> released;
  TZynVRLLessonSTPtr held;
  {
    held = pool.AddModel(1, std::make_shared<TKeyedModel>(1));
    released = pool.AddModel(2, std::make_shared<TKeyedModel>(2));
    pool.AddModel(3, std::make_shared<TKeyedModel>(3));
  }
  pool.ChangeUseCount(1, false);                 // 0, but someone still holds the model
  pool.ChangeUseCounts(std::vector{2, 2}, false);  // -1
  pool.ChangeUseCount(99, false);                // no entry: nothing
  EXPECT_EQ(RemoveUnusedModels(pool), 2u);
  EXPECT_EQ(pool.Count(), 1u);
  EXPECT_EQ(pool.UseCountOf(3), 1);
  EXPECT_TRUE(released.expired());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Key, 1);  // still there for whoever holds it
}

TEST(LessonItemsPool, StopLoadingStopsAfterTheCurrentItem) {
  TBuilder builder;
  builder.GateKey = 1;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2, 3}));
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == 1; }));
  std::thread opener([&] {
    WaitForStop(pool);
    builder.Gate.Open();
  });
  pool.StopLoading();
  opener.join();
  EXPECT_FALSE(pool.Loading());
  EXPECT_EQ(builder.BuiltKeys(), std::vector<std::int32_t>{1});
}

TEST(LessonItemsPool, AHeldLoaderFinishesItsItemThenWaitsUntilTheLastHoldGoes) {
  TBuilder builder;
  builder.GateKey = 1;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.StartLoading(Keys({1, 2, 3}));
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == 1; }));
  pool.HoldLoading();
  pool.HoldLoading();
  builder.Gate.Open();
  // The item under way is finished; the next is not begun while held.
  ASSERT_TRUE(WaitFor([&] { return pool.LoadingKey() == -1 && builder.BuiltKeys().size() == 1; }));
  QThread::msleep(20);
  EXPECT_EQ(builder.BuiltKeys(), std::vector<std::int32_t>{1});
  EXPECT_TRUE(pool.Loading());
  // A model the holder builds meanwhile is there for the loader, which counts it.
  pool.AddModel(3, std::make_shared<TKeyedModel>(3));
  pool.ReleaseLoading();
  QThread::msleep(20);
  EXPECT_EQ(builder.BuiltKeys(), std::vector<std::int32_t>{1});
  pool.ReleaseLoading();
  ASSERT_TRUE(WaitFor([&] { return !pool.Loading(); }));
  EXPECT_EQ(builder.BuiltKeys(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(pool.UseCountOf(3), 2);
}

TEST(LessonItemsPool, StoppingAHeldLoaderDoesNotWaitForTheHold) {
  TBuilder builder;
  TZynLCLessonItemsPool pool(builder.Function());
  pool.HoldLoading();
  pool.StartLoading(Keys({1, 2}));
  pool.StopLoading();
  EXPECT_FALSE(pool.Loading());
  EXPECT_TRUE(builder.BuiltKeys().empty());
  pool.ReleaseLoading();
}

TZynLCLessonObjectsPoolOptions ShortInterval(TZynLessonModelBuilder builder = {}) {
  TZynLCLessonObjectsPoolOptions options;
  options.Builder = std::move(builder);
  options.CollectInterval = std::chrono::milliseconds(5);
  options.ReadBrowserType = false;
  return options;
}

TEST(LessonObjectsPool, TheCollectorRemovesUnusedModelsOnTheMainThread) {
  TZynLCLessonObjectsPool pool(ShortInterval());
  pool.Models->AddModel(1, std::make_shared<TKeyedModel>(1));
  pool.Models->AddModel(2, std::make_shared<TKeyedModel>(2));
  pool.Models->ChangeUseCount(1, false);
  ASSERT_TRUE(WaitFor([&] { return pool.Models->Count() == 1; }));
  EXPECT_EQ(pool.Models->UseCountOf(2), 1);
  EXPECT_GE(pool.Collector->StepsDone(), 1u);
}

TEST(LessonObjectsPool, StoppingReturnsWhileTheCollectorWaitsForTheMainThread) {
  auto pool = std::make_unique<TZynLCLessonObjectsPool>(ShortInterval());
  pool->Models->AddModel(1, std::make_shared<TKeyedModel>(1));
  pool->Models->ChangeUseCount(1, false);
  // No events are run here, so the collector's queued step waits for this thread.
  QDeadlineTimer deadline(60000);
  while (pool->Collector->StepsQueued() == 0 && !deadline.hasExpired()) QThread::msleep(2);
  ASSERT_GE(pool->Collector->StepsQueued(), 1u);
  pool.reset();
  // The step still queued finds the pool gone and does nothing.
  QCoreApplication::processEvents();
}

TEST(LessonObjectsPool, StoppingStopsARunningLoaderAfterItsItem) {
  TBuilder builder;
  builder.GateKey = 1;
  auto pool = std::make_unique<TZynLCLessonObjectsPool>(ShortInterval(builder.Function()));
  pool->Models->StartLoading(Keys({1, 2, 3}));
  ASSERT_TRUE(WaitFor([&] { return pool->Models->LoadingKey() == 1; }));
  TZynLCLessonItemsPool& models = *pool->Models;
  std::thread opener([&] {
    WaitForStop(models);
    builder.Gate.Open();
  });
  pool.reset();
  opener.join();
  EXPECT_EQ(builder.BuiltKeys(), std::vector<std::int32_t>{1});
}

TEST(LessonObjectsPool, TheProcessPoolIsMadeOnceAndFreedAtShutDown) {
  EXPECT_EQ(LessonObjectsPool(), nullptr);
  CreateLessonObjectsPool(ShortInterval());
  TZynLCLessonObjectsPool* made = LessonObjectsPool();
  ASSERT_NE(made, nullptr);
  CreateLessonObjectsPool(ShortInterval());
  EXPECT_EQ(LessonObjectsPool(), made);
  EXPECT_EQ(made->ItemTypes->GetSlideTypes().size(), 19u);
  EXPECT_EQ(&made->ItemTypes->GetSlideTypes(), &made->ItemTypes->GetSlideTypes());
  FreeLessonObjectsPool();
  EXPECT_EQ(LessonObjectsPool(), nullptr);
}

}  // namespace

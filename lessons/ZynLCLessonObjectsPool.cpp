#include "ZynLCLessonObjectsPool.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "ZynLCTLManager.h"
#include "ZynVRLLessonTests.h"
#include "ZynVRLSlideLayouts.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

namespace {

class TLessonItemListSource : public TZynLessonItemSource {
 public:
  explicit TLessonItemListSource(ILessonItemList_ptr Items) : Items_(ILessonItemList::_duplicate(Items)) {}
  int Count() override { return CORBA::is_nil(Items_) ? 0 : Items_->GetCount(); }
  bool Item(int Index, std::int32_t& Key, ILessonItem_var& Object) override {
    Object = Items_->GetLessonItem(Index);
    if (CORBA::is_nil(Object)) return false;
    Key = Object->GetObjectKey();
    return true;
  }

 private:
  ILessonItemList_var Items_;
};

std::unique_ptr<TZynLCLessonObjectsPool>& PoolHolder() {
  static std::unique_ptr<TZynLCLessonObjectsPool> pool;
  return pool;
}

// Counts the process pools made, so that a hold can tell its pool from a later one.
std::uint64_t& PoolGeneration() {
  static std::uint64_t generation = 0;
  return generation;
}

}  // namespace

TZynVRLLessonSTPtr CreateLessonSTModel(ILessonItem_ptr Object) {
  if (CORBA::is_nil(Object)) return nullptr;
  switch (Object->GetObjectType()) {
    case 25: {
      ILessonSlide_var slide;
      if (!IntfToLessonSlide(Object, slide)) return nullptr;
      return std::make_shared<TZynVRLLessonSlide>(slide);
    }
    case 26: {
      ILessonSlidePattern_var pattern;
      if (!IntfToLessonSlidePattern(Object, pattern)) return nullptr;
      return std::make_shared<TZynVRLLessonSlidePattern>(pattern);
    }
    case 27: {
      ILessonMasterSlide_var master;
      if (!IntfToLessonMasterSlide(Object, master)) return nullptr;
      return std::make_shared<TZynVRLLessonMasterSlide>(master);
    }
    case 28: {
      ILessonTest_var test;
      if (!IntfToLessonTest(Object, test)) return nullptr;
      return TestLoaderRegistry().GetModelClass(test->GetLessonTestType())(test);
    }
    default:
      return nullptr;
  }
}

std::unique_ptr<TZynLessonItemSource> LessonItemListSource(ILessonItemList_ptr Items) {
  return std::make_unique<TLessonItemListSource>(Items);
}

// The loader.

TZynLessonItemLoaderTH::TZynLessonItemLoaderTH(TZynLCLessonItemsPool& Pool, std::unique_ptr<TZynLessonItemSource> Items)
    : Pool_(Pool), Items_(std::move(Items)) {}

TZynLessonItemLoaderTH::~TZynLessonItemLoaderTH() {
  Terminate();
  WaitFor();
}

void TZynLessonItemLoaderTH::Resume() {
  if (!Thread_.joinable()) Thread_ = std::thread([this] { Execute(); });
}

void TZynLessonItemLoaderTH::Terminate() {
  Terminated_ = true;
  Pool_.WakeLoader();
}

void TZynLessonItemLoaderTH::WaitFor() {
  if (Thread_.joinable()) Thread_.join();
}

void TZynLessonItemLoaderTH::Execute() noexcept {
  try {
    Run();
  } catch (...) {
    // A server failure ends the loader; the item it was building stays unbuilt and whoever
    // asks for it builds it (and meets the failure) on its own.
  }
  Pool_.LoaderEnded();
  Terminated_ = true;
}

void TZynLessonItemLoaderTH::Run() {
  const int count = Items_ ? Items_->Count() : 0;
  for (int i = 0; i < count && !Terminated_; ++i) {
    Pool_.WaitWhileHeld(Terminated_);
    if (Terminated_) break;
    std::int32_t key = -1;
    ILessonItem_var object;
    if (!Items_->Item(i, key, object)) continue;
    Pool_.SetLoadingKey(key);
    Pool_.LoadItem(key, object);
    Pool_.SetLoadingKey(-1);
  }
}

// The models.

TZynLCLessonItemsPool::TZynLCLessonItemsPool(TZynLessonModelBuilder Builder) : Builder_(std::move(Builder)) {
  if (!Builder_) Builder_ = [](ILessonItem_ptr Object, std::int32_t) { return CreateLessonSTModel(Object); };
}

TZynLCLessonItemsPool::~TZynLCLessonItemsPool() {
  StopLoading();
  // Models go after the lock is no longer needed; their references are released here.
  std::map<std::int32_t, TZynLCLessonSTData> entries;
  std::lock_guard lock(Mutex_);
  entries.swap(Entries_);
}

TZynVRLLessonSTPtr TZynLCLessonItemsPool::AddModel(std::int32_t Key, TZynVRLLessonSTPtr Model) {
  std::lock_guard lock(Mutex_);
  const auto [it, added] = Entries_.try_emplace(Key);
  TZynLCLessonSTData& entry = it->second;
  if (added) entry.Key = Key;
  if (!entry.Model) entry.Model = std::move(Model);
  entry.ChangeUseCount(true);
  return entry.Model;
}

void TZynLCLessonItemsPool::StartLoading(ILessonItemList_ptr Items) { StartLoading(LessonItemListSource(Items)); }

void TZynLCLessonItemsPool::StartLoading(std::unique_ptr<TZynLessonItemSource> Items) {
  StopLoading();
  {
    std::lock_guard lock(Mutex_);
    Loading_ = true;
  }
  StopRequested_ = false;
  Loader = std::make_unique<TZynLessonItemLoaderTH>(*this, std::move(Items));
  try {
    Loader->Resume();
  } catch (...) {
    Loader.reset();
    LoaderEnded();
    throw;
  }
}

TZynVRLLessonSTPtr TZynLCLessonItemsPool::GetModel(std::int32_t Key) {
  std::unique_lock lock(Mutex_);
  // The wait ends once the loader has moved past the key, whatever ended its step.
  Built_.wait(lock, [&] { return LoadingKey_ < 0 || LoadingKey_ != Key; });
  const auto it = Entries_.find(Key);
  if (it == Entries_.end() || !it->second.Model) return nullptr;
  it->second.ChangeUseCount(true);
  return it->second.Model;
}

void TZynLCLessonItemsPool::StopLoading() {
  if (!Loader) return;
  Loader->Terminate();
  StopRequested_ = true;
  Loader->WaitFor();
  Loader.reset();
}

void TZynLCLessonItemsPool::HoldLoading() {
  std::lock_guard lock(Mutex_);
  ++Holds_;
}

void TZynLCLessonItemsPool::ReleaseLoading() {
  {
    std::lock_guard lock(Mutex_);
    if (Holds_ > 0) --Holds_;
  }
  Released_.notify_all();
}

void TZynLCLessonItemsPool::WaitWhileHeld(const std::atomic<bool>& Stop) {
  std::unique_lock lock(Mutex_);
  Released_.wait(lock, [&] { return Holds_ == 0 || Stop; });
}

void TZynLCLessonItemsPool::WakeLoader() {
  // Taking the lock orders the stop flag before the waiting loader looks at it again.
  { std::lock_guard lock(Mutex_); }
  Released_.notify_all();
}

void TZynLCLessonItemsPool::ChangeUseCounts(const TLessonItemSeq& Items, bool Acquire) {
  std::vector<std::int32_t> keys;
  for (CORBA::ULong i = 0; i < Items.length(); ++i) {
    if (!CORBA::is_nil(Items[i].in())) keys.push_back(Items[i]->GetObjectKey());
  }
  ChangeUseCounts(keys, Acquire);
}

void TZynLCLessonItemsPool::ChangeUseCounts(const std::vector<std::int32_t>& Keys, bool Acquire) {
  std::lock_guard lock(Mutex_);
  for (const std::int32_t key : Keys) {
    const auto it = Entries_.find(key);
    if (it != Entries_.end()) it->second.ChangeUseCount(Acquire);
  }
}

void TZynLCLessonItemsPool::ChangeUseCount(std::int32_t Key, bool Acquire) { ChangeUseCounts(std::vector{Key}, Acquire); }

std::size_t TZynLCLessonItemsPool::RemoveUnused(const std::function<bool()>& Stopped) {
  std::vector<TZynVRLLessonSTPtr> dropped;  // released after the lock
  std::size_t removed = 0;
  {
    std::lock_guard lock(Mutex_);
    for (auto it = Entries_.end(); it != Entries_.begin();) {
      if (Stopped && Stopped()) break;
      --it;
      if (it->second.UseCount <= 0) {
        dropped.push_back(std::move(it->second.Model));
        it = Entries_.erase(it);
        ++removed;
      }
    }
  }
  return removed;
}

std::int32_t TZynLCLessonItemsPool::LoadingKey() const {
  std::lock_guard lock(Mutex_);
  return LoadingKey_;
}

bool TZynLCLessonItemsPool::Loading() const {
  std::lock_guard lock(Mutex_);
  return Loading_;
}

std::size_t TZynLCLessonItemsPool::Count() const {
  std::lock_guard lock(Mutex_);
  return Entries_.size();
}

std::optional<std::int32_t> TZynLCLessonItemsPool::UseCountOf(std::int32_t Key) const {
  std::lock_guard lock(Mutex_);
  const auto it = Entries_.find(Key);
  if (it == Entries_.end()) return std::nullopt;
  return it->second.UseCount;
}

void TZynLCLessonItemsPool::LoadItem(std::int32_t Key, ILessonItem_ptr Object) {
  {
    std::lock_guard lock(Mutex_);
    const auto it = Entries_.find(Key);
    if (it != Entries_.end()) {
      it->second.ChangeUseCount(true);
      return;
    }
  }
  // Built without the lock: the main thread goes on with other keys meanwhile.
  AddModel(Key, Builder_(Object, Key));
}

void TZynLCLessonItemsPool::SetLoadingKey(std::int32_t Key) {
  {
    std::lock_guard lock(Mutex_);
    LoadingKey_ = Key;
  }
  Built_.notify_all();
}

void TZynLCLessonItemsPool::LoaderEnded() {
  {
    std::lock_guard lock(Mutex_);
    LoadingKey_ = -1;
    Loading_ = false;
  }
  Built_.notify_all();
}

// The slide types.

const TZynVRLLessonSlideTypes& TZynLCLessonItemTypesPool::GetSlideTypes() {
  if (SlideTypes_.empty()) {
    for (int layout = 1; layout <= SlideLayoutCount; ++layout)
      SlideTypes_.push_back(std::make_shared<TZynVRLLessonSlideType>(layout));
  }
  return SlideTypes_;
}

// The collector.

struct TZynCollectorLink {
  std::mutex Mutex;
  std::condition_variable Changed;
  TZynLCLessonItemsPool* Pool = nullptr;  // nullptr once stopped
  bool Stop = false;
  std::uint64_t StepsQueued = 0;
  std::uint64_t StepsDone = 0;
};

namespace {

// Runs on the main thread, queued by the collector; does nothing once the collector stopped.
void RunCollectorStep(const std::shared_ptr<TZynCollectorLink>& Link) noexcept {
  try {
    TZynLCLessonItemsPool* pool = nullptr;
    {
      std::lock_guard lock(Link->Mutex);
      pool = Link->Stop ? nullptr : Link->Pool;
    }
    // The pool is stopped on this same thread, so it stays while the step runs.
    if (pool) {
      RemoveUnusedModels(*pool, [&Link] {
        std::lock_guard lock(Link->Mutex);
        return Link->Stop;
      });
    }
  } catch (...) {
    // A step that fails removes less; the next one tries again.
  }
  {
    std::lock_guard lock(Link->Mutex);
    ++Link->StepsDone;
  }
  Link->Changed.notify_all();
}

}  // namespace

std::size_t RemoveUnusedModels(TZynLCLessonItemsPool& Pool, const std::function<bool()>& Stopped) {
  return Pool.RemoveUnused(Stopped);
}

TZynGarbageCollectorTH::TZynGarbageCollectorTH(TZynLCLessonItemsPool& Pool, std::chrono::milliseconds Interval,
                                               TZynAutoResetEvent& StopEvent)
    : Interval(Interval), StopEvent_(StopEvent), Link_(std::make_shared<TZynCollectorLink>()) {
  Link_->Pool = &Pool;
  Thread_ = std::thread([this] { Execute(); });
}

TZynGarbageCollectorTH::~TZynGarbageCollectorTH() { Stop(); }

void TZynGarbageCollectorTH::Stop() {
  {
    std::lock_guard lock(Link_->Mutex);
    Link_->Stop = true;
    Link_->Pool = nullptr;
  }
  Link_->Changed.notify_all();
  StopEvent_.Set();
  if (Thread_.joinable()) Thread_.join();
}

std::uint64_t TZynGarbageCollectorTH::StepsQueued() const {
  std::lock_guard lock(Link_->Mutex);
  return Link_->StepsQueued;
}

std::uint64_t TZynGarbageCollectorTH::StepsDone() const {
  std::lock_guard lock(Link_->Mutex);
  return Link_->StepsDone;
}

void TZynGarbageCollectorTH::Execute() noexcept {
  try {
    while (!StopEvent_.WaitFor(Interval)) {
      std::unique_lock lock(Link_->Mutex);
      if (Link_->Stop) break;
      QCoreApplication* app = QCoreApplication::instance();
      if (!app) continue;  // no main loop to run the step on
      const std::uint64_t ticket = Link_->StepsDone;
      const std::shared_ptr<TZynCollectorLink> link = Link_;
      lock.unlock();
      QMetaObject::invokeMethod(app, [link] { RunCollectorStep(link); }, Qt::QueuedConnection);
      lock.lock();
      ++Link_->StepsQueued;
      Link_->Changed.wait(lock, [&] { return Link_->Stop || Link_->StepsDone != ticket; });
      if (Link_->Stop) break;
    }
  } catch (...) {
    // Nothing leaves the thread; the collector simply ends.
  }
}

// The pool.

TZynLCLessonObjectsPool::TZynLCLessonObjectsPool(TZynLCLessonObjectsPoolOptions Options) { Init(Options); }

TZynLCLessonObjectsPool::~TZynLCLessonObjectsPool() { Done(); }

void TZynLCLessonObjectsPool::Init(const TZynLCLessonObjectsPoolOptions& Options) {
  StopEvent_.Reset();
  ItemTypes = std::make_unique<TZynLCLessonItemTypesPool>();
  Models = std::make_unique<TZynLCLessonItemsPool>(Options.Builder);
  if (Options.ReadBrowserType && !CORBA::is_nil(ServerRoot)) {
    TInfoObjectBrowserTypeSeq_var types = ServerRoot->GetInfoObjectBrowserTypes();
    if (types->length() >= 2) BrowserType = IInfoObject_BrowserType::_duplicate(types[1].in());
  }
  Collector = std::make_unique<TZynGarbageCollectorTH>(*Models, Options.CollectInterval, StopEvent_);
}

void TZynLCLessonObjectsPool::Done() {
  StopEvent_.Set();
  if (Collector) {
    Collector->Stop();
    Collector.reset();
  }
  Models.reset();
  ItemTypes.reset();
  BrowserType = IInfoObject_BrowserType::_nil();
}

TZynLoaderHold::TZynLoaderHold() {
  if (TZynLCLessonObjectsPool* pool = LessonObjectsPool()) {
    pool->Models->HoldLoading();
    Generation_ = PoolGeneration();
  }
}

TZynLoaderHold::~TZynLoaderHold() {
  TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  if (pool && Generation_ != 0 && Generation_ == PoolGeneration()) pool->Models->ReleaseLoading();
}

TZynLCLessonObjectsPool* LessonObjectsPool() { return PoolHolder().get(); }

void CreateLessonObjectsPool(TZynLCLessonObjectsPoolOptions Options) {
  if (PoolHolder()) return;
  PoolHolder() = std::make_unique<TZynLCLessonObjectsPool>(std::move(Options));
  ++PoolGeneration();
}

void FreeLessonObjectsPool() { PoolHolder().reset(); }

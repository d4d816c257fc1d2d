#pragma once

#include <Varnel.hh>

#include "ZynAutoResetEvent.h"
#include "ZynVRLLessonItemType.h"
#include "ZynVRLLessonST.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The lesson-objects pool: one model per lesson item, read once from the server and shared by
// the navigator strip, the editor, the loaders and the thumbnails. A loader thread builds the
// models of an opened lesson in lesson order; a collector thread has the main thread drop the
// models nobody uses.
//
// Models are held with shared ownership: a collection drops only the pool's hold, so a model
// that someone else still holds is never freed under them. Use counts say whether anyone still
// needs the pool to keep a model: every model handed out (GetModel, AddModel) and every loader
// visit counts one use, given back with ChangeUseCount(s).

// Builds the model of a lesson item (Object may be nil in tests that build by key alone).
using TZynLessonModelBuilder = std::function<TZynVRLLessonSTPtr(ILessonItem_ptr Object, std::int32_t Key)>;

// A new model for the item's server object by its type (25, 26, 27 slides, 28 tests); nullptr
// for nil, another type or an object that does not narrow. Server calls; may raise.
TZynVRLLessonSTPtr CreateLessonSTModel(ILessonItem_ptr Object);

// What a loader walks: a lesson's items in order.
class TZynLessonItemSource {
 public:
  virtual ~TZynLessonItemSource() = default;
  virtual int Count() = 0;
  // Item Index: its key and object; false for an empty place. May raise.
  virtual bool Item(int Index, std::int32_t& Key, ILessonItem_var& Object) = 0;
};

// The items of a server list (ILessonItemList); the keys are the items' object keys.
std::unique_ptr<TZynLessonItemSource> LessonItemListSource(ILessonItemList_ptr Items);

struct TZynLCLessonSTData {
  void ChangeUseCount(bool Acquire) { UseCount += Acquire ? 1 : -1; }

  std::int32_t Key = 0;
  TZynVRLLessonSTPtr Model;  // nullptr: the model could not be built
  std::int32_t UseCount = 0;
};

class TZynLCLessonItemsPool;

// Builds the models of one item list in order, then ends; told to stop, it finishes the item
// it is building. Its server calls run under the ORB's call time-out, so a hung server ends it
// like any failure. Nothing it meets leaves the thread.
class TZynLessonItemLoaderTH {
 public:
  TZynLessonItemLoaderTH(TZynLCLessonItemsPool& Pool, std::unique_ptr<TZynLessonItemSource> Items);
  // Tells it to stop and waits for it.
  ~TZynLessonItemLoaderTH();
  TZynLessonItemLoaderTH(const TZynLessonItemLoaderTH&) = delete;
  TZynLessonItemLoaderTH& operator=(const TZynLessonItemLoaderTH&) = delete;

  void Resume();
  void Terminate();
  void WaitFor();

 private:
  void Execute() noexcept;
  void Run();

  TZynLCLessonItemsPool& Pool_;
  std::unique_ptr<TZynLessonItemSource> Items_;
  std::atomic<bool> Terminated_{false};
  std::thread Thread_;
};

class TZynLCLessonItemsPool {
 public:
  // Builder empty: CreateLessonSTModel.
  explicit TZynLCLessonItemsPool(TZynLessonModelBuilder Builder = {});
  // Stops a running loader first.
  ~TZynLCLessonItemsPool();
  TZynLCLessonItemsPool(const TZynLCLessonItemsPool&) = delete;
  TZynLCLessonItemsPool& operator=(const TZynLCLessonItemsPool&) = delete;

  // Keeps Model under Key and counts one use. When the key has an entry, a model already there
  // wins and an empty entry is filled; the caller goes on with the model returned.
  TZynVRLLessonSTPtr AddModel(std::int32_t Key, TZynVRLLessonSTPtr Model);
  // Stops the current loader and starts one for these items.
  void StartLoading(ILessonItemList_ptr Items);
  void StartLoading(std::unique_ptr<TZynLessonItemSource> Items);
  // The model of Key, counting one use; nullptr (no use counted) when there is none yet. Waits
  // only while the loader is building this very key.
  TZynVRLLessonSTPtr GetModel(std::int32_t Key);
  // Tells the loader to stop and waits until it has ended.
  void StopLoading();
  // While held, the loader waits before its next item, so that a window loading the item it
  // shows has the server to itself. Holds nest; the loader goes on when the last is released.
  void HoldLoading();
  void ReleaseLoading();
  // One use more or less for every item that has an entry (object keys: server calls).
  void ChangeUseCounts(const TLessonItemSeq& Items, bool Acquire);
  void ChangeUseCounts(const std::vector<std::int32_t>& Keys, bool Acquire);
  void ChangeUseCount(std::int32_t Key, bool Acquire);

  // Removes the entries whose use count is 0 or below; Stopped is asked between entries.
  // The number removed.
  std::size_t RemoveUnused(const std::function<bool()>& Stopped = {});

  // The key being built, -1 when none.
  std::int32_t LoadingKey() const;
  // True while a loader is walking its list.
  bool Loading() const;
  // True from the moment a loader is told to stop until the next start.
  bool StopRequested() const { return StopRequested_; }
  std::size_t Count() const;
  // The entry's use count; nullopt without an entry.
  std::optional<std::int32_t> UseCountOf(std::int32_t Key) const;

 private:
  friend class TZynLessonItemLoaderTH;
  // The loader's step for one item: count a use on an entry, or build and add the model.
  void LoadItem(std::int32_t Key, ILessonItem_ptr Object);
  void SetLoadingKey(std::int32_t Key);
  void LoaderEnded();
  // The loader's wait between items: returns when nothing holds it or Stop says so.
  void WaitWhileHeld(const std::atomic<bool>& Stop);
  void WakeLoader();

  TZynLessonModelBuilder Builder_;
  mutable std::mutex Mutex_;
  std::condition_variable Built_;  // the loader's built event: LoadingKey_ moved on
  std::condition_variable Released_;  // the last hold went, or the loader is told to stop
  int Holds_ = 0;
  std::map<std::int32_t, TZynLCLessonSTData> Entries_;
  std::int32_t LoadingKey_ = -1;
  bool Loading_ = false;
  std::atomic<bool> StopRequested_{false};
  std::unique_ptr<TZynLessonItemLoaderTH> Loader;  // main thread only
};

// The 19 slide types, made on the first request.
class TZynLCLessonItemTypesPool {
 public:
  const TZynVRLLessonSlideTypes& GetSlideTypes();

 private:
  TZynVRLLessonSlideTypes SlideTypes_;
};

// Shared by the collector thread, the steps it queues on the main thread and the pool's stop.
struct TZynCollectorLink;

// Every Interval the main thread removes the unused models (a queued call); a set StopEvent
// ends it, also while it waits for the main thread.
class TZynGarbageCollectorTH {
 public:
  TZynGarbageCollectorTH(TZynLCLessonItemsPool& Pool, std::chrono::milliseconds Interval,
                         TZynAutoResetEvent& StopEvent);
  ~TZynGarbageCollectorTH();
  TZynGarbageCollectorTH(const TZynGarbageCollectorTH&) = delete;
  TZynGarbageCollectorTH& operator=(const TZynGarbageCollectorTH&) = delete;

  // Ends the thread without waiting for the main thread: a step still queued does nothing.
  void Stop();
  // Steps queued on the main thread so far, and steps that ran there.
  std::uint64_t StepsQueued() const;
  std::uint64_t StepsDone() const;

  const std::chrono::milliseconds Interval;

 private:
  void Execute() noexcept;

  TZynAutoResetEvent& StopEvent_;
  std::shared_ptr<TZynCollectorLink> Link_;
  std::thread Thread_;
};

// The collector's step, on the main thread.
std::size_t RemoveUnusedModels(TZynLCLessonItemsPool& Pool, const std::function<bool()>& Stopped = {});

struct TZynLCLessonObjectsPoolOptions {
  TZynLessonModelBuilder Builder;  // empty: CreateLessonSTModel
  std::chrono::milliseconds CollectInterval{600000};
  // Reads the viewer types from the server (IVarnel.GetInfoObjectBrowserTypes).
  bool ReadBrowserType = true;
};

class TZynLCLessonObjectsPool {
 public:
  // Init: the stop event, the pools, the browser type, the collector.
  explicit TZynLCLessonObjectsPool(TZynLCLessonObjectsPoolOptions Options = {});
  // Done: stops the collector (never waiting for a step it queued), then the loader, and frees
  // the models.
  ~TZynLCLessonObjectsPool();
  TZynLCLessonObjectsPool(const TZynLCLessonObjectsPool&) = delete;
  TZynLCLessonObjectsPool& operator=(const TZynLCLessonObjectsPool&) = delete;

  std::unique_ptr<TZynLCLessonItemTypesPool> ItemTypes;
  std::unique_ptr<TZynLCLessonItemsPool> Models;
  IInfoObject_BrowserType_var BrowserType;  // nil when the server offers fewer than two
  std::unique_ptr<TZynGarbageCollectorTH> Collector;

 private:
  void Init(const TZynLCLessonObjectsPoolOptions& Options);
  void Done();

  TZynAutoResetEvent StopEvent_;
};

// Holds the process pool's loader for as long as it lives; does nothing without a pool, and
// nothing at its end when that pool has gone meanwhile (a nested event loop can free it).
class TZynLoaderHold {
 public:
  TZynLoaderHold();
  ~TZynLoaderHold();
  TZynLoaderHold(const TZynLoaderHold&) = delete;
  TZynLoaderHold& operator=(const TZynLoaderHold&) = delete;

 private:
  std::uint64_t Generation_ = 0;  // the pool held; 0: none
};

// The process's pool: nullptr until CreateLessonObjectsPool.
TZynLCLessonObjectsPool* LessonObjectsPool();
void CreateLessonObjectsPool(TZynLCLessonObjectsPoolOptions Options = {});
// Shut-down: before the ORB and the application object go.
void FreeLessonObjectsPool();

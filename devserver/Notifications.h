#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// One queued change of a store object. Kind: 0 deleted, 1 changed, 2 created.
struct TChangeRecord {
  std::int32_t kind = 0;
  std::int32_t id = 0;
  std::int32_t key = 0;
  std::int32_t type = 0;
  std::int32_t owner = 0;
  std::string repoId;  // so that a reference can be made after the object is gone
  std::vector<std::int32_t> attrs;
};

// Notification subscriptions: each handle follows a set of object type codes and queues
// the records of those types published after it started following them. A session holds
// at most maxPerSession handles; a queue keeps at most maxQueued records, past that the
// oldest record goes and is counted as dropped.
class TNotifications {
 public:
  explicit TNotifications(std::size_t maxQueued = 10000, std::size_t maxPerSession = 64)
      : maxQueued_(maxQueued), maxPerSession_(maxPerSession) {}

  // A new handle; nullopt when the session already holds as many as it may.
  std::optional<std::int32_t> Subscribe(std::int32_t session);
  bool Unsubscribe(std::int32_t handle);
  // Removes every subscription of the session (it has ended); how many there were.
  std::size_t RemoveSession(std::int32_t session);
  bool SetObjectTypes(std::int32_t handle, const std::vector<std::int32_t>& types, bool add);
  void Publish(const TChangeRecord& record);
  // Takes the queued records of the types the handle follows; nullopt for an unknown handle.
  std::optional<std::vector<TChangeRecord>> Take(std::int32_t handle);
  // Records dropped from the handle's full queue so far; nullopt for an unknown handle.
  std::optional<std::int64_t> Dropped(std::int32_t handle);
  // The handles the session holds, ascending.
  std::vector<std::int32_t> Handles(std::int32_t session);
  // The session that holds the handle; 0 for an unknown handle.
  std::int32_t SessionOf(std::int32_t handle);
  // The type codes the handle follows, ascending; nullopt for an unknown handle.
  std::optional<std::vector<std::int32_t>> Types(std::int32_t handle);

 private:
  struct TSubscription {
    std::int32_t session = 0;
    std::set<std::int32_t> types;
    std::deque<TChangeRecord> queue;
    std::int64_t dropped = 0;
  };

  const std::size_t maxQueued_;
  const std::size_t maxPerSession_;
  std::mutex mutex_;
  std::map<std::int32_t, TSubscription> subscriptions_;
  std::int32_t nextHandle_ = 1;
};

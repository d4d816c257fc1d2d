#pragma once

#include <cstdint>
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
// the records of those types published after it started following them.
class TNotifications {
 public:
  std::int32_t Subscribe(std::int32_t session);
  bool Unsubscribe(std::int32_t handle);
  bool SetObjectTypes(std::int32_t handle, const std::vector<std::int32_t>& types, bool add);
  void Publish(const TChangeRecord& record);
  // Takes the queued records of the types the handle follows; nullopt for an unknown handle.
  std::optional<std::vector<TChangeRecord>> Take(std::int32_t handle);

 private:
  struct TSubscription {
    std::int32_t session = 0;
    std::set<std::int32_t> types;
    std::vector<TChangeRecord> queue;
  };

  std::mutex mutex_;
  std::map<std::int32_t, TSubscription> subscriptions_;
  std::int32_t nextHandle_ = 1;
};

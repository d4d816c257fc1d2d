#include "Notifications.h"

#include <utility>

std::int32_t TNotifications::Subscribe(std::int32_t session) {
  std::lock_guard lock(mutex_);
  const std::int32_t handle = nextHandle_++;
  subscriptions_[handle].session = session;
  return handle;
}

bool TNotifications::Unsubscribe(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  return subscriptions_.erase(handle) > 0;
}

bool TNotifications::SetObjectTypes(std::int32_t handle, const std::vector<std::int32_t>& types, bool add) {
  std::lock_guard lock(mutex_);
  const auto it = subscriptions_.find(handle);
  if (it == subscriptions_.end()) return false;
  for (const std::int32_t type : types) {
    if (add)
      it->second.types.insert(type);
    else
      it->second.types.erase(type);
  }
  return true;
}

void TNotifications::Publish(const TChangeRecord& record) {
  std::lock_guard lock(mutex_);
  for (auto& [handle, subscription] : subscriptions_) {
    if (subscription.types.contains(record.type)) subscription.queue.push_back(record);
  }
}

std::optional<std::vector<TChangeRecord>> TNotifications::Take(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  const auto it = subscriptions_.find(handle);
  if (it == subscriptions_.end()) return std::nullopt;
  std::vector<TChangeRecord> taken;
  for (TChangeRecord& record : std::exchange(it->second.queue, {})) {
    // A type dropped after the record was queued is no longer wanted.
    if (it->second.types.contains(record.type)) taken.push_back(std::move(record));
  }
  return taken;
}

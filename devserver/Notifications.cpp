#include "Notifications.h"

#include <algorithm>
#include <iostream>
#include <utility>

std::optional<std::int32_t> TNotifications::Subscribe(std::int32_t session) {
  std::lock_guard lock(mutex_);
  const auto held = std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                  [&](const auto& entry) { return entry.second.session == session; });
  if (static_cast<std::size_t>(held) >= maxPerSession_) return std::nullopt;
  const std::int32_t handle = nextHandle_++;
  subscriptions_[handle].session = session;
  return handle;
}

bool TNotifications::Unsubscribe(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  return subscriptions_.erase(handle) > 0;
}

std::size_t TNotifications::RemoveSession(std::int32_t session) {
  std::lock_guard lock(mutex_);
  return std::erase_if(subscriptions_, [&](const auto& entry) { return entry.second.session == session; });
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
    if (!subscription.types.contains(record.type)) continue;
    subscription.queue.push_back(record);
    if (subscription.queue.size() <= maxQueued_) continue;
    subscription.queue.pop_front();
    // Said once per handle: a client that never reads would fill the log otherwise.
    if (subscription.dropped++ == 0)
      std::cerr << "vintor-devserver: subscription " << handle << " of session " << subscription.session
                << " does not take its changes; the oldest are dropped" << std::endl;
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

std::optional<std::int64_t> TNotifications::Dropped(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  const auto it = subscriptions_.find(handle);
  if (it == subscriptions_.end()) return std::nullopt;
  return it->second.dropped;
}

std::vector<std::int32_t> TNotifications::Handles(std::int32_t session) {
  std::lock_guard lock(mutex_);
  std::vector<std::int32_t> handles;
  for (const auto& [handle, subscription] : subscriptions_) {
    if (subscription.session == session) handles.push_back(handle);
  }
  return handles;
}

std::optional<std::vector<std::int32_t>> TNotifications::Types(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  const auto it = subscriptions_.find(handle);
  if (it == subscriptions_.end()) return std::nullopt;
  return std::vector<std::int32_t>(it->second.types.begin(), it->second.types.end());
}

std::int32_t TNotifications::SessionOf(std::int32_t handle) {
  std::lock_guard lock(mutex_);
  const auto it = subscriptions_.find(handle);
  return it == subscriptions_.end() ? 0 : it->second.session;
}

#include "Sessions.h"

#include <algorithm>
#include <iostream>
#include <utility>

void TSessions::Add(std::int32_t session, std::int32_t user) {
  std::lock_guard lock(mutex_);
  if (sessions_.emplace(session, TSession{user, 0, std::chrono::steady_clock::now(), {}, 0}).second)
    order_.push_back(session);
}

bool TSessions::Remove(std::int32_t session) {
  std::lock_guard lock(mutex_);
  if (!sessions_.erase(session)) return false;
  order_.erase(std::remove(order_.begin(), order_.end(), session), order_.end());
  return true;
}

std::vector<std::int32_t> TSessions::List() const {
  std::lock_guard lock(mutex_);
  return order_;
}

bool TSessions::Contains(std::int32_t session) const {
  std::lock_guard lock(mutex_);
  return sessions_.contains(session);
}

bool TSessions::UserHasSession(std::int32_t user) const {
  std::lock_guard lock(mutex_);
  return user != 0 && std::any_of(sessions_.begin(), sessions_.end(),
                                  [&](const auto& entry) { return entry.second.user == user; });
}

std::int32_t TSessions::UserOf(std::int32_t session) const {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  return it == sessions_.end() ? 0 : it->second.user;
}

bool TSessions::KeepAlive(std::int32_t session) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) return false;
  ++it->second.keepAlives;
  it->second.lastKeepAlive = std::chrono::steady_clock::now();
  return true;
}

std::optional<std::int64_t> TSessions::KeepAliveCount(std::int32_t session) const {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) return std::nullopt;
  return it->second.keepAlives;
}

bool TSessions::Queue(std::int32_t session, const TQueuedMessage& message) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) return false;
  TSession& s = it->second;
  s.messages.push_back(message);
  if (s.messages.size() > maxMessages_) {
    s.messages.pop_front();
    // Said once per session: a client that never reads would fill the log otherwise.
    if (s.dropped++ == 0)
      std::cerr << "vintor-devserver: session " << session << " does not take its messages; "
                << "the oldest are dropped" << std::endl;
  }
  return true;
}

std::optional<std::vector<TQueuedMessage>> TSessions::Take(std::int32_t session) {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) return std::nullopt;
  const auto messages = std::exchange(it->second.messages, {});
  return std::vector<TQueuedMessage>(messages.begin(), messages.end());
}

std::optional<std::int64_t> TSessions::DroppedMessages(std::int32_t session) const {
  std::lock_guard lock(mutex_);
  const auto it = sessions_.find(session);
  if (it == sessions_.end()) return std::nullopt;
  return it->second.dropped;
}

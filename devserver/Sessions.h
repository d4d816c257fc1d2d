#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

// One queued active-user message; session ids stand for the references it carries.
struct TQueuedMessage {
  std::int32_t kind = 0;
  std::int32_t aboutSession = 0;
  std::int32_t code = 0;
  std::int32_t value1 = 0;
  std::int32_t value2 = 0;
  std::int32_t a3 = 0, b3 = 0, c3 = 0;
  std::int32_t a4 = 0, b4 = 0, c4 = 0;
};

// Open sessions, in the order they were opened, with their keep-alive counts and message
// queues. The session objects themselves live in the object store under the same ids.
// Sessions do not expire here. A message queue keeps at most maxMessages: past that the
// oldest message goes and is counted as dropped.
class TSessions {
 public:
  explicit TSessions(std::size_t maxMessages = 1000) : maxMessages_(maxMessages) {}

  void Add(std::int32_t session, std::int32_t user);
  bool Remove(std::int32_t session);

  std::vector<std::int32_t> List() const;
  bool Contains(std::int32_t session) const;
  bool UserHasSession(std::int32_t user) const;
  // The user of an open session; 0 when it is not open.
  std::int32_t UserOf(std::int32_t session) const;

  bool KeepAlive(std::int32_t session);
  std::optional<std::int64_t> KeepAliveCount(std::int32_t session) const;

  bool Queue(std::int32_t session, const TQueuedMessage& message);
  // Takes the queued messages; nullopt for an unknown session.
  std::optional<std::vector<TQueuedMessage>> Take(std::int32_t session);
  // Messages dropped from the session's full queue so far; nullopt for an unknown session.
  std::optional<std::int64_t> DroppedMessages(std::int32_t session) const;

 private:
  struct TSession {
    std::int32_t user = 0;
    std::int64_t keepAlives = 0;
    std::chrono::steady_clock::time_point lastKeepAlive;
    std::deque<TQueuedMessage> messages;
    std::int64_t dropped = 0;
  };

  const std::size_t maxMessages_;
  mutable std::mutex mutex_;
  std::vector<std::int32_t> order_;
  std::map<std::int32_t, TSession> sessions_;
};

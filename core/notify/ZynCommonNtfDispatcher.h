#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class TZynOnIdleClient;

// The common engine of the two pollers (change notifications and active-user messages).
// While the program is idle on its main thread each idle call does at most one thing:
// deliver one pending item, or, when nothing is pending and Interval has passed since the
// last poll, fetch new items. Pending items always go before the next poll. A false result
// of Poll or DispatchOne stops the dispatcher for good.
//
// Poll times are read from a 64-bit monotonic clock, and a dispatcher that has never polled
// polls on its first idle call. Held by shared_ptr: an idle call keeps its dispatcher alive
// while it runs, also when the global that held it lets go. Main thread only.
class TCommonNtfDispatcher : public std::enable_shared_from_this<TCommonNtfDispatcher> {
 public:
  TCommonNtfDispatcher();
  virtual ~TCommonNtfDispatcher();
  TCommonNtfDispatcher(const TCommonNtfDispatcher&) = delete;
  TCommonNtfDispatcher& operator=(const TCommonNtfDispatcher&) = delete;

  // TimeToPoll or HasPending.
  virtual bool HasWork();
  // False while items are pending; else whether Interval has passed since the last poll.
  virtual bool TimeToPoll();
  virtual bool HasPending();
  // Fetches new items and stamps the poll time (StampPoll); true in the base.
  virtual bool Poll();
  // Delivers one pending item; true in the base.
  virtual bool DispatchOne();

  void SetInterval(int Milliseconds);
  int GetInterval() const { return Interval_; }

  // The idle handler: one delivery or one poll; a false result stops the dispatcher.
  void AppIdle(bool& Done);
  // False once the dispatcher has stopped for good.
  bool Active() const;

  // Milliseconds on a monotonic clock (since the first call in this process).
  static std::int64_t TickCount();

 protected:
  void StampPoll();
  std::optional<std::int64_t> LastPollTick() const { return LastPollTick_; }
  // True while pending items cannot go out (nothing delivers them until that changes):
  // the dispatcher then asks for no idle time of its own.
  virtual bool DispatchBlocked() { return false; }

 private:
  int WakeDelay();

  int Interval_ = 0;
  std::optional<std::int64_t> LastPollTick_;  // none before the first poll
  // A poll that failed counts for the wake-up timer, so that it is not retried at once.
  std::optional<std::int64_t> LastAttemptTick_;
  std::unique_ptr<TZynOnIdleClient> IdleClient_;
};

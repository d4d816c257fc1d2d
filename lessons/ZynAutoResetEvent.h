#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// An event that lets one wait through and then resets itself: a set that no one waits for
// stays until the next wait takes it.
class TZynAutoResetEvent {
 public:
  void Set() {
    {
      std::lock_guard lock(Mutex_);
      Signalled_ = true;
    }
    Changed_.notify_one();
  }
  void Reset() {
    std::lock_guard lock(Mutex_);
    Signalled_ = false;
  }
  // True when the event was set within Timeout (it is reset again), false on time-out.
  bool WaitFor(std::chrono::milliseconds Timeout) {
    std::unique_lock lock(Mutex_);
    if (!Changed_.wait_for(lock, Timeout, [this] { return Signalled_; })) return false;
    Signalled_ = false;
    return true;
  }

 private:
  std::mutex Mutex_;
  std::condition_variable Changed_;
  bool Signalled_ = false;
};

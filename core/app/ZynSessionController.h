#pragma once

#include <Varnel.hh>

#include <chrono>
#include <memory>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class TZynBackupMsgProvider;

// Keeps the attached session alive: a timer thread of its own pings the session the
// controller was given, every Interval. The server cannot be reached once: the pings stop
// for good, silently. Once the main window exists it also watches for a data restore being
// prepared at the server, which closes the program after a countdown.
class TdtmZynSessionController {
 public:
  static constexpr std::chrono::milliseconds DefaultKeepAliveInterval{30000};

  // Starts the timer at once; it does nothing until a session is given.
  explicit TdtmZynSessionController(std::chrono::milliseconds Interval = DefaultKeepAliveInterval);
  ~TdtmZynSessionController();
  TdtmZynSessionController(const TdtmZynSessionController&) = delete;
  TdtmZynSessionController& operator=(const TdtmZynSessionController&) = delete;

  // The session to ping (nil: none). Written by the main thread while the timer runs.
  void SetSession(IActiveUser_ptr Session);

  // One ping, as the timer thread does it.
  void KeepAliveTick();

  // False once a ping found the server unreachable.
  bool KeepAliveEnabled() const;
  // Pings that reached the server.
  std::int64_t KeepAliveCount() const;

  // Main thread, once the main window and the client message manager exist: a restore
  // being prepared opens a close countdown. Stopped before the message manager goes.
  void StartBackupWatch();
  void StopBackupWatch();
  void RestoreWarningEvent();

 private:
  void TimerLoop();

  const std::chrono::milliseconds interval_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  IActiveUser_var session_;  // guarded by mutex_
  bool enabled_ = true;      // guarded by mutex_
  bool stopping_ = false;    // guarded by mutex_
  std::int64_t pings_ = 0;   // guarded by mutex_
  std::thread timer_;
  std::unique_ptr<TZynBackupMsgProvider> backupProvider_;  // main thread only
};

// The one controller of the process; nil before CreateSessionController and after FreeSessionController.
TdtmZynSessionController* SessionController();
void CreateSessionController(
    std::chrono::milliseconds Interval = TdtmZynSessionController::DefaultKeepAliveInterval);
// Stops the timer and releases the session reference; before the ORB goes.
void FreeSessionController();

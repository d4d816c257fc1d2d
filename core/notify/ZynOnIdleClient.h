#pragma once

#include <functional>

// A receiver of the application's idle time on the main thread: the program's own form of
// the platform's idle-time client.
//
// Idle rounds run from one single-shot timer of the main thread's event loop, never inside
// another event's handling. Before the loop waits for the next event it asks every client
// when it wants time (WakeDelay) and arms the timer for the earliest answer, so that a
// client is served when it is due even while no event arrives, and an idle program sleeps
// until then. In a round each client whose CanDoOnIdle says yes gets OnAppIdle. Rounds may
// nest: a client that runs a nested message loop lets the other clients (and itself) go on.
// An exception that leaves OnAppIdle goes to the application's exception handling (the
// timer event's); the other clients get the next round.
//
// Main thread only; clients created before the QCoreApplication exists are never called.
class TZynOnIdleClient {
 public:
  using TIdleEvent = std::function<void(bool& Done)>;
  using TIdleQuery = std::function<bool()>;
  using TWakeQuery = std::function<int()>;

  TZynOnIdleClient();
  virtual ~TZynOnIdleClient();
  TZynOnIdleClient(const TZynOnIdleClient&) = delete;
  TZynOnIdleClient& operator=(const TZynOnIdleClient&) = delete;

  // The idle handler. Done is true on entry (the loop waits for the next event or wake).
  TIdleEvent OnAppIdle;
  // When set, CanDoOnIdle gives its answer instead of the inherited one (yes).
  TIdleQuery CanDoOnIdleHook;
  // When set: milliseconds from now after which the client wants a round even when no
  // event arrives (0: at once); negative: not before something changes. Unset: never.
  TWakeQuery WakeHook;

  virtual bool CanDoOnIdle();
  int WakeDelay();

  // Takes the client out of the rounds for good; it may go on existing. Safe inside its
  // own OnAppIdle.
  void Detach();
  bool Attached() const { return Attached_; }

 private:
  bool Attached_ = false;
};

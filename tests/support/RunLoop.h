#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

// Runs the main thread's event loop (the idle rounds need it) until Condition holds or
// Ms have passed; whether it holds.
inline bool RunLoopUntil(const std::function<bool()>& Condition, int Ms = 60000) {
  if (Condition()) return true;
  QEventLoop loop;
  QTimer check;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (Condition() || clock.elapsed() >= Ms) loop.quit();
  });
  check.start(5);
  loop.exec();
  return Condition();
}

// Runs the event loop for Ms whatever happens.
inline void RunLoopFor(int Ms) {
  QEventLoop loop;
  QTimer::singleShot(Ms, &loop, &QEventLoop::quit);
  loop.exec();
}

#pragma once

#include <QApplication>
#include <QObject>

#include <exception>
#include <functional>

class QEvent;

// The program's QApplication: an exception that leaves an event handler is handed to the
// exception event of the application-events component when one is installed, instead of
// unwinding through the event loop.
class TZynQApplication : public QApplication {
 public:
  TZynQApplication(int& argc, char** argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Application-wide hooks: every event of the application passes OnMessage first (true drops
// it), and an exception that reaches the message loop goes to OnException. One at a time.
class TZynAppEvents : public QObject {
 public:
  using TMessageEvent = std::function<bool(QEvent* Event)>;
  using TExceptionEvent = std::function<void(const std::exception_ptr& Error)>;

  explicit TZynAppEvents(QObject* Owner = nullptr);
  ~TZynAppEvents() override;

  TMessageEvent OnMessage;
  TExceptionEvent OnException;

  // The component installed now; nil when there is none.
  static TZynAppEvents* Current();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

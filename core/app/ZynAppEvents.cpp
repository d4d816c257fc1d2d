#include "ZynAppEvents.h"

#include <QEvent>

namespace {

TZynAppEvents* g_current = nullptr;

}  // namespace

TZynQApplication::TZynQApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TZynQApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (...) {
    TZynAppEvents* events = TZynAppEvents::Current();
    if (!events || !events->OnException) throw;
    events->OnException(std::current_exception());
    return false;
  }
}

TZynAppEvents::TZynAppEvents(QObject* Owner) : QObject(Owner) {
  g_current = this;
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TZynAppEvents::~TZynAppEvents() {
  if (g_current == this) g_current = nullptr;
}

TZynAppEvents* TZynAppEvents::Current() { return g_current; }

bool TZynAppEvents::eventFilter(QObject* Watched, QEvent* Event) {
  if (OnMessage && OnMessage(Event)) return true;
  return QObject::eventFilter(Watched, Event);
}

#include "ZynOnIdleClient.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

// The main thread's idle rounds: one timer, re-armed before the loop blocks.
class TIdleDriver : public QObject {
 public:
  explicit TIdleDriver(QCoreApplication* App) : QObject(App) {
    Clock_.start();
    Timer_.setSingleShot(true);
    connect(&Timer_, &QTimer::timeout, this, &TIdleDriver::Run);
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(App->thread()))
      connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TIdleDriver::Schedule);
  }

  void Add(TZynOnIdleClient* Client) {
    Clients_.push_back(Client);
    Schedule();
  }
  void Remove(TZynOnIdleClient* Client) { std::erase(Clients_, Client); }

 private:
  bool Contains(TZynOnIdleClient* Client) const {
    return std::find(Clients_.begin(), Clients_.end(), Client) != Clients_.end();
  }

  // Arms the timer for the earliest client; a timer already due sooner stays.
  void Schedule() {
    int delay = -1;
    for (TZynOnIdleClient* client : Clients_) {
      const int wanted = client->WakeDelay();
      if (wanted >= 0 && (delay < 0 || wanted < delay)) delay = wanted;
    }
    if (delay < 0) return;
    const qint64 due = Clock_.elapsed() + delay;
    if (Timer_.isActive() && DueAt_ <= due) return;
    DueAt_ = due;
    Timer_.start(delay);
  }

  void Run() {
    // Over a copy: a client may add or remove clients, itself included.
    const std::vector<TZynOnIdleClient*> clients = Clients_;
    for (TZynOnIdleClient* client : clients) {
      if (!Contains(client) || !client->CanDoOnIdle()) continue;
      bool done = true;
      if (client->OnAppIdle) client->OnAppIdle(done);
    }
    Schedule();
  }

  std::vector<TZynOnIdleClient*> Clients_;
  QTimer Timer_;
  QElapsedTimer Clock_;
  qint64 DueAt_ = 0;
};

// Never destroyed: a client held by a global may go after the function statics at exit.
QPointer<TIdleDriver>& Driver() {
  static auto* driver = new QPointer<TIdleDriver>();
  return *driver;
}

}  // namespace

TZynOnIdleClient::TZynOnIdleClient() {
  QPointer<TIdleDriver>& driver = Driver();
  if (!driver) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    driver = new TIdleDriver(app);  // owned by the application
  }
  Attached_ = true;
  driver->Add(this);
}

TZynOnIdleClient::~TZynOnIdleClient() { Detach(); }

void TZynOnIdleClient::Detach() {
  if (!Attached_) return;
  Attached_ = false;
  if (TIdleDriver* driver = Driver()) driver->Remove(this);
}

bool TZynOnIdleClient::CanDoOnIdle() { return CanDoOnIdleHook ? CanDoOnIdleHook() : true; }

int TZynOnIdleClient::WakeDelay() { return WakeHook ? WakeHook() : -1; }

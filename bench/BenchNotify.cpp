// Change notifications end to end: the development server queues change records, the
// client notification manager fetches them on idle and hands them to 200 subscribers with
// attribute filters. Then the CPU time that an idle program with both pollers running
// spends in a while (getrusage: user plus system, all threads).
//
//   bench_notify [--records N] [--batch N] [--subscribers N] [--idle-seconds S]

#include "BenchReport.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynCObjectsUtils.h"
#include "ZynClientMessageManager.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynNotify.h"

namespace {

constexpr int kClass = 3;

bool RunUntil(const std::function<bool()>& condition, int ms) {
  QEventLoop loop;
  QTimer check;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (condition() || clock.elapsed() >= ms) loop.quit();
  });
  check.start(1);
  if (!condition()) loop.exec();
  return condition();
}

// Runs the event loop for ms with nothing of its own waking it.
void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  QCoreApplication app(argc, argv);
  int records = 100000;
  int batch = 5000;
  int subscriberCount = 200;
  int idleSeconds = 30;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--records" && i + 1 < argc)
      records = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--batch" && i + 1 < argc)
      batch = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--subscribers" && i + 1 < argc)
      subscriberCount = std::max(1, std::atoi(argv[++i]));
    else if (arg == "--idle-seconds" && i + 1 < argc)
      idleSeconds = std::max(0, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: %s [--records N] [--batch N] [--subscribers N] [--idle-seconds S]\n",
                   argv[0]);
      return 2;
    }
  }

#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  options.extraArgs = {"--queue-limit", QString::number(batch + 1)};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "development server: %s\n", qPrintable(error));
    return 1;
  }
  ServerRoot = ConnectRoot(server);
  IVarnelControl_var control = ConnectControl(server);
  UserManager = ServerRoot->GetUserManager();
  CurrentSession = FindSession(UserManager, server.sessions().at(0));
  CurrentUser = CurrentSession->GetUser();

  // A few objects the records are about; their client objects come with the first record.
  std::vector<CORBA::Long> objects;
  for (int i = 0; i < 50; ++i) {
    IBaseObject_var object = ServerRoot->CreateObject(kClass);
    // A new object has its server ID (and records about it are accepted) once it is stored.
    object->Update(CurrentUser);
    objects.push_back(object->GetID());
  }

  StartClientNotifications();
  auto& manager = dynamic_cast<TClientNotifyManager&>(*ClientNotifyManager);
  long long handled = 0;  // records that reached the counting subscriber
  long long deliveries = 0;
  std::vector<std::unique_ptr<TNotify>> subscribers;
  TNotifyObjectTypeSet types;
  types.set(kClass);
  for (int i = 0; i < subscriberCount; ++i) {
    auto notify = std::make_unique<TNotify>();
    notify->OnNotify = [&, i](const TClientNotifyInfo&) {
      ++deliveries;
      if (i == 0) ++handled;
    };
    notify->SetObjectTypes(types);
    if (i == 0) {
      notify->AttrFilterOn = false;
    } else {
      // A quarter follow the name, the others attributes the records rarely carry.
      notify->Filter[kClass].set(i % 4 == 0 ? NotifyAttrName : NotifyAttrParentTheme + (i % 7));
    }
    subscribers.push_back(std::move(notify));
  }

  // Records carry the name (33), or the name and the parent (33, 42), or the group (144).
  TLongSeq attrSets[3];
  attrSets[0].length(1);
  attrSets[0][0] = NotifyAttrName;
  attrSets[1].length(2);
  attrSets[1][0] = NotifyAttrName;
  attrSets[1][1] = NotifyAttrParentTheme;
  attrSets[2].length(1);
  attrSets[2][0] = NotifyAttrGroup;

  // Let the first poll (at once) go by, then poll as soon as the queue is empty.
  RunFor(50);
  manager.SetInterval(1);
  double deliverySeconds = 0;
  int queued = 0;
  while (queued < records) {
    const int count = std::min(batch, records - queued);
    for (int i = 0; i < count; ++i) {
      const int n = queued + i;
      control->QueueChange(1, objects[std::size_t(n) % objects.size()], attrSets[n % 3]);
    }
    queued += count;
    QElapsedTimer clock;
    clock.start();
    if (!RunUntil([&] { return handled >= queued; }, 600000)) {
      std::fprintf(stderr, "records lost: %lld of %d handled\n", handled, queued);
      return 1;
    }
    deliverySeconds += double(clock.nsecsElapsed()) / 1e9;
  }
  std::printf("change records: %d to %d subscribers, %lld handler calls\n", records, subscriberCount,
              deliveries);
  std::printf("delivery: %.0f records/s (%.0f handler calls/s), fetch included\n", records / deliverySeconds,
              double(deliveries) / deliverySeconds);

  if (idleSeconds > 0) {
    // An idle program: both pollers at their normal 2,000 ms, a message listener registered.
    manager.SetInterval(TClientNotifyManager::DefaultInterval);
    CreateClientMessageManager();
    auto listener = TActiveUserNotify::Create();
    RunFor(2500);  // settle: one poll each
    const double before = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunFor(idleSeconds * 1000);
    const double used = CpuSeconds() - before;
    const double wall = double(clock.elapsed()) / 1000;
    bench::RatioLine("idle: %.3f s CPU in %.1f s, %.3f%% of one core (CPU to wall ratio %.5f, target under 0.01)",
                     used, wall, 100 * used / wall, used / wall);
    listener->Unregister();
    FreeClientMessageManager();
  }

  subscribers.clear();
  StopClientNotifications();
  ReleaseClientObjects();
  ReleaseSessionGlobals();
  control = IVarnelControl::_nil();
  server.stop();
  TOrb::Shutdown();
  return 0;
}

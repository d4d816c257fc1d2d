// Start-up of vintor.arm against the floor, a plain Qt program that shows the start page's
// pictures and texts from the same resource library in the same fonts: the time from process
// start until the window is mapped (for the workstation: its start page), and the resident
// memory of each once it is up. A minimal program that opens one empty window is measured too,
// as the old floor, a record without a target. Runs on the X display in DISPLAY:
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_startup [--rounds N] [--settle MS]
//                                                         [--instructions DIR]
//
// With --instructions, each program runs once more under callgrind until its window is mapped
// and the instructions it executed are printed (not a target: they do not depend on the load);
// the profiles stay in DIR for callgrind_annotate.
//
// The workstation attaches to a session of a development server started here, from a program
// folder of its own (the settings file lies beside the executable).
#include "BenchReport.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DevServer.h"

namespace {

// Watches the root window for top-level windows being mapped.
class TMapWatch {
 public:
  TMapWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    netWmName_ = Atom("_NET_WM_NAME");
    utf8String_ = Atom("UTF8_STRING");
    ok_ = true;
  }
  ~TMapWatch() { xcb_disconnect(connection_); }
  bool Ok() const { return ok_; }

  // Drops what was mapped before.
  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // Waits until a window whose class names `program` is mapped (with that title, when one is
  // given); false after ms.
  bool WaitForMap(const QByteArray& program, const QByteArray& title, int ms) {
    QElapsedTimer timer;
    timer.start();
    const int fd = xcb_get_file_descriptor(connection_);
    while (timer.elapsed() < ms) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (mapped && Property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).contains(program) &&
            (title.isEmpty() || Property(window, netWmName_, utf8String_) == title))
          return true;
      }
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 10);
    }
    return false;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  QByteArray Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection_, 0, window, property, type, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    if (!reply) return {};
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t netWmName_ = XCB_ATOM_NONE;
  xcb_atom_t utf8String_ = XCB_ATOM_NONE;
  bool ok_ = false;
};

long ResidentKiB(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

struct TSample {
  double seconds = -1;
  long kib = -1;
};

// Starts the program, times it until its first window is mapped, lets it settle and reads its
// resident memory, then ends it.
TSample Measure(TMapWatch& watch, const QString& exe, const QStringList& args, const QByteArray& program,
                const QByteArray& title, int settleMs) {
  TSample sample;
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  watch.Drain();
  QElapsedTimer timer;
  timer.start();
  process.start(exe, args);
  if (process.waitForStarted(10000) && watch.WaitForMap(program, title, 60000)) {
    sample.seconds = timer.nsecsElapsed() / 1e9;
    QThread::msleep(settleMs);
    sample.kib = ResidentKiB(process.processId());
  }
  process.kill();
  process.waitForFinished(10000);
  return sample;
}

// The instructions a program executes from its start until its window is mapped, counted by
// callgrind into Profile; -1 when it did not come up.
long long InstructionsUntilMapped(TMapWatch& watch, const QString& exe, const QStringList& args,
                                  const QByteArray& program, const QByteArray& title,
                                  const QString& Profile) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("QT_QPA_PLATFORM");
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  watch.Drain();
  process.start(
      QStringLiteral("valgrind"),
      QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + Profile,
                  QStringLiteral("--log-file=") + Profile + QStringLiteral(".log"), exe} +
          args);
  const bool mapped = process.waitForStarted(10000) && watch.WaitForMap(program, title, 600000);
  // Ended by a signal, callgrind still writes its profile.
  process.terminate();
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished(10000);
  }
  QFile out(Profile);
  if (!mapped || !out.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : out.readAll().split('\n'))
    if (line.startsWith("summary:") || line.startsWith("totals:"))
      return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
  return -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  QCoreApplication app(argc, argv);
  int rounds = 5;
  int settleMs = 1000;
  QString profiles;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--settle" && i + 1 < argc) {
      settleMs = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--instructions" && i + 1 < argc) {
      profiles = QString::fromLocal8Bit(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--settle MS] [--instructions DIR]\n", argv[0]);
      return 2;
    }
  }
  TMapWatch watch;
  if (!watch.Ok()) {
    std::fprintf(stderr, "no X display: run under xvfb-run\n");
    return 1;
  }

  qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
  DevServer::Options options;
  options.sessionLogins = QStringList(rounds + (profiles.isEmpty() ? 0 : 1), QStringLiteral("teacher1"));
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "development server: %s\n", qPrintable(error));
    return 1;
  }

  // The program folder: the executable with its resource files and a settings file for the server.
  QTemporaryDir folder;
  const QDir built(QStringLiteral(VINTOR_APP_DIR));
  for (const QString& name : built.entryList({"vintor.arm", "*.rcc", "*.qhc", "*.qch", "*.so"}, QDir::Files))
    QFile::copy(built.filePath(name), folder.filePath(name));
  QFile ini(folder.filePath("Tal_School.ini"));
  if (!ini.open(QIODevice::WriteOnly)) return 1;
  ini.write(
      QStringLiteral("[SERVER]\r\nNameServer=127.0.0.1\r\nIPServer=127.0.0.1\r\n[Options]\r\nORBPort=%1\r\n")
          .arg(server.port())
          .toLatin1());
  ini.close();

  std::vector<double> appTimes, minTimes, appMem, minMem, floorTimes, floorMem;
  for (int round = 0; round < rounds; ++round) {
    const TSample a =
        Measure(watch, folder.filePath("vintor.arm"), {QString::number(server.sessions().at(round))},
                "vintor.arm", QStringLiteral("Начало работы").toUtf8(), settleMs);
    const TSample f = Measure(watch, QStringLiteral(VINTOR_START_PAGE_FLOOR), {folder.filePath("zynSysLBR.rcc")},
                              "bench_start_page_floor", QStringLiteral("Начало работы").toUtf8(), settleMs);
    const TSample m =
        Measure(watch, QStringLiteral(VINTOR_MINIMAL_WINDOW), {}, "bench_minimal_window", {}, settleMs);
    if (a.seconds < 0 || f.seconds < 0 || m.seconds < 0) {
      std::fprintf(stderr, "round %d: a window did not appear within 60 s\n", round + 1);
      return 1;
    }
    std::printf("round %d: vintor.arm %.3f s %ld KiB, floor %.3f s %ld KiB, minimal window %.3f s %ld KiB\n",
                round + 1, a.seconds, a.kib, f.seconds, f.kib, m.seconds, m.kib);
    floorTimes.push_back(f.seconds);
    floorMem.push_back(f.kib);
    appTimes.push_back(a.seconds);
    minTimes.push_back(m.seconds);
    appMem.push_back(a.kib);
    minMem.push_back(m.kib);
  }
  const double at = Median(appTimes), mt = Median(minTimes), am = Median(appMem), mm = Median(minMem);
  const double ft = Median(floorTimes), fm = Median(floorMem);
  std::printf("\nmedian of %d rounds      vintor.arm  start-page floor\n", rounds);
  bench::RatioLine("start until mapped (s)  %10.3f  %16.3f  %5.2f  time ratio (target <= 1.3)", at, ft, at / ft);
  bench::RatioLine("resident memory (MiB)   %10.1f  %16.1f  %5.2f  memory ratio (target <= 1.5)", am / 1024,
                   fm / 1024, am / fm);
  bench::OldFloorLine("an empty window: mapped after %.3f s, %.1f MiB (vintor.arm %.2f x and %.2f x)", mt,
                      mm / 1024, at / mt, am / mm);

  if (!profiles.isEmpty() && QDir().mkpath(profiles)) {
    const QDir into(profiles);
    const long long app = InstructionsUntilMapped(
        watch, folder.filePath("vintor.arm"), {QString::number(server.sessions().at(rounds))}, "vintor.arm",
        QStringLiteral("Начало работы").toUtf8(), into.absoluteFilePath("callgrind.vintor.arm"));
    const long long floor = InstructionsUntilMapped(
        watch, QStringLiteral(VINTOR_START_PAGE_FLOOR), {folder.filePath("zynSysLBR.rcc")},
        "bench_start_page_floor", QStringLiteral("Начало работы").toUtf8(),
        into.absoluteFilePath("callgrind.floor"));
    if (app < 0 || floor < 0) {
      std::fprintf(stderr, "a window did not appear under callgrind\n");
      return 1;
    }
    std::printf(
        "\ninstructions until mapped (callgrind): vintor.arm %.1f million, floor %.1f million (%.2f x)\n",
        app / 1e6, floor / 1e6, double(app) / double(floor));
  }
  return 0;
}

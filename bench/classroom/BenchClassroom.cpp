// A classroom at once: client processes open the 40-item demo lesson against one development
// server, each from an empty cache, and fetch the media of its slides through the client's own
// file layer (the lesson's remote calls, then DownloadMediaFiles). First one client alone, then
// all of them together; every client connects, attaches and opens the lesson when all are ready.
//
// Prints each run's client times (connect, attach and open), the failures, the peak thread count
// of the server process during the run (/proc/PID/status), the ratio of the median client time
// to the one client's time alone, and the load average at start and end ("loaded" when above the
// number of cores). It also prints the processor time the clients and the server spent, and the
// shortest wall time that work allows on this machine's cores: no client can finish before it.
//
//   bench_classroom [--clients N]        (50 by default)
//   bench_classroom --client PORT SESSION GOFILE   (one client; run by the above)

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "BenchReport.h"
#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

namespace {

const char* const kBenchLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B05}";

// User and system time of this process, all threads, in milliseconds.
double OwnCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// User and system time of another process so far, in milliseconds (/proc/PID/stat).
double CpuMsOf(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // The fields after the command name, which may hold blanks, start after its closing parenthesis.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1e3 / ticks;
}

int ThreadsOf(qint64 pid) {
  QFile status(QString("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("Threads:")) return line.mid(8).trimmed().toInt();
  return -1;
}

// The media of the lesson's slides, in the lesson's order.
QStringList LessonMedia(ILesson_ptr lesson) {
  QStringList names;
  const ILessonItemList_var items = lesson->GetLessonItems();
  for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
    const ILessonSlide_var slide = ILessonSlide::_narrow(ILessonItem_var(items->GetLessonItem(i)));
    if (CORBA::is_nil(slide)) continue;
    TLIObjectSeq_var objects = slide->GetLIObjects();
    for (CORBA::ULong j = 0; j < objects->length(); ++j) {
      const IInfoObject_var info = objects[j]->GetInfoObject();
      if (CORBA::is_nil(info)) continue;
      const TIOFilesInfo_var files = info->GetFilesInfo();
      const QString name = QString::fromUtf8(files->MediaFile.in());
      if (!name.isEmpty() && !names.contains(name)) names << name;
    }
  }
  return names;
}

// One client: ready, wait for the go file, then connect, attach and open. Prints
// "done MS FILES ATTACH-MS LIST-MS CPU-MS" or "failed MS REASON".
int RunClient(int port, int session, const QString& goFile) {
  QTemporaryDir settings;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = port;
  std::printf("ready\n");
  std::fflush(stdout);
  while (!QFileInfo::exists(goFile)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  QElapsedTimer timer;
  timer.start();
  const double cpuAtGo = OwnCpuMs();
  QString failure;
  int files = 0;
  qint64 attached = 0, listed = 0;
  try {
    if (!VNApplication()->Connect()) {
      failure = "connect";
    } else {
      LoginWithParams(session, 0);
      attached = timer.elapsed();
      IBaseObject_var object = ServerRoot->GetObjectByGUID(kBenchLesson);
      const ILesson_var lesson = AsLesson(object);
      if (CORBA::is_nil(lesson)) {
        failure = "no lesson";
      } else {
        const QStringList names = LessonMedia(lesson);
        listed = timer.elapsed();
        const QStringList failures = DownloadMediaFiles(names.join('\n'));
        if (!failures.isEmpty()) failure = failures.join("; ");
        const QString cache = VNApplication()->Options().CachePath;
        for (const QString& name : names) {
          const QString path = LocalCachePath(cache, MediaFilePath(name));
          if (QFileInfo(path).isFile() && !IsStubOrEmptyFile(path)) ++files;
          else if (failure.isEmpty()) failure = "missing " + name;
        }
      }
    }
  } catch (const CORBA::Exception& error) {
    failure = QString::fromLatin1(error._name());
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  const qint64 ms = timer.elapsed();
  const double cpuMs = OwnCpuMs() - cpuAtGo;
  if (failure.isEmpty()) {
    std::printf("done %lld %d %lld %lld %.0f\n", static_cast<long long>(ms), files, static_cast<long long>(attached),
                static_cast<long long>(listed - attached), cpuMs);
  } else {
    std::printf("failed %lld %s\n", static_cast<long long>(ms), failure.simplified().toUtf8().constData());
  }
  std::fflush(stdout);
  WaitForMediaDownloads();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return failure.isEmpty() ? 0 : 1;
}

struct TRun {
  std::vector<double> ms;  // the clients that succeeded
  std::vector<double> attachMs, listMs;  // of those: connect and attach, the lesson's remote calls
  double clientCpuMs = 0;  // processor time of the clients that succeeded, from go to done
  double serverCpuMs = 0;  // processor time of the server from go until every client ended
  int files = 0;
  int failed = 0;
  int peakThreads = 0;
  QStringList reasons;
};

// Starts Sessions.size() clients, lets them go together and waits for all.
TRun RunClients(const DevServer& server, const std::vector<int>& sessions, const QString& workDir) {
  TRun run;
  const QString goFile = workDir + "/go";
  QFile::remove(goFile);
  std::vector<std::unique_ptr<QProcess>> clients;
  for (int session : sessions) {
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   {"--client", QString::number(server.port()), QString::number(session), goFile});
    clients.push_back(std::move(process));
  }
  for (auto& client : clients) {
    while (!client->canReadLine() && client->state() != QProcess::NotRunning) client->waitForReadyRead(100);
    client->readLine();
  }
  std::atomic<bool> sampling{true};
  std::atomic<int> peak{ThreadsOf(server.pid())};
  std::thread sampler([&] {
    while (sampling) {
      peak = std::max(peak.load(), ThreadsOf(server.pid()));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  const double serverCpuAtGo = CpuMsOf(server.pid());
  QFile go(goFile);
  go.open(QIODevice::WriteOnly);
  go.close();
  for (auto& client : clients) {
    client->waitForFinished(300000);
    const QList<QByteArray> words = client->readAll().trimmed().split(' ');
    if (words.value(0) == "done") {
      run.ms.push_back(words.value(1).toDouble());
      run.files = words.value(2).toInt();
      run.attachMs.push_back(words.value(3).toDouble());
      run.listMs.push_back(words.value(4).toDouble());
      run.clientCpuMs += words.value(5).toDouble();
    } else {
      ++run.failed;
      const QByteArray reason = words.mid(2).join(' ');
      if (!run.reasons.contains(QString::fromUtf8(reason))) run.reasons << QString::fromUtf8(reason);
    }
  }
  run.serverCpuMs = CpuMsOf(server.pid()) - serverCpuAtGo;
  sampling = false;
  sampler.join();
  run.peakThreads = peak;
  return run;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * (values.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 5 && std::strcmp(argv[1], "--client") == 0) {
    return RunClient(std::atoi(argv[2]), std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
  }
  int count = 50;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--clients") == 0) count = std::max(1, std::atoi(argv[i + 1]));
#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
  bench::StartRun();
  const int cores = bench::CoreCount();

  DevServer::Options options;
  for (int i = 0; i <= count; ++i) options.sessionLogins << "teacher1";
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "cannot start the development server: %s\n", qPrintable(error));
    return 1;
  }
  QTemporaryDir work;
  const int idleThreads = ThreadsOf(server.pid());
  const std::vector<int>& sessions = server.sessions();

  const TRun alone = RunClients(server, {sessions[0]}, work.path());
  const TRun together = RunClients(server, std::vector<int>(sessions.begin() + 1, sessions.end()), work.path());

  const double one = alone.ms.empty() ? 0 : alone.ms[0];
  const double median = Percentile(together.ms, 0.5);
  std::printf("one client alone: %.0f ms (%d files; connect and attach %.0f ms, the lesson's calls %.0f ms)%s\n",
              one, alone.files, Percentile(alone.attachMs, 0.5), Percentile(alone.listMs, 0.5),
              alone.failed ? " (failed)" : "");
  std::printf("%d clients at once: %d failed, median %.0f ms, p90 %.0f ms, max %.0f ms\n", count, together.failed,
              median, Percentile(together.ms, 0.9), Percentile(together.ms, 1.0));
  std::printf("  medians: connect and attach %.0f ms, the lesson's calls %.0f ms\n",
              Percentile(together.attachMs, 0.5), Percentile(together.listMs, 0.5));
  for (const QString& reason : together.reasons + alone.reasons) std::printf("  failure: %s\n", qPrintable(reason));
  std::printf("server threads: %d idle, peak %d alone, peak %d with %d clients\n", idleThreads, alone.peakThreads,
              together.peakThreads, count);
  // The clients' and the server's processor time spread over every core is the least wall time
  // in which all clients can finish; the median client cannot end much before it.
  const int succeeded = static_cast<int>(together.ms.size());
  const double floorMs = (together.clientCpuMs + together.serverCpuMs) / cores;
  std::printf("processor time: alone %.0f ms client + %.0f ms server; together %.0f ms a client + %.0f ms server "
              "a client\n",
              alone.clientCpuMs, alone.serverCpuMs, succeeded ? together.clientCpuMs / succeeded : 0.0,
              succeeded ? together.serverCpuMs / succeeded : 0.0);
  std::printf("least wall time for that work on %d cores: %.0f ms (%.2f x alone, a record without target)\n",
              cores, floorMs, one > 0 ? floorMs / one : 0.0);
  bench::RatioLine("ratio (median / alone): %.2f (target at most 3)", one > 0 ? median / one : 0.0);
  return together.failed == 0 && alone.failed == 0 ? 0 : 1;
}

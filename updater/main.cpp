// ZynVUpdater PACKAGE EXE SETTINGS PID
// Waits for process PID (the workstation that started it) to end, then unpacks the tar package
// PACKAGE over the folder of EXE and removes the package and its signature. The workstation has
// checked the package's signature before starting it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

enum TExitCode { ecDone = 0, ecUsage = 1, ecStillRunning = 2, ecUnpackFailed = 3 };

// The workstation closes its windows and releases its files before it ends; a process that
// never ends is not to be overwritten.
constexpr int kWaitForExitMs = 120000;
constexpr int kUnpackTimeoutMs = 600000;

bool ProcessAlive(qint64 Pid) { return ::kill(pid_t(Pid), 0) == 0 || errno == EPERM; }

bool WaitForExit(qint64 Pid) {
  const QDeadlineTimer deadline(kWaitForExitMs);
  while (ProcessAlive(Pid)) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  return true;
}

bool Unpack(const QString& Package, const QString& Folder) {
  QProcess tar;
  tar.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // GNU tar drops leading "/" and "../" from member names: nothing lands outside Folder.
  tar.start(QStringLiteral("tar"), {"-x", "--no-same-owner", "-f", Package, "-C", Folder});
  return tar.waitForFinished(kUnpackTimeoutMs) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  bool pidOk = false;
  const qint64 pid = args.size() == 4 ? args[3].toLongLong(&pidOk) : 0;
  if (!pidOk || pid <= 0) {
    std::fprintf(stderr, "usage: ZynVUpdater PACKAGE EXE SETTINGS PID\n");
    return ecUsage;
  }
  const QString package = args[0];
  const QString folder = QFileInfo(args[1]).absolutePath();
  if (!WaitForExit(pid)) {
    std::fprintf(stderr, "ZynVUpdater: process %lld did not end\n", pid);
    return ecStillRunning;
  }
  const bool unpacked = Unpack(package, folder);
  QFile::remove(package);
  QFile::remove(package + ".sig");
  // The private folder the package came in; left alone when anything else is in it.
  QDir().rmdir(QFileInfo(package).absolutePath());
  return unpacked ? ecDone : ecUnpackFailed;
}

#include "DevServer.h"

#include <QDeadlineTimer>

#include <sys/prctl.h>

#include <csignal>

DevServer::DevServer() : DevServer(Options{}) {}

DevServer::DevServer(Options options) : options_(std::move(options)) {}

DevServer::~DevServer() { stop(); }

QString DevServer::executable() { return qEnvironmentVariable("VINTOR_DEVSERVER"); }

QString DevServer::filesDir() const {
  if (!options_.filesDir.isEmpty()) return options_.filesDir;
  return tempFiles_ ? tempFiles_->path() : QString();
}

std::string DevServer::address() const { return "inet:127.0.0.1:" + std::to_string(port_); }

std::string DevServer::corbaloc(const char* key) const {
  return "corbaloc::127.0.0.1:" + std::to_string(port_) + "/" + key;
}

bool DevServer::running() const { return process_ && process_->state() == QProcess::Running; }

qint64 DevServer::pid() const { return running() ? process_->processId() : 0; }

bool DevServer::start(QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    stop();
    return false;
  };
  const QString exe = executable();
  if (exe.isEmpty()) return fail("VINTOR_DEVSERVER is not set");
  if (options_.filesDir.isEmpty() && !tempFiles_) {
    tempFiles_ = std::make_unique<QTemporaryDir>();
    if (!tempFiles_->isValid()) return fail("no temporary folder");
  }
  QStringList args{"--host", "127.0.0.1", "--port", "0", "--files", filesDir()};
  if (!options_.contentDir.isEmpty()) args << "--content" << options_.contentDir;
  for (const QString& login : options_.sessionLogins) args << "--session" << login;
  args << options_.extraArgs;

  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A test that dies must not leave its server running: it would hold CTest's pipe open.
  process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  process_->start(exe, args);
  if (!process_->waitForStarted(10000)) return fail("cannot start " + exe);

  sessions_.clear();
  QDeadlineTimer deadline(30000);
  while (!deadline.hasExpired()) {
    if (!process_->canReadLine() && !process_->waitForReadyRead(int(deadline.remainingTime()))) break;
    while (process_->canReadLine()) {
      const QString line = QString::fromUtf8(process_->readLine()).trimmed();
      const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
      if (parts.size() == 2 && parts[0] == "session") {
        sessions_.push_back(parts[1].toInt());
      } else if (parts.size() == 3 && parts[0] == "ready") {
        port_ = parts[1].toInt();
        tftpPort_ = parts[2].toInt();
        return true;
      }
    }
  }
  return fail("the development server did not report ready");
}

void DevServer::stop() {
  if (!process_) return;
  if (process_->state() != QProcess::NotRunning) {
    process_->terminate();
    if (!process_->waitForFinished(5000)) {
      process_->kill();
      process_->waitForFinished(5000);
    }
  }
  process_.reset();
}

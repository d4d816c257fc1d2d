#include "DevServer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

bool DevServer::running() const {
  if (pid_ <= 0) return false;
  siginfo_t info{};
  // WNOWAIT: a server that ended stays reapable by stop().
  return ::waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

qint64 DevServer::pid() const { return running() ? pid_ : 0; }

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
  QStringList args{exe, "--host", "127.0.0.1", "--port", "0", "--files", filesDir()};
  if (!options_.contentDir.isEmpty()) args << "--content" << options_.contentDir;
  for (const QString& login : options_.sessionLogins) args << "--session" << login;
  args << options_.extraArgs;

  // Everything the child needs is made before fork: after it, only exec-safe calls.
  std::vector<QByteArray> argBytes;
  for (const QString& arg : args) argBytes.push_back(QFile::encodeName(arg));
  std::vector<char*> argv;
  for (QByteArray& arg : argBytes) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return fail("no pipe");
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child == 0) {
    // A test that dies must not leave its server running: it would hold CTest's pipe open.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  output_ = pipeFds[0];
  if (child < 0) return fail("cannot start " + exe);
  pid_ = child;

  sessions_.clear();
  QDeadlineTimer deadline(30000);
  QByteArray pending;
  while (!deadline.hasExpired()) {
    pollfd ready{output_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, int(std::max<qint64>(deadline.remainingTime(), 1)));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[512];
    const ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the server ended
    pending.append(buffer, qsizetype(n));
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
      const QStringList parts = QString::fromUtf8(pending.left(end)).trimmed().split(' ', Qt::SkipEmptyParts);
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
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    QDeadlineTimer deadline(5000);
    pid_t ended = 0;
    while ((ended = ::waitpid(pid_, &status, WNOHANG)) == 0 && !deadline.hasExpired()) ::usleep(10000);
    if (ended == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
    }
    pid_ = 0;
  }
  if (output_ >= 0) ::close(output_);
  output_ = -1;
}

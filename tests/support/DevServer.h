#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Runs vintor-devserver as a child process on free loopback ports and stops it
// when destroyed. The server's path comes from the VINTOR_DEVSERVER environment
// variable, which CTest sets for tests marked SERVER.
//
// The child is made with plain fork and exec: a child that shares the test's memory until
// exec (as QProcess's clone does) runs the sanitizers' interceptors on the test's own thread
// state, after which ThreadSanitizer misses the test's locks and reports races that are not.
class DevServer {
 public:
  struct Options {
    QString contentDir;           // empty: the server's built-in default
    QString filesDir;             // empty: a fresh temporary folder
    QStringList sessionLogins;    // --session for each, numbers in sessions()
    QStringList extraArgs;
  };

  DevServer();
  explicit DevServer(Options options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Starts the server and waits for its "ready" line. False with a reason on failure.
  bool start(QString* error = nullptr);
  // Kills the server and waits for it to end.
  void stop();
  bool running() const;
  // The server's process id; 0 when it is not running.
  qint64 pid() const;

  int port() const { return port_; }
  int tftpPort() const { return tftpPort_; }
  const std::vector<int>& sessions() const { return sessions_; }
  QString filesDir() const;
  // "inet:127.0.0.1:PORT", as the client binds it.
  std::string address() const;
  // corbaloc URL of an object key at this server ("Varnel", "VarnelControl").
  std::string corbaloc(const char* key) const;

  static QString executable();

 private:
  Options options_;
  std::unique_ptr<QTemporaryDir> tempFiles_;
  int pid_ = 0;
  int output_ = -1;  // read end of the server's standard output
  int port_ = 0;
  int tftpPort_ = 0;
  std::vector<int> sessions_;
};

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

// Runs vintor-devserver as a child process on free loopback ports and stops it
// when destroyed. The server's path comes from the VINTOR_DEVSERVER environment
// variable, which CTest sets for tests marked SERVER.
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
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  int tftpPort_ = 0;
  std::vector<int> sessions_;
};

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "DevServerOptions.h"

class TServerState;

// The server process: loads the content, starts the ORB and the file transfer, opens the
// sessions asked for, prints "session N" lines and then "ready PORT TFTPPORT", and serves
// until SIGINT or SIGTERM.
class TDevServerApp {
 public:
  explicit TDevServerApp(TDevServerOptions options);
  ~TDevServerApp();
  TDevServerApp(const TDevServerApp&) = delete;
  TDevServerApp& operator=(const TDevServerApp&) = delete;

  // The process exit code.
  int Run();

 private:
  bool Prepare(std::string* error);
  int Serve();

  TDevServerOptions options_;
  std::filesystem::path temporaryFiles_;  // removed at exit
  std::unique_ptr<TServerState> state_;
};

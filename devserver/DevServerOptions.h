#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What clients can make the server hold. Past a limit the oldest goes (queues, lists) or
// the call is refused (uploads, subscriptions); nothing grows without end.
struct TServerLimits {
  std::size_t maxOpenUploads = 32;              // all clients together
  std::chrono::seconds uploadIdleTimeout{300};  // an upload not written for this long is dropped
  std::size_t maxQueuedChanges = 10000;         // per subscription
  std::size_t maxQueuedMessages = 1000;         // per session
  std::size_t maxSubscriptions = 64;            // per session
  std::size_t maxLists = 4096;                  // list objects made for answers
};

struct TDevServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 42424;        // 0: a free port
  std::filesystem::path contentDir;  // the built-in content when empty
  std::filesystem::path filesDir;    // a temporary folder, removed at exit, when empty
  std::vector<std::string> sessionLogins;
  TServerLimits limits;
};

// The options of a command line; nullopt with a message when it is not a valid one.
std::optional<TDevServerOptions> ParseDevServerOptions(const std::vector<std::string>& args,
                                                       std::string* error);

extern const char* const kDevServerUsage;

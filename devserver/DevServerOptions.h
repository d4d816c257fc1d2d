#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TDevServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 42424;        // 0: a free port
  std::filesystem::path contentDir;  // the built-in content when empty
  std::filesystem::path filesDir;    // a temporary folder, removed at exit, when empty
  std::vector<std::string> sessionLogins;
};

// The options of a command line; nullopt with a message when it is not a valid one.
std::optional<TDevServerOptions> ParseDevServerOptions(const std::vector<std::string>& args,
                                                       std::string* error);

extern const char* const kDevServerUsage;

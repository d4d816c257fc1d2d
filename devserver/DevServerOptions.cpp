#include "DevServerOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>

const char* const kDevServerUsage =
    "usage: vintor-devserver [--host HOST] [--port PORT] [--content DIR] [--files DIR] [--session LOGIN]...\n"
    "                        [--upload-limit N] [--upload-timeout SECONDS] [--queue-limit N]\n"
    "                        [--subscription-limit N] [--list-limit N]";

namespace {

template <class T>
bool ParseNumber(const std::string& text, T* value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<TDevServerOptions> ParseDevServerOptions(const std::vector<std::string>& args,
                                                       std::string* error) {
  TDevServerOptions options;
  TServerLimits& limits = options.limits;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  // Limits are counts of at least 1; --queue-limit bounds change and message queues alike.
  const struct {
    const char* name;
    std::function<void(std::size_t)> set;
  } limitOptions[] = {
      {"--upload-limit", [&](std::size_t n) { limits.maxOpenUploads = n; }},
      {"--upload-timeout", [&](std::size_t n) { limits.uploadIdleTimeout = std::chrono::seconds(n); }},
      {"--queue-limit", [&](std::size_t n) { limits.maxQueuedChanges = limits.maxQueuedMessages = n; }},
      {"--subscription-limit", [&](std::size_t n) { limits.maxSubscriptions = n; }},
      {"--list-limit", [&](std::size_t n) { limits.maxLists = n; }},
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    const auto limit = std::find_if(std::begin(limitOptions), std::end(limitOptions),
                                    [&](const auto& entry) { return option == entry.name; });
    if (option != "--host" && option != "--port" && option != "--content" && option != "--files" &&
        option != "--session" && limit == std::end(limitOptions))
      return fail("unknown option " + option);
    if (i + 1 >= args.size() || args[i + 1].empty()) return fail(option + " needs a value");
    const std::string& value = args[++i];
    if (limit != std::end(limitOptions)) {
      std::size_t n = 0;
      if (!ParseNumber(value, &n) || n == 0 || n > 1000000)
        return fail("bad value of " + option + ": " + value);
      limit->set(n);
    } else if (option == "--host") {
      options.host = value;
    } else if (option == "--port") {
      std::uint16_t port = 0;
      if (!ParseNumber(value, &port)) return fail("bad port " + value);
      options.port = port;
    } else if (option == "--content") {
      options.contentDir = value;
    } else if (option == "--files") {
      options.filesDir = value;
    } else {
      options.sessionLogins.push_back(value);
    }
  }
  return options;
}

#include "DevServerOptions.h"

#include <charconv>

const char* const kDevServerUsage =
    "usage: vintor-devserver [--host HOST] [--port PORT] [--content DIR] [--files DIR] [--session LOGIN]...";

std::optional<TDevServerOptions> ParseDevServerOptions(const std::vector<std::string>& args,
                                                       std::string* error) {
  TDevServerOptions options;
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--host" && option != "--port" && option != "--content" && option != "--files" &&
        option != "--session")
      return fail("unknown option " + option);
    if (i + 1 >= args.size() || args[i + 1].empty()) return fail(option + " needs a value");
    const std::string& value = args[++i];
    if (option == "--host") {
      options.host = value;
    } else if (option == "--port") {
      std::uint16_t port = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size()) return fail("bad port " + value);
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

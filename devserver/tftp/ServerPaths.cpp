#include "ServerPaths.h"

std::optional<std::vector<std::string>> SplitServerPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  auto finish = [&]() {
    if (part.empty() || part.find_first_not_of('.') == std::string::npos) return false;
    parts.push_back(std::move(part));
    part.clear();
    return true;
  };
  for (const char c : path) {
    if (c == '/' || c == '\\') {
      if (!finish()) return std::nullopt;
    } else if (c == ':' || static_cast<unsigned char>(c) < 0x20) {
      // ':' makes a drive or a stream name: never part of a plain name here.
      return std::nullopt;
    } else {
      part += c;
    }
  }
  if (!finish()) return std::nullopt;
  return parts;
}

std::optional<std::filesystem::path> ResolveServerPath(const std::filesystem::path& root,
                                                       std::string_view path) {
  const auto parts = SplitServerPath(path);
  if (!parts) return std::nullopt;
  std::filesystem::path result = root;
  for (const std::string& part : *parts) result /= part;
  return result;
}

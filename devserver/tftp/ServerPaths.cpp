#include "ServerPaths.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

// Compares whole components, so "/srv/files2" is not inside "/srv/files".
bool IsInside(const fs::path& root, const fs::path& path) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> SplitServerPath(std::string_view path) {
  if (path.size() > kMaxServerPathLength) return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  auto finish = [&]() {
    if (part.empty() || part.find_first_not_of('.') == std::string::npos) return false;
    if (parts.size() == kMaxServerPathDepth) return false;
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

std::optional<fs::path> ResolveServerPath(const fs::path& root, std::string_view path) {
  const auto parts = SplitServerPath(path);
  if (!parts) return std::nullopt;

  // Walks down one component at a time. Only a link can lead out: a plain folder lies
  // where its parent does, so checking each link that exists is enough.
  fs::path result = root;
  fs::path realRoot;  // resolved at the first link
  bool exists = true;
  for (const std::string& part : *parts) {
    result /= part;
    if (!exists) continue;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(result, error);
    if (status.type() == fs::file_type::not_found) {
      exists = false;  // nothing below a missing component exists either
      continue;
    }
    if (error) return std::nullopt;
    if (!fs::is_symlink(status)) continue;
    if (realRoot.empty()) {
      realRoot = fs::canonical(root, error);
      if (error) return std::nullopt;
    }
    const fs::path real = fs::canonical(result, error);
    if (error || !IsInside(realRoot, real)) return std::nullopt;
  }
  return result;
}

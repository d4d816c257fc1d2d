#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Server paths come from clients: folders separated by "\" or "/", always relative to the
// server's files folder. The components of a plain relative path; nullopt for anything
// else: an empty path or component, an absolute or drive path ("/x", "\x", "C:x"), a
// component made only of dots ("." , ".."), or control characters.
std::optional<std::vector<std::string>> SplitServerPath(std::string_view path);

// root joined with the components of path; nullopt when SplitServerPath refuses it.
std::optional<std::filesystem::path> ResolveServerPath(const std::filesystem::path& root,
                                                       std::string_view path);

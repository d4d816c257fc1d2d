#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Server paths come from clients: folders separated by "\" or "/", always relative to the
// server's files folder. Every service that takes a name from a client (the TFTP service, the
// uploads of the file manager) goes through ResolveServerPath and nothing else.

// Limits on a client's name, so that a hostile name costs neither deep folder trees nor
// long walks over them.
constexpr std::size_t kMaxServerPathDepth = 16;     // components, the file included
constexpr std::size_t kMaxServerPathLength = 1024;  // bytes of the whole name

// The components of a plain relative path; nullopt for anything else: an empty path or
// component, an absolute or drive path ("/x", "\x", "C:x"), a component made only of dots
// ("." , ".."), control characters, or a name beyond the limits above.
std::optional<std::vector<std::string>> SplitServerPath(std::string_view path);

// root joined with the components of path, for reading or writing alike; nullopt when
// SplitServerPath refuses the name or when the part of it that exists leaves the root
// through a symbolic link (a dangling link counts as leaving). The rest, the target itself
// included, may be missing. Links that stay inside the root are followed as usual. The
// result is root-relative as given (not resolved), so callers that create what is missing
// must create it below root themselves. A missing root holds nothing and refuses nothing.
std::optional<std::filesystem::path> ResolveServerPath(const std::filesystem::path& root,
                                                       std::string_view path);

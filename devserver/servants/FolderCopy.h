#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TServerState;

// Copies the server file at server path from to server path to (a folder's document under
// another folder's GUID); a missing source copies nothing. False when a path is refused or
// the copy failed.
bool CopyServerFile(const TServerState& state, const std::string& from, const std::string& to);

// A copy of folder id for user as a folder of interface repoId and type code type, under parent
// (0: the top of the user's briefcase), with what it holds: the objects filed in it (the same
// objects, filed in the copy too), its documents (their files copied under the copy's GUID) and
// its sub-folders, copied the same way. Folders kept only as deleted are left out. Everything
// made is the user's. nullopt when the folder is gone.
std::optional<std::int32_t> CopyFolder(TServerState& state, std::int32_t id, std::int32_t parent, std::int32_t type,
                                       const std::string& repoId, std::int32_t user);

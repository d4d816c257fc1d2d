#include "FolderCopy.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "ServerPaths.h"
#include "ServerState.h"

namespace {

std::string BareFileName(const std::string& path) {
  const auto at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

bool CopyServerFile(const TServerState& state, const std::string& from, const std::string& to) {
  if (from == to) return true;
  const auto source = ResolveServerPath(state.filesDir, from);
  const auto target = ResolveServerPath(state.filesDir, to);
  if (!source || !target) return false;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*source, error)) return true;
  std::filesystem::create_directories(target->parent_path(), error);
  return std::filesystem::copy_file(*source, *target, std::filesystem::copy_options::overwrite_existing, error);
}

std::optional<std::int32_t> CopyFolder(TServerState& state, std::int32_t id, std::int32_t parent, std::int32_t type,
                                       const std::string& repoId, std::int32_t user) {
  TObjectStore& store = state.store;
  if (store.GetAs<bool>(id, "IsDeleted")) return std::nullopt;
  // The sub-folders as they are now: the copies made below are none of them.
  const TAttrValue self = TObjectId{id};
  const auto children = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto at = attrs.find("Parent");
    return at != attrs.end() && at->second == self && RepoIdIsA(info.repoId, ITheme::_PD_repoId);
  });
  const auto copy = state.CopyAsUserObject(id, user);
  if (!copy) return std::nullopt;
  store.Retype(*copy, type, repoId);
  store.Set(*copy, "Parent", TObjectId{parent});
  store.Set(*copy, "ReadOnly", false);
  TObjectIdList objects;
  for (const std::int32_t object : store.GetAs<TObjectIdList>(id, "Objects").ids) {
    if (store.Exists(object) && !store.GetAs<bool>(object, "IsDeleted")) objects.ids.push_back(object);
  }
  store.Set(*copy, "Objects", std::move(objects));
  const std::string guid = store.GetAs<std::string>(*copy, "GUID");
  TStringList documents;
  for (const std::string& name : store.GetAs<TStringList>(id, "DocumentFileNames")) {
    const std::string moved = guid + "\\" + BareFileName(name);
    CopyServerFile(state, name, moved);
    documents.push_back(moved);
  }
  store.Set(*copy, "DocumentFileNames", std::move(documents));
  for (const std::int32_t child : children) CopyFolder(state, child, *copy, type, repoId, user);
  return copy;
}

// ITheme: the teacher documents of a briefcase folder, a list of server paths of uploaded
// files. The calls name no user: the folder's owner stands for the caller and must hold a
// session to change the list.
#include <algorithm>
#include <mutex>

#include "FolderCopy.h"
#include "Handlers.h"
#include "References.h"
#include "ServerPaths.h"
#include "ServerState.h"

namespace {

constexpr std::size_t kMaxDocuments = 1000;

// One read-modify-write of a folder's list at a time.
std::mutex documentsMutex;

std::string BareName(const std::string& path) {
  const auto at = path.find_last_of("\\/");
  return at == std::string::npos ? path : path.substr(at + 1);
}

// The folder's owner, and the folder not marked read-only.
void RequireOwnerSession(const TCall& call) {
  RequireCallerIs(call, call.state.store.GetAs<TObjectId>(call.self, "Owner").value);
  if (call.state.store.GetAs<bool>(call.self, "ReadOnly")) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
}

// The same for folder id (another folder than the call's).
void RequireOwnerSessionOf(const TCall& call, std::int32_t id) {
  RequireCallerIs(call, call.state.store.GetAs<TObjectId>(id, "Owner").value);
  if (call.state.store.GetAs<bool>(id, "ReadOnly") || call.state.store.GetAs<bool>(id, "IsDeleted"))
    throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
}

bool ValidIndex(const TStringList& names, CORBA::Long index) {
  return index >= 0 && static_cast<std::size_t>(index) < names.size();
}

// A document filed also (copy) or only (move) in another folder of the caller's: its file is
// copied under the target's GUID, as the client names a folder's documents; the index in the
// target, -1 when the index is wrong or the target holds a document of that file name.
CORBA::Long TransferDocument(const TCall& call, ITheme_ptr target, CORBA::Long index, bool move) {
  if (move)
    RequireOwnerSession(call);
  else
    RequireCaller(call);
  const std::int32_t to = IdOf(call, target);
  const auto info = call.state.store.Info(to);
  if (!info || !RepoIdIsA(info->repoId, ITheme::_PD_repoId)) RefuseParam();
  RequireOwnerSessionOf(call, to);
  if (to == call.self) return -1;
  std::lock_guard lock(documentsMutex);
  auto names = call.state.store.GetAs<TStringList>(call.self, "DocumentFileNames");
  if (!ValidIndex(names, index)) return -1;
  const std::string bare = BareName(names[static_cast<std::size_t>(index)]);
  auto held = call.state.store.GetAs<TStringList>(to, "DocumentFileNames");
  for (const std::string& name : held) {
    if (BareName(name) == bare) return -1;
  }
  if (held.size() >= kMaxDocuments) return -1;
  const std::string moved = call.state.store.GetAs<std::string>(to, "GUID") + "\\" + bare;
  if (!CopyServerFile(call.state, names[static_cast<std::size_t>(index)], moved)) return -1;
  held.push_back(moved);
  call.state.store.Set(to, "DocumentFileNames", held);
  if (move) {
    names.erase(names.begin() + index);
    call.state.store.Set(call.self, "DocumentFileNames", names);
  }
  return static_cast<CORBA::Long>(held.size() - 1);
}

}  // namespace

void RegisterDocumentHandlers(TServantHandlers& h) {
  h.ITheme_AddDocument = [](const TCall& call, const char* fileName) -> CORBA::Long {
    RequireOwnerSession(call);
    const std::string name = fileName ? fileName : "";
    if (!SplitServerPath(name)) return -1;
    std::lock_guard lock(documentsMutex);
    auto names = call.state.store.GetAs<TStringList>(call.self, "DocumentFileNames");
    // A folder holds one document of a file name: a second would share its server file.
    for (const std::string& held : names) {
      if (BareName(held) == BareName(name)) return -1;
    }
    if (names.size() >= kMaxDocuments) return -1;
    names.push_back(name);
    call.state.store.Set(call.self, "DocumentFileNames", names);
    return static_cast<CORBA::Long>(names.size() - 1);
  };

  h.ITheme_DeleteDocument = [](const TCall& call, CORBA::Long index) -> CORBA::Boolean {
    RequireOwnerSession(call);
    std::lock_guard lock(documentsMutex);
    auto names = call.state.store.GetAs<TStringList>(call.self, "DocumentFileNames");
    if (!ValidIndex(names, index)) return false;
    names.erase(names.begin() + index);
    call.state.store.Set(call.self, "DocumentFileNames", names);
    return true;
  };

  // The objects filed in a folder, each once. A never-stored object is filed nowhere.
  h.ITheme_AddObject = [](const TCall& call, IBaseObject_ptr target) {
    RequireOwnerSession(call);
    const std::int32_t id = IdOf(call, target);
    if (id == 0 || !call.state.store.IsStored(id)) RefuseParam();
    std::lock_guard lock(documentsMutex);
    auto objects = call.state.store.GetAs<TObjectIdList>(call.self, "Objects");
    if (std::find(objects.ids.begin(), objects.ids.end(), id) != objects.ids.end()) return;
    if (objects.ids.size() >= kMaxDocuments) RefuseParam();
    objects.ids.push_back(id);
    call.state.store.Set(call.self, "Objects", objects);
  };

  h.ITheme_RemoveObject = [](const TCall& call, IBaseObject_ptr target) {
    RequireOwnerSession(call);
    const std::int32_t id = IdOf(call, target);
    std::lock_guard lock(documentsMutex);
    auto objects = call.state.store.GetAs<TObjectIdList>(call.self, "Objects");
    std::erase(objects.ids, id);
    call.state.store.Set(call.self, "Objects", objects);
  };

  h.ITheme_CopyDocument = [](const TCall& call, ITheme_ptr target, CORBA::Long index) -> CORBA::Long {
    return TransferDocument(call, target, index, false);
  };
  h.ITheme_MoveDocument = [](const TCall& call, ITheme_ptr target, CORBA::Long index) -> CORBA::Long {
    return TransferDocument(call, target, index, true);
  };

  h.ITheme_CanChangeDocument = [](const TCall& call, CORBA::Long index) -> CORBA::Boolean {
    std::lock_guard lock(documentsMutex);
    const auto names = call.state.store.GetAs<TStringList>(call.self, "DocumentFileNames");
    const std::int32_t owner = call.state.store.GetAs<TObjectId>(call.self, "Owner").value;
    return ValidIndex(names, index) && owner != 0 && owner == call.user &&
           !call.state.store.GetAs<bool>(call.self, "ReadOnly");
  };
}

// IUserSearchManager: the users' personal search indexes (TUserSearchIndex). Every operation
// works on the index of the calling session's user; arguments that name a user or a folder
// only have to agree with him.
#include <algorithm>
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "SearchRecords.h"
#include "ServerState.h"

namespace {

constexpr std::size_t kMaxSearchAnswer = 10000;
constexpr std::size_t kMaxSearchWords = 4096;  // bytes of the words of one search

bool IsFolder(const TCall& call, std::int32_t id) {
  const auto info = call.state.store.Info(id);
  return info && RepoIdIsA(info->repoId, ITheme::_PD_repoId);
}

std::int32_t OwnerOf(const TCall& call, std::int32_t id) {
  const auto info = call.state.store.Info(id);
  return info ? info->owner : 0;
}

// The caller's folder that holds object: one of folderType first, else the first; 0 for none.
std::int32_t HoldingFolder(const TCall& call, std::int32_t user, std::int32_t object, std::int32_t folderType) {
  const auto folders = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    if (info.owner != user || !RepoIdIsA(info.repoId, ITheme::_PD_repoId)) return false;
    const auto filed = attrs.find("Objects");
    const auto* ids = filed == attrs.end() ? nullptr : std::get_if<TObjectIdList>(&filed->second);
    return ids && std::find(ids->ids.begin(), ids->ids.end(), object) != ids->ids.end();
  });
  for (const std::int32_t folder : folders) {
    const auto info = call.state.store.Info(folder);
    if (info && info->type == folderType) return folder;
  }
  return folders.empty() ? 0 : folders.front();
}

}  // namespace

TUserSearchRecord SearchRecordOf(const TUserSearchInfo& info) {
  TUserSearchRecord record;
  record.objectId = info.ObjectID;
  record.folderId = info.UserID;
  record.objectType = info.ObjectType;
  record.folderType = info.FolderType;
  record.name = info.Name.in() ? info.Name.in() : "";
  record.browserCode = info.BrowserCode;
  record.subTypeCode = info.SubTypeCode;
  record.pictogramCode = info.PictogramCode;
  return record;
}

void RegisterSearchHandlers(TServantHandlers& h) {
  h.IUserSearchManager_AddSearchText = [](const TCall& call, const TUserSearchInfo& info, const char* text,
                                          CORBA::Long weight) {
    const std::int32_t user = RequireCaller(call);
    const std::string value = text ? text : "";
    if (info.ObjectID <= 0 || weight < 1 || weight > 1000) RefuseParam();
    if (value.size() > TUserSearchIndex::kMaxTextBytes) RefuseParam();
    TUserSearchRecord record = SearchRecordOf(info);
    if (record.name.size() > TUserSearchIndex::kMaxTextBytes) RefuseParam();
    // The record says who filed it; the index is the caller's whatever it says.
    record.folderId = HoldingFolder(call, user, info.ObjectID, info.FolderType);
    if (!call.state.userSearch.AddText(user, record, value, weight)) RefuseParam();
  };

  h.IUserSearchManager_RemoveSearchInfo = [](const TCall& call, CORBA::Long objectId, CORBA::Long ownerId) {
    const std::int32_t user = RequireCaller(call);
    // The caller himself, or a folder of his (a move names the folder it left).
    if (ownerId != user && !(IsFolder(call, ownerId) && OwnerOf(call, ownerId) == user))
      throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
    call.state.userSearch.Remove(user, objectId);
  };

  h.IUserSearchManager_DeleteSearchInfo = [](const TCall& call, CORBA::Long objectId) {
    const std::int32_t user = RequireCaller(call);
    if (!IsFolder(call, objectId)) {
      call.state.userSearch.Remove(user, objectId);
      return;
    }
    if (OwnerOf(call, objectId) != user) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
    const auto filed = call.state.store.GetAs<TObjectIdList>(objectId, "Objects").ids;
    call.state.userSearch.RemoveFolder(user, objectId, filed);
  };

  h.IUserSearchManager_Search = [](const TCall& call, const char* words, CORBA::Long mode, CORBA::Long kinds,
                                   CORBA::Long userId) -> TUserSearchInfoSeq* {
    RequireCallerIs(call, userId);
    const std::string text = words ? words : "";
    if ((mode != 0 && mode != 1) || text.size() > kMaxSearchWords) RefuseParam();
    const auto found = call.state.userSearch.Search(userId, text, mode == 1, kinds, kMaxSearchAnswer);
    auto result = std::make_unique<TUserSearchInfoSeq>();
    result->length(static_cast<CORBA::ULong>(found.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      const TUserSearchRecord& record = found[i];
      TUserSearchInfo& info = (*result)[i];
      info.ObjectID = record.objectId;
      info.UserID = record.folderId;
      info.ObjectType = record.objectType;
      info.FolderType = record.folderType;
      info.Name = CORBA::string_dup(record.name.c_str());
      info.BrowserCode = record.browserCode;
      info.SubTypeCode = record.subTypeCode;
      info.PictogramCode = record.pictogramCode;
    }
    return result.release();
  };
}

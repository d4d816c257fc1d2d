// IUserSearchManager: the users' personal search indexes (TUserSearchIndex). Every operation
// works on the index of the calling session's user; arguments that name a user or a folder
// only have to agree with him. ISearchManager: the knowledge-base search, over an index of the
// same kind made once from the catalogue (TServerState::CatalogueSearch), open to every caller.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The knowledge-base search: answers one hit per record, with the object's GUID and current
// name, its description and the name of the catalogue theme that files it (none for an
// article); records of objects deleted since the index was made are left out.
TResultObjectInfoList* CatalogueHits(const TCall& call, const std::vector<TUserSearchRecord>& found) {
  const TObjectStore& store = call.state.store;
  auto result = std::make_unique<TResultObjectInfoList>();
  result->length(static_cast<CORBA::ULong>(found.size()));
  CORBA::ULong count = 0;
  for (const TUserSearchRecord& record : found) {
    if (!store.Exists(record.objectId) || store.GetAs<bool>(record.objectId, "IsDeleted")) continue;
    const char* nameAttr = record.objectType == 13 ? "Data.FirstText" : "Name";
    TResultObjectInfo& hit = (*result)[count++];
    hit.ObjectID = record.objectId;
    hit.GUID = CORBA::string_dup(store.GetAs<std::string>(record.objectId, "GUID").c_str());
    hit.ObjectType = record.objectType;
    hit.Name = CORBA::string_dup(store.GetAs<std::string>(record.objectId, nameAttr).c_str());
    hit.SubType = record.objectType == 13 ? (record.pictogramCode & 0xFF) : record.subTypeCode;
    hit.Text = CORBA::string_dup(store.GetAs<std::string>(record.objectId, "Description").c_str());
    hit.SecondText =
        CORBA::string_dup(record.folderId ? store.GetAs<std::string>(record.folderId, "Name").c_str() : "");
  }
  result->length(count);
  return result.release();
}

std::string SearchText(const char* words, CORBA::Long mode) {
  std::string text = words ? words : "";
  if ((mode != 0 && mode != 1) || text.size() > kMaxSearchWords) RefuseParam();
  return text;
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

  h.ISearchManager_Search = [](const TCall& call, const char* words, CORBA::Long category, CORBA::Long mode)
      -> TResultObjectInfoList* {
    const std::string text = SearchText(words, mode);
    if (category != kSearchLessons && category != kSearchInfoObjects && category != kSearchArticles) RefuseParam();
    const auto& index = call.state.CatalogueSearch();
    return CatalogueHits(call, index.Search(0, text, mode == 1, category, kMaxSearchAnswer));
  };

  h.ISearchManager_SearchIn = [](const TCall& call, const char* words, const char* kinds, CORBA::Long mode)
      -> TResultObjectInfoList* {
    const std::string text = SearchText(words, mode);
    bool all = false;
    std::set<std::int32_t> codes;
    if (!ParseSearchKinds(kinds ? kinds : "", all, codes)) RefuseParam();
    auto found = call.state.CatalogueSearch().Search(0, text, mode == 1, kSearchInfoObjects, SIZE_MAX);
    if (!all) std::erase_if(found, [&](const TUserSearchRecord& r) { return !codes.contains(r.pictogramCode); });
    if (found.size() > kMaxSearchAnswer) found.resize(kMaxSearchAnswer);
    return CatalogueHits(call, found);
  };
}

#include "ServerState.h"

#include <algorithm>
#include <iostream>
#include <string_view>

#include "TftpServer.h"
#include "ZynVersion.h"

TServerState::TServerState(std::filesystem::path files, std::unique_ptr<TTftpServer> tftp,
                           TServerLimits serverLimits)
    : limits(serverLimits),
      filesDir(std::move(files)),
      sessions(limits.maxQueuedMessages),
      notifications(limits.maxQueuedChanges, limits.maxSubscriptions),
      uploads(filesDir, limits.maxOpenUploads, limits.uploadIdleTimeout),
      tftp_(std::move(tftp)) {
  const TVersionRecord& own = CurrentVersionRecord();
  versionRecord_.assign(own.Bytes.begin(), own.Bytes.end());
  // A client writes over the transfer only what it announced by an open upload.
  if (tftp_) tftp_->SetWriteFilter([this](const std::string& name) { return uploads.IsOpenTarget(name); });
}

namespace {

// The file name part of a server name, either separator.
std::string_view FileNameOf(std::string_view name) {
  const auto at = name.find_last_of("\\/");
  return at == std::string_view::npos ? name : name.substr(at + 1);
}

}  // namespace

void TServerState::NoteSuppliedFiles(const std::filesystem::path& media) {
  // Which user's content names a file, by its file name.
  std::map<std::string, std::int32_t, std::less<>> owners;
  store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    if (info.owner == 0) return false;
    for (const auto& [name, value] : attrs) {
      if (const auto* text = std::get_if<std::string>(&value); text && !text->empty())
        owners.emplace(std::string(FileNameOf(*text)), info.owner);
    }
    return false;
  });
  std::map<std::filesystem::path, std::int32_t> supplied;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(media, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const auto owner = owners.find(it->path().filename().string());
    supplied.emplace(it->path().lexically_relative(media).lexically_normal(),
                     owner == owners.end() ? 0 : owner->second);
  }
  std::lock_guard lock(suppliedMutex_);
  supplied_ = std::move(supplied);
}

bool TServerState::MayWriteFile(const std::filesystem::path& relative, std::int32_t caller) const {
  if (caller == 0 || relative.empty()) return false;
  const std::string top = relative.begin()->string();
  for (const std::int32_t id : store.FindByAttribute("GUID", top)) {
    const auto info = store.Info(id);
    if (info && RepoIdIsA(info->repoId, IUser::_PD_repoId) && id != caller) return false;
  }
  std::lock_guard lock(suppliedMutex_);
  const auto it = supplied_.find(relative.lexically_normal());
  return it == supplied_.end() || it->second == caller;
}

TServerState::~TServerState() {
  {
    std::lock_guard lock(housekeepingMutex_);
    housekeepingStop_ = true;
  }
  housekeepingWake_.notify_all();
  if (housekeeping_.joinable()) housekeeping_.join();
}

void TServerState::StartHousekeeping() {
  if (!housekeeping_.joinable()) housekeeping_ = std::thread([this] { Housekeeping(); });
}

void TServerState::Housekeeping() {
  // A few looks per time-out: an idle upload goes at most a quarter late.
  const auto period = std::clamp<std::chrono::steady_clock::duration>(
      uploads.IdleTimeout() / 4, std::chrono::milliseconds(100), std::chrono::seconds(10));
  std::unique_lock lock(housekeepingMutex_);
  while (!housekeepingWake_.wait_for(lock, period, [this] { return housekeepingStop_; })) {
    lock.unlock();
    if (const std::size_t dropped = uploads.CloseIdle())
      std::cerr << "vintor-devserver: dropped " << dropped << " idle upload(s)" << std::endl;
    lock.lock();
  }
}

std::int32_t TServerState::OpenSession(std::int32_t user) {
  const std::int32_t session =
      store.Create(0, IActiveUser::_PD_repoId, {{"User", TObjectId{user}}, {"IsBusy", false}});
  sessions.Add(session, user);
  return session;
}

bool TServerState::DropSession(std::int32_t session) {
  // Its message queue goes with the session entry.
  if (!sessions.Remove(session)) return false;
  notifications.RemoveSession(session);
  store.Remove(session);
  return true;
}

std::int32_t TServerState::CreateList(std::vector<std::int32_t> items) {
  const std::int32_t id =
      store.Create(0, IBaseObjectList::_PD_repoId, {{"Items", TObjectIdList{std::move(items)}}});
  std::lock_guard lock(objectsMutex_);
  lists_.push_back(id);
  while (lists_.size() > limits.maxLists) {
    store.Remove(lists_.front());
    lists_.pop_front();
  }
  return id;
}

std::int32_t TServerState::CreateTypedList(std::vector<std::int32_t> items, std::string listRepoId) {
  TStringList repoIds;
  for (const std::int32_t item : items) {
    const auto info = store.Info(item);
    repoIds.push_back(info ? info->repoId : std::string());
  }
  const std::int32_t id = store.Create(
      0, std::move(listRepoId), {{"Items", TObjectIdList{std::move(items)}}, {"ItemRepoIds", std::move(repoIds)}});
  std::lock_guard lock(objectsMutex_);
  lists_.push_back(id);
  while (lists_.size() > limits.maxLists) {
    store.Remove(lists_.front());
    lists_.pop_front();
  }
  return id;
}

std::int32_t TServerState::FindUserByLogin(const std::string& login) const {
  const auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto it = attrs.find("Login");
    return RepoIdIsA(info.repoId, IUser::_PD_repoId) && it != attrs.end() && it->second == TAttrValue{login};
  });
  return ids.empty() ? 0 : ids.front();
}

namespace {

[[noreturn]] void Refuse() { throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO); }

}  // namespace

void TServerState::RequireMayChange(std::int32_t id, std::int32_t caller) const {
  if (caller == 0) Refuse();
  const auto info = store.Info(id);
  if (!info) return;  // the call itself finds that it is gone
  if (store.GetAs<bool>(id, "IsTal") || store.GetAs<bool>(id, "ReadOnly")) Refuse();
  if (info->owner != 0) {
    if (info->owner != caller) Refuse();
    return;
  }
  if (IsUserObject(id)) {
    if (MakerOf(id) != caller) Refuse();
    return;
  }
  // Content that is nobody's: what users own elsewhere (lessons, folders, documents, records,
  // options) is the maker's here; the school's own data (classes, users, ...) stays as before.
  static const char* const owned[] = {ITheme::_PD_repoId,          ILinkObject::_PD_repoId,
                                      IReaderBookMark::_PD_repoId, IReaderBookNote::_PD_repoId,
                                      IOrganiserObject::_PD_repoId, IOptionsObject::_PD_repoId};
  if (IsLessonObject(id)) Refuse();
  for (const char* repoId : owned) {
    if (RepoIdIsA(info->repoId, repoId)) Refuse();
  }
}

void TServerState::RequireUserObject(std::int32_t id, std::int32_t caller) const {
  if (caller == 0 || !IsUserObject(id)) Refuse();
  const auto info = store.Info(id);
  if (!info || store.GetAs<bool>(id, "IsTal")) Refuse();
  // Never stored: nobody else can have seen it, and it has no owner yet.
  if (info->owner == 0 && !store.IsStored(id) && MakerOf(id) == caller) return;
  if (info->owner == 0 || info->owner != caller) Refuse();
}

std::int32_t TServerState::CreateUserObject(std::int32_t type, std::string repoId, TAttributes attrs,
                                            std::int32_t maker) {
  const std::int32_t id = store.Create(type, std::move(repoId), std::move(attrs), false);
  std::lock_guard lock(objectsMutex_);
  userObjects_[id] = maker;
  return id;
}

std::int32_t TServerState::MakerOf(std::int32_t id) const {
  std::lock_guard lock(objectsMutex_);
  const auto it = userObjects_.find(id);
  return it == userObjects_.end() ? 0 : it->second;
}

bool TServerState::IsUserObject(std::int32_t id) const {
  std::lock_guard lock(objectsMutex_);
  return userObjects_.contains(id);
}

std::optional<std::int32_t> TServerState::CopyAsUserObject(std::int32_t id, std::int32_t owner) {
  const auto copy = store.Copy(id, owner);
  if (!copy) return std::nullopt;
  std::lock_guard lock(objectsMutex_);
  userObjects_[*copy] = owner;
  return copy;
}

bool TServerState::DeleteUserObject(std::int32_t id) {
  {
    // Taken out of the set first, so that of two deletes at once only one goes on.
    std::lock_guard lock(objectsMutex_);
    if (!userObjects_.erase(id)) return false;
  }
  // Published before the removal: the record carries the object's identity.
  PublishChange(0, id);
  return store.Remove(id);
}

void TServerState::RequireOwnRecord(std::int32_t id, std::int32_t caller) const {
  if (caller == 0) Refuse();
  const auto info = store.Info(id);
  if (!info || store.GetAs<bool>(id, "IsTal")) Refuse();
  // Nobody's yet: only its maker's client holds it.
  if (info->owner == 0 ? MakerOf(id) != caller : info->owner != caller) Refuse();
}

bool TServerState::DeleteOwnRecord(std::int32_t id) { return DeleteObject(id); }

bool TServerState::DeleteObject(std::int32_t id) {
  {
    std::lock_guard lock(objectsMutex_);
    userObjects_.erase(id);
  }
  if (!store.Exists(id)) return false;
  PublishChange(0, id);
  return store.Remove(id);
}

void TServerState::RequireFolderDelete(std::int32_t id, std::int32_t caller) const {
  if (caller == 0) Refuse();
  const auto info = store.Info(id);
  if (!info || store.GetAs<bool>(id, "IsTal") || store.GetAs<bool>(id, "ReadOnly")) Refuse();
  if (info->owner == 0) {
    if (IsUserObject(id) && !store.IsStored(id) && MakerOf(id) == caller) return;
    Refuse();
  }
  if (info->owner != caller) Refuse();
}

std::vector<std::int32_t> TServerState::DeleteFolder(std::int32_t id) {
  std::vector<std::int32_t> gone;
  std::vector<std::int32_t> pending{id};
  while (!pending.empty()) {
    const std::int32_t folder = pending.back();
    pending.pop_back();
    if (store.GetAs<bool>(folder, "IsDeleted")) continue;
    store.Set(folder, "IsDeleted", true);
    gone.push_back(folder);
    const TAttrValue parent = TObjectId{folder};
    for (const std::int32_t child : store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
           const auto at = attrs.find("Parent");
           return at != attrs.end() && at->second == parent && RepoIdIsA(info.repoId, ITheme::_PD_repoId);
         }))
      pending.push_back(child);
  }
  for (const std::int32_t folder : gone) PublishChange(0, folder);
  return gone;
}

bool TServerState::IsLessonObject(std::int32_t id) const {
  const auto info = store.Info(id);
  if (!info) return false;
  for (const char* repoId : {ILesson::_PD_repoId, ILessonVariant::_PD_repoId, ILessonItem::_PD_repoId,
                             ILIObject::_PD_repoId, ISelectText::_PD_repoId, IQuestionItemOfTest::_PD_repoId,
                             IVictorineThemeItem::_PD_repoId, IVictorineItem::_PD_repoId}) {
    if (RepoIdIsA(info->repoId, repoId)) return true;
  }
  return false;
}

void TServerState::RequireLessonStore(std::int32_t id, std::int32_t caller) const {
  RequireMayChange(id, caller);
}

void TServerState::RequireLessonDelete(std::int32_t id, std::int32_t caller) const {
  if (caller == 0) Refuse();
  const auto info = store.Info(id);
  if (!info || store.GetAs<bool>(id, "IsTal")) Refuse();
  if (info->owner == 0) {
    if (IsUserObject(id) && !store.IsStored(id) && MakerOf(id) == caller) return;
    Refuse();
  }
  if (info->owner != caller) Refuse();
}

void TServerState::PublishChange(std::int32_t kind, std::int32_t id, std::vector<std::int32_t> attrs) {
  const auto info = store.Info(id);
  if (!info) return;
  notifications.Publish({kind, info->id, info->key, info->type, info->owner, info->repoId, std::move(attrs)});
}

std::int32_t TServerState::FileTransferPort() const {
  std::lock_guard lock(tftpMutex_);
  return tftp_ ? tftp_->Port() : 0;
}

bool TServerState::StartFileTransfer(std::string* error) {
  std::lock_guard lock(tftpMutex_);
  if (!tftp_) return false;
  return tftp_->Running() || tftp_->Start(error);
}

void TServerState::StopFileTransfer() {
  std::lock_guard lock(tftpMutex_);
  if (tftp_) tftp_->Stop();
}

bool TServerState::RestartFileTransfer(std::uint16_t port, std::string* error) {
  std::lock_guard lock(tftpMutex_);
  return tftp_ && tftp_->Restart(port, error);
}

void TServerState::CountCall(const char* operation) {
  std::lock_guard lock(callsMutex_);
  const std::string_view name(operation ? operation : "");
  const auto it = calls_.find(name);
  if (it != calls_.end())
    ++it->second;
  else
    calls_.emplace(std::string(name), 1);
}

std::int64_t TServerState::CallCount(const std::string& operation) const {
  std::lock_guard lock(callsMutex_);
  const auto it = calls_.find(operation);
  return it == calls_.end() ? 0 : it->second;
}

void TServerState::ResetCallCounts() {
  std::lock_guard lock(callsMutex_);
  calls_.clear();
}

std::vector<std::uint8_t> TServerState::VersionRecord() const {
  std::lock_guard lock(settingsMutex_);
  return versionRecord_;
}

void TServerState::SetVersionRecord(std::vector<std::uint8_t> record) {
  std::lock_guard lock(settingsMutex_);
  versionRecord_ = std::move(record);
}

std::string TServerState::UpdateFileName() const {
  std::lock_guard lock(settingsMutex_);
  return updateFileName_;
}

void TServerState::SetUpdateFileName(std::string name) {
  std::lock_guard lock(settingsMutex_);
  updateFileName_ = std::move(name);
}

namespace {

constexpr std::int32_t kCatalogueIndexUser = 0;
constexpr std::int32_t kNameWeight = 100;
constexpr std::int32_t kTextWeight = 10;

// One knowledge-base object: its name weighs most, its other texts (description, keywords) less.
void IndexCatalogueObject(TUserSearchIndex& index, const TUserSearchRecord& record,
                          const std::vector<std::string>& texts) {
  if (record.name.empty() || record.name.size() > TUserSearchIndex::kMaxTextBytes) return;
  index.AddText(kCatalogueIndexUser, record, record.name, kNameWeight);
  for (const std::string& text : texts)
    if (!text.empty() && text != record.name && text.size() <= TUserSearchIndex::kMaxTextBytes)
      index.AddText(kCatalogueIndexUser, record, text, kTextWeight);
}

std::int32_t RefOf(const TObjectStore& store, std::int32_t id, const char* name) {
  return store.GetAs<TObjectId>(id, name).value;
}

}  // namespace

const TUserSearchIndex& TServerState::CatalogueSearch() {
  std::call_once(catalogueSearchBuilt_, [this] {
    const auto live = [this](std::int32_t id) { return store.Exists(id) && !store.GetAs<bool>(id, "IsDeleted"); };
    const auto themes = store.Find([](const TObjectInfo& info, const TAttributes&) {
      return RepoIdIsA(info.repoId, ICommonRTheme::_PD_repoId);
    });
    TUserSearchRecord known;
    std::vector<std::pair<std::string, std::int32_t>> knownTexts;
    for (const std::int32_t theme : themes) {
      if (!live(theme)) continue;
      for (const std::int32_t object : store.GetAs<TObjectIdList>(theme, "Objects").ids) {
        const auto info = store.Info(object);
        // Filed in an earlier theme already: the first theme is the one a hit names.
        if (!info || !live(object) || catalogueSearch_.Entry(kCatalogueIndexUser, object, known, knownTexts))
          continue;
        TUserSearchRecord record;
        record.objectId = object;
        record.folderId = theme;
        record.objectType = info->type;
        const std::string description = store.GetAs<std::string>(object, "Description");
        // Only what the explorer grid makes a row of: plain lessons, and information objects
        // whose subtype has a kind (its code is the pictogram).
        if (info->type == 20 && RepoIdIsA(info->repoId, ILesson::_PD_repoId)) {
          record.name = store.GetAs<std::string>(object, "Name");
          record.subTypeCode = store.GetAs<bool>(object, "IsTestWork") ? 1 : 0;
          IndexCatalogueObject(catalogueSearch_, record, {description});
        } else if (info->type == 13) {
          const std::int32_t subType = RefOf(store, object, "SubType");
          const std::int32_t kind = subType ? RefOf(store, subType, "Kind") : 0;
          if (!kind) continue;
          record.name = store.GetAs<std::string>(object, "Data.FirstText");
          record.subTypeCode = static_cast<std::int32_t>(store.GetAs<std::int64_t>(subType, "Code"));
          record.pictogramCode = static_cast<std::int32_t>(store.GetAs<std::int64_t>(kind, "Code"));
          IndexCatalogueObject(catalogueSearch_, record, {description, store.GetAs<std::string>(object, "Keywords")});
        }
      }
    }
    const auto articles = store.Find([](const TObjectInfo& info, const TAttributes&) {
      return info.type == 16 && info.owner == 0 && RepoIdIsA(info.repoId, IEncyclopedia::_PD_repoId);
    });
    for (const std::int32_t article : articles) {
      if (!live(article)) continue;
      TUserSearchRecord record;
      record.objectId = article;
      record.objectType = 16;
      record.name = store.GetAs<std::string>(article, "Name");
      IndexCatalogueObject(catalogueSearch_, record, {});
    }
  });
  return catalogueSearch_;
}

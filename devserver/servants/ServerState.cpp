#include "ServerState.h"

#include "TftpServer.h"
#include "ZynVersion.h"

TServerState::TServerState(std::filesystem::path filesDir, std::unique_ptr<TTftpServer> tftp)
    : uploads(std::move(filesDir)), tftp_(std::move(tftp)) {
  const TVersionRecord& own = CurrentVersionRecord();
  versionRecord_.assign(own.Bytes.begin(), own.Bytes.end());
}

TServerState::~TServerState() = default;

std::int32_t TServerState::OpenSession(std::int32_t user) {
  const std::int32_t session = store.Create(0, IActiveUser::_PD_repoId, {{"User", TObjectId{user}}});
  sessions.Add(session, user);
  return session;
}

bool TServerState::DropSession(std::int32_t session) {
  if (!sessions.Remove(session)) return false;
  store.Remove(session);
  return true;
}

std::int32_t TServerState::CreateList(std::vector<std::int32_t> items) {
  return store.Create(0, IBaseObjectList::_PD_repoId, {{"Items", TObjectIdList{std::move(items)}}});
}

std::int32_t TServerState::FindUserByLogin(const std::string& login) const {
  const auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto it = attrs.find("Login");
    return RepoIdIsA(info.repoId, IUser::_PD_repoId) && it != attrs.end() && it->second == TAttrValue{login};
  });
  return ids.empty() ? 0 : ids.front();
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

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevServants.hh"
#include "FileUploads.h"
#include "Notifications.h"
#include "ObjectStore.h"
#include "References.h"
#include "Sessions.h"

class TTftpServer;

// Everything the servants and handlers share. The parts lock themselves; the few settings
// kept here have their own lock.
class TServerState {
 public:
  TServerState(std::filesystem::path filesDir, std::unique_ptr<TTftpServer> tftp);
  ~TServerState();
  TServerState(const TServerState&) = delete;
  TServerState& operator=(const TServerState&) = delete;

  TObjectStore store;
  TSessions sessions;
  TNotifications notifications;
  TFileUploads uploads;
  TServantHandlers handlers;
  std::unique_ptr<TReferences> refs;  // once the ORB runs
  std::int32_t root = 0;              // the IVarnel object

  // A session for user: a new IActiveUser object whose id is the session number.
  std::int32_t OpenSession(std::int32_t user);
  bool DropSession(std::int32_t session);
  // A list object (IBaseObjectList) of items, made for one answer.
  std::int32_t CreateList(std::vector<std::int32_t> items);
  // The user object with that login; 0 when there is none.
  std::int32_t FindUserByLogin(const std::string& login) const;

  // Queues a change record about object id for the subscribers following its type.
  void PublishChange(std::int32_t kind, std::int32_t id, std::vector<std::int32_t> attrs = {});

  std::int32_t FileTransferPort() const;
  bool StartFileTransfer(std::string* error = nullptr);
  void StopFileTransfer();

  std::vector<std::uint8_t> VersionRecord() const;
  void SetVersionRecord(std::vector<std::uint8_t> record);
  std::string UpdateFileName() const;
  void SetUpdateFileName(std::string name);

 private:
  mutable std::mutex settingsMutex_;
  std::vector<std::uint8_t> versionRecord_;
  std::string updateFileName_;
  mutable std::mutex tftpMutex_;
  std::unique_ptr<TTftpServer> tftp_;
};

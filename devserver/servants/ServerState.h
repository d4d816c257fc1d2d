#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DevServants.hh"
#include "DevServerOptions.h"
#include "FileUploads.h"
#include "Notifications.h"
#include "ObjectStore.h"
#include "References.h"
#include "Sessions.h"
#include "UserSearchIndex.h"

class TTftpServer;

// Everything the servants and handlers share. The parts lock themselves; the few settings
// kept here have their own lock.
class TServerState {
 public:
  TServerState(std::filesystem::path filesDir, std::unique_ptr<TTftpServer> tftp, TServerLimits limits = {});
  ~TServerState();
  TServerState(const TServerState&) = delete;
  TServerState& operator=(const TServerState&) = delete;

  const TServerLimits limits;
  const std::filesystem::path filesDir;  // what the file transfer serves
  TObjectStore store;
  TSessions sessions;
  TNotifications notifications;
  TFileUploads uploads;
  TServantHandlers handlers;
  TUserSearchIndex userSearch;  // the users' personal search indexes
  std::unique_ptr<TReferences> refs;  // once the ORB runs
  std::int32_t root = 0;              // the IVarnel object

  // A session for user: a new IActiveUser object whose id is the session number.
  std::int32_t OpenSession(std::int32_t user);
  // Ends a session with what it holds: its messages and its subscriptions.
  bool DropSession(std::int32_t session);
  // A list object (IBaseObjectList) of items, made for one answer. A list call does not
  // say for whom, so lists are not tied to sessions: the oldest is removed once there are
  // more than limits.maxLists.
  std::int32_t CreateList(std::vector<std::int32_t> items);
  // The same as an interface derived from IBaseObjectList (ILessonItemList); the items'
  // interfaces are kept too, so that an item deleted meanwhile is still handed out as a
  // reference (whose calls then raise OBJECT_NOT_EXIST), as a real server's list holds it.
  std::int32_t CreateTypedList(std::vector<std::int32_t> items, std::string listRepoId);
  // The user object with that login; 0 when there is none.
  std::int32_t FindUserByLogin(const std::string& login) const;

  // The permission checks of calls that change data; each raises NO_PERMISSION. caller is the
  // user of the calling session (TCall::user), 0 for a call without a session, which may change
  // nothing.
  //
  // The caller may stage and store id: it is no supplied content (IsTal), not marked read-only
  // by the content (ReadOnly), and it is the caller's
  // own (its owner), or nobody's yet and made by the caller (CreateObject, Copy, new records).
  // Lessons and their parts, folders, documents (file objects, links), reader and organiser
  // records and options that came with the content without an owner are nobody's to change; the
  // school's other data (classes, users, ...) any caller with a session may store.
  void RequireMayChange(std::int32_t id, std::int32_t caller) const;
  // id must be user-made (see CreateUserObject), not supplied content (IsTal), and the caller's,
  // or never stored yet and made by the caller (a client's new object that it drops again).
  void RequireUserObject(std::int32_t id, std::int32_t caller) const;
  // Objects made by clients at run time (CreateObject, Copy): the only ones they may delete.
  // maker is the user who made it. A new object reads ID 0 until its first Update; attrs are
  // its defaults.
  std::int32_t CreateUserObject(std::int32_t type, std::string repoId, TAttributes attrs, std::int32_t maker);
  bool IsUserObject(std::int32_t id) const;
  // The user who made a user-made object; 0 for any other.
  std::int32_t MakerOf(std::int32_t id) const;
  std::optional<std::int32_t> CopyAsUserObject(std::int32_t id, std::int32_t owner);
  // Removes a user-made object and tells the subscribers; false when it is not (or no
  // longer) one.
  bool DeleteUserObject(std::int32_t id);
  // A reader's own record (a bookmark or note of a book), also one that came with the content:
  // it may be stored and deleted only by its owner. A new record has no owner yet: only its maker
  // may store it, and it becomes his.
  void RequireOwnRecord(std::int32_t id, std::int32_t caller) const;
  // Removes such a record and tells the subscribers; false when it is gone already.
  bool DeleteOwnRecord(std::int32_t id);

  // Lessons (victorines among them), their variants and items, the items' parts (placed objects,
  // text selections, question items), and the themes and questions of victorines.
  bool IsLessonObject(std::int32_t id) const;
  // A lesson object may be stored by its owner unless it is supplied content; one that has no
  // owner yet, by its maker, and it becomes his.
  void RequireLessonStore(std::int32_t id, std::int32_t caller) const;
  // It may be deleted by its owner when it is not supplied content (content of a user's own
  // included), or by its maker when it is a client's new object never stored.
  void RequireLessonDelete(std::int32_t id, std::int32_t caller) const;
  // Removes an object and tells the subscribers; false when it is gone already.
  bool DeleteObject(std::int32_t id);

  // A folder may be deleted by its owner (also one that came with the content: a user's own
  // briefcase folders are his), or by its maker while it was never stored; not when it is
  // supplied content or marked read-only.
  void RequireFolderDelete(std::int32_t id, std::int32_t caller) const;
  // Marks a folder and all folders below it as kept only as deleted (IsDeleted) and tells the
  // subscribers; the folders marked.
  std::vector<std::int32_t> DeleteFolder(std::int32_t id);

  // Queues a change record about object id for the subscribers following its type.
  void PublishChange(std::int32_t kind, std::int32_t id, std::vector<std::int32_t> attrs = {});

  // The files the content shipped (below media, the content's files folder): whose each is, by
  // the content objects with an owner that name it (its file name); nobody's (the maker's)
  // otherwise. Called once the content is loaded.
  void NoteSuppliedFiles(const std::filesystem::path& media);
  // Whether caller may write the file at relative (a path inside the files folder): not a file
  // the content shipped unless it is the caller's, and nothing in another user's data folder
  // (a top folder named by a user's GUID).
  bool MayWriteFile(const std::filesystem::path& relative, std::int32_t caller) const;

  // A thread that drops idle uploads; stopped by the destructor.
  void StartHousekeeping();

  std::int32_t FileTransferPort() const;
  bool StartFileTransfer(std::string* error = nullptr);
  void StopFileTransfer();
  // Serves file transfer on port from now on; false (still serving on the old port) when it
  // cannot be bound.
  bool RestartFileTransfer(std::uint16_t port, std::string* error = nullptr);

  // Calls served, by "Interface.Operation", for tests that count remote calls.
  void CountCall(const char* operation);
  std::int64_t CallCount(const std::string& operation) const;
  void ResetCallCounts();

  std::vector<std::uint8_t> VersionRecord() const;
  void SetVersionRecord(std::vector<std::uint8_t> record);
  std::string UpdateFileName() const;
  void SetUpdateFileName(std::string name);

  // The knowledge-base search index (user 0 of a TUserSearchIndex): the catalogue's lessons and
  // information objects and the encyclopaedia's articles, made at the first search. Supplied
  // content is never changed, so it stays valid; each record's folderId is the catalogue theme
  // that files the object (0 for an article).
  const TUserSearchIndex& CatalogueSearch();

 private:
  void Housekeeping();

  mutable std::mutex settingsMutex_;
  std::vector<std::uint8_t> versionRecord_;
  std::string updateFileName_;
  mutable std::mutex tftpMutex_;
  std::unique_ptr<TTftpServer> tftp_;

  mutable std::mutex callsMutex_;
  std::map<std::string, std::int64_t, std::less<>> calls_;

  mutable std::mutex suppliedMutex_;
  std::map<std::filesystem::path, std::int32_t> supplied_;  // relative path -> owner (0: the maker)

  mutable std::mutex objectsMutex_;
  std::map<std::int32_t, std::int32_t> userObjects_;  // id -> the user who made it
  std::deque<std::int32_t> lists_;  // oldest first

  std::mutex housekeepingMutex_;
  std::condition_variable housekeepingWake_;
  bool housekeepingStop_ = false;
  std::thread housekeeping_;

  std::once_flag catalogueSearchBuilt_;
  TUserSearchIndex catalogueSearch_;
};

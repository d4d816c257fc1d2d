#pragma once

#include "ZynModules.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>

// Server files: downloads over trivial FTP into the local cache folders, uploads through the
// server's file manager. A download runs on the calling thread under the lock of its file
// name, so two threads asking for one file make one transfer.

// NotFoundText (ZynModules.h) is the whole content of the file the server sends for a file it
// does not have (Windows-1251 on the wire). Such a file is never a valid cached copy.

// Lock names are the file-name part of a path followed by this.
extern const char* const ClientFileLockSuffix;

// In-process named locks, one per file name whatever folder it is in. The handle is empty
// for a path without a file name (nothing was locked).
struct TClientFileLockEntry;
using TClientFileLockHandle = std::shared_ptr<TClientFileLockEntry>;
// Blocks until the lock of FilePath's file name is free.
TClientFileLockHandle LockClientFile(const QString& FilePath);
void UnlockClientFile(TClientFileLockHandle& Handle);

class TClientFileLock {
 public:
  explicit TClientFileLock(const QString& FilePath) : Handle_(LockClientFile(FilePath)) {}
  ~TClientFileLock() { UnlockClientFile(Handle_); }
  TClientFileLock(const TClientFileLock&) = delete;
  TClientFileLock& operator=(const TClientFileLock&) = delete;

 private:
  TClientFileLockHandle Handle_;
};

// The part after the last "\" or "/".
QString FileNamePart(const QString& Path);
// The one way a name that comes from the server becomes a local path: its file-name part in
// Folder. Empty for a name whose file-name part is empty, ".", ".." or holds a control
// character, so the result never leaves Folder.
QString LocalCachePath(const QString& Folder, const QString& ServerName);

// The server's media folder of a GUID file name ("Media\" and the first two letters or
// digits of the GUID, upper-case), shared with the server side.
QString MediaFolderOfGuid(const QString& GuidFileName);
// The media folder, "\" and the name.
QString MediaFilePath(const QString& GuidFileName);

// A server file's version as the file manager reports it; Size -1: the server has no such file.
struct TServerFileVersion {
  std::int64_t Size = -1;
  std::int64_t ChangeTime = 0;
  bool Exists() const { return Size >= 0; }
  friend bool operator==(const TServerFileVersion&, const TServerFileVersion&) = default;
};
// Asks the file manager for Remote's version; false when it cannot be asked (no file manager,
// or a server without the operation).
bool GetServerFileVersion(const QString& Remote, TServerFileVersion& Out);
// The server version that the cached copy at LocalPath was downloaded or uploaded as; false
// when none is recorded (a copy from before versions were kept, or none at all).
bool CachedCopyVersion(const QString& LocalPath, TServerFileVersion& Out);
// Records Version for the copy at LocalPath, or forgets it for a version that does not exist.
void RecordCachedCopyVersion(const QString& LocalPath, const TServerFileVersion& Version);

bool IsStubOrEmptyFile(const QString& LocalPath);
bool IsNotFoundStubFile(const QString& LocalPath);

// Downloads Remote into Local; true when Local exists afterwards. A failed transfer asks the
// server to restart its file transfer on Port and tries once more; a second failure, and
// any other, is thrown. False for a blank host or a port out of range.
bool TftpGet(const QString& Host, std::int32_t Port, const QString& Remote, const QString& Local);

// Downloads Remote into LocalPath (or Folder + FileName) unless a valid copy is there; true
// only when a valid copy was already there. A size-0 result is deleted; a failure deletes
// the local file and is thrown.
bool FetchServerFile(const QString& LocalPath, const QString& Remote, const QString& FileName,
                     const QString& Folder);
// Downloads Remote into Local or into Folder (the cache folder when empty) under its file
// name. OutPath: the local file when a real copy is there afterwards, else Remote.
void FetchCachedFile(const QString& Remote, const QString& Folder, const QString& Local, QString& OutPath);
// FetchCachedFile of the media file of that GUID name. Flag is not read.
void FetchMediaFile(const QString& GuidFileName, const QString& Local, int Flag, QString& OutPath);
// Whether FetchMediaFile would transfer nothing: a valid copy is in the cache folder, or the
// name cannot be a cache file at all.
bool MediaFileCached(const QString& GuidFileName);
// Downloads into the cache sub-folder named after the file without its extension. OutPath:
// the local file when a real copy is there, else empty.
void FetchToCacheFolder(const QString& Remote, QString& OutPath);
void FetchEncyclopediaIndex(QString& OutPath);

// The current user's data file: on the server its GUID, "\", DataName and "_TMFile.xml"
// (empty without a user); in the cache folder DataName and "_TMFile.xml" (empty when the
// name cannot be a local file name).
void UserXmlFileName(const QString& DataName, QString& OutPath);
void CacheXmlFileName(const QString& DataName, QString& OutPath);
// Downloads the user's data file; a copy without the marker is deleted, its path handed
// back all the same. Empty without a user.
void FetchUserXmlFile(const QString& DataName, QString& OutPath);
// Saves Text locally and uploads it; true when uploaded.
bool StoreUserXmlFile(const QString& DataName, const QByteArray& Text);
// True when the file's text holds "uft-8"; otherwise deletes it under its lock.
bool KeepIfMarked(const QString& LocalPath);

// Uploads through the file manager; false without one. A failed write still closes the
// server file and is thrown.
bool UploadMediaText(const QString& GuidFileName, const QByteArray& Text);
bool UploadMediaStream(const QString& GuidFileName, QIODevice& Stream, bool Create);
// In blocks of UploadBlockSize; false for a missing, unreadable or empty local file.
bool UploadFile(const QString& ServerPath, const QString& LocalPath);

constexpr std::int64_t UploadBlockSize = 1048576;
constexpr int DefaultTftpReceiveTimeoutMs = 50000;
// The receive time-out of every later download.
void SetTftpReceiveTimeout(int Milliseconds);
// Transfers this process has started (a retry counts again), for diagnostics.
std::int64_t TftpTransferCount();

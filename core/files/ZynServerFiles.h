#pragma once

#include "ZynModules.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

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

// A server file that could not be brought into the cache or a local copy that could not be
// written; Text says why in words for the user, without the file's name, so that one text
// stands for every file that failed the same way.
class EZynServerFileError : public std::runtime_error {
 public:
  explicit EZynServerFileError(const QString& Text) : std::runtime_error(Text.toStdString()), Text(Text) {}
  QString Text;
};
// The text for a file that could not be written into the cache Folder; Errno the system's reason.
QString CacheWriteFailureText(const QString& Folder, int Errno);
// The text for a file the file service did not hand out (NoAnswer: it did not answer at all).
QString FileServiceFailureText(bool NoAnswer);

// The part after the last "\" or "/", without a drive part ("C:").
QString FileNamePart(const QString& Path);
// The one way a name that comes from the server becomes a local path. "\" and "/" both
// separate. A bare name, or a media file (a path in the media folder of its name,
// MediaFolderOfGuid; also one whose media name holds folders) is a file of Folder itself by its
// last part, as caches have always kept them; any other server path keeps its folders as
// sub-folders of Folder, so two
// server files of one name never share a local file. Empty when the name ends in a separator
// or a part of it is ".", ".." or holds a control character, so the result never leaves
// Folder.
QString LocalCachePath(const QString& Folder, const QString& ServerName);

// Writes Bytes to Path through a temporary file beside it that is synced to disk, renamed
// into place and the rename synced: after a power cut Path holds the old or the new content,
// never an empty file. False when it could not (Path is then unchanged), with the system's
// reason in *Errno.
bool WriteFileDurably(const QString& Path, const QByteArray& Bytes, int* Errno = nullptr);
// Syncs the entries of a folder, after a file was renamed into it.
void SyncFolder(const QString& Folder);
// Writes a file's data to disk (before it is renamed over an older one); false when that fails.
bool SyncFile(const QString& Path);

// Whether Bytes read as a whole RTF document: blanks, "{\rtf", then groups whose braces balance and
// close by the end (escaped braces and \bin data aside), nothing but white space after.
bool IsWholeRtf(const QByteArray& Bytes);

// A new GUID in braces, upper case, as the server's names use it; empty when none can be made.
QString NewGuidText();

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

// Downloads Remote into Local; true when Local exists afterwards. At most
// MaxParallelTransfers run at once in the process; others wait for their turn. A failed
// transfer is tried again by this client alone after a short, growing pause with jitter: a
// "busy" answer while TftpBusyTimeouts receive time-outs since the first try have not passed,
// other failures at most TftpAttempts times within one receive time-out. Only when no try got
// any answer is the server asked to restart its file transfer on Port (which moves it to that
// port, and breaks off every other client's transfers) for one last try. The last failure is
// thrown (ETftpError, ETftpFileError). False for a blank host or a port out of range.
bool TftpGet(const QString& Host, std::int32_t Port, const QString& Remote, const QString& Local);
constexpr int TftpAttempts = 6;
constexpr int TftpBusyTimeouts = 3;
constexpr std::ptrdiff_t MaxParallelTransfers = 4;

// A copy is valid when it is there, not empty, not the not-found answer, and for ".rtf" a
// whole RTF (IsWholeRtf).
bool IsValidCachedCopy(const QString& LocalPath);
// Whether the copy at LocalPath may be used for Remote: a valid copy whose recorded version
// is the server's. When the server cannot be asked (no file manager, or the call fails) any
// valid copy may.
bool CachedCopyIsCurrent(const QString& LocalPath, const QString& Remote);

// Downloads Remote into LocalPath (or LocalCachePath(Folder, FileName)) unless the copy there
// is current (CachedCopyIsCurrent); true only when it was. The server's version is recorded
// with the download. A size-0 result is deleted; a failure deletes the local file and is
// thrown: EZynServerFileError for a cache folder that cannot be written and for a transfer
// that failed, CORBA exceptions as they come.
bool FetchServerFile(const QString& LocalPath, const QString& Remote, const QString& FileName,
                     const QString& Folder);
// Downloads Remote into Local or into Folder (the cache folder when empty) at
// LocalCachePath(Folder, Remote). OutPath: the local file when a real copy is there afterwards, else Remote.
void FetchCachedFile(const QString& Remote, const QString& Folder, const QString& Local, QString& OutPath);
// FetchCachedFile of the media file of that GUID name. Flag is not read.
void FetchMediaFile(const QString& GuidFileName, const QString& Local, int Flag, QString& OutPath);
// Whether FetchMediaFile would transfer nothing: the copy in the cache folder is current
// (one question to the server for a valid copy), or the name cannot be a cache file at all.
bool MediaFileCached(const QString& GuidFileName);
// Downloads into the cache sub-folder named after the file without its extension (a layout of
// its own: the file-object loader takes each open afresh into it). OutPath:
// the local file when a real copy is there, else empty.
void FetchToCacheFolder(const QString& Remote, QString& OutPath);
void FetchEncyclopediaIndex(QString& OutPath);

// The current user's data file: on the server its GUID, "\", DataName and "_TMFile.xml"
// (empty without a user); in the cache folder that server name's LocalCachePath, so each
// user of a workstation has a copy of their own (empty without a user, or when the name
// cannot be a local file name).
void UserXmlFileName(const QString& DataName, QString& OutPath);
void CacheXmlFileName(const QString& DataName, QString& OutPath);
// Downloads the user's data file; a copy without the marker is deleted, its path handed
// back all the same. Empty without a user.
void FetchUserXmlFile(const QString& DataName, QString& OutPath);
// Saves Text locally and uploads it; true when both were done. A local copy that cannot be
// written is removed (never left stale) and the upload still made; the result is false then.
// A failed upload is thrown.
bool StoreUserXmlFile(const QString& DataName, const QByteArray& Text);
// True when the file's text holds "uft-8"; otherwise deletes it under its lock.
bool KeepIfMarked(const QString& LocalPath);

// Uploads through the file manager; false without one, and for a stream that cannot be read.
// A failed open, write or close is thrown (a failed write still closes the server file);
// true only when every step succeeded.
bool UploadMediaText(const QString& GuidFileName, const QByteArray& Text);
bool UploadMediaStream(const QString& GuidFileName, QIODevice& Stream, bool Create);
// In blocks of UploadBlockSize; false for a missing, unreadable or empty local file.
bool UploadFile(const QString& ServerPath, const QString& LocalPath);

constexpr std::int64_t UploadBlockSize = 1048576;
// A file service that has not answered for this long is taken as down.
constexpr int DefaultTftpReceiveTimeoutMs = 10000;
// The receive time-out of every later download.
void SetTftpReceiveTimeout(int Milliseconds);
// Transfers this process has started (a retry counts again), for diagnostics.
std::int64_t TftpTransferCount();

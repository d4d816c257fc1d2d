#include "ZynServerFiles.h"

#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include "Codepage.h"
#include "TftpClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <semaphore>
#include <stdexcept>
#include <thread>

const char* const ClientFileLockSuffix = "_Client";

struct TClientFileLockEntry {
  std::string Name;
  bool Locked = false;
  int Users = 0;  // holders and waiters; the entry goes when the last one leaves
  std::condition_variable Released;
};

namespace {

std::atomic<int> ReceiveTimeoutMs{DefaultTftpReceiveTimeoutMs};
std::atomic<std::int64_t> TransferCount{0};

std::mutex LockTableMutex;
std::map<std::string, std::shared_ptr<TClientFileLockEntry>> LockTable;

QString WithDelimiter(const QString& Folder) {
  if (Folder.isEmpty() || Folder.endsWith('/') || Folder.endsWith('\\')) return Folder;
  return Folder + '/';
}

// The not-found text as the server sends it, and its length in bytes.
const QByteArray& NotFoundBytes() {
  static const QByteArray bytes = ToWin1251(QString::fromUtf8(NotFoundText));
  return bytes;
}

bool HoldsNotFoundText(const QString& LocalPath) {
  QFile file(LocalPath);
  if (file.size() != NotFoundBytes().size() || !file.open(QIODevice::ReadOnly)) return false;
  return FromWin1251(file.readAll()).compare(QString::fromUtf8(NotFoundText), Qt::CaseInsensitive) == 0;
}

// A view of Bytes as an IDL byte sequence; Bytes must outlive it.
TByteSeq ByteView(const QByteArray& Bytes, qsizetype From, qsizetype Count) {
  const auto n = static_cast<CORBA::ULong>(Count);
  auto* data = reinterpret_cast<CORBA::Octet*>(const_cast<char*>(Bytes.constData() + From));
  return TByteSeq(n, n, data, false);
}

// Opens ServerPath, lets Write fill it and closes it also when Write throws.
template <class TWrite>
void WriteServerFile(const QString& ServerPath, bool Create, TWrite Write) {
  const CORBA::Long handle = FileManager->OpenFile(ServerPath.toUtf8().constData(), Create, 0);
  try {
    Write(handle);
  } catch (...) {
    try {
      FileManager->CloseFile(handle);
    } catch (...) {
    }
    throw;
  }
  FileManager->CloseFile(handle);
}

void WriteBytes(CORBA::Long Handle, const QByteArray& Bytes, qsizetype From, qsizetype Count) {
  FileManager->WriteFile(Handle, ByteView(Bytes, From, Count), Count);
}

}  // namespace

TClientFileLockHandle LockClientFile(const QString& FilePath) {
  const QString name = FileNamePart(FilePath);
  if (name.isEmpty()) return nullptr;
  const std::string key = (name + QString::fromUtf8(ClientFileLockSuffix)).toStdString();
  std::unique_lock lock(LockTableMutex);
  auto& slot = LockTable[key];
  if (!slot) {
    slot = std::make_shared<TClientFileLockEntry>();
    slot->Name = key;
  }
  std::shared_ptr<TClientFileLockEntry> entry = slot;
  ++entry->Users;
  entry->Released.wait(lock, [&] { return !entry->Locked; });
  entry->Locked = true;
  return entry;
}

void UnlockClientFile(TClientFileLockHandle& Handle) {
  if (!Handle) return;
  {
    std::lock_guard lock(LockTableMutex);
    Handle->Locked = false;
    if (--Handle->Users == 0) LockTable.erase(Handle->Name);
    Handle->Released.notify_one();
  }
  Handle.reset();
}

void SetTftpReceiveTimeout(int Milliseconds) { ReceiveTimeoutMs = Milliseconds; }

std::int64_t TftpTransferCount() { return TransferCount.load(); }

QString FileNamePart(const QString& Path) {
  const qsizetype at = std::max(Path.lastIndexOf('\\'), Path.lastIndexOf('/'));
  QString name = Path.mid(at + 1);
  // "C:name" names a file of drive C's current folder: the name is what follows the drive.
  if (name.size() >= 2 && name[1] == ':' && name[0].isLetter() && name[0].unicode() < 0x80) name.remove(0, 2);
  return name;
}

QString NewGuidText() {
  const QUuid guid = QUuid::createUuid();
  return guid.isNull() ? QString() : guid.toString(QUuid::WithBraces).toUpper();
}

QString LocalCachePath(const QString& Folder, const QString& ServerName) {
  if (Folder.isEmpty() || ServerName.isEmpty()) return QString();
  QStringList parts = QString(ServerName).replace('\\', '/').split('/');
  // Doubled or leading separators add no folder; a name that ends in one names no file.
  if (parts.last().isEmpty()) return QString();
  parts.removeAll(QString());
  for (const QString& part : parts) {
    if (part == "." || part == "..") return QString();
    for (const QChar c : part) {
      if (c.unicode() < 0x20 || c.unicode() == 0x7F) return QString();
    }
  }
  const QString name = parts.takeLast();
  // Media files stay where caches have always kept them: directly in the folder, also when
  // their name carries folders of its own below the media folder.
  if (parts.size() >= 2 && (parts[0] + '\\' + parts[1]).compare(MediaFolderOfGuid(name), Qt::CaseInsensitive) == 0)
    parts.clear();
  parts.append(name);
  const QString folder = WithDelimiter(Folder);
  const QString path = folder + parts.join('/');
  // Belt and braces: the cleaned path is still inside the folder.
  const QString inside = QFileInfo(QDir::cleanPath(folder)).absoluteFilePath() + '/';
  if (!QFileInfo(QDir::cleanPath(path)).absoluteFilePath().startsWith(inside)) return QString();
  return path;
}

QString CacheWriteFailureText(const QString& Folder, int Errno) {
  QString reason;
  switch (Errno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      reason = QStringLiteral("нет места на диске");
      break;
    case EROFS:
    case EACCES:
    case EPERM:
      reason = QStringLiteral("папка доступна только для чтения");
      break;
    case ENOTDIR:
    case ENOENT:
    case EEXIST:
      reason = QStringLiteral("папку нельзя создать или открыть");
      break;
    default:
      reason = QStringLiteral("ошибка записи (код %1)").arg(Errno);
  }
  return QStringLiteral("Не удалось сохранить файл в папку кэша %1: %2.").arg(QDir::toNativeSeparators(Folder), reason);
}

QString FileServiceFailureText(bool NoAnswer) {
  return NoAnswer ? QStringLiteral("Сервер файлов не отвечает: часть файлов не загружена.")
                  : QStringLiteral("Сервер файлов не выдал часть файлов: они не загружены.");
}

void SyncFolder(const QString& Folder) {
  const QByteArray name = QFile::encodeName(Folder.isEmpty() ? QStringLiteral(".") : Folder);
  const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool SyncFile(const QString& Path) {
  const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

bool WriteFileDurably(const QString& Path, const QByteArray& Bytes, int* Errno) {
  int error = 0;
  const QString folder = QFileInfo(Path).absolutePath();
  QByteArray temp = QFile::encodeName(folder + "/.wr-XXXXXX");
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = errno;
  } else {
    ::fchmod(fd, 0644);
    for (qsizetype done = 0; done < Bytes.size() && error == 0;) {
      const ssize_t n = ::write(fd, Bytes.constData() + done, static_cast<size_t>(Bytes.size() - done));
      if (n > 0) {
        done += n;
      } else if (n < 0 && errno != EINTR) {
        error = errno;
      }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temp.constData(), QFile::encodeName(Path).constData()) != 0) error = errno;
    if (error != 0) ::unlink(temp.constData());
  }
  if (Errno) *Errno = error;
  if (error != 0) return false;
  SyncFolder(folder);
  return true;
}

bool IsWholeRtf(const QByteArray& Rtf) {
  // Blank lines before the document are no part of it.
  qsizetype first = 0;
  while (first < Rtf.size() && (Rtf[first] == ' ' || Rtf[first] == '\r' || Rtf[first] == '\n' || Rtf[first] == '\t'))
    ++first;
  const QByteArray Bytes = Rtf.mid(first);
  if (!Bytes.startsWith("{\\rtf")) return false;
  const qsizetype size = Bytes.size();
  qsizetype depth = 0;
  qsizetype i = 0;
  for (; i < size && (depth > 0 || i == 0); ++i) {
    const char c = Bytes[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (c == '\\' && i + 1 < size) {
      const char next = Bytes[i + 1];
      if (!std::isalpha(static_cast<unsigned char>(next))) {
        ++i;  // an escaped symbol, "\{" and "\}" among them
        continue;
      }
      qsizetype end = i + 1;
      while (end < size && std::isalpha(static_cast<unsigned char>(Bytes[end]))) ++end;
      const QByteArray word = Bytes.mid(i + 1, end - i - 1);
      qsizetype digits = end;
      if (digits < size && Bytes[digits] == '-') ++digits;
      while (digits < size && std::isdigit(static_cast<unsigned char>(Bytes[digits]))) ++digits;
      if (word == "bin") {
        // \binN: N raw bytes after the one space that ends the word.
        const qint64 count = Bytes.mid(end, digits - end).toLongLong();
        qsizetype from = digits;
        if (from < size && Bytes[from] == ' ') ++from;
        if (count < 0 || count > size - from) return false;
        i = from + count - 1;
      } else {
        i = digits - 1;
      }
    }
  }
  if (depth != 0) return false;
  for (; i < size; ++i) {
    const char c = Bytes[i];
    if (c != ' ' && c != '\r' && c != '\n' && c != '\t' && c != '\0') return false;
  }
  return true;
}

QString MediaFolderOfGuid(const QString& GuidFileName) {
  QString prefix;
  for (const QChar c : FileNamePart(GuidFileName)) {
    if (c.isLetterOrNumber() && c.unicode() < 0x80) prefix += c.toUpper();
    if (prefix.size() == 2) break;
  }
  if (prefix.size() < 2) prefix = "__";
  return "Media\\" + prefix;
}

QString MediaFilePath(const QString& GuidFileName) { return MediaFolderOfGuid(GuidFileName) + '\\' + GuidFileName; }

namespace {

// The version of a cached copy is kept beside it, so it goes wherever the copy goes.
QString VersionFileOf(const QString& LocalPath) { return LocalPath + ".version"; }

}  // namespace

bool GetServerFileVersion(const QString& Remote, TServerFileVersion& Out) {
  Out = TServerFileVersion();
  if (CORBA::is_nil(FileManager)) return false;
  try {
    CORBA::LongLong size = -1;
    CORBA::LongLong changeTime = 0;
    FileManager->GetFileVersion(Remote.toUtf8().constData(), size, changeTime);
    Out.Size = size < 0 ? -1 : size;
    Out.ChangeTime = changeTime;
    return true;
  } catch (const CORBA::NO_IMPLEMENT&) {
    return false;
  } catch (const CORBA::BAD_OPERATION&) {
    return false;
  }
}

bool CachedCopyVersion(const QString& LocalPath, TServerFileVersion& Out) {
  Out = TServerFileVersion();
  QFile file(VersionFileOf(LocalPath));
  if (LocalPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return false;
  const QList<QByteArray> parts = file.readAll().trimmed().split(' ');
  bool sizeOk = false;
  bool timeOk = false;
  if (parts.size() != 2) return false;
  Out.Size = parts[0].toLongLong(&sizeOk);
  Out.ChangeTime = parts[1].toLongLong(&timeOk);
  if (!sizeOk || !timeOk || Out.Size < 0) {
    Out = TServerFileVersion();
    return false;
  }
  return true;
}

void RecordCachedCopyVersion(const QString& LocalPath, const TServerFileVersion& Version) {
  if (LocalPath.isEmpty()) return;
  if (!Version.Exists()) {
    QFile::remove(VersionFileOf(LocalPath));
    return;
  }
  // Not synced: it is written after its copy is on disk, and a record lost or cut short by a
  // power cut is no record, which only costs one more download.
  QSaveFile file(VersionFileOf(LocalPath));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(QByteArray::number(static_cast<qlonglong>(Version.Size)) + ' ' +
                                  QByteArray::number(static_cast<qlonglong>(Version.ChangeTime))) > 0 &&
                       file.commit();
  // A version that cannot be written is simply not known: the copy is fetched again next time.
  if (!written) QFile::remove(VersionFileOf(LocalPath));
}

bool IsStubOrEmptyFile(const QString& LocalPath) {
  return QFileInfo(LocalPath).size() == 0 || HoldsNotFoundText(LocalPath);
}

bool IsNotFoundStubFile(const QString& LocalPath) { return HoldsNotFoundText(LocalPath); }

namespace {

// Transfers of this process at once: more would only crowd the server's bounded transfers and be
// turned away, which costs the whole class time.
std::counting_semaphore<> TransferSlots(MaxParallelTransfers);

std::mutex RestartMutex;
std::chrono::steady_clock::time_point LastRestart;  // under RestartMutex

class TTransferSlot {
 public:
  TTransferSlot() { TransferSlots.acquire(); }
  ~TTransferSlot() { TransferSlots.release(); }
  TTransferSlot(const TTransferSlot&) = delete;
  TTransferSlot& operator=(const TTransferSlot&) = delete;
};

}  // namespace

bool TftpGet(const QString& Host, std::int32_t Port, const QString& Remote, const QString& Local) {
  using Clock = std::chrono::steady_clock;
  if (Host.trimmed().isEmpty() || Port <= 0 || Port > 65535) return false;
  TTftpClient client(Host.trimmed().toStdString(), static_cast<std::uint16_t>(Port));
  const std::string remote = Remote.toStdString();
  const std::string local = QFile::encodeName(Local).toStdString();
  const int timeoutMs = ReceiveTimeoutMs.load();
  thread_local std::mt19937 random{std::random_device{}()};
  TTransferSlot slot;
  const auto started = Clock::now();
  // Silence ends the tries after the time-out; a busy server, which answers, gets longer.
  const auto deadline = started + std::chrono::milliseconds(timeoutMs);
  const auto busyDeadline = started + std::chrono::milliseconds(timeoutMs) * TftpBusyTimeouts;
  bool answered = false;
  int failures = 0;  // other than busy answers
  for (int attempt = 1;; ++attempt) {
    // A retry waits only for what is left of the time-out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    client.SetReceiveTimeout(attempt == 1 ? timeoutMs : static_cast<int>(std::clamp<long long>(left, 500, timeoutMs)));
    try {
      ++TransferCount;
      client.Get(remote, local);
      return QFileInfo::exists(Local);
    } catch (const ETftpError& error) {
      answered = answered || !error.NoAnswer;
      if (!error.TurnedAway) ++failures;
      // Pauses of 50 ms doubling up to 1.6 s, each between half and one and a half of that, so
      // that clients turned away together do not all come back together.
      const int base = 50 << std::min(attempt - 1, 5);
      const auto pause = std::chrono::milliseconds(std::uniform_int_distribution<int>(base / 2, base * 3 / 2)(random));
      const auto until = error.TurnedAway ? busyDeadline : deadline;
      if (failures < TftpAttempts && Clock::now() + pause < until) {
        std::this_thread::sleep_for(pause);
        continue;
      }
      // A service that never answered may be down or on another port: a restart brings it up
      // on the port this client uses. One that answered is up and must be left to the others.
      if (answered || CORBA::is_nil(ServerRoot)) throw;
      {
        // One restart for all the transfers that met the silence together: a second one would
        // break off the transfers the first one let through.
        std::lock_guard lock(RestartMutex);
        if (LastRestart < started) {
          try {
            ServerRoot->RestartFileTransfer(Port);
          } catch (const CORBA::Exception&) {
            throw error;  // the service stays out of reach: that is what the caller hears
          }
          LastRestart = Clock::now();
        }
      }
      client.SetReceiveTimeout(timeoutMs);
      ++TransferCount;
      client.Get(remote, local);
      return QFileInfo::exists(Local);
    }
  }
}

bool IsValidCachedCopy(const QString& LocalPath) {
  const QFileInfo info(LocalPath);
  if (!info.isFile() || IsStubOrEmptyFile(LocalPath)) return false;
  if (info.suffix().compare("rtf", Qt::CaseInsensitive) != 0) return true;
  // A text cut short reads as an empty one, and an edit of it would replace the server's whole text.
  QFile file(LocalPath);
  return file.open(QIODevice::ReadOnly) && IsWholeRtf(file.readAll());
}

namespace {

// The server's version of Remote; false when it cannot be asked, for whatever reason.
bool AskServerFileVersion(const QString& Remote, TServerFileVersion& Out) {
  try {
    return GetServerFileVersion(Remote, Out);
  } catch (const CORBA::Exception&) {
    Out = TServerFileVersion();
    return false;
  }
}

bool IsCurrentVersion(const QString& LocalPath, bool Known, const TServerFileVersion& Server) {
  if (!Known) return true;
  TServerFileVersion copy;
  return Server.Exists() && CachedCopyVersion(LocalPath, copy) && copy == Server;
}

}  // namespace

bool CachedCopyIsCurrent(const QString& LocalPath, const QString& Remote) {
  if (!IsValidCachedCopy(LocalPath)) return false;
  TServerFileVersion server;
  const bool known = AskServerFileVersion(Remote, server);
  return IsCurrentVersion(LocalPath, known, server);
}

bool FetchServerFile(const QString& LocalPath, const QString& Remote, const QString& FileName,
                     const QString& Folder) {
  const QString path = !LocalPath.isEmpty() ? LocalPath : LocalCachePath(Folder, FileName);
  if (path.isEmpty()) return false;
  TClientFileLock lock(Remote);
  // Asked before the transfer: a change made meanwhile leaves an older version on record, and
  // the copy is only fetched once more.
  TServerFileVersion version;
  const bool known = AskServerFileVersion(Remote, version);
  if (IsValidCachedCopy(path) && IsCurrentVersion(path, known, version)) return true;
  const QString folder = QFileInfo(path).absolutePath();
  std::error_code made;
  std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
  if (made) throw EZynServerFileError(CacheWriteFailureText(folder, made.value()));
  // A failed transfer leaves neither a copy nor a version behind.
  const auto forget = [&] {
    QFile::remove(path);
    RecordCachedCopyVersion(path, TServerFileVersion());
  };
  try {
    TftpGet(VNApplication()->Host, VNApplication()->TftpPort, Remote, path);
    if (QFileInfo::exists(path) && QFileInfo(path).size() == 0) QFile::remove(path);
  } catch (const ETftpFileError& error) {
    forget();
    throw EZynServerFileError(CacheWriteFailureText(folder, error.Errno));
  } catch (const ETftpError& error) {
    forget();
    throw EZynServerFileError(FileServiceFailureText(error.NoAnswer));
  } catch (...) {
    forget();
    throw;
  }
  RecordCachedCopyVersion(path, known && QFileInfo::exists(path) ? version : TServerFileVersion());
  return false;
}

void FetchCachedFile(const QString& Remote, const QString& Folder, const QString& Local, QString& OutPath) {
  OutPath = Remote;
  const QString name = FileNamePart(Remote);
  if (name.isEmpty()) return;
  const QString folder = WithDelimiter(Folder.isEmpty() ? VNApplication()->Options().CachePath : Folder);
  const QString path = !Local.isEmpty() ? Local : LocalCachePath(folder, Remote);
  if (path.isEmpty()) return;
  FetchServerFile(path, Remote, Remote, folder);
  // The not-found answer stays on disk to be fetched again, but is no media file.
  if (QFileInfo::exists(path) && !IsNotFoundStubFile(path)) OutPath = path;
}

void FetchMediaFile(const QString& GuidFileName, const QString& Local, int /*Flag*/, QString& OutPath) {
  FetchCachedFile(MediaFilePath(GuidFileName), QString(), Local, OutPath);
}

bool MediaFileCached(const QString& GuidFileName) {
  const QString remote = MediaFilePath(GuidFileName);
  if (FileNamePart(remote).isEmpty()) return true;
  const QString path = LocalCachePath(WithDelimiter(VNApplication()->Options().CachePath), remote);
  return path.isEmpty() || CachedCopyIsCurrent(path, remote);
}

void FetchToCacheFolder(const QString& Remote, QString& OutPath) {
  OutPath.clear();
  const QString cache = VNApplication()->Options().CachePath;
  const QString name = FileNamePart(Remote);
  const QString folder = LocalCachePath(cache, QFileInfo(name).completeBaseName());
  if (name.isEmpty() || folder.isEmpty()) return;
  const QString path = LocalCachePath(folder, name);
  if (path.isEmpty() || !QDir().mkpath(folder)) return;
  FetchServerFile(path, Remote, path, cache);
  if (QFileInfo::exists(path) && !IsNotFoundStubFile(path)) OutPath = path;
}

void FetchEncyclopediaIndex(QString& OutPath) {
  FetchCachedFile("OCCache\\OCEnCacheDat.ocdat", VNApplication()->Options().DSCachePath, QString(), OutPath);
}

void UserXmlFileName(const QString& DataName, QString& OutPath) {
  OutPath.clear();
  if (CORBA::is_nil(CurrentUser)) return;
  CORBA::String_var guid = CurrentUser->GetGUID();
  OutPath = QString::fromUtf8(guid.in()) + '\\' + DataName + "_TMFile.xml";
}

void CacheXmlFileName(const QString& DataName, QString& OutPath) {
  QString remote;
  UserXmlFileName(DataName, remote);
  OutPath = remote.isEmpty() ? QString() : LocalCachePath(VNApplication()->Options().CachePath, remote);
}

void FetchUserXmlFile(const QString& DataName, QString& OutPath) {
  OutPath.clear();
  if (CORBA::is_nil(CurrentUser)) return;
  QString remote;
  UserXmlFileName(DataName, remote);
  FetchCachedFile(remote, VNApplication()->Options().CachePath, QString(), OutPath);
  if (OutPath != remote) KeepIfMarked(OutPath);
}

bool StoreUserXmlFile(const QString& DataName, const QByteArray& Text) {
  QString local;
  CacheXmlFileName(DataName, local);
  if (local.isEmpty()) return false;
  TClientFileLock lock(local);
  std::error_code ignored;
  std::filesystem::create_directories(QFile::encodeName(QFileInfo(local).absolutePath()).toStdString(), ignored);
  const bool kept = WriteFileDurably(local, Text);
  // An old copy left beside a newer text on the server would be read back as the user's data.
  if (!kept) QFile::remove(local);
  RecordCachedCopyVersion(local, TServerFileVersion());
  if (CORBA::is_nil(FileManager) || CORBA::is_nil(CurrentUser)) return false;
  QString remote;
  UserXmlFileName(DataName, remote);
  WriteServerFile(remote, true, [&](CORBA::Long handle) { WriteBytes(handle, Text, 0, Text.size()); });
  if (!kept) return false;
  TServerFileVersion version;
  if (AskServerFileVersion(remote, version)) RecordCachedCopyVersion(local, version);
  return true;
}

bool KeepIfMarked(const QString& LocalPath) {
  QFile file(LocalPath);
  if (file.open(QIODevice::ReadOnly) && file.readAll().contains("uft-8")) return true;
  file.close();
  TClientFileLock lock(LocalPath);
  QFile::remove(LocalPath);
  return false;
}

bool UploadMediaText(const QString& GuidFileName, const QByteArray& Text) {
  if (CORBA::is_nil(FileManager)) return false;
  WriteServerFile(MediaFilePath(GuidFileName), true,
                  [&](CORBA::Long handle) { WriteBytes(handle, Text, 0, Text.size()); });
  return true;
}

bool UploadMediaStream(const QString& GuidFileName, QIODevice& Stream, bool Create) {
  if (CORBA::is_nil(FileManager)) return false;
  // Read first: a stream that cannot be read must not replace the server's file with nothing.
  if (!Stream.isReadable() || (!Stream.isSequential() && !Stream.seek(0))) return false;
  const QByteArray bytes = Stream.readAll();
  if (Stream.isSequential() ? false : bytes.size() != Stream.size()) return false;
  WriteServerFile(MediaFilePath(GuidFileName), Create,
                  [&](CORBA::Long handle) { WriteBytes(handle, bytes, 0, bytes.size()); });
  return true;
}

bool UploadFile(const QString& ServerPath, const QString& LocalPath) {
  if (CORBA::is_nil(FileManager)) return false;
  QFile file(LocalPath);
  const qint64 size = file.size();
  if (!file.exists() || size <= 0 || !file.open(QIODevice::ReadOnly)) return false;
  WriteServerFile(ServerPath, true, [&](CORBA::Long handle) {
    const qint64 blocks = (size + UploadBlockSize - 1) / UploadBlockSize;
    for (qint64 i = 0; i < blocks; ++i) {
      const QByteArray block = file.read(UploadBlockSize);
      if (block.isEmpty()) throw std::runtime_error("cannot read " + LocalPath.toStdString());
      WriteBytes(handle, block, 0, block.size());
    }
  });
  return true;
}

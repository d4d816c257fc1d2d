#include "ZynServerFiles.h"

#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include "Codepage.h"
#include "TftpClient.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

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

bool IsValidCopy(const QString& Path) { return QFileInfo::exists(Path) && !IsStubOrEmptyFile(Path); }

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
  return Path.mid(at + 1);
}

QString LocalCachePath(const QString& Folder, const QString& ServerName) {
  const QString name = FileNamePart(ServerName);
  if (name.isEmpty() || name == "." || name == ".." || Folder.isEmpty()) return QString();
  for (const QChar c : name) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return QString();
  }
  const QString folder = WithDelimiter(Folder);
  const QString path = folder + name;
  // Belt and braces: the cleaned path is still a direct child of the folder.
  if (QFileInfo(QDir::cleanPath(path)).absolutePath() != QFileInfo(QDir::cleanPath(folder)).absoluteFilePath()) {
    return QString();
  }
  return path;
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
  QSaveFile file(VersionFileOf(LocalPath));
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QByteArray::number(static_cast<qlonglong>(Version.Size)) + ' ' +
             QByteArray::number(static_cast<qlonglong>(Version.ChangeTime)));
  // A version that cannot be written is simply not known: the copy is fetched again next time.
  if (!file.commit()) QFile::remove(VersionFileOf(LocalPath));
}

bool IsStubOrEmptyFile(const QString& LocalPath) {
  return QFileInfo(LocalPath).size() == 0 || HoldsNotFoundText(LocalPath);
}

bool IsNotFoundStubFile(const QString& LocalPath) { return HoldsNotFoundText(LocalPath); }

bool TftpGet(const QString& Host, std::int32_t Port, const QString& Remote, const QString& Local) {
  if (Host.trimmed().isEmpty() || Port <= 0 || Port > 65535) return false;
  TTftpClient client(Host.trimmed().toStdString(), static_cast<std::uint16_t>(Port));
  client.SetReceiveTimeout(ReceiveTimeoutMs.load());
  const std::string remote = Remote.toStdString();
  const std::string local = QFile::encodeName(Local).toStdString();
  try {
    ++TransferCount;
    client.Get(remote, local);
  } catch (const ETftpError&) {
    if (!CORBA::is_nil(ServerRoot)) ServerRoot->RestartFileTransfer(Port);
    ++TransferCount;
    client.Get(remote, local);
  }
  return QFileInfo::exists(Local);
}

bool FetchServerFile(const QString& LocalPath, const QString& Remote, const QString& FileName,
                     const QString& Folder) {
  const QString path = !LocalPath.isEmpty() ? LocalPath : LocalCachePath(Folder, FileName);
  if (path.isEmpty()) return false;
  TClientFileLock lock(Remote);
  if (IsValidCopy(path)) return true;
  try {
    QDir().mkpath(QFileInfo(path).absolutePath());
    TftpGet(VNApplication()->Host, VNApplication()->TftpPort, Remote, path);
    if (QFileInfo::exists(path) && QFileInfo(path).size() == 0) QFile::remove(path);
  } catch (...) {
    QFile::remove(path);
    throw;
  }
  return false;
}

void FetchCachedFile(const QString& Remote, const QString& Folder, const QString& Local, QString& OutPath) {
  OutPath = Remote;
  const QString name = FileNamePart(Remote);
  if (name.isEmpty()) return;
  const QString folder = WithDelimiter(Folder.isEmpty() ? VNApplication()->Options().CachePath : Folder);
  const QString path = !Local.isEmpty() ? Local : LocalCachePath(folder, name);
  if (path.isEmpty()) return;
  FetchServerFile(path, Remote, name, folder);
  // The not-found answer stays on disk to be fetched again, but is no media file.
  if (QFileInfo::exists(path) && !IsNotFoundStubFile(path)) OutPath = path;
}

void FetchMediaFile(const QString& GuidFileName, const QString& Local, int /*Flag*/, QString& OutPath) {
  FetchCachedFile(MediaFilePath(GuidFileName), QString(), Local, OutPath);
}

bool MediaFileCached(const QString& GuidFileName) {
  const QString name = FileNamePart(MediaFilePath(GuidFileName));
  if (name.isEmpty()) return true;
  const QString path = LocalCachePath(WithDelimiter(VNApplication()->Options().CachePath), name);
  return path.isEmpty() || IsValidCopy(path);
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
  OutPath = LocalCachePath(VNApplication()->Options().CachePath, DataName + "_TMFile.xml");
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
  QSaveFile file(local);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(Text);
    file.commit();
  }
  if (CORBA::is_nil(FileManager) || CORBA::is_nil(CurrentUser)) return false;
  QString remote;
  UserXmlFileName(DataName, remote);
  WriteServerFile(remote, true, [&](CORBA::Long handle) { WriteBytes(handle, Text, 0, Text.size()); });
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
  WriteServerFile(MediaFilePath(GuidFileName), Create, [&](CORBA::Long handle) {
    if (!Stream.isSequential()) Stream.seek(0);
    const QByteArray bytes = Stream.readAll();
    WriteBytes(handle, bytes, 0, bytes.size());
  });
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

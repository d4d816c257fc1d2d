#include "ZynTeacherDocuments.h"

#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPainter>
#include <QUrl>
#include <QUuid>

#include <mutex>
#include <vector>

namespace {

struct TTalIconInfo {
  std::unique_ptr<QPixmap> Bitmap;
  QString Extension;  // lower case, with its dot
};

std::mutex IconCacheMutex;
std::vector<TTalIconInfo> DocumentIconCache;

QString LowerExtension(const QString& Name) {
  const QString suffix = QFileInfo(FileNamePart(Name)).suffix();
  return suffix.isEmpty() ? QString() : '.' + suffix.toLower();
}

}  // namespace

TUserTeacherDocument::TUserTeacherDocument(ITheme_ptr Folder, const QString& LocalFile)
    : LocalFile(LocalFile), Folder(ITheme::_duplicate(Folder)) {}

void TUserTeacherDocument::CheckLocalFile(const QString& LocalFile) {
  if (LocalFile.isEmpty()) throw EZynDocumentError("Невозможно создать документ");
}

void TUserTeacherDocument::AfterConstruction() {
  GetServerFileName(QString(), ServerName);
  Index = -1;
  DoCreate();
}

void TUserTeacherDocument::GetServerFileName(const QString& LocalPath, QString& Name) {
  Name.clear();
  if (CORBA::is_nil(Folder)) return;
  QString file = FileNamePart(LocalPath);
  if (file.trimmed().isEmpty()) file = FileNamePart(LocalFile);
  CORBA::String_var guid = Folder->GetGUID();
  Name = QString::fromUtf8(guid.in()) + '\\' + file;
}

bool TUserTeacherDocument::IsStored(const QString& Name) {
  if (CORBA::is_nil(Folder)) return false;
  // Bare file names on both sides: the folder's list holds server paths.
  const QString bare = FileNamePart(Name);
  TStringSeq_var names = Folder->GetDocumentFileNames();
  for (CORBA::ULong i = 0; i < names->length(); ++i) {
    if (FileNamePart(QString::fromUtf8(names[i].in())) == bare) return true;
  }
  return false;
}

bool TUserTeacherDocument::CanDelete() { return !CORBA::is_nil(Folder) && Folder->CanChangeDocument(Index); }

std::int32_t TUserTeacherDocument::StoreFile(const QString& Name) {
  if (CORBA::is_nil(Folder)) return -1;
  return Folder->AddDocument(Name.toUtf8().constData());
}

bool TUserTeacherDocument::DeleteStoredFile(std::int32_t Index) {
  return !CORBA::is_nil(Folder) && Folder->DeleteDocument(Index);
}

void TUserTeacherDocument::GetLocalCopy(const QString& /*Name*/, QString& LocalPath) {
  LocalPath.clear();
  if (ServerName.isEmpty()) return;
  QString path;
  FetchCachedFile(ServerName, VNApplication()->Options().CachePath, QString(), path);
  if (path != ServerName && QFileInfo::exists(path)) LocalPath = path;
}

void TUserTeacherDocument::Open(bool Show, QString& LocalPath) {
  GetLocalCopy(ServerName, LocalPath);
  if (Show && !LocalPath.isEmpty() && QFileInfo::exists(LocalPath)) OpenWithShell(LocalPath);
}

bool TUserTeacherDocument::Delete() { return Index >= 0 && DeleteStoredFile(Index); }

void TUserTeacherDocument::GetFileName(QString& Name) const { Name = FileNamePart(LocalFile); }

const QPixmap* TUserTeacherDocument::GetIcon() const {
  const QString ext = LowerExtension(ServerName);
  std::lock_guard lock(IconCacheMutex);
  for (const TTalIconInfo& info : DocumentIconCache) {
    if (info.Extension == ext) return info.Bitmap.get();
  }
  const QString cache = VNApplication()->Options().CachePath;
  QDir().mkpath(cache);
  const QString temp = QDir(cache).filePath(NewGuidText() + ext);
  {
    QFile file(temp);
    (void)file.open(QIODevice::WriteOnly);  // checked below: the file must be there
  }
  const QPixmap* result = nullptr;
  if (QFileInfo::exists(temp)) {
    const QIcon icon = QFileIconProvider().icon(QFileInfo(temp));
    auto bitmap = std::make_unique<QPixmap>(16, 20);
    bitmap->fill(Qt::transparent);
    {
      QPainter painter(bitmap.get());
      icon.paint(&painter, QRect(0, 3, 16, 16));
    }
    result = bitmap.get();
    DocumentIconCache.push_back({std::move(bitmap), ext});
  }
  QFile::remove(temp);
  return result;
}

std::int32_t TUserTeacherDocument::SaveToServer(const QString& LocalPath) {
  if (LocalPath.trimmed().isEmpty()) return Index;
  QString name;
  GetServerFileName(LocalPath, name);
  if (IsStored(name)) return Index;
  if (!UploadDocumentFile(LocalFile, name)) {
    throw EZynDocumentError(("Не удалось сохранить" + LocalFile + "файл на сервере").toStdString());
  }
  Index = StoreFile(name);
  if (Index >= 0) GetServerFileName(LocalPath, ServerName);
  return Index;
}

bool UploadDocumentFile(const QString& LocalFile, const QString& ServerFile) {
  return !ServerFile.isEmpty() && UploadFile(ServerFile, LocalFile);
}

namespace {

// Extensions (lower case) of files that run something when the desktop opens them.
const QStringList RunnableExtensions = {
    "exe", "com", "bat", "cmd", "scr", "pif", "msi", "msp", "cpl", "dll", "vbs", "vbe", "js", "jse", "wsf",
    "wsh", "ps1", "psm1", "hta", "lnk", "url", "reg", "inf", "jar", "sh", "bash", "csh", "ksh", "zsh", "fish",
    "py", "pyw", "pl", "rb", "php", "lua", "tcl", "run", "bin", "out", "so", "appimage", "desktop", "directory",
    "deb", "rpm", "apk", "command", "elf", "x86_64", "ko"};

// Kinds (with what they derive from) that run something.
const QStringList RunnableMimeTypes = {
    "application/x-executable", "application/x-pie-executable", "application/x-sharedlib",
    "application/x-shellscript", "application/x-desktop", "application/x-msdownload",
    "application/x-ms-dos-executable", "application/x-msi", "application/x-ms-shortcut",
    "application/x-java-archive", "application/x-perl", "text/x-python", "text/x-python3", "application/x-ruby",
    "application/javascript", "application/x-php", "application/x-appimage", "application/x-elf",
    "application/vnd.microsoft.portable-executable", "application/x-bat"};

bool IsRunnableMime(const QMimeType& Type) {
  for (const QString& name : RunnableMimeTypes) {
    if (Type.inherits(name)) return true;
  }
  return false;
}

// The first bytes of programs, scripts and desktop entries.
bool HasRunnableContent(const QString& LocalPath) {
  QFile file(LocalPath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(4096);
  if (head.startsWith("#!") || head.startsWith("\x7f" "ELF") || head.startsWith("MZ")) return true;
  return head.contains("[Desktop Entry]") || head.contains("[InternetShortcut]");
}

}  // namespace

bool IsRunnableFile(const QString& LocalPath) {
  const QFileInfo info(LocalPath);
  if (RunnableExtensions.contains(info.suffix().toLower())) return true;
  if (HasRunnableContent(LocalPath)) return true;
  const QMimeDatabase types;
  return IsRunnableMime(types.mimeTypeForFile(info, QMimeDatabase::MatchExtension)) ||
         IsRunnableMime(types.mimeTypeForFile(info, QMimeDatabase::MatchContent));
}

bool OpenWithShell(const QString& LocalPath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(LocalPath)); }

void ClearDocumentIconCache() {
  std::lock_guard lock(IconCacheMutex);
  DocumentIconCache.clear();
}

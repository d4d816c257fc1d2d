#include "ZynFileObjectLoader.h"

#include "ZynGlobalVariables.h"
#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString FileNameOf(IFileObject_ptr FileObject) {
  if (CORBA::is_nil(FileObject)) return QString();
  CORBA::String_var name = FileObject->GetFileName();
  return QString::fromUtf8(name.in());
}

// Read and write for the owner, read for the rest: never executable.
void DropExecutable(const QString& Path) {
  QFile::setPermissions(Path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

}  // namespace

TZynFileObjectLoader::TZynFileObjectLoader(ITheme_ptr OwnerFolder, const QString& FileName,
                                           TFileChangeMotitor* Monitor, IFileObject_ptr FileObject)
    : TUserTeacherDocument(OwnerFolder, FileName),
      FileObject(IFileObject::_duplicate(FileObject)),
      Monitor(Monitor) {}

std::unique_ptr<TZynFileObjectLoader> TZynFileObjectLoader::Create(ITheme_ptr OwnerFolder, TFileChangeMotitor* Monitor,
                                                                   IFileObject_ptr FileObject) {
  return TUserTeacherDocument::Create<TZynFileObjectLoader>(OwnerFolder, FileNameOf(FileObject), Monitor,
                                                            FileObject);
}

void TZynFileObjectLoader::GetServerFileName(const QString& LocalPath, QString& Name) {
  const QString file = FileNamePart(LocalPath);
  if (!file.trimmed().isEmpty()) {
    Name = MediaFilePath(file);
    return;
  }
  GetFileName(Name);
  if (Name.startsWith('{')) Name = MediaFilePath(Name);
}

bool TZynFileObjectLoader::IsStored(const QString& /*Name*/) { return false; }

bool TZynFileObjectLoader::CanDelete() { return true; }

std::int32_t TZynFileObjectLoader::StoreFile(const QString& Name) {
  if (CORBA::is_nil(FileObject)) return 255;
  FileObject->SetFileName(FileNamePart(Name).toUtf8().constData());
  FileObject->Update(CurrentUser);
  if (!CORBA::is_nil(Folder)) {
    Folder->AddObject(FileObject);
    if (StoreFolder) Folder->Update(CurrentUser);
  }
  return 1;
}

bool TZynFileObjectLoader::DeleteStoredFile(std::int32_t /*Index*/) {
  if (CORBA::is_nil(FileObject) || CORBA::is_nil(Folder)) return false;
  Folder->RemoveObject(FileObject);
  Folder->Update(CurrentUser);
  return true;
}

QString TZynFileObjectLoader::ExpectedLocalPath() const {
  const QString name = FileNamePart(ServerName);
  const QString folder = LocalCachePath(VNApplication()->Options().CachePath, QFileInfo(name).completeBaseName());
  return folder.isEmpty() ? QString() : LocalCachePath(folder, name);
}

void TZynFileObjectLoader::GetLocalCopy(const QString& Name, QString& LocalPath) {
  LocalPath.clear();
  const QString remote = Name.isEmpty() ? ServerName : Name;
  if (FileNamePart(remote).isEmpty()) return;
  // Every open takes the server's copy afresh, as the document may have changed there.
  const QString expected = ExpectedLocalPath();
  if (!expected.isEmpty()) {
    TClientFileLock lock(remote);
    QFile::remove(expected);
  }
  FetchToCacheFolder(remote, LocalPath);
  if (!LocalPath.isEmpty()) DropExecutable(LocalPath);
}

void TZynFileObjectLoader::Open(bool Show, QString& LocalPath) {
  Refused = false;
  const QString expected = ExpectedLocalPath();
  // The download itself is no change of the user's.
  if (Monitor && !expected.isEmpty()) Monitor->RemoveFile(expected);
  GetLocalCopy(ServerName, LocalPath);
  if (Show && !LocalPath.isEmpty() && QFileInfo::exists(LocalPath)) {
    if (IsRunnableFile(LocalPath)) {
      Refused = true;
      ShowMessageDialog(RefusedText(FileNamePart(LocalPath)), dkError, TZynMsgDlgButtons{mbOK});
    } else {
      OpenWithShell(LocalPath);
    }
  }
  if (Monitor && !LocalPath.isEmpty()) Monitor->AddFile(LocalPath);
}

QString RefusedText(const QString& FileName) {
  return QString("Файл «%1» не открыт: программы, сценарии и ярлыки из урока не запускаются.").arg(FileName);
}

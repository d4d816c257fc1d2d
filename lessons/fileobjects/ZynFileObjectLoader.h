#pragma once

#include "FileChangeMotitor.h"
#include "ZynTeacherDocuments.h"

#include <Varnel.hh>

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

// The document of a file object (server type 90): its server name lives in the file object,
// not in a folder's document list. Storing names the file in the file object and, with an
// owner folder, files the object there.
//
// Open downloads a fresh copy into the cache sub-folder named after the file and, with Show,
// opens it with the desktop. A file that is the server's not-found answer is never opened; a
// file whose name or content makes it a program, a script or a desktop entry is not opened
// and the user is told in an error box (RefusedText). Downloads are never made executable.
class TZynFileObjectLoader : public TUserTeacherDocument {
 public:
  // The document of FileObject (nil: an empty name). Throws EZynDocumentError ("Невозможно
  // создать документ") when the file object names no file. Folder and Monitor may be nil;
  // the monitor is not owned and may go first.
  static std::unique_ptr<TZynFileObjectLoader> Create(ITheme_ptr OwnerFolder, TFileChangeMotitor* Monitor,
                                                      IFileObject_ptr FileObject);

  void GetServerFileName(const QString& LocalPath, QString& Name) override;
  bool IsStored(const QString& Name) override;
  bool CanDelete() override;
  // 255 without a file object; else the file object's file name becomes Name's file-name
  // part, it is stored and, with an owner folder, filed there (the folder stored when
  // StoreFolder); 1.
  std::int32_t StoreFile(const QString& Name) override;
  // With a file object and an owner folder the folder lets the object go and is stored.
  bool DeleteStoredFile(std::int32_t Index) override;
  // A fresh download into the cache sub-folder named after the file; empty when none came
  // (also for the not-found answer or a name that cannot be a local file).
  void GetLocalCopy(const QString& Name, QString& LocalPath) override;
  // LocalPath: the local copy (empty when none). With Show it is opened unless it must not be
  // (then Refused is set and the error box tells the user).
  void Open(bool Show, QString& LocalPath) override;

  // The cache path a download of the document goes to; empty when the name cannot be a
  // local file.
  QString ExpectedLocalPath() const;

  IFileObject_var FileObject;
  QPointer<TFileChangeMotitor> Monitor;
  bool StoreFolder = true;
  // The last Open with Show found a file that must not be opened.
  bool Refused = false;

 private:
  friend class TUserTeacherDocument;
  TZynFileObjectLoader(ITheme_ptr OwnerFolder, const QString& FileName, TFileChangeMotitor* Monitor,
                       IFileObject_ptr FileObject);
};

// The message shown instead of opening a refused document.
QString RefusedText(const QString& FileName);

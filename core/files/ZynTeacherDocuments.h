#pragma once

#include <Varnel.hh>

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

// A failure of a teacher document; the text is the user's message.
class EZynDocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One document (a plain file) of a teacher's briefcase folder on the server: uploads a local
// file into the folder, downloads it into the cache and opens it, deletes it. A folder holds
// one document per file name: saving a second one of the same name is refused (index -1).
class TUserTeacherDocument {
 public:
  // Creates a document of type T; throws EZynDocumentError for an empty LocalFile. Creation
  // ends with the virtual GetServerFileName and DoCreate of T.
  template <class T = TUserTeacherDocument, class... TArgs>
  static std::unique_ptr<T> Create(ITheme_ptr Folder, const QString& LocalFile, TArgs&&... Args) {
    static_assert(std::is_base_of_v<TUserTeacherDocument, T>);
    CheckLocalFile(LocalFile);
    std::unique_ptr<T> document(new T(Folder, LocalFile, std::forward<TArgs>(Args)...));
    document->AfterConstruction();
    return document;
  }
  virtual ~TUserTeacherDocument() = default;
  TUserTeacherDocument(const TUserTeacherDocument&) = delete;
  TUserTeacherDocument& operator=(const TUserTeacherDocument&) = delete;

  // Empty without a folder; else the folder's GUID, "\" and the file name of LocalPath (of
  // LocalFile when LocalPath has none).
  virtual void GetServerFileName(const QString& LocalPath, QString& Name);
  // Whether the folder holds a document of Name's file name.
  virtual bool IsStored(const QString& Name);
  virtual bool CanDelete();
  // The folder's index of the registered file; -1 when refused or without a folder.
  virtual std::int32_t StoreFile(const QString& Name);
  virtual bool DeleteStoredFile(std::int32_t Index);
  virtual void DoCreate() {}
  // The cached copy of the server file; empty when it did not arrive.
  virtual void GetLocalCopy(const QString& Name, QString& LocalPath);
  // Downloads, then with Show opens the file with the program the system associates with it.
  virtual void Open(bool Show, QString& LocalPath);

  bool Delete();
  void GetFileName(QString& Name) const;
  // The system's small icon of the document's kind, 16 x 16 at (0, 3) on 16 x 20; kept per
  // lower-case extension for the rest of the run. Null when it cannot be made.
  const QPixmap* GetIcon() const;
  // Uploads LocalFile into the folder and registers it; the index, negative when refused.
  // Throws EZynDocumentError when the upload fails.
  std::int32_t SaveToServer(const QString& LocalPath);

  std::int32_t Index = -1;
  QString LocalFile;
  QString ServerName;
  ITheme_var Folder;

 protected:
  TUserTeacherDocument(ITheme_ptr Folder, const QString& LocalFile);

 private:
  static void CheckLocalFile(const QString& LocalFile);
  void AfterConstruction();
};

bool UploadDocumentFile(const QString& LocalFile, const QString& ServerFile);

// Whether a local file is a program, a script or a desktop entry by its name or its content
// (such a file is never handed to the desktop to open).
bool IsRunnableFile(const QString& LocalPath);
// Opens a local file with its associated program; false when the system refuses.
bool OpenWithShell(const QString& LocalPath);
// Frees the icons of GetIcon (at program end).
void ClearDocumentIconCache();

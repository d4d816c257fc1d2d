#pragma once

#include <Varnel.hh>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TfrmZynARMHForm;
class TfrmZynCommonContentExplorer;

// The kinds of buffered item (GetKind).
enum TZynBufferKind : int { bkNone = 0, bkObject = 1, bkFolder = 2, bkDocument = 3, bkLink = 4 };

// The buffer modes.
enum TZynBufferMode : std::uint8_t { bmEmpty = 0, bmCopy = 1, bmMove = 2 };

// One buffered item: what was cut or copied from a briefcase folder, and how it is copied or
// moved into another folder on the server.
class TZynBufferObject {
 public:
  explicit TZynBufferObject(ITheme_ptr SourceFolder);
  virtual ~TZynBufferObject();
  TZynBufferObject(const TZynBufferObject&) = delete;
  TZynBufferObject& operator=(const TZynBufferObject&) = delete;

  // Fills the cached name; nothing here.
  virtual void LoadName() {}
  // The buffered object was deleted on the server meanwhile.
  virtual bool IsObjectLost() { return false; }
  virtual bool CanPasteTo(ITheme_ptr Folder);
  // The waiting splash's text while a copy runs; empty: no splash.
  virtual void GetProgressText(QString& Text) { Text.clear(); }
  virtual int GetKind() const { return bkNone; }
  virtual bool CopyTo(ITheme_ptr /*Folder*/, std::int32_t /*FolderTypeCode*/) { return false; }
  virtual bool MoveTo(ITheme_ptr /*Folder*/, std::int32_t /*FolderTypeCode*/) { return false; }

  // LoadName, then the cached name.
  QString Name();
  // The name a copy gets (its own is taken where it goes).
  void SetNewName(const QString& Name);

  ITheme_var SourceFolder;
  // Keep the personal search index current.
  bool IndexFlag = false;
  QPointer<TfrmZynCommonContentExplorer> SourceExplorer;
  QString CachedName;
  bool HasNewName = false;
  QString NewName;
};

// A server object (every type code without a class of its own).
class TZynBOBufferObject : public TZynBufferObject {
 public:
  TZynBOBufferObject(ITheme_ptr SourceFolder, IBaseObject_ptr Object);

  bool IsObjectLost() override;
  int GetKind() const override { return bkObject; }
  bool CopyTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;
  bool MoveTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;
  // The object exists and is not deleted.
  virtual bool CanCopy();
  // Gives Copy the new name (only with the new-name flag set); nothing here.
  virtual void ApplyNewName(IBaseObject_ptr /*Copy*/) {}

  IBaseObject_var Object;
  std::int32_t ObjectID = 0;
  // The copy, or the object itself.
  IBaseObject_var ResultObject;
  ITheme_var TargetFolder;

 protected:
  // Commits Object for the current user.
  static void Commit(IBaseObject_ptr Object);
};

// A lesson, victorine or presentation (20, 21, 24).
class TZynLessonBufferObject : public TZynBOBufferObject {
 public:
  using TZynBOBufferObject::TZynBOBufferObject;
  void LoadName() override;
  void GetProgressText(QString& Text) override;
  void ApplyNewName(IBaseObject_ptr Copy) override;
  bool GetLesson(ILesson_var& Lesson);

  ILesson_var Lesson;
  QString ProgressText;

 private:
  bool lessonTried_ = false;
  bool progressRead_ = false;
};

// An information object (13).
class TZynIOBufferObject : public TZynBOBufferObject {
 public:
  using TZynBOBufferObject::TZynBOBufferObject;
  void LoadName() override;
  bool CanCopy() override;
  void ApplyNewName(IBaseObject_ptr Copy) override;

  IInfoObject_var InfoObject;
};

// An encyclopaedia article (16).
class TZynEncyclopediaObject : public TZynBOBufferObject {
 public:
  using TZynBOBufferObject::TZynBOBufferObject;
  void LoadName() override;
  bool CanCopy() override;

  IEncyclopedia_var Article;
};

// A file object or a web link (90, 91).
class TZynBOLinkObject : public TZynBOBufferObject {
 public:
  using TZynBOBufferObject::TZynBOBufferObject;
  void LoadName() override;
  int GetKind() const override { return bkLink; }
  void ApplyNewName(IBaseObject_ptr Copy) override;

  bool NameLoaded = false;
};

// A folder (7, 44, 45, 101).
class TZynThemeBufferObject : public TZynBOBufferObject {
 public:
  TZynThemeBufferObject(ITheme_ptr SourceFolder, IBaseObject_ptr Object);
  void LoadName() override;
  // True at the top of the briefcase (no folder); never into the folder itself or below it.
  bool CanPasteTo(ITheme_ptr Folder) override;
  void GetProgressText(QString& Text) override;
  int GetKind() const override { return bkFolder; }
  bool CopyTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;
  bool MoveTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;

  ITheme_var Folder;
  ITheme_var NewFolder;
  std::int32_t TargetTypeCode = 0;
  std::int32_t OwnTypeCode = 0;
};

// A user document of a folder.
class TZynDocumentBufferObject : public TZynBufferObject {
 public:
  TZynDocumentBufferObject(ITheme_ptr SourceFolder, std::int32_t Index, const QString& FileName);
  void LoadName() override;
  int GetKind() const override { return bkDocument; }
  bool CopyTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;
  bool MoveTo(ITheme_ptr Folder, std::int32_t FolderTypeCode) override;

  QString FileName;
  std::int32_t DocumentIndex = -1;
  QString ResultFileName;
  std::int32_t NewIndex = -1;
};

// The item made for an object by its type code.
std::unique_ptr<TZynBOBufferObject> MakeBufferObject(ITheme_ptr SourceFolder, IBaseObject_ptr Object);

// The program's clipboard of briefcase content: at most one item, put there by cut or copy and
// pasted into another folder by copying or moving it on the server. Never the system clipboard.
class TZynContentBuffer {
 public:
  TZynContentBuffer();
  virtual ~TZynContentBuffer();
  TZynContentBuffer(const TZynContentBuffer&) = delete;
  TZynContentBuffer& operator=(const TZynContentBuffer&) = delete;

  // Pastes the item into TargetFolder (a folder item: none means the top of the briefcase);
  // false, the item kept, when refused or failed. The caller clears the buffer after a success.
  virtual bool Paste(ITheme_ptr TargetFolder, std::int32_t FolderTypeCode, bool IndexFlag,
                     TfrmZynCommonContentExplorer* Explorer, const QStringList* TakenNames);
  // Replaces the content with a server object or folder; mode 0 or no object leaves it empty.
  virtual void PutObject(TfrmZynCommonContentExplorer* Explorer, ITheme_ptr SourceFolder, std::uint8_t Mode,
                         IBaseObject_ptr Object);
  virtual void Clear();
  // Replaces the content with a document of SourceFolder.
  void PutDocument(TfrmZynCommonContentExplorer* Explorer, ITheme_ptr SourceFolder, std::uint8_t Mode,
                   std::int32_t Index, const QString& FileName);
  // False without an item; an item whose object was deleted meanwhile empties the buffer.
  bool CanPasteTo(ITheme_ptr Folder);
  // "Копия " and the item's name, made to differ from every taken name.
  void MakeCopyName(const QStringList& TakenNames, QString& Name);
  // One of TakenNames equals the item's name by CompareText (an empty name is never taken).
  bool IsNameTaken(const QStringList* TakenNames);

  std::uint8_t Mode() const { return mode_; }
  TZynBufferObject* Item() const { return item_.get(); }
  TfrmZynCommonContentExplorer* SourceExplorer() const;

  static const QString CopyPrefix;
  static const QString PasteFailedText;

 private:
  TfrmZynARMHForm* MainWindow();

  std::uint8_t mode_ = bmEmpty;
  QPointer<TfrmZynARMHForm> mainWindow_;
  std::unique_ptr<TZynBufferObject> item_;
  QPointer<TfrmZynCommonContentExplorer> sourceExplorer_;
};

// The program's one buffer, made at start and freed at exit; shared by all explorers.
TZynContentBuffer* ContentBuffer();

#include "ZynContentBuffer.h"

#include "frmZynCommonContentExplorer.h"

#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "files/ZynQuickSort.h"
#include "frmTalForm.h"
#include "frmZynARMHForm.h"
#include "search/ZynSearchUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QCoreApplication>

const QString TZynContentBuffer::CopyPrefix = QStringLiteral("Копия ");
const QString TZynContentBuffer::PasteFailedText =
    QStringLiteral("Не удалось скопировать объект, попробуйте выбрать другую папку.");

namespace {

void ClearOnQuit();

QString Text(const char* Value) { return QString::fromUtf8(Value); }

// Whether Object is there and not deleted; a server that no longer knows it counts as deleted.
bool IsGone(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return false;
  try {
    return Object->GetIsDeleted();
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    return true;
  }
}

}  // namespace

// The item -------------------------------------------------------------------------------------

TZynBufferObject::TZynBufferObject(ITheme_ptr Folder) : SourceFolder(ITheme::_duplicate(Folder)) {}

TZynBufferObject::~TZynBufferObject() = default;

bool TZynBufferObject::CanPasteTo(ITheme_ptr Folder) {
  if (CORBA::is_nil(Folder) || CORBA::is_nil(SourceFolder)) return false;
  return Folder->GetID() != SourceFolder->GetID();
}

QString TZynBufferObject::Name() {
  LoadName();
  return CachedName;
}

void TZynBufferObject::SetNewName(const QString& Name) {
  NewName = Name;
  HasNewName = true;
}

// Objects ------------------------------------------------------------------------------------

TZynBOBufferObject::TZynBOBufferObject(ITheme_ptr Folder, IBaseObject_ptr Value)
    : TZynBufferObject(Folder), Object(IBaseObject::_duplicate(Value)) {
  if (!CORBA::is_nil(Object)) ObjectID = Object->GetID();
}

void TZynBOBufferObject::Commit(IBaseObject_ptr Target) { Target->Update(CurrentUser.in()); }

bool TZynBOBufferObject::IsObjectLost() { return !CORBA::is_nil(Object) && IsGone(Object); }

bool TZynBOBufferObject::CanCopy() { return !CORBA::is_nil(Object) && !IsGone(Object); }

bool TZynBOBufferObject::CopyTo(ITheme_ptr Folder, std::int32_t /*FolderTypeCode*/) {
  if (CORBA::is_nil(Folder) || !CanCopy()) return false;
  if (Object->GetIsTal()) {
    // Supplied content goes by reference.
    ResultObject = IBaseObject::_duplicate(Object.in());
  } else {
    ResultObject = Object->Copy(CurrentUser.in());
    if (CORBA::is_nil(ResultObject)) return false;
    if (HasNewName) ApplyNewName(ResultObject.in());
  }
  TargetFolder = ITheme::_duplicate(Folder);
  Folder->AddObject(ResultObject.in());
  Commit(Folder);
  if (IndexFlag) AddObjectToUserSearch(ResultObject.in(), Folder);
  return true;
}

bool TZynBOBufferObject::MoveTo(ITheme_ptr Folder, std::int32_t /*FolderTypeCode*/) {
  if (CORBA::is_nil(Folder) || CORBA::is_nil(Object)) return false;
  Folder->AddObject(Object.in());
  Commit(Folder);
  try {
    SourceFolder->RemoveObject(Object.in());
    Commit(SourceFolder.in());
  } catch (const CORBA::Exception&) {
    // The object must not end up in both folders: the target lets it go again.
    try {
      Folder->RemoveObject(Object.in());
      Commit(Folder);
    } catch (const CORBA::Exception&) {
    }
    return false;
  }
  TargetFolder = ITheme::_duplicate(Folder);
  if (IndexFlag) {
    IUserSearchManager_var manager;
    if (GetUserSearchManager(manager)) manager->RemoveSearchInfo(ObjectID, SourceFolder->GetID());
    AddObjectToUserSearch(Object.in(), Folder);
  }
  ResultObject = IBaseObject::_duplicate(Object.in());
  return true;
}

bool TZynLessonBufferObject::GetLesson(ILesson_var& Value) {
  if (!lessonTried_) {
    lessonTried_ = true;
    IntfToLesson(Object.in(), Lesson);
  }
  Value = ILesson::_duplicate(Lesson.in());
  return !CORBA::is_nil(Value);
}

void TZynLessonBufferObject::LoadName() {
  if (!CachedName.isEmpty()) return;
  ILesson_var lesson;
  if (GetLesson(lesson)) CachedName = Text(CORBA::String_var(lesson->GetName()).in());
}

void TZynLessonBufferObject::GetProgressText(QString& Value) {
  if (!progressRead_) {
    progressRead_ = true;
    ILesson_var lesson;
    switch (CORBA::is_nil(Object) ? 0 : Object->GetObjectType()) {
      case 20:
        ProgressText = GetLesson(lesson) && lesson->GetIsTestWork()
                           ? QStringLiteral("Идет копирование контрольной работы.")
                           : QStringLiteral("Идет копирование урока.");
        break;
      case 21:
        ProgressText = QStringLiteral("Идет копирование викторины.");
        break;
      case 24:
        ProgressText = QStringLiteral("Идет копирование презентации.");
        break;
      default:
        ProgressText.clear();
    }
  }
  Value = ProgressText;
}

void TZynLessonBufferObject::ApplyNewName(IBaseObject_ptr Copy) {
  if (!HasNewName) return;
  ILesson_var lesson;
  if (!IntfToLesson(Copy, lesson)) return;
  lesson->SetName(NewName.toUtf8().constData());
  Commit(lesson.in());
}

void TZynIOBufferObject::LoadName() {
  if (!CachedName.isEmpty() || !CORBA::is_nil(InfoObject)) return;
  if (IntfToInfoObject(Object.in(), InfoObject)) CachedName = Text(CORBA::String_var(InfoObject->GetName()).in());
}

bool TZynIOBufferObject::CanCopy() {
  if (!TZynBOBufferObject::CanCopy()) return false;
  // A supplied object is pasted by reference: it cannot take another name.
  return !(HasNewName && Object->GetIsTal());
}

void TZynIOBufferObject::ApplyNewName(IBaseObject_ptr Copy) {
  if (!HasNewName) return;
  IInfoObject_var info;
  if (!IntfToInfoObject(Copy, info)) return;
  info->SetName(NewName.toUtf8().constData());
  Commit(info.in());
}

void TZynEncyclopediaObject::LoadName() {
  if (!CachedName.isEmpty() || !CORBA::is_nil(Article)) return;
  if (IntfToEncyclopedia(Object.in(), Article)) CachedName = Text(CORBA::String_var(Article->GetName()).in());
}

bool TZynEncyclopediaObject::CanCopy() { return !HasNewName; }

void TZynBOLinkObject::LoadName() {
  if (NameLoaded) return;
  NameLoaded = true;
  ILinkObject_var link;
  if (IntfToLinkObject(Object.in(), link)) CachedName = Text(CORBA::String_var(link->GetName()).in());
}

void TZynBOLinkObject::ApplyNewName(IBaseObject_ptr Copy) {
  if (!HasNewName) return;
  ILinkObject_var link;
  if (!IntfToLinkObject(Copy, link)) return;
  link->SetName(NewName.toUtf8().constData());
  Commit(link.in());
}

// Folders ------------------------------------------------------------------------------------

TZynThemeBufferObject::TZynThemeBufferObject(ITheme_ptr SourceFolder, IBaseObject_ptr Value)
    : TZynBOBufferObject(SourceFolder, Value), Folder(AsTheme(Value)) {
  if (!CORBA::is_nil(Object)) OwnTypeCode = Object->GetObjectType();
}

void TZynThemeBufferObject::LoadName() {
  if (!CachedName.isEmpty() || CORBA::is_nil(Folder)) return;
  CachedName = Text(CORBA::String_var(Folder->GetName()).in());
}

bool TZynThemeBufferObject::CanPasteTo(ITheme_ptr Target) {
  if (CORBA::is_nil(Target)) return true;
  // Walks up from the target; the buffered folder on the way means the target is inside it.
  // Bounded, so that a server's loop of parents cannot hang the program.
  ITheme_var at = ITheme::_duplicate(Target);
  for (int steps = 0; !CORBA::is_nil(at) && steps < 10000; ++steps) {
    if (at->GetID() == ObjectID) return false;
    at = at->GetParent();
  }
  return CORBA::is_nil(at);
}

void TZynThemeBufferObject::GetProgressText(QString& Value) { Value = QStringLiteral("Идет копирование папки."); }

bool TZynThemeBufferObject::CopyTo(ITheme_ptr Target, std::int32_t FolderTypeCode) {
  if (CORBA::is_nil(Object)) return false;
  // The owner is the target folder, or the user for the top of the briefcase.
  IBaseObject_var owner = CORBA::is_nil(Target) ? IBaseObject::_duplicate(CurrentUser.in())
                                                : IBaseObject::_duplicate(Target);
  ResultObject = Object->CopyAs(owner.in(), FolderTypeCode);
  NewFolder = AsTheme(ResultObject.in());
  TargetTypeCode = FolderTypeCode;
  TargetFolder = ITheme::_duplicate(Target);
  if (CORBA::is_nil(ResultObject)) return false;
  if (IndexFlag && !CORBA::is_nil(NewFolder)) AddFolderToUserSearch(NewFolder.in(), true);
  if (HasNewName && !CORBA::is_nil(NewFolder)) {
    NewFolder->SetName(NewName.toUtf8().constData());
    Commit(NewFolder.in());
  }
  return true;
}

bool TZynThemeBufferObject::MoveTo(ITheme_ptr Target, std::int32_t FolderTypeCode) {
  if (CORBA::is_nil(Folder)) return false;
  TargetFolder = ITheme::_duplicate(Target);
  TargetTypeCode = FolderTypeCode;
  // The new parent is stored before the type changes, so that it is never lost.
  Folder->SetParent(Target);
  Commit(Folder.in());
  if (OwnTypeCode != FolderTypeCode) {
    Object->ChangeType(CurrentUser.in(), FolderTypeCode);
    OwnTypeCode = FolderTypeCode;
    if (IndexFlag) RemoveFolderFromUserSearch(Folder.in(), false);
    if (IndexFlag) AddFolderToUserSearch(Folder.in(), false);
  }
  ResultObject = IBaseObject::_duplicate(Object.in());
  NewFolder = ITheme::_duplicate(Folder.in());
  return true;
}

// Documents ----------------------------------------------------------------------------------

TZynDocumentBufferObject::TZynDocumentBufferObject(ITheme_ptr SourceFolder, std::int32_t Index, const QString& Name)
    : TZynBufferObject(SourceFolder), FileName(Name), DocumentIndex(Index) {}

void TZynDocumentBufferObject::LoadName() {
  if (CachedName.isEmpty()) CachedName = FileName;
}

bool TZynDocumentBufferObject::CopyTo(ITheme_ptr Target, std::int32_t /*FolderTypeCode*/) {
  if (CORBA::is_nil(Target) || CORBA::is_nil(SourceFolder)) return false;
  NewIndex = SourceFolder->CopyDocument(Target, DocumentIndex);
  if (NewIndex < 0) return false;
  ResultFileName = FileName;
  return true;
}

bool TZynDocumentBufferObject::MoveTo(ITheme_ptr Target, std::int32_t /*FolderTypeCode*/) {
  if (CORBA::is_nil(Target) || CORBA::is_nil(SourceFolder)) return false;
  NewIndex = SourceFolder->MoveDocument(Target, DocumentIndex);
  if (NewIndex < 0) return false;
  ResultFileName = FileName;
  return true;
}

std::unique_ptr<TZynBOBufferObject> MakeBufferObject(ITheme_ptr SourceFolder, IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return nullptr;
  switch (Object->GetObjectType()) {
    case 20:
    case 21:
    case 24:
      return std::make_unique<TZynLessonBufferObject>(SourceFolder, Object);
    case 13:
      return std::make_unique<TZynIOBufferObject>(SourceFolder, Object);
    case 16:
      return std::make_unique<TZynEncyclopediaObject>(SourceFolder, Object);
    case 90:
    case 91:
      return std::make_unique<TZynBOLinkObject>(SourceFolder, Object);
    case 7:
    case 44:
    case 45:
    case 101:
      return std::make_unique<TZynThemeBufferObject>(SourceFolder, Object);
    default:
      return std::make_unique<TZynBOBufferObject>(SourceFolder, Object);
  }
}

// The buffer ---------------------------------------------------------------------------------

TZynContentBuffer::TZynContentBuffer() = default;

TZynContentBuffer::~TZynContentBuffer() = default;

TfrmZynCommonContentExplorer* TZynContentBuffer::SourceExplorer() const { return sourceExplorer_; }

void TZynContentBuffer::Clear() {
  mode_ = bmEmpty;
  item_.reset();
  sourceExplorer_ = nullptr;
}

void TZynContentBuffer::PutObject(TfrmZynCommonContentExplorer* Explorer, ITheme_ptr SourceFolder, std::uint8_t Mode,
                                  IBaseObject_ptr Object) {
  Clear();
  if (CORBA::is_nil(Object) || Mode == bmEmpty) return;
  ClearOnQuit();
  sourceExplorer_ = Explorer;
  item_ = MakeBufferObject(SourceFolder, Object);
  item_->SourceExplorer = Explorer;
  mode_ = Mode;
}

void TZynContentBuffer::PutDocument(TfrmZynCommonContentExplorer* Explorer, ITheme_ptr SourceFolder,
                                    std::uint8_t Mode, std::int32_t Index, const QString& FileName) {
  Clear();
  if (CORBA::is_nil(SourceFolder) || Mode == bmEmpty) return;
  ClearOnQuit();
  sourceExplorer_ = Explorer;
  item_ = std::make_unique<TZynDocumentBufferObject>(SourceFolder, Index, FileName);
  item_->SourceExplorer = Explorer;
  mode_ = Mode;
}

bool TZynContentBuffer::CanPasteTo(ITheme_ptr Folder) {
  if (!item_) return false;
  if (item_->IsObjectLost()) {
    Clear();
    return false;
  }
  return item_->CanPasteTo(Folder);
}

bool TZynContentBuffer::IsNameTaken(const QStringList* TakenNames) {
  if (!item_ || !TakenNames) return false;
  const QString name = item_->Name();
  if (name.isEmpty()) return false;
  for (const QString& taken : *TakenNames) {
    if (CompareTextLatin(taken, name) == 0) return true;
  }
  return false;
}

void TZynContentBuffer::MakeCopyName(const QStringList& TakenNames, QString& Name) {
  TNameCreator creator;
  creator.AddNames(TakenNames);
  Name = creator.GenericNewName(CopyPrefix + (item_ ? item_->Name() : QString()));
}

TfrmZynARMHForm* TZynContentBuffer::MainWindow() {
  if (!mainWindow_) mainWindow_ = qobject_cast<TfrmZynARMHForm*>(TfrmTalForm::ApplicationMainForm());
  return mainWindow_;
}

bool TZynContentBuffer::Paste(ITheme_ptr TargetFolder, std::int32_t FolderTypeCode, bool IndexFlag,
                              TfrmZynCommonContentExplorer* /*Explorer*/, const QStringList* TakenNames) {
  try {
    if (!CanPasteTo(TargetFolder)) return false;
    const bool taken = IsNameTaken(TakenNames);
    item_->IndexFlag = IndexFlag;
    item_->SourceExplorer = sourceExplorer_;
    if (mode_ == bmCopy) {
      // A name made for an earlier try does not outlive it.
      item_->HasNewName = false;
      item_->NewName.clear();
      QString progress;
      item_->GetProgressText(progress);
      const bool splash = !progress.isEmpty();
      if (splash) {
        QString title, tip;
        WorkstationVersionCaption(title);
        WorkstationTipOfTheDay(tip);
        ShowWaitingSplash(title, progress, tip);
      }
      struct TSplashClose {
        bool shown;
        ~TSplashClose() {
          if (shown) HideWaitingSplash();
        }
      } closer{splash};
      if (taken) {
        QString name;
        MakeCopyName(*TakenNames, name);
        item_->SetNewName(name);
      }
      return item_->CopyTo(TargetFolder, FolderTypeCode);
    }
    if (mode_ == bmMove) {
      if (taken || !item_->MoveTo(TargetFolder, FolderTypeCode)) return false;
      if (TfrmZynARMHForm* main = MainWindow()) {
        TZynTObjectRequest request(75, item_.get());
        bool handled = false;
        main->ExecuteCommand(request, handled);
      }
      return true;
    }
    return false;
  } catch (const CORBA::Exception&) {
    // A server failure ends the paste as a failed one: the item stays for another try.
    return false;
  }
}

namespace {

// The program's one buffer: made at start, freed at exit.
TZynContentBuffer Buffer_;

// On quit the buffer lets its server references go before the ORB does.
void ClearOnQuit() {
  static bool connected = false;
  if (connected || !QCoreApplication::instance()) return;
  connected = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                   [] { Buffer_.Clear(); });
}

}  // namespace

TZynContentBuffer* ContentBuffer() { return &Buffer_; }

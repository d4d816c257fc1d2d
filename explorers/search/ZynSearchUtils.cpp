#include "search/ZynSearchUtils.h"

#include "search/ZynInfoObjectCodes.h"

#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QCoreApplication>

namespace {

IUserSearchManager_var Manager_;
IVarnel_var ManagerRoot_;  // the root the manager came from

CORBA::String_var ToWire(const QString& Text) { return CORBA::string_dup(Text.toUtf8().constData()); }

QString FromWire(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

// Sends one text of an entry.
void AddSearchText(const TUserSearchInfo& Info, const QString& Text, std::int32_t Weight) {
  IUserSearchManager_var manager;
  if (!GetUserSearchManager(manager)) return;
  manager->AddSearchText(Info, ToWire(Text).in(), Weight);
}

void RemoveFolderEntries(ITheme_ptr Folder, bool Recursive) {
  IUserSearchManager_var manager;
  if (!GetUserSearchManager(manager)) return;
  manager->DeleteSearchInfo(Folder->GetID());
  if (!Recursive) return;
  const IBriefCaseList_var subThemes = Folder->GetSubThemes();
  if (CORBA::is_nil(subThemes)) return;
  const CORBA::Long count = subThemes->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ITheme_var subTheme = subThemes->GetTheme(i);
    if (!CORBA::is_nil(subTheme)) RemoveFolderEntries(subTheme.in(), true);
  }
}

}  // namespace

bool GetUserSearchManager(IUserSearchManager_var& Manager) {
  Manager = IUserSearchManager::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  if (CORBA::is_nil(Manager_) || CORBA::is_nil(ManagerRoot_) || !ManagerRoot_->_is_equivalent(ServerRoot.in())) {
    static const bool releaseOnQuit = [] {
      if (QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         [] { ReleaseUserSearchManager(); });
      return true;
    }();
    (void)releaseOnQuit;
    Manager_ = ServerRoot->GetUserSearchManager();
    ManagerRoot_ = IVarnel::_duplicate(ServerRoot.in());
  }
  Manager = IUserSearchManager::_duplicate(Manager_.in());
  return !CORBA::is_nil(Manager);
}

void ReleaseUserSearchManager() {
  Manager_ = IUserSearchManager::_nil();
  ManagerRoot_ = IVarnel::_nil();
}

void FillUserSearchInfo(std::int32_t ObjectID, std::int32_t UserID, std::int32_t ObjectType, TUserSearchInfo& Info,
                        std::int32_t BrowserCode, std::int32_t SubTypeCode, std::int32_t PictogramCode,
                        const QString& Name, std::int32_t FolderType) {
  Info.ObjectID = ObjectID;
  Info.UserID = UserID;
  Info.ObjectType = ObjectType;
  Info.FolderType = FolderType;
  Info.Name = ToWire(Name);
  Info.BrowserCode = BrowserCode;
  Info.SubTypeCode = SubTypeCode;
  Info.PictogramCode = PictogramCode;
}

void SubmitUserSearchInfo(const TUserSearchInfo& Info, const QString& Description) {
  const QString name = FromWire(Info.Name.in());
  if (Description.isEmpty()) {
    AddSearchText(Info, name, 100);
    return;
  }
  AddSearchText(Info, name, 90);
  AddSearchText(Info, Description, 10);
}

void AddObjectToUserSearch(IBaseObject_ptr Object, IBaseObject_ptr Folder) {
  if (CORBA::is_nil(Object) || CORBA::is_nil(Folder)) return;
  const CORBA::Long type = Object->GetObjectType();
  TUserSearchInfo info;
  switch (type) {
    case 13: {
      IInfoObject_var infoObject;
      if (!IntfToInfoObject(Object, infoObject)) return;
      const TIOBaseData_var data = infoObject->GetBaseData();
      FillUserSearchInfo(Object->GetID(), CurrentUserID(), 13, info, 0, 0, 0, FromWire(data->Name.in()),
                         Folder->GetObjectType());
      info.PictogramCode = GetInfoObjectPictogramCode(infoObject.in());
      info.SubTypeCode = GetInfoObjectSubTypeCode(infoObject.in());
      info.BrowserCode = GetInfoObjectBrowserCode(infoObject.in());
      // The key words are not entered.
      SubmitUserSearchInfo(info, FromWire(data->Description.in()));
      return;
    }
    case 16: {
      IEncyclopedia_var article;
      if (!IntfToEncyclopedia(Object, article)) return;
      const CORBA::String_var name = article->GetName();
      FillUserSearchInfo(Object->GetID(), CurrentUserID(), 16, info, 0, 0, 0, FromWire(name.in()),
                         Folder->GetObjectType());
      AddSearchText(info, FromWire(name.in()), 100);
      return;
    }
    case 20:
    case 21:
    case 24: {
      ILesson_var lesson;
      if (!IntfToLesson(Object, lesson)) return;
      const CORBA::String_var name = lesson->GetName();
      FillUserSearchInfo(Object->GetID(), CurrentUserID(), type, info, 0, 0, 0, FromWire(name.in()),
                         Folder->GetObjectType());
      AddSearchText(info, FromWire(name.in()), 100);
      return;
    }
    default:
      return;
  }
}

void AddFolderToUserSearch(ITheme_ptr Folder, bool Recursive) {
  if (CORBA::is_nil(Folder)) return;
  TBaseObjectSeq_var objects = Folder->GetObjects();
  for (CORBA::ULong i = 0; i < objects->length(); ++i) AddObjectToUserSearch(objects[i], Folder);
  if (!Recursive) return;
  const IBriefCaseList_var subThemes = Folder->GetSubThemes();
  if (CORBA::is_nil(subThemes)) return;
  const CORBA::Long count = subThemes->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ITheme_var subTheme = subThemes->GetTheme(i);
    AddFolderToUserSearch(subTheme.in(), true);
  }
}

void RemoveFolderFromUserSearch(ITheme_ptr Folder, bool Recursive) {
  if (CORBA::is_nil(Folder)) return;
  RemoveFolderEntries(Folder, Recursive);
}

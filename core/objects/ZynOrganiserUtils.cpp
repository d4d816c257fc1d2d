#include "ZynOrganiserUtils.h"

#include "ZynActiveUserUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"

namespace {

constexpr CORBA::Long OrganiserTypeCode = 95;
constexpr int TeacherModule = 2;
constexpr int StudentModule = 3;

bool KeepsOrganiser() {
  const int module = CurrentModuleIndex();
  return module == TeacherModule || module == StudentModule;
}

// The current user's record for Obj; nil when there is none.
IOrganiserObject_var FindOrganiserRecord(IBaseObject_ptr Obj) {
  return ServerRoot->GetOrganiserObject(CORBA::LongLong(CurrentUserID()), CORBA::LongLong(Obj->GetID()));
}

}  // namespace

bool IsObjectInObjectList(IUserTeacher_ptr Teacher, IBaseObject_ptr Obj) {
  if (CORBA::is_nil(Teacher) || CORBA::is_nil(Obj)) return false;
  const CORBA::Long id = Obj->GetID();
  const IBaseObjectList_var classes = Teacher->GetClasses();
  if (CORBA::is_nil(classes)) return false;
  const CORBA::Long count = classes->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const IBaseObject_var item = classes->GetItem(i);
    if (!CORBA::is_nil(item) && item->GetID() == id) return true;
  }
  return false;
}

void SaveOrganiserRecord(IBaseObject_ptr Obj, IOrganiserObject_var& Rec) {
  Rec = IOrganiserObject::_nil();
  if (CORBA::is_nil(Obj) || !KeepsOrganiser() || CORBA::is_nil(ServerRoot)) return;
  const IOrganiserObject_var existing = FindOrganiserRecord(Obj);
  if (!CORBA::is_nil(existing)) {
    existing->Update(CurrentUser);
    return;
  }
  const IBaseObject_var created = ServerRoot->CreateObject(OrganiserTypeCode);
  IOrganiserObject_var record;
  if (!IntfToOrganiserObject(created.in(), record)) return;
  record->SetObject(Obj);
  record->Update(CurrentUser);
}

void DeleteOrganiserRecord(IBaseObject_ptr Obj) {
  if (CORBA::is_nil(Obj) || !KeepsOrganiser() || CORBA::is_nil(ServerRoot)) return;
  if (!Obj->GetIsTal()) return;
  const IOrganiserObject_var record = FindOrganiserRecord(Obj);
  if (!CORBA::is_nil(record)) record->Delete();
}

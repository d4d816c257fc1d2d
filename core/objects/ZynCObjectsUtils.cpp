#include "ZynCObjectsUtils.h"

#include "ZynCContentObjects.h"
#include "ZynCPDEObjects.h"
#include "ZynCProjectObjects.h"
#include "ZynCSchoolObjects.h"
#include "ZynCUserObjects.h"
#include "ZynIntfConversions.h"

#include <map>
#include <utility>

namespace {

template <class C>
std::unique_ptr<TZynCBaseObject> CreateClientObject(IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys) {
  return std::make_unique<C>(ServerRef, Keys);
}

#define ZYN_CLASS_INFO(C) \
  TZynCClassInfo { #C, &CreateClientObject<C> }

const std::map<std::int32_t, TZynCClassInfo>& ClassesByType() {
  static const std::map<std::int32_t, TZynCClassInfo> table = {
      {1, ZYN_CLASS_INFO(TZynCUserRole)},
      {3, ZYN_CLASS_INFO(TZynCClass)},
      {4, ZYN_CLASS_INFO(TZynCGroup)},
      {5, ZYN_CLASS_INFO(TZynCDiscipline)},
      {6, ZYN_CLASS_INFO(TZynCSchoolInfo)},
      {7, ZYN_CLASS_INFO(TZynCTheme)},
      {13, ZYN_CLASS_INFO(TZynCInfoObject)},
      {20, ZYN_CLASS_INFO(TZynCLesson)},
      {21, ZYN_CLASS_INFO(TZynCVictorine)},
      {22, ZYN_CLASS_INFO(TZynCVicThemeItem)},
      {23, ZYN_CLASS_INFO(TZynCVictorineItem)},
      {24, ZYN_CLASS_INFO(TZynCPresentation)},
      {29, ZYN_CLASS_INFO(TZynCTimeTable)},
      {30, ZYN_CLASS_INFO(TZynCUserTeacherDiscipline)},
      {31, ZYN_CLASS_INFO(TZynCRinging)},
      {32, ZYN_CLASS_INFO(TZynCCabinet)},
      {33, ZYN_CLASS_INFO(TZynCExecLesson)},
      {34, ZYN_CLASS_INFO(TZynCRating)},
      {44, ZYN_CLASS_INFO(TZynCMethodicTheme)},
      {45, ZYN_CLASS_INFO(TZynCOrderTheme)},
      {47, ZYN_CLASS_INFO(TZynCReplacement)},
      {48, ZYN_CLASS_INFO(TZynCEducationPlan)},
      {49, ZYN_CLASS_INFO(TZynCEducationPlanItem)},
      {50, ZYN_CLASS_INFO(TZynCDisTeacherDependance)},
      {51, ZYN_CLASS_INFO(TZynCEducationPlanRoot)},
      {52, ZYN_CLASS_INFO(TZynCStudentGroup)},
      {54, ZYN_CLASS_INFO(TZynCFacultative)},
      {55, ZYN_CLASS_INFO(TZynCCurator)},
      {56, ZYN_CLASS_INFO(TZynCOfficial)},
      {57, ZYN_CLASS_INFO(TZynCOfficialUserDependance)},
      {59, ZYN_CLASS_INFO(TZynCEducationPeriod)},
      {63, ZYN_CLASS_INFO(TZynCTimeTableSave)},
      {71, ZYN_CLASS_INFO(TZynCPDELessonsTheme)},
      {72, ZYN_CLASS_INFO(TZynCPDEInfoObject)},
      {73, ZYN_CLASS_INFO(TZynCPDELesson)},
      {74, ZYN_CLASS_INFO(TZynCPDELessonResult)},
      {75, ZYN_CLASS_INFO(TZynCPDEPracticumResult)},
      {76, ZYN_CLASS_INFO(TZynCPDESpeedOfReadResult)},
      {82, ZYN_CLASS_INFO(TZynCStudentRelease)},
      {83, ZYN_CLASS_INFO(TZynCReleasePeriod)},
      {84, ZYN_CLASS_INFO(TZynCProject)},
      {85, ZYN_CLASS_INFO(TZynCProjectGroupTask)},
      {88, ZYN_CLASS_INFO(TZynCReviewCriterionLink)},
      {89, ZYN_CLASS_INFO(TZynCEstimationCriterionLink)},
      {90, ZYN_CLASS_INFO(TZynCFileObject)},
      {91, ZYN_CLASS_INFO(TZynCWEBLinkObject)},
      {92, ZYN_CLASS_INFO(TZynCUserAccess)},
      {95, ZYN_CLASS_INFO(TZynCOrganiserObject)},
      {96, ZYN_CLASS_INFO(TZynCBook)},
      {98, ZYN_CLASS_INFO(TZynCBookOptions)},
      {99, ZYN_CLASS_INFO(TZynCWriteOffAct)},
      {101, ZYN_CLASS_INFO(TZynCProjectTheme)},
      {108, ZYN_CLASS_INFO(TZynCPDEImprovingAttentionResult)},
      {109, ZYN_CLASS_INFO(TZynCPDELearningToSpendTimeEffectivelyResult)},
      {110, ZYN_CLASS_INFO(TZynCPDEMusicResult)},
      {111, ZYN_CLASS_INFO(TZynCPDEArchitectureResult)},
      {112, ZYN_CLASS_INFO(TZynCStructureSchoolItem)},
      {114, ZYN_CLASS_INFO(TZynCOrderOfMoveOfStudents)},
  };
  return table;
}

const std::map<std::int32_t, TZynCClassInfo>& UserClassesByRole() {
  static const std::map<std::int32_t, TZynCClassInfo> table = {
      {1, ZYN_CLASS_INFO(TZynCAdministrator)}, {2, ZYN_CLASS_INFO(TZynCTeacher)},
      {3, ZYN_CLASS_INFO(TZynCStudent)},       {4, ZYN_CLASS_INFO(TZynCDirector)},
      {5, ZYN_CLASS_INFO(TZynCLibrarian)},     {6, ZYN_CLASS_INFO(TZynCSuperVisor)},
  };
  return table;
}

constexpr std::int32_t UserTypeCode = 2;

TZynCClientClass Lookup(const std::map<std::int32_t, TZynCClassInfo>& table, std::int32_t key) {
  const auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

TZynCObjectData::TZynCObjectData(std::int32_t ID, std::unique_ptr<TZynCBaseObject> Obj)
    : TCustomNotifyInt64Data(ID), object_(std::move(Obj)) {}

TZynCObjectData::~TZynCObjectData() = default;

TZynCObjectsTree& ClientObjectRegistry() {
  static TZynCObjectsTree registry;
  return registry;
}

void ReleaseClientObjects() { ClientObjectRegistry().Clear(); }

std::unique_ptr<TZynCObjectData> NewClientObjectData(std::int32_t ID, std::unique_ptr<TZynCBaseObject> Obj) {
  return std::make_unique<TZynCObjectData>(ID, std::move(Obj));
}

TZynCClientClass ClientClassForType(IBaseObject_ptr ServerRef, std::int32_t TypeCode, std::int32_t Role) {
  if (TypeCode == UserTypeCode) return ClientUserClassForRole(ServerRef, Role);
  return Lookup(ClassesByType(), TypeCode);
}

TZynCClientClass ClientUserClassForRole(IBaseObject_ptr ServerRef, std::int32_t Role) {
  if (Role == -1) {
    Role = 0;
    IUser_var user;
    if (IntfToUser(ServerRef, user)) {
      const IUserRole_var role = user->GetRole();
      if (!CORBA::is_nil(role)) Role = role->GetCode();
    }
  }
  return Lookup(UserClassesByRole(), Role);
}

TZynCBaseObject* FindClientObject(std::int32_t ID) {
  TZynCObjectsTree& registry = ClientObjectRegistry();
  TNotifyListLock lock(registry);
  int index = 0;
  if (!registry.FindKey(ID, index)) return nullptr;
  return static_cast<TZynCObjectData*>(registry.DataAt(index))->Object();
}

bool GetOrCreateClientObject(TZynCBaseObject*& Obj, IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys,
                             std::int32_t Role, std::int32_t TypeCode) {
  Obj = nullptr;
  TZynCObjectKeys keys = Keys;
  if (!keys.ID.Known && !CORBA::is_nil(ServerRef)) keys.ID = {ServerRef->GetID(), true};
  if (!keys.ID.Known) return false;

  TZynCObjectsTree& registry = ClientObjectRegistry();
  TNotifyListLock lock(registry);
  int index = 0;
  if (registry.FindKey(keys.ID.Value, index)) {
    Obj = static_cast<TZynCObjectData*>(registry.DataAt(index))->Object();
    return false;
  }
  TZynCClientClass clientClass = nullptr;
  if (TypeCode != 0)
    clientClass = ClientClassForType(ServerRef, TypeCode, Role);
  else if (!CORBA::is_nil(ServerRef))
    clientClass = ClientClassForType(ServerRef, ServerRef->GetObjectType(), Role);
  if (clientClass == nullptr) return false;

  std::unique_ptr<TZynCBaseObject> object = clientClass->Create(ServerRef, keys);
  object->SetServerObject(ServerRef);
  TZynCBaseObject* created = object.get();
  std::unique_ptr<TZynCObjectData> data = NewClientObjectData(keys.ID.Value, std::move(object));
  TZynCObjectData* entry = data.release();
  try {
    registry.InsertAt(entry, index);
  } catch (...) {
    // The registry owns the entry once it is in the list.
    if (registry.LockList().IndexOf(entry) < 0) delete entry;
    registry.UnlockList();
    throw;
  }
  Obj = created;
  return true;
}

namespace {

// The typed client object of Ref with TypeCode, or nullptr (none, or registered earlier
// with a class of another kind).
template <class C>
C* GetTypedClientObject(IBaseObject_ptr Ref, std::int32_t TypeCode) {
  TZynCBaseObject* obj = nullptr;
  GetOrCreateClientObject(obj, Ref, {}, -1, TypeCode);
  return dynamic_cast<C*>(obj);
}

TZynCUser* GetClientUserObject(IUser_ptr Ref, bool Student) {
  if (CORBA::is_nil(Ref)) return nullptr;
  if (TZynCBaseObject* registered = FindClientObject(Ref->GetID())) return dynamic_cast<TZynCUser*>(registered);
  const IUserRole_var role = Ref->GetRole();
  TZynCUserRole* roleObject = GetClientUserRole(role);
  if (roleObject == nullptr) return nullptr;
  TZynCBaseObject* obj = nullptr;
  GetOrCreateClientObject(obj, Ref, {}, roleObject->GetRoleCode(), UserTypeCode);
  auto* user = dynamic_cast<TZynCUser*>(obj);
  if (user == nullptr) return nullptr;
  user->SetUserIntf(Ref);
  if (Student) {
    if (auto* student = dynamic_cast<TZynCStudent*>(user)) {
      IUserStudent_var view;
      if (IntfToUserStudent(Ref, view)) student->SetUserStudentIntf(view);
    }
  }
  return user;
}

}  // namespace

TZynCUserRole* GetClientUserRole(IUserRole_ptr Ref) {
  TZynCUserRole* obj = GetTypedClientObject<TZynCUserRole>(Ref, TZynCUserRole::TypeCode);
  if (obj != nullptr) obj->SetUserRoleIntf(Ref);
  return obj;
}

TZynCUser* GetClientUser(IUser_ptr Ref) { return GetClientUserObject(Ref, false); }

TZynCUser* GetClientStudent(IUser_ptr Ref) { return GetClientUserObject(Ref, true); }

TZynCClass* GetClientClass(IClass_ptr Ref) {
  TZynCClass* obj = GetTypedClientObject<TZynCClass>(Ref, TZynCClass::TypeCode);
  if (obj != nullptr) obj->SetClassIntf(Ref);
  return obj;
}

TZynCGroup* GetClientGroup(IGroup_ptr Ref) {
  TZynCGroup* obj = GetTypedClientObject<TZynCGroup>(Ref, TZynCGroup::TypeCode);
  if (obj != nullptr) obj->SetGroupIntf(Ref);
  return obj;
}

TZynCTheme* GetClientTheme(ITheme_ptr Ref) {
  TZynCTheme* obj = GetTypedClientObject<TZynCTheme>(Ref, 0);
  if (obj != nullptr) obj->SetThemeIntf(Ref);
  return obj;
}

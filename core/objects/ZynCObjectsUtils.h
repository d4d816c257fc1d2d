#pragma once

#include "CustomNotifyInt64BinTree.h"
#include "ZynCBaseObject.h"

#include <Varnel.hh>

#include <cstdint>
#include <memory>

class TZynCUserRole;
class TZynCUser;
class TZynCStudent;
class TZynCClass;
class TZynCGroup;
class TZynCTheme;

// A client class as the factory picks it: its name and its constructor.
struct TZynCClassInfo {
  const char* Name;
  std::unique_ptr<TZynCBaseObject> (*Create)(IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys);
};
using TZynCClientClass = const TZynCClassInfo*;  // nullptr: no class

// A registry entry: the object id and the client object, which the entry owns.
class TZynCObjectData : public TCustomNotifyInt64Data {
 public:
  TZynCObjectData(std::int32_t ID, std::unique_ptr<TZynCBaseObject> Obj);
  ~TZynCObjectData() override;
  TZynCBaseObject* Object() const { return object_.get(); }

 private:
  std::unique_ptr<TZynCBaseObject> object_;
};

// All client objects by id (signed 32-bit, ascending), at most one per id. It owns its
// entries. Entries are not removed during the run.
class TZynCObjectsTree : public TCustomNotifyInt64BinTree {
 public:
  TZynCObjectsTree() : TCustomNotifyInt64BinTree(true) {}
};

// The one registry of the process.
TZynCObjectsTree& ClientObjectRegistry();
// Frees every registered client object (their server references with them). Runs at
// shut-down before the ORB is destroyed; pointers handed out earlier die with it.
void ReleaseClientObjects();

// A new registry entry owning Obj.
std::unique_ptr<TZynCObjectData> NewClientObjectData(std::int32_t ID, std::unique_ptr<TZynCBaseObject> Obj);

// The client class of a server object type code (2: by role, see ClientUserClassForRole);
// nullptr for codes without one.
TZynCClientClass ClientClassForType(IBaseObject_ptr ServerRef, std::int32_t TypeCode, std::int32_t Role);
// The client class of a user by role code 1..6; Role -1 reads the role from ServerRef.
// nullptr for any other role.
TZynCClientClass ClientUserClassForRole(IBaseObject_ptr ServerRef, std::int32_t Role);

// The registered client object of ID; nullptr when there is none. Never creates.
TZynCBaseObject* FindClientObject(std::int32_t ID);

// Obj is the registered client object of the id (from Keys, else read from ServerRef), or
// a new one of the class the type code picks (TypeCode 0: asked from ServerRef; Role -1:
// asked from the server for users). True only when a new object was created and
// registered. No known id, or no class: Obj nullptr, false. Remote failures pass to the
// caller with the registry unlocked.
bool GetOrCreateClientObject(TZynCBaseObject*& Obj, IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys,
                             std::int32_t Role, std::int32_t TypeCode);

// Typed get-or-create: the client object of a server reference (nil allowed: nullptr),
// given the reference as its typed view.
TZynCUserRole* GetClientUserRole(IUserRole_ptr Ref);
TZynCUser* GetClientUser(IUser_ptr Ref);
// The student operation also gives a TZynCStudent its student view.
TZynCUser* GetClientStudent(IUser_ptr Ref);
TZynCClass* GetClientClass(IClass_ptr Ref);
TZynCGroup* GetClientGroup(IGroup_ptr Ref);
// Any theme kind: the type code is the server's own.
TZynCTheme* GetClientTheme(ITheme_ptr Ref);

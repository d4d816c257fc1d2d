#pragma once

#include "CustomNotifyObject.h"
#include "ZynNotifyAttrs.h"

#include <Varnel.hh>

#include <cstdint>

// One identity of a server object, with a mark that tells whether it is known.
struct TZynCObjectKey {
  std::int32_t Value = 0;
  bool Known = false;
};

// The four keys of a client object, in the order change records supply them.
struct TZynCObjectKeys {
  TZynCObjectKey ID;         // IBaseObject.GetID
  TZynCObjectKey ObjectKey;  // IBaseObject.GetObjectKey, the second identity
  TZynCObjectKey OwnerID;    // the owner's id, as change records give it
  TZynCObjectKey FourthKey;  // kept as given

  // All four known, as a change record gives them.
  static TZynCObjectKeys Known(std::int32_t ID, std::int32_t ObjectKey, std::int32_t OwnerID,
                               std::int32_t FourthKey);
  // Only the id known.
  static TZynCObjectKeys WithID(std::int32_t ID);
};

// The workstation's proxy of one server object: the server reference, its keys and, in
// the concrete classes (ZynCUserObjects.h ...), cached values that change notifications
// drop.
//
// Ownership: client objects that the registry creates (GetOrCreateClientObject) belong to
// the registry and live until ReleaseClientObjects (at shut-down, before the ORB goes);
// everybody else holds plain TZynCBaseObject pointers. A client object made outside the
// registry (tests) belongs to its creator, normally through std::unique_ptr. One client
// object links itself to another (LinkTo) and so hears of its end.
class TZynCBaseObject : public TCustomNotifyObject {
 public:
  // Stores ServerRef (duplicated; nil allowed) and copies the known slots of Keys.
  TZynCBaseObject(IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys);

  // The server's object type code of the class; 0 here.
  virtual std::int32_t GetTypeCode() const;
  // Code is the class's own code or one its parent accepts; the base accepts 0 only.
  virtual bool IsOfType(std::int32_t Code) const;
  // Drops the cached values whose attributes are in Changes. Here: attribute 188 makes
  // the owner key unknown.
  virtual void ApplyChanges(const TNotifyAttrSet& Changes);

  // Key 1, read once from the server object when not known; 0 when unknown and there is
  // no server object.
  std::int32_t GetID();
  // Key 2, the same way from IBaseObject.GetObjectKey.
  std::int32_t GetSecondaryKey();
  // The owner key becomes OwnerID, known.
  void SetOwnerKey(std::int32_t OwnerID);
  const TZynCObjectKeys& GetKeys() const { return Keys; }

  // Ref is cleared, then gets the server object; whether it is assigned.
  bool GetServerObject(IBaseObject_var& Ref) const;
  void SetServerObject(IBaseObject_ptr Ref);
  // The server object without a new reference (nil when none); valid while it is kept.
  IBaseObject_ptr ServerObjectPtr() const { return ServerObject.in(); }

 protected:
  TZynCObjectKeys Keys;
  IBaseObject_var ServerObject;
};

// Key 1 of Obj (see TZynCBaseObject::GetID); 0 for a nil Obj.
std::int32_t ClientObjectID(TZynCBaseObject* Obj);

// A client class that keeps no values of its own: its type code and the codes it
// accepts (its own and its parent's).
#define ZYN_CLIENT_CLASS(Name, Parent, Code)                                                          \
  class Name : public Parent {                                                                        \
   public:                                                                                            \
    using Parent::Parent;                                                                             \
    static constexpr std::int32_t TypeCode = Code;                                                    \
    std::int32_t GetTypeCode() const override { return TypeCode; }                                    \
    bool IsOfType(std::int32_t CodeAsked) const override {                                            \
      return CodeAsked == TypeCode || Parent::IsOfType(CodeAsked);                                    \
    }                                                                                                 \
  }

#include "ZynCBaseObject.h"

TZynCObjectKeys TZynCObjectKeys::Known(std::int32_t ID, std::int32_t ObjectKey, std::int32_t OwnerID,
                                       std::int32_t FourthKey) {
  return {{ID, true}, {ObjectKey, true}, {OwnerID, true}, {FourthKey, true}};
}

TZynCObjectKeys TZynCObjectKeys::WithID(std::int32_t ID) {
  TZynCObjectKeys keys;
  keys.ID = {ID, true};
  return keys;
}

namespace {

void CopyKnown(const TZynCObjectKey& From, TZynCObjectKey& To) {
  if (From.Known) To = From;
}

}  // namespace

TZynCBaseObject::TZynCBaseObject(IBaseObject_ptr ServerRef, const TZynCObjectKeys& Keys)
    : ServerObject(IBaseObject::_duplicate(ServerRef)) {
  CopyKnown(Keys.ID, this->Keys.ID);
  CopyKnown(Keys.ObjectKey, this->Keys.ObjectKey);
  CopyKnown(Keys.OwnerID, this->Keys.OwnerID);
  CopyKnown(Keys.FourthKey, this->Keys.FourthKey);
}

std::int32_t TZynCBaseObject::GetTypeCode() const { return 0; }

bool TZynCBaseObject::IsOfType(std::int32_t Code) const { return Code == 0; }

void TZynCBaseObject::ApplyChanges(const TNotifyAttrSet& Changes) {
  if (Changes.test(NotifyAttrOwner)) Keys.OwnerID = {};
}

std::int32_t TZynCBaseObject::GetID() {
  if (!Keys.ID.Known && !CORBA::is_nil(ServerObject)) Keys.ID = {ServerObject->GetID(), true};
  return Keys.ID.Value;
}

std::int32_t TZynCBaseObject::GetSecondaryKey() {
  if (!Keys.ObjectKey.Known && !CORBA::is_nil(ServerObject))
    Keys.ObjectKey = {ServerObject->GetObjectKey(), true};
  return Keys.ObjectKey.Value;
}

void TZynCBaseObject::SetOwnerKey(std::int32_t OwnerID) { Keys.OwnerID = {OwnerID, true}; }

bool TZynCBaseObject::GetServerObject(IBaseObject_var& Ref) const {
  Ref = IBaseObject::_duplicate(ServerObject.in());
  return !CORBA::is_nil(Ref);
}

void TZynCBaseObject::SetServerObject(IBaseObject_ptr Ref) { ServerObject = IBaseObject::_duplicate(Ref); }

std::int32_t ClientObjectID(TZynCBaseObject* Obj) { return Obj == nullptr ? 0 : Obj->GetID(); }

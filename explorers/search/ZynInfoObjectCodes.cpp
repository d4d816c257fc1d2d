#include "search/ZynInfoObjectCodes.h"

std::int32_t GetInfoObjectSubTypeCode(IInfoObject_ptr InfoObject) {
  if (CORBA::is_nil(InfoObject)) return -1;
  const IInfoObject_SubType_var subType = InfoObject->GetSubType();
  return CORBA::is_nil(subType) ? -1 : subType->GetCode();
}

std::int32_t GetInfoObjectPictogramCode(IInfoObject_ptr InfoObject) {
  if (CORBA::is_nil(InfoObject)) return -1;
  const IInfoObject_SubType_var subType = InfoObject->GetSubType();
  return PictogramCodeOfSubType(subType.in());
}

std::int32_t GetInfoObjectBrowserCode(IInfoObject_ptr InfoObject) {
  if (CORBA::is_nil(InfoObject)) return -1;
  const IInfoObject_BrowserType_var browserType = InfoObject->GetBrowserType();
  return CORBA::is_nil(browserType) ? -1 : browserType->GetCode();
}

std::int32_t PictogramCodeOfSubType(IInfoObject_SubType_ptr SubType) {
  if (CORBA::is_nil(SubType)) return -1;
  const IInfoObject_SubType_var kind = SubType->GetKind();
  return CORBA::is_nil(kind) ? -1 : kind->GetCode();
}

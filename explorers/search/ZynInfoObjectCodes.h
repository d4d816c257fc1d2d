#pragma once

#include <Varnel.hh>

#include <cstdint>

// The codes of an information object that its search entry and its picture are chosen by;
// each is -1 for nil or when a step of the way gives nothing. Server failures propagate.

// The subtype's code (IInfoObject.GetSubType, IInfoObject_SubType.GetCode).
std::int32_t GetInfoObjectSubTypeCode(IInfoObject_ptr InfoObject);
// The pictogram code: the code of the subtype's kind.
std::int32_t GetInfoObjectPictogramCode(IInfoObject_ptr InfoObject);
// The browser type's code (IInfoObject.GetBrowserType, IInfoObject_BrowserType.GetCode).
std::int32_t GetInfoObjectBrowserCode(IInfoObject_ptr InfoObject);

// The one step from a subtype to its pictogram code; -1 for nil.
std::int32_t PictogramCodeOfSubType(IInfoObject_SubType_ptr SubType);

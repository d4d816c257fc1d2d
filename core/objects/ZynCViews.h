#pragma once

#include "ZynCCachedValues.h"

#include <Varnel.hh>

// The typed-view step shared by the client-object classes (sources only).
//
// When View is not known and ServerObject is assigned, ServerObject is narrowed into
// View, which is marked known when that works (always, with MarkAlways). Then View
// replaces ServerObject, also when the narrowing failed: the object is then left without
// a server reference. Whether View is assigned.
template <class T>
bool FetchTypedView(IBaseObject_var& ServerObject, TZynCTypedView<T>& View,
                    bool (*Narrow)(CORBA::Object_ptr, typename T::_var_type&), bool MarkAlways = false) {
  if (!View.Known && !CORBA::is_nil(ServerObject)) {
    const bool narrowed = Narrow(ServerObject.in(), View.Ref);
    View.Known = narrowed || MarkAlways;
  }
  ServerObject = IBaseObject::_duplicate(View.Ref.in());
  return !CORBA::is_nil(View.Ref);
}

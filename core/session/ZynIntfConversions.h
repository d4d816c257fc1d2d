#pragma once

#include <Varnel.hh>

// Checked narrowing of server references. Every routine clears Target first and
// tells whether it was assigned; a nil source or one of another type gives false.

// The bound root object to IVarnel.
bool IntfToVarnel(CORBA::Object_ptr Source, IVarnel_var& Target);

// Any server reference to the interface T (T::_narrow performs the remote type check).
template <class T>
bool IntfTo(CORBA::Object_ptr Source, typename T::_var_type& Target) {
  Target = T::_nil();
  if (CORBA::is_nil(Source)) return false;
  Target = T::_narrow(Source);
  return !CORBA::is_nil(Target);
}

#pragma once

#include "CustomNotifyObject.h"

#include <omniORB4/CORBA.h>

#include <QString>

// Cached slots of the client-object classes; each keeps a mark that tells whether the
// value is known (a known value may be nil or empty).

// The server object narrowed to a class's own interface T.
template <class T>
struct TZynCTypedView {
  typename T::_var_type Ref;
  bool Known = false;

  void Set(typename T::_ptr_type Value) {
    Ref = T::_duplicate(Value);
    Known = true;
  }
  // Out argument in the usual form: cleared, then the view; whether it is assigned.
  bool Get(typename T::_var_type& Out) const {
    Out = T::_duplicate(Ref.in());
    return !CORBA::is_nil(Out);
  }
};

// Another client object this one is linked to (LinkTo), nullptr allowed. The notify
// base of the value is kept from the moment of linking, so that the value's end can be
// recognised without converting a pointer to an object that is going away.
template <class C>
struct TZynCLinkedValue {
  C* Value = nullptr;
  TCustomNotifyObject* Notifier = nullptr;
  bool Known = false;

  // The value becomes NewValue, known; Owner links itself to it.
  void Keep(TCustomNotifyObject& Owner, C* NewValue) {
    Value = NewValue;
    Notifier = NewValue;
    Known = true;
    Owner.LinkTo(Notifier, true);
  }
  // Owner unlinks itself; the value becomes nil and unknown.
  void Drop(TCustomNotifyObject& Owner) {
    Owner.LinkTo(Notifier, false);
    *this = {};
  }
  // When Info reports this value's end: the value becomes nil and stays known.
  void ForgetIfGone(const TNotifyObjectInfo& Info) {
    if (!Info.Alive && Notifier != nullptr && Notifier == Info.Sender) {
      Value = nullptr;
      Notifier = nullptr;
    }
  }
};

struct TZynCStringValue {
  QString Value;
  bool Known = false;
};

#pragma once

#include <omniORB4/CORBA.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class TServerState;
class TReferences;
struct TServantHandlers;

// One call on a default servant: the server, the store id of the target object and who calls:
// the session the target reference acts for and its user, both 0 for a call without an open
// session (it may read public content and changes nothing).
struct TCall {
  TServerState& state;
  std::int32_t self;
  const char* operation;  // "Interface.Operation"
  std::int32_t session = 0;
  std::int32_t user = 0;
};

// The caller's user; NO_PERMISSION for a call without a session.
std::int32_t RequireCaller(const TCall& call);
// The caller must be user (a user's own data); NO_PERMISSION otherwise, also for user 0.
void RequireCallerIs(const TCall& call, std::int32_t user);

// The store id of a reference passed in by a client; 0 for nil.
std::int32_t IdOf(const TCall& call, CORBA::Object_ptr object);
const TReferences& Refs(const TCall& call);

// Raises BAD_PARAM: a client passed something the operation cannot take.
[[noreturn]] void RefuseParam();

// Raises OBJECT_NOT_EXIST unless the object key of the request handle carries names a stored
// object. For a request whose operation the servant's interface lacks: a key cut short or with a
// malformed or unknown id names no object, and that comes before the operation.
void RequireKnownTarget(TServerState& state, omniCallHandle& handle);

// The base of the generated implementation classes (a virtual base of all of them): which
// object a call is for, and the plain attribute reads and writes the generated getters and
// setters are made of. A read of an attribute the object lacks, or holds as another kind of
// value, is a fault of the content or of a missing handler: it is logged with the operation,
// the object and the attribute, and raises BAD_OPERATION.
//
// Every generated source includes this header: it names no store or standard-library types
// beyond strings and vectors, so that those sources stay quick to compile.
class TServantBase {
 public:
  virtual ~TServantBase() = default;
  TServantBase(const TServantBase&) = delete;
  TServantBase& operator=(const TServantBase&) = delete;

 protected:
  TServantBase() = default;
  // The server; given by the servant class (TServant), so that the implementation classes
  // need no constructor arguments of their virtual base.
  virtual TServerState& State() const = 0;

  // The call's target; OBJECT_NOT_EXIST when it is not (or no longer) in the store.
  TCall Begin(const char* operation) const;
  const TServantHandlers& Handlers() const;
  [[noreturn]] static void NotImplemented(const TCall& call);

  static std::int64_t ReadInt(const TCall& call, const char* name);
  // An integer attribute reads as a float too.
  static double ReadFloat(const TCall& call, const char* name);
  static CORBA::Boolean ReadBool(const TCall& call, const char* name);
  static char* ReadString(const TCall& call, const char* name);
  // Lists: an empty list of any kind reads as an empty list of every kind.
  static std::vector<std::string> ReadStrings(const TCall& call, const char* name);
  static std::vector<std::int64_t> ReadInts(const TCall& call, const char* name);
  // An integer list reads as a float list too.
  static std::vector<double> ReadFloats(const TCall& call, const char* name);
  static std::vector<std::uint8_t> ReadBytes(const TCall& call, const char* name);
  // A reference attribute as a reference typed repoId; nil for a reference to no object or
  // to one that is gone.
  static CORBA::Object_ptr ReadObject(const TCall& call, const char* name, const char* repoId);
  // Objects that are gone from the store are left out.
  static std::vector<CORBA::Object_var> ReadObjects(const TCall& call, const char* name, const char* repoId);

  template <class T>
  static typename T::_ptr_type ReadRef(const TCall& call, const char* name) {
    CORBA::Object_var object = ReadObject(call, name, T::_PD_repoId);
    return T::_unchecked_narrow(object);
  }
  template <class Seq>
  static void ReadStringSeq(const TCall& call, const char* name, Seq& out) {
    const auto values = ReadStrings(call, name);
    out.length(static_cast<CORBA::ULong>(values.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = CORBA::string_dup(values[i].c_str());
  }
  template <class Seq>
  static void ReadIntSeq(const TCall& call, const char* name, Seq& out) {
    CopyInto(ReadInts(call, name), out);
  }
  template <class Seq>
  static void ReadFloatSeq(const TCall& call, const char* name, Seq& out) {
    CopyInto(ReadFloats(call, name), out);
  }
  template <class Seq>
  static void ReadByteSeq(const TCall& call, const char* name, Seq& out) {
    CopyInto(ReadBytes(call, name), out);
  }
  template <class T, class Seq>
  static void ReadRefSeq(const TCall& call, const char* name, Seq& out) {
    const auto objects = ReadObjects(call, name, T::_PD_repoId);
    out.length(static_cast<CORBA::ULong>(objects.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = T::_unchecked_narrow(objects[i]);
  }

  static void StageInt(const TCall& call, const char* name, std::int64_t value);
  static void StageFloat(const TCall& call, const char* name, double value);
  static void StageBool(const TCall& call, const char* name, bool value);
  static void StageString(const TCall& call, const char* name, const char* value);
  static void StageRef(const TCall& call, const char* name, CORBA::Object_ptr value);
  static void StageStrings(const TCall& call, const char* name, std::vector<std::string> values);
  static void StageInts(const TCall& call, const char* name, std::vector<std::int64_t> values);
  static void StageFloats(const TCall& call, const char* name, std::vector<double> values);
  static void StageBytes(const TCall& call, const char* name, std::vector<std::uint8_t> values);
  static void StageRefs(const TCall& call, const char* name, std::vector<std::int32_t> ids);

  template <class Seq>
  static void StageStringSeq(const TCall& call, const char* name, const Seq& seq) {
    std::vector<std::string> values;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) values.emplace_back(seq[i].in());
    StageStrings(call, name, std::move(values));
  }
  template <class Seq>
  static void StageIntSeq(const TCall& call, const char* name, const Seq& seq) {
    StageInts(call, name, CopyOf<std::int64_t>(seq));
  }
  template <class Seq>
  static void StageFloatSeq(const TCall& call, const char* name, const Seq& seq) {
    StageFloats(call, name, CopyOf<double>(seq));
  }
  template <class Seq>
  static void StageByteSeq(const TCall& call, const char* name, const Seq& seq) {
    StageBytes(call, name, CopyOf<std::uint8_t>(seq));
  }
  template <class Seq>
  static void StageRefSeq(const TCall& call, const char* name, const Seq& seq) {
    std::vector<std::int32_t> ids;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) ids.push_back(IdOf(call, seq[i]));
    StageRefs(call, name, std::move(ids));
  }

 private:
  template <class T, class Seq>
  static void CopyInto(const std::vector<T>& values, Seq& out) {
    using TElement = std::remove_cvref_t<decltype(out[0])>;
    out.length(static_cast<CORBA::ULong>(values.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = static_cast<TElement>(values[i]);
  }
  template <class T, class Seq>
  static std::vector<T> CopyOf(const Seq& seq) {
    std::vector<T> values;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) values.push_back(static_cast<T>(seq[i]));
    return values;
  }
};

// The servant of an interface: its implementation class, bound to the server.
template <class TImpl>
class TServant final : public TImpl {
 public:
  explicit TServant(TServerState& state) : state_(state) {}

  // The interface's own operations check their target when they begin (TServantBase::Begin);
  // any other operation is told apart here.
  CORBA::Boolean _dispatch(omniCallHandle& handle) override {
    if (TImpl::_dispatch(handle)) return true;
    RequireKnownTarget(state_, handle);
    return false;
  }

 private:
  TServerState& State() const override { return state_; }

  TServerState& state_;
};

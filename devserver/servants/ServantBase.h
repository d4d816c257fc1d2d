#pragma once

#include <omniORB4/CORBA.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "ObjectStore.h"
#include "References.h"

class TServerState;
struct TServantHandlers;

// One call on a default servant: the server and the store id of the target object.
struct TCall {
  TServerState& state;
  std::int32_t self;
  const char* operation;  // "Interface.Operation"
};

// The store id of a reference passed in by a client; 0 for nil.
std::int32_t IdOf(const TCall& call, CORBA::Object_ptr object);
const TReferences& Refs(const TCall& call);

// Raises BAD_PARAM: a client passed something the operation cannot take.
[[noreturn]] void RefuseParam();

// The base of the generated default servants: which object a call is for, and the plain
// attribute reads and writes the generated getters and setters are made of.
class TServantBase {
 public:
  explicit TServantBase(TServerState& state) : state_(state) {}
  virtual ~TServantBase() = default;
  TServantBase(const TServantBase&) = delete;
  TServantBase& operator=(const TServantBase&) = delete;

 protected:
  // The call's target; OBJECT_NOT_EXIST when it is not (or no longer) in the store.
  TCall Begin(const char* operation) const;
  const TServantHandlers& Handlers() const;
  [[noreturn]] static void NotImplemented(const TCall& call);

  static std::int64_t ReadInt(const TCall& call, const char* name);
  static CORBA::Boolean ReadBool(const TCall& call, const char* name);
  static char* ReadString(const TCall& call, const char* name);
  static std::vector<std::string> ReadStrings(const TCall& call, const char* name);
  static TIntList ReadInts(const TCall& call, const char* name);
  static TBytes ReadBytes(const TCall& call, const char* name);
  static std::int32_t ReadId(const TCall& call, const char* name);
  static std::vector<std::int32_t> ReadIds(const TCall& call, const char* name);

  template <class T>
  static typename T::_ptr_type ReadRef(const TCall& call, const char* name) {
    return MakeRef<T>(Refs(call), ReadId(call, name));
  }
  template <class Seq>
  static void ReadStringSeq(const TCall& call, const char* name, Seq& out) {
    const auto values = ReadStrings(call, name);
    out.length(static_cast<CORBA::ULong>(values.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = CORBA::string_dup(values[i].c_str());
  }
  template <class Seq>
  static void ReadIntSeq(const TCall& call, const char* name, Seq& out) {
    using TElement = std::remove_cvref_t<decltype(out[0])>;
    const auto values = ReadInts(call, name);
    out.length(static_cast<CORBA::ULong>(values.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = static_cast<TElement>(values[i]);
  }
  template <class Seq>
  static void ReadByteSeq(const TCall& call, const char* name, Seq& out) {
    const auto values = ReadBytes(call, name);
    out.length(static_cast<CORBA::ULong>(values.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = values[i];
  }
  // Objects that are gone from the store are left out.
  template <class T, class Seq>
  static void ReadRefSeq(const TCall& call, const char* name, Seq& out) {
    std::vector<typename T::_var_type> refs;
    for (const std::int32_t id : ReadIds(call, name)) {
      typename T::_var_type ref = MakeRef<T>(Refs(call), id);
      if (!CORBA::is_nil(ref)) refs.push_back(ref);
    }
    out.length(static_cast<CORBA::ULong>(refs.size()));
    for (CORBA::ULong i = 0; i < out.length(); ++i) out[i] = refs[i]._retn();
  }

  static void StageValue(const TCall& call, const char* name, TAttrValue value);
  static void StageInt(const TCall& call, const char* name, std::int64_t value) {
    StageValue(call, name, value);
  }
  static void StageBool(const TCall& call, const char* name, bool value) { StageValue(call, name, value); }
  static void StageString(const TCall& call, const char* name, const char* value) {
    StageValue(call, name, std::string(value ? value : ""));
  }
  static void StageRef(const TCall& call, const char* name, CORBA::Object_ptr value) {
    StageValue(call, name, TObjectId{IdOf(call, value)});
  }
  template <class Seq>
  static void StageStringSeq(const TCall& call, const char* name, const Seq& seq) {
    TStringList values;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) values.emplace_back(seq[i].in());
    StageValue(call, name, std::move(values));
  }
  template <class Seq>
  static void StageIntSeq(const TCall& call, const char* name, const Seq& seq) {
    TIntList values;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) values.push_back(static_cast<std::int64_t>(seq[i]));
    StageValue(call, name, std::move(values));
  }
  template <class Seq>
  static void StageByteSeq(const TCall& call, const char* name, const Seq& seq) {
    StageValue(call, name, TBytes(seq.get_buffer(), seq.get_buffer() + seq.length()));
  }
  template <class Seq>
  static void StageRefSeq(const TCall& call, const char* name, const Seq& seq) {
    TObjectIdList values;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) values.ids.push_back(IdOf(call, seq[i]));
    StageValue(call, name, std::move(values));
  }

 private:
  TServerState& state_;
};

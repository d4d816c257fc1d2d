#include "ServantBase.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <omniORB4/callHandle.h>
#include <localIdentity.h>

#include "ServerState.h"

namespace {

// What a value of each alternative of TAttrValue is, for messages; in the variant's order.
const char* const kKindNames[] = {
    "an integer",      "a float",      "a boolean",    "a text",      "a text list",
    "an integer list", "a float list", "a byte block", "a reference", "a reference list",
};
static_assert(std::size(kKindNames) == std::variant_size_v<TAttrValue>);

[[noreturn]] void RefuseRead(const TCall& call, const char* name, const std::string& why) {
  std::fprintf(stderr, "vintor-devserver: %s on object %d: attribute \"%s\" %s\n", call.operation,
               static_cast<int>(call.self), name, why.c_str());
  throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
}

// The attribute, or nullopt for an object made at run time that has not been given it
// yet: such an object reads as empty, as a new object does on the server. Supplied content
// must be complete, so a gap there is refused.
std::optional<TAttrValue> ReadValue(const TCall& call, const char* name) {
  auto value = call.state.store.Get(call.self, name);
  if (!value && !call.state.IsUserObject(call.self)) RefuseRead(call, name, "is missing");
  return value;
}

template <class T>
constexpr bool kIsList = std::is_same_v<T, TStringList> || std::is_same_v<T, TIntList> ||
                         std::is_same_v<T, TFloatList> || std::is_same_v<T, TBytes> ||
                         std::is_same_v<T, TObjectIdList>;

bool IsEmptyList(const TAttrValue& value) {
  return std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, TObjectIdList>)
          return v.ids.empty();
        else if constexpr (kIsList<T>)
          return v.empty();
        else
          return false;
      },
      value);
}

// value as a T; the content cannot tell the kind of an empty list, so that is any list.
template <class T>
T Take(const TCall& call, const char* name, TAttrValue& value, const char* wanted) {
  if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
  if (kIsList<T> && IsEmptyList(value)) return T{};
  RefuseRead(call, name, std::string("is ") + kKindNames[value.index()] + ", not " + wanted);
}

template <class T>
T ReadAs(const TCall& call, const char* name, const char* wanted) {
  auto value = ReadValue(call, name);
  if (!value) return T{};
  return Take<T>(call, name, *value, wanted);
}

// A plain setter stages a change, which the owner's next Update would store: only the caller
// who may store the object stages.
void Stage(const TCall& call, const char* name, TAttrValue value) {
  call.state.RequireMayChange(call.self, call.user);
  if (!call.state.store.Stage(call.self, name, std::move(value))) RefuseParam();
}

}  // namespace

std::int32_t IdOf(const TCall& call, CORBA::Object_ptr object) { return call.state.refs->IdOf(object); }

const TReferences& Refs(const TCall& call) { return *call.state.refs; }

void RefuseParam() { throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO); }

void RequireKnownTarget(TServerState& state, omniCallHandle& handle) {
  const omniLocalIdentity* target = handle.localId();
  const std::int32_t id =
      target ? state.refs->IdOfKey(target->key(), static_cast<std::size_t>(target->keysize())) : 0;
  if (id == 0 || !state.store.Exists(id)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
}

std::int32_t RequireCaller(const TCall& call) {
  if (call.user == 0) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
  return call.user;
}

void RequireCallerIs(const TCall& call, std::int32_t user) {
  if (RequireCaller(call) != user) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
}

TCall TServantBase::Begin(const char* operation) const {
  TServerState& state = State();
  state.CountCall(operation);
  const std::int32_t id = state.refs->CurrentId();
  if (id == 0 || !state.store.Exists(id)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  // A reference of a session that has ended acts for nobody.
  const std::int32_t session = state.refs->CurrentSession();
  const std::int32_t user = state.sessions.UserOf(session);
  return TCall{state, id, operation, user != 0 ? session : 0, user};
}

const TServantHandlers& TServantBase::Handlers() const { return State().handlers; }

void TServantBase::NotImplemented(const TCall& call) {
  std::fprintf(stderr, "vintor-devserver: %s is not implemented\n", call.operation);
  throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
}

std::int64_t TServantBase::ReadInt(const TCall& call, const char* name) {
  return ReadAs<std::int64_t>(call, name, "an integer");
}

double TServantBase::ReadFloat(const TCall& call, const char* name) {
  auto value = ReadValue(call, name);
  if (!value) return 0.0;
  if (const auto* number = std::get_if<std::int64_t>(&*value)) return static_cast<double>(*number);
  return Take<double>(call, name, *value, "a float");
}

CORBA::Boolean TServantBase::ReadBool(const TCall& call, const char* name) {
  return ReadAs<bool>(call, name, "a boolean");
}

char* TServantBase::ReadString(const TCall& call, const char* name) {
  return CORBA::string_dup(ReadAs<std::string>(call, name, "a text").c_str());
}

std::vector<std::string> TServantBase::ReadStrings(const TCall& call, const char* name) {
  return ReadAs<TStringList>(call, name, "a text list");
}

TIntList TServantBase::ReadInts(const TCall& call, const char* name) {
  return ReadAs<TIntList>(call, name, "an integer list");
}

TFloatList TServantBase::ReadFloats(const TCall& call, const char* name) {
  auto value = ReadValue(call, name);
  if (!value) return {};
  if (const auto* numbers = std::get_if<TIntList>(&*value)) return TFloatList(numbers->begin(), numbers->end());
  return Take<TFloatList>(call, name, *value, "a float list");
}

TBytes TServantBase::ReadBytes(const TCall& call, const char* name) {
  return ReadAs<TBytes>(call, name, "a byte block");
}

CORBA::Object_ptr TServantBase::ReadObject(const TCall& call, const char* name, const char* repoId) {
  return Refs(call).Make(ReadAs<TObjectId>(call, name, "a reference").value, repoId);
}

std::vector<CORBA::Object_var> TServantBase::ReadObjects(const TCall& call, const char* name,
                                                         const char* repoId) {
  std::vector<CORBA::Object_var> objects;
  for (const std::int32_t id : ReadAs<TObjectIdList>(call, name, "a reference list").ids) {
    CORBA::Object_var object = Refs(call).Make(id, repoId);
    if (!CORBA::is_nil(object)) objects.push_back(object);
  }
  return objects;
}

void TServantBase::StageInt(const TCall& call, const char* name, std::int64_t value) {
  Stage(call, name, value);
}

void TServantBase::StageFloat(const TCall& call, const char* name, double value) { Stage(call, name, value); }

void TServantBase::StageBool(const TCall& call, const char* name, bool value) { Stage(call, name, value); }

void TServantBase::StageString(const TCall& call, const char* name, const char* value) {
  Stage(call, name, std::string(value ? value : ""));
}

void TServantBase::StageRef(const TCall& call, const char* name, CORBA::Object_ptr value) {
  Stage(call, name, TObjectId{IdOf(call, value)});
}

void TServantBase::StageStrings(const TCall& call, const char* name, std::vector<std::string> values) {
  Stage(call, name, std::move(values));
}

void TServantBase::StageInts(const TCall& call, const char* name, std::vector<std::int64_t> values) {
  Stage(call, name, std::move(values));
}

void TServantBase::StageFloats(const TCall& call, const char* name, std::vector<double> values) {
  Stage(call, name, std::move(values));
}

void TServantBase::StageBytes(const TCall& call, const char* name, std::vector<std::uint8_t> values) {
  Stage(call, name, std::move(values));
}

void TServantBase::StageRefs(const TCall& call, const char* name, std::vector<std::int32_t> ids) {
  Stage(call, name, TObjectIdList{std::move(ids)});
}

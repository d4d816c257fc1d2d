#include "ServantBase.h"

#include <cstdio>

#include "ServerState.h"

namespace {

template <class T>
T ReadAs(const TCall& call, const char* name) {
  return call.state.store.GetAs<T>(call.self, name);
}

}  // namespace

std::int32_t IdOf(const TCall& call, CORBA::Object_ptr object) { return call.state.refs->IdOf(object); }

const TReferences& Refs(const TCall& call) { return *call.state.refs; }

void RefuseParam() { throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO); }

TCall TServantBase::Begin(const char* operation) const {
  const std::int32_t id = state_.refs->CurrentId();
  if (id == 0 || !state_.store.Exists(id)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  return TCall{state_, id, operation};
}

const TServantHandlers& TServantBase::Handlers() const { return state_.handlers; }

void TServantBase::NotImplemented(const TCall& call) {
  std::fprintf(stderr, "vintor-devserver: %s is not implemented\n", call.operation);
  throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
}

std::int64_t TServantBase::ReadInt(const TCall& call, const char* name) {
  const auto value = call.state.store.Get(call.self, name);
  if (!value) return 0;
  if (const auto* number = std::get_if<std::int64_t>(&*value)) return *number;
  if (const auto* flag = std::get_if<bool>(&*value)) return *flag ? 1 : 0;
  return 0;
}

CORBA::Boolean TServantBase::ReadBool(const TCall& call, const char* name) {
  const auto value = call.state.store.Get(call.self, name);
  if (!value) return false;
  if (const auto* flag = std::get_if<bool>(&*value)) return *flag;
  if (const auto* number = std::get_if<std::int64_t>(&*value)) return *number != 0;
  return false;
}

char* TServantBase::ReadString(const TCall& call, const char* name) {
  return CORBA::string_dup(ReadAs<std::string>(call, name).c_str());
}

std::vector<std::string> TServantBase::ReadStrings(const TCall& call, const char* name) {
  return ReadAs<TStringList>(call, name);
}

TIntList TServantBase::ReadInts(const TCall& call, const char* name) { return ReadAs<TIntList>(call, name); }

TBytes TServantBase::ReadBytes(const TCall& call, const char* name) { return ReadAs<TBytes>(call, name); }

std::int32_t TServantBase::ReadId(const TCall& call, const char* name) {
  return ReadAs<TObjectId>(call, name).value;
}

std::vector<std::int32_t> TServantBase::ReadIds(const TCall& call, const char* name) {
  return ReadAs<TObjectIdList>(call, name).ids;
}

void TServantBase::StageValue(const TCall& call, const char* name, TAttrValue value) {
  if (!call.state.store.Stage(call.self, name, std::move(value))) RefuseParam();
}

#include "References.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <string_view>

#include <omniORB4/IIOP.h>
#include <omniORB4/omniIOR.h>

#include "DevServants.hh"
#include "ServerState.h"

namespace {

const char kObjectRepoId[] = "IDL:omg.org/CORBA/Object:1.0";

}  // namespace

bool RepoIdIsA(const std::string& repoId, const char* wantedRepoId) {
  static const std::map<std::string, std::set<std::string>, std::less<>> table = [] {
    std::map<std::string, std::set<std::string>, std::less<>> t;
    for (const TServantInterface& info : ServantInterfaces()) {
      auto& isA = t[info.repoId];
      isA.insert(info.repoId);
      isA.insert(kObjectRepoId);
      isA.insert(info.bases.begin(), info.bases.end());
    }
    return t;
  }();
  const auto it = table.find(repoId);
  return it != table.end() && it->second.contains(wantedRepoId);
}

std::optional<std::string> RepoIdOfInterface(const std::string& name) {
  for (const TServantInterface& info : ServantInterfaces()) {
    if (name == info.name) return std::string(info.repoId);
  }
  return std::nullopt;
}

PortableServer::ObjectId* PoaObjectId(std::int32_t id, std::int32_t session) {
  const std::string text = session == 0 ? std::to_string(id) : "S" + std::to_string(session) + ":" + std::to_string(id);
  return PortableServer::string_to_ObjectId(text.c_str());
}

namespace {

// A positive decimal number that spans [text, end) exactly.
std::optional<std::int32_t> ParsePositive(const char* text, const char* end) {
  std::int32_t value = 0;
  const auto [stop, error] = std::from_chars(text, end, value);
  if (text == end || *text == '-' || *text == '+' || error != std::errc() || stop != end || value <= 0)
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<TObjectKeyId> ParseObjectId(const PortableServer::ObjectId& oid) {
  const char* text = reinterpret_cast<const char*>(oid.get_buffer());
  const char* end = text + oid.length();
  TObjectKeyId key;
  if (text != end && *text == 'S') {
    const char* colon = std::find(text + 1, end, ':');
    if (colon == end) return std::nullopt;
    const auto session = ParsePositive(text + 1, colon);
    if (!session) return std::nullopt;
    key.session = *session;
    text = colon + 1;
  }
  const auto id = ParsePositive(text, end);
  if (!id) return std::nullopt;
  key.id = *id;
  return key;
}

std::int32_t StoreIdOf(const PortableServer::ObjectId& oid) {
  const auto key = ParseObjectId(oid);
  return key ? key->id : 0;
}

TReferences::TReferences(CORBA::ORB_ptr orb, PortableServer::POA_ptr rootPoa, TServerState& state)
    : state_(state) {
  PortableServer::POAManager_var manager = rootPoa->the_POAManager();
  CORBA::PolicyList policies;
  policies.length(5);
  policies[0] = rootPoa->create_request_processing_policy(PortableServer::USE_DEFAULT_SERVANT);
  policies[1] = rootPoa->create_servant_retention_policy(PortableServer::NON_RETAIN);
  policies[2] = rootPoa->create_id_assignment_policy(PortableServer::USER_ID);
  policies[3] = rootPoa->create_id_uniqueness_policy(PortableServer::MULTIPLE_ID);
  policies[4] = rootPoa->create_implicit_activation_policy(PortableServer::NO_IMPLICIT_ACTIVATION);

  for (const TServantInterface& info : ServantInterfaces()) {
    PortableServer::POA_var poa = rootPoa->create_POA(info.name, manager, policies);
    // The POA keeps its own count on the servant; ours goes with the _var.
    PortableServer::Servant_var<PortableServer::ServantBase> servant = info.makeServant(state);
    poa->set_servant(servant);
    poas_.emplace(info.repoId, std::move(poa));
  }
  for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();

  // What every key of a POA starts with: a reference's key without its object id.
  for (const auto& [repoId, poa] : poas_) {
    PortableServer::ObjectId_var oid = PoaObjectId(1);
    CORBA::Object_var probe = poa->create_reference_with_id(oid.in(), repoId.c_str());
    omniIOR_var ior = probe->_PR_getobj()->_getIOR();
    const IOP::TaggedProfileList& profiles = ior->iopProfiles();
    for (CORBA::ULong i = 0; i < profiles.length(); ++i) {
      if (profiles[i].tag != IOP::TAG_INTERNET_IOP) continue;
      IIOP::ProfileBody body;
      IIOP::unmarshalProfile(profiles[i], body);
      std::string key(reinterpret_cast<const char*>(body.object_key.get_buffer()), body.object_key.length());
      if (!key.empty() && key.back() == '1') keyPrefixes_.push_back(key.substr(0, key.size() - 1));
      break;
    }
  }

  CORBA::Object_var current = orb->resolve_initial_references("POACurrent");
  current_ = PortableServer::Current::_narrow(current);
}

TReferences::~TReferences() = default;

CORBA::Object_ptr TReferences::Make(std::int32_t id, const char* wantedRepoId) const {
  const auto info = state_.store.Info(id);
  if (!info) return CORBA::Object::_nil();
  return Make(id, info->repoId, wantedRepoId);
}

CORBA::Object_ptr TReferences::Make(std::int32_t id, const std::string& repoId,
                                    const char* wantedRepoId) const {
  return MakeWith(CurrentSession(), id, repoId, wantedRepoId);
}

CORBA::Object_ptr TReferences::MakeFor(std::int32_t session, std::int32_t id, const char* wantedRepoId) const {
  const auto info = state_.store.Info(id);
  if (!info) return CORBA::Object::_nil();
  return MakeWith(session, id, info->repoId, wantedRepoId);
}

CORBA::Object_ptr TReferences::MakeWith(std::int32_t session, std::int32_t id, const std::string& repoId,
                                        const char* wantedRepoId) const {
  const auto it = poas_.find(repoId);
  if (id == 0 || it == poas_.end() || !RepoIdIsA(repoId, wantedRepoId)) return CORBA::Object::_nil();
  // A session object acts for itself: that is how a client finds the session it attaches to.
  if (repoId == IActiveUser::_PD_repoId) session = id;
  PortableServer::ObjectId_var oid = PoaObjectId(id, session);
  return it->second->create_reference_with_id(oid.in(), repoId.c_str());
}

std::int32_t TReferences::IdOf(CORBA::Object_ptr object) const {
  if (CORBA::is_nil(object)) return 0;
  // The reference names its most-derived interface, which names the POA that made it.
  const char* repoId = object->_PR_getobj()->_mostDerivedRepoId();
  const auto it = poas_.find(repoId ? repoId : "");
  if (it == poas_.end()) return 0;
  try {
    PortableServer::ObjectId_var oid = it->second->reference_to_id(object);
    return StoreIdOf(oid.in());
  } catch (const PortableServer::POA::WrongAdapter&) {
    return 0;
  }
}

std::int32_t TReferences::CurrentId() const {
  try {
    PortableServer::ObjectId_var oid = current_->get_object_id();
    return StoreIdOf(oid.in());
  } catch (const PortableServer::Current::NoContext&) {
    return 0;
  }
}

std::int32_t TReferences::CurrentSession() const {
  try {
    PortableServer::ObjectId_var oid = current_->get_object_id();
    const auto key = ParseObjectId(oid.in());
    return key ? key->session : 0;
  } catch (const PortableServer::Current::NoContext&) {
    return 0;
  }
}

std::int32_t TReferences::IdOfKey(const unsigned char* key, std::size_t size) const {
  const std::string_view text(reinterpret_cast<const char*>(key), size);
  for (const std::string& prefix : keyPrefixes_) {
    if (!text.starts_with(prefix)) continue;
    const std::string_view rest = text.substr(prefix.size());
    PortableServer::ObjectId oid(static_cast<CORBA::ULong>(rest.size()));
    oid.length(static_cast<CORBA::ULong>(rest.size()));
    for (CORBA::ULong i = 0; i < oid.length(); ++i) oid[i] = static_cast<CORBA::Octet>(rest[i]);
    const auto parsed = ParseObjectId(oid);
    if (parsed) return parsed->id;
  }
  return 0;
}

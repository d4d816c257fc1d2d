#pragma once

#include <omniORB4/CORBA.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TServerState;

// One POA per interface, each with one default servant: the object id in a reference names
// the store object, so no servant is activated per object and any store object can be
// reached by a reference made on the fly. A reference also names the session it acts for:
// "S<session>:<id>", or "<id>" for none. A reference made while a call is served acts for
// that call's session, so what a session's client reaches from its session root carries the
// session; an IActiveUser reference always acts for its own session.
class TReferences {
 public:
  // Creates the POAs under the root POA; the caller activates the POA manager.
  TReferences(CORBA::ORB_ptr orb, PortableServer::POA_ptr rootPoa, TServerState& state);
  TReferences(const TReferences&) = delete;
  TReferences& operator=(const TReferences&) = delete;
  ~TReferences();

  // A reference to store object id, typed as its most-derived interface; nil when the
  // object does not exist or does not implement wantedRepoId.
  CORBA::Object_ptr Make(std::int32_t id, const char* wantedRepoId) const;
  // The same for an object known by its repository id (it may be gone from the store).
  CORBA::Object_ptr Make(std::int32_t id, const std::string& repoId, const char* wantedRepoId) const;
  // The same acting for session (0: for none), whoever asks.
  CORBA::Object_ptr MakeFor(std::int32_t session, std::int32_t id, const char* wantedRepoId) const;
  // The store id of a reference to one of this server's objects; 0 for nil or others.
  std::int32_t IdOf(CORBA::Object_ptr object) const;
  // The store id of the object the current upcall is for; 0 outside an upcall.
  std::int32_t CurrentId() const;
  // The session the current upcall's reference acts for; 0 for none or outside an upcall.
  std::int32_t CurrentSession() const;
  // The store id an object key (as a request carries it) names in one of the POAs; 0 for a key
  // of no POA of ours, cut short or with a malformed or unknown id.
  std::int32_t IdOfKey(const unsigned char* key, std::size_t size) const;

 private:
  TServerState& state_;
  std::map<std::string, PortableServer::POA_var> poas_;  // by repository id
  std::vector<std::string> keyPrefixes_;                  // each POA's object keys before the id
  PortableServer::Current_var current_;

  CORBA::Object_ptr MakeWith(std::int32_t session, std::int32_t id, const std::string& repoId,
                             const char* wantedRepoId) const;
};

// True when objects of interface repoId implement wantedRepoId (it or one of its bases).
bool RepoIdIsA(const std::string& repoId, const char* wantedRepoId);

// The repository id of an IDL interface name ("IUser"); nullopt when the IDL has none.
std::optional<std::string> RepoIdOfInterface(const std::string& name);

// Object ids inside the POAs: the store id as decimal text, after "S<session>:" when the
// reference acts for a session.
struct TObjectKeyId {
  std::int32_t session = 0;
  std::int32_t id = 0;
};
PortableServer::ObjectId* PoaObjectId(std::int32_t id, std::int32_t session = 0);
// nullopt for anything else (an empty, cut or malformed id).
std::optional<TObjectKeyId> ParseObjectId(const PortableServer::ObjectId& oid);
// The store id; 0 when oid is not one of ours.
std::int32_t StoreIdOf(const PortableServer::ObjectId& oid);

template <class T>
typename T::_ptr_type MakeRef(const TReferences& refs, std::int32_t id) {
  CORBA::Object_var object = refs.Make(id, T::_PD_repoId);
  return T::_unchecked_narrow(object);
}

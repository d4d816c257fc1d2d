#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <shared_mutex>
#include <string>
#include <variant>
#include <vector>

// A reference to another store object, kept as its id.
struct TObjectId {
  std::int32_t value = 0;
  bool operator==(const TObjectId&) const = default;
};

struct TObjectIdList {
  std::vector<std::int32_t> ids;
  bool operator==(const TObjectIdList&) const = default;
};

using TStringList = std::vector<std::string>;
using TIntList = std::vector<std::int64_t>;
using TFloatList = std::vector<double>;
using TBytes = std::vector<std::uint8_t>;

// IDL floats and doubles are kept as double, every integer kind as std::int64_t.
using TAttrValue = std::variant<std::int64_t, double, bool, std::string, TStringList, TIntList, TFloatList,
                                TBytes, TObjectId, TObjectIdList>;
using TAttributes = std::map<std::string, TAttrValue>;

// The identity of a store object: what every change record and reference carries.
struct TObjectInfo {
  std::int32_t id = 0;
  std::int32_t key = 0;
  std::int32_t type = 0;
  std::string repoId;
  std::int32_t owner = 0;
};

// The development server's objects, shared by all ORB threads.
//
// Every object has an id (never 0) and an object key, both assigned here, a type code, the
// repository id of its most-derived interface, and named attributes. "GUID" (text), "IsTal",
// "IsDeleted" (false unless the content says the server keeps the object only as deleted)
// and "Owner" (an object id, 0: nobody's) are ordinary attributes that every object gets at
// creation, so that the getters of IBaseObject answer for any object; "ID", "ObjectKey" and
// "ObjectType" read the identity and cannot be written.
//
// Attributes written through an interface are staged and become visible on Commit.
class TObjectStore {
 public:
  TObjectStore();

  // A new object; attrs may carry "GUID", "IsTal" and "Owner" (defaults: a fresh GUID, false,
  // nobody). An object made not stored (a client's new object) reads "ID" 0 until its first
  // Commit; its key is fixed here.
  std::int32_t Create(std::int32_t type, std::string repoId, TAttributes attrs = {}, bool stored = true);
  bool Remove(std::int32_t id);
  // A copy of id's committed attributes with a new identity, owned by owner (0: unowned).
  std::optional<std::int32_t> Copy(std::int32_t id, std::int32_t owner);
  // Gives id another type code and interface (a copy made as another kind of object, before
  // anyone holds a reference to it). False for a missing object.
  bool Retype(std::int32_t id, std::int32_t type, std::string repoId);

  bool Exists(std::int32_t id) const;
  // False for an object made not stored and never committed since.
  bool IsStored(std::int32_t id) const;
  std::optional<TObjectInfo> Info(std::int32_t id) const;
  std::optional<TAttrValue> Get(std::int32_t id, const std::string& name) const;
  // The staged value when there is one, else the committed one (what the object's own client
  // last set).
  std::optional<TAttrValue> GetLatest(std::int32_t id, const std::string& name) const;
  // The committed attributes (without the identity names); nullopt for a missing object.
  std::optional<TAttributes> Attributes(std::int32_t id) const;
  // The attribute as a T; T{} when it is missing or of another kind.
  template <class T>
  T GetAs(std::int32_t id, const std::string& name) const {
    const auto value = Get(id, name);
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : T{};
  }
  // Writes and commits at once. False for a missing object or a read-only name.
  bool Set(std::int32_t id, const std::string& name, TAttrValue value);
  bool Stage(std::int32_t id, const std::string& name, TAttrValue value);
  // Makes the staged attributes visible; the names that were staged.
  std::vector<std::string> Commit(std::int32_t id);

  // Ids of the objects for which match(info, attributes) is true, in id order.
  std::vector<std::int32_t> Find(
      const std::function<bool(const TObjectInfo&, const TAttributes&)>& match) const;
  // Ids of the objects whose attribute name equals value.
  std::vector<std::int32_t> FindByAttribute(const std::string& name, const TAttrValue& value) const;

  static bool IsReadOnlyName(const std::string& name);

 private:
  struct TObject {
    TObjectInfo info;
    TAttributes attrs;
    TAttributes staged;
    bool stored = true;
  };

  std::string NewGuid();  // under the write lock
  static void RefreshOwner(TObject& object);

  mutable std::shared_mutex mutex_;
  std::map<std::int32_t, TObject> objects_;
  std::int32_t nextId_ = 1;
  std::int32_t nextKey_ = 1000001;
  std::mt19937_64 random_;
};

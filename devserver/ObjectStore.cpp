#include "ObjectStore.h"

#include <cstdio>
#include <mutex>

namespace {

const char* const kReadOnlyNames[] = {"ID", "ObjectKey", "ObjectType"};

}  // namespace

TObjectStore::TObjectStore() : random_(std::random_device{}()) {}

bool TObjectStore::IsReadOnlyName(const std::string& name) {
  for (const char* n : kReadOnlyNames) {
    if (name == n) return true;
  }
  return false;
}

std::string TObjectStore::NewGuid() {
  const std::uint64_t a = random_();
  const std::uint64_t b = random_();
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", unsigned(a >> 32),
                unsigned((a >> 16) & 0xFFFF), unsigned(a & 0xFFFF), unsigned(b >> 48),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return text;
}

void TObjectStore::RefreshOwner(TObject& object) {
  const auto it = object.attrs.find("Owner");
  const TObjectId* owner = it == object.attrs.end() ? nullptr : std::get_if<TObjectId>(&it->second);
  object.info.owner = owner ? owner->value : 0;
}

std::int32_t TObjectStore::Create(std::int32_t type, std::string repoId, TAttributes attrs, bool stored) {
  std::unique_lock lock(mutex_);
  TObject object;
  object.stored = stored;
  object.info = {nextId_++, nextKey_++, type, std::move(repoId), 0};
  object.attrs = std::move(attrs);
  for (const char* n : kReadOnlyNames) object.attrs.erase(n);
  if (!std::holds_alternative<std::string>(object.attrs["GUID"])) object.attrs["GUID"] = NewGuid();
  if (!std::holds_alternative<bool>(object.attrs["IsTal"])) object.attrs["IsTal"] = false;
  if (!std::holds_alternative<bool>(object.attrs["IsDeleted"])) object.attrs["IsDeleted"] = false;
  if (!std::holds_alternative<TObjectId>(object.attrs["Owner"])) object.attrs["Owner"] = TObjectId{};
  RefreshOwner(object);
  const std::int32_t id = object.info.id;
  objects_.emplace(id, std::move(object));
  return id;
}

bool TObjectStore::Remove(std::int32_t id) {
  std::unique_lock lock(mutex_);
  return objects_.erase(id) > 0;
}

std::optional<std::int32_t> TObjectStore::Copy(std::int32_t id, std::int32_t owner) {
  std::unique_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return std::nullopt;
  TObject copy;
  copy.info = {nextId_++, nextKey_++, it->second.info.type, it->second.info.repoId, 0};
  copy.attrs = it->second.attrs;
  copy.attrs["GUID"] = NewGuid();
  copy.attrs["IsTal"] = false;
  copy.attrs["IsDeleted"] = false;
  copy.attrs["Owner"] = TObjectId{owner};
  RefreshOwner(copy);
  const std::int32_t newId = copy.info.id;
  objects_.emplace(newId, std::move(copy));
  return newId;
}

bool TObjectStore::Retype(std::int32_t id, std::int32_t type, std::string repoId) {
  std::unique_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return false;
  it->second.info.type = type;
  it->second.info.repoId = std::move(repoId);
  return true;
}

bool TObjectStore::Exists(std::int32_t id) const {
  std::shared_lock lock(mutex_);
  return objects_.contains(id);
}

bool TObjectStore::IsStored(std::int32_t id) const {
  std::shared_lock lock(mutex_);
  const auto it = objects_.find(id);
  return it != objects_.end() && it->second.stored;
}

std::optional<TObjectInfo> TObjectStore::Info(std::int32_t id) const {
  std::shared_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return std::nullopt;
  return it->second.info;
}

std::optional<TAttrValue> TObjectStore::Get(std::int32_t id, const std::string& name) const {
  std::shared_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return std::nullopt;
  const TObjectInfo& info = it->second.info;
  // A client's new object has no server id until it is first stored.
  if (name == "ID") return std::int64_t{it->second.stored ? info.id : 0};
  if (name == "ObjectKey") return std::int64_t{info.key};
  if (name == "ObjectType") return std::int64_t{info.type};
  const auto attr = it->second.attrs.find(name);
  if (attr == it->second.attrs.end()) return std::nullopt;
  return attr->second;
}

std::optional<TAttrValue> TObjectStore::GetLatest(std::int32_t id, const std::string& name) const {
  {
    std::shared_lock lock(mutex_);
    const auto it = objects_.find(id);
    if (it == objects_.end()) return std::nullopt;
    const auto staged = it->second.staged.find(name);
    if (staged != it->second.staged.end()) return staged->second;
  }
  return Get(id, name);
}

std::optional<TAttributes> TObjectStore::Attributes(std::int32_t id) const {
  std::shared_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return std::nullopt;
  return it->second.attrs;
}

bool TObjectStore::Set(std::int32_t id, const std::string& name, TAttrValue value) {
  if (IsReadOnlyName(name)) return false;
  std::unique_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return false;
  it->second.attrs[name] = std::move(value);
  RefreshOwner(it->second);
  return true;
}

bool TObjectStore::Stage(std::int32_t id, const std::string& name, TAttrValue value) {
  if (IsReadOnlyName(name)) return false;
  std::unique_lock lock(mutex_);
  const auto it = objects_.find(id);
  if (it == objects_.end()) return false;
  it->second.staged[name] = std::move(value);
  return true;
}

std::vector<std::string> TObjectStore::Commit(std::int32_t id) {
  std::unique_lock lock(mutex_);
  std::vector<std::string> names;
  const auto it = objects_.find(id);
  if (it == objects_.end()) return names;
  for (auto& [name, value] : it->second.staged) {
    names.push_back(name);
    it->second.attrs[name] = std::move(value);
  }
  it->second.staged.clear();
  it->second.stored = true;
  RefreshOwner(it->second);
  return names;
}

std::vector<std::int32_t> TObjectStore::Find(
    const std::function<bool(const TObjectInfo&, const TAttributes&)>& match) const {
  std::shared_lock lock(mutex_);
  std::vector<std::int32_t> ids;
  for (const auto& [id, object] : objects_) {
    if (match(object.info, object.attrs)) ids.push_back(id);
  }
  return ids;
}

std::vector<std::int32_t> TObjectStore::FindByAttribute(const std::string& name,
                                                        const TAttrValue& value) const {
  return Find([&](const TObjectInfo&, const TAttributes& attrs) {
    const auto it = attrs.find(name);
    return it != attrs.end() && it->second == value;
  });
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

class TObjectStore;

// Seeds the object store from the *.json files of a content folder (and its subfolders,
// in path order). Each file holds {"objects": [...]}, each object:
//
//   {"name": "teacher1",             optional: how other objects refer to this one
//    "type": 2,                      the object type code
//    "interface": "IUserTeacher",    optional: defaults to the interface of the type code
//    "attributes": {...}}            optional
//
// Attribute values: a number (an integer when it is whole, else a float), true/false, a
// text, a list of texts or of numbers (integers when all are whole), {"ref": "name"} or
// {"ref": null} (no object), {"refs": ["name", ...]}, {"bytes": "base64"}; any other JSON
// object is a record whose field F becomes attribute "Attr.F". Objects get IsTal true unless
// they say otherwise. Names may be used before the object that carries them.
//
// {"extends": "name", "attributes": {...}} makes no object: it gives the named object (of any
// file) further attributes, so that content of one area can complete an object of another.
//
// Every attribute that a plain getter of the object's interface reads must be there: the
// server answers a missing one with an error, not with an empty value.
class TContentLoader {
 public:
  // repoIdOf: the repository id of an IDL interface name, nullopt when there is none.
  TContentLoader(TObjectStore& store, std::function<std::optional<std::string>(const std::string&)> repoIdOf);

  // False with a message naming the file and the object on the first fault; the store may
  // then hold part of the content.
  bool LoadFolder(const std::filesystem::path& folder, std::string* error);

  // The id of a named object; 0 when no object has that name.
  std::int32_t IdOf(const std::string& name) const;

 private:
  TObjectStore& store_;
  std::function<std::optional<std::string>(const std::string&)> repoIdOf_;
  std::map<std::string, std::int32_t> names_;
};

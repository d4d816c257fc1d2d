#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ObjectStore.h"

// Facts of the server's object model that the store does not hold by itself.

// The interface (name as in the IDL, e.g. "IUserRole") of new objects of a type code;
// nullopt for codes that have no interface.
std::optional<std::string> InterfaceOfTypeCode(std::int32_t typeCode);

// The server's attribute number of an attribute name (33 for "Name"); nullopt when the
// attribute has none.
std::optional<std::int32_t> AttributeNumber(std::string_view name);

// The attribute numbers of names, in order, without the names that have none.
std::vector<std::int32_t> AttributeNumbers(const std::vector<std::string>& names);

// The attributes a client's new object of a type code starts with (empty lists, nil
// references, zeros), as a real server's new object has them; empty for types whose new
// objects have none until a client sets them. TestKind: the kind of a new test (type 28).
TAttributes NewObjectAttributes(std::int32_t typeCode, std::int32_t testKind = 0);

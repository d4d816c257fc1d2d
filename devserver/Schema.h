#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Facts of the server's object model that the store does not hold by itself.

// The interface (name as in the IDL, e.g. "IUserRole") of new objects of a type code;
// nullopt for codes that have no interface.
std::optional<std::string> InterfaceOfTypeCode(std::int32_t typeCode);

// The server's attribute number of an attribute name (33 for "Name"); nullopt when the
// attribute has none.
std::optional<std::int32_t> AttributeNumber(std::string_view name);

// The attribute numbers of names, in order, without the names that have none.
std::vector<std::int32_t> AttributeNumbers(const std::vector<std::string>& names);

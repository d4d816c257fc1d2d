#pragma once

#include <Varnel.hh>

#include <array>
#include <bitset>
#include <cstdint>
#include <span>

// Attribute numbers and object types of change notifications. The server numbers the
// attributes of all object types in one range (33 name, 42 parent theme, 53 class,
// 91 course theme, 142 teacher, 143 user or student, 144 group, 188 owner).
inline constexpr int NotifyAttrCount = 200;         // attribute numbers 0..199
inline constexpr int NotifyAttrFilterTypes = 116;   // a filter has one set per type code 0..115
inline constexpr int NotifyObjectTypeCount = 120;   // type sets hold codes 0..119

// Attribute numbers that matter to the client objects themselves.
inline constexpr int NotifyAttrName = 33;
inline constexpr int NotifyAttrParentTheme = 42;
inline constexpr int NotifyAttrClass = 53;
inline constexpr int NotifyAttrCourseTheme = 91;
inline constexpr int NotifyAttrTeacher = 142;
inline constexpr int NotifyAttrUser = 143;
inline constexpr int NotifyAttrGroup = 144;
inline constexpr int NotifyAttrOwner = 188;

// The attributes that changed: bit n for attribute number n.
using TNotifyAttrSet = std::bitset<NotifyAttrCount>;
// Per object type code 0..115, the attributes whose change a subscriber cares about.
using TNotifyAttrFilter = std::array<TNotifyAttrSet, NotifyAttrFilterTypes>;
// Object type codes 0..119 that a subscriber or the notification manager follows.
using TNotifyObjectTypeSet = std::bitset<NotifyObjectTypeCount>;

// Set becomes exactly the numbers of Attrs that lie in 0..199; others (negative, 200
// and above) are skipped.
void NotifyAttrSetFromList(std::span<const std::int32_t> Attrs, TNotifyAttrSet& Set);
// The same for a change record's sequence of attribute numbers.
void NotifyAttrSetFromList(const TLongSeq& Attrs, TNotifyAttrSet& Set);

// Every set of Filter becomes empty.
void ClearNotifyAttrFilter(TNotifyAttrFilter& Filter);

// Range-checked membership tests (std::bitset::test throws outside its size): false
// for a number outside the set's range.
bool NotifyAttrInSet(const TNotifyAttrSet& Set, std::int32_t Attr);
bool NotifyTypeInSet(const TNotifyObjectTypeSet& Set, std::int32_t TypeCode);

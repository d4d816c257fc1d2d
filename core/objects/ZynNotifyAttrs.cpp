#include "ZynNotifyAttrs.h"

void NotifyAttrSetFromList(std::span<const std::int32_t> Attrs, TNotifyAttrSet& Set) {
  Set.reset();
  for (const std::int32_t attr : Attrs)
    if (attr >= 0 && attr < NotifyAttrCount) Set.set(size_t(attr));
}

void NotifyAttrSetFromList(const TLongSeq& Attrs, TNotifyAttrSet& Set) {
  static_assert(sizeof(CORBA::Long) == sizeof(std::int32_t));
  NotifyAttrSetFromList(std::span<const std::int32_t>(Attrs.get_buffer(), Attrs.length()), Set);
}

void ClearNotifyAttrFilter(TNotifyAttrFilter& Filter) {
  for (TNotifyAttrSet& set : Filter) set.reset();
}

bool NotifyAttrInSet(const TNotifyAttrSet& Set, std::int32_t Attr) {
  return Attr >= 0 && Attr < NotifyAttrCount && Set.test(size_t(Attr));
}

bool NotifyTypeInSet(const TNotifyObjectTypeSet& Set, std::int32_t TypeCode) {
  return TypeCode >= 0 && TypeCode < NotifyObjectTypeCount && Set.test(size_t(TypeCode));
}

// Encyclopaedia articles: their illustrations.
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

void RegisterEncyclopediaHandlers(TServantHandlers& h) {
  // The illustrations are the objects of "Items" with the integers of "ItemTags" beside them
  // (0 where the list is shorter).
  h.IEncyclopedia_GetItems = [](const TCall& call) -> TEncyclopediaItemList* {
    const auto& store = call.state.store;
    const auto objects = store.GetAs<TObjectIdList>(call.self, "Items").ids;
    const auto tags = store.GetAs<TIntList>(call.self, "ItemTags");
    auto result = std::make_unique<TEncyclopediaItemList>();
    result->length(static_cast<CORBA::ULong>(objects.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      (*result)[i].InfoObject = MakeRef<IInfoObject>(Refs(call), objects[i]);
      (*result)[i].Tag = i < tags.size() ? static_cast<CORBA::Long>(tags[i]) : 0;
    }
    return result.release();
  };
}

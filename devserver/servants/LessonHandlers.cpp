// Lessons, their variants, items and tests.
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

// A new item list of the object's "LessonItems", in their order.
ILessonItemList_ptr LessonItemList(const TCall& call) {
  const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "LessonItems").ids;
  const std::int32_t list = call.state.CreateTypedList(items, ILessonItemList::_PD_repoId);
  return MakeRef<ILessonItemList>(Refs(call), list);
}

// A reference attribute as a placed object; nil for none (or a missing attribute).
ILIObject_ptr PlacedObject(const TCall& call, const char* name) {
  const std::int32_t id = call.state.store.GetAs<TObjectId>(call.self, name).value;
  return id == 0 ? ILIObject::_nil() : MakeRef<ILIObject>(Refs(call), id);
}

// An integer attribute that must be there (a plain getter's rule: no made-up zeros).
CORBA::Long RequiredInt(const TCall& call, const char* name) {
  const auto value = call.state.store.Get(call.self, name);
  const std::int64_t* number = value ? std::get_if<std::int64_t>(&*value) : nullptr;
  if (!number) throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
  return static_cast<CORBA::Long>(*number);
}

}  // namespace

void RegisterLessonHandlers(TServantHandlers& h) {
  h.ILesson_GetLessonItems = [](const TCall& call) -> ILessonItemList_ptr { return LessonItemList(call); };
  h.ILessonVariant_GetLessonItems = [](const TCall& call) -> ILessonItemList_ptr { return LessonItemList(call); };

  h.ILessonItemList_GetLessonItem = [](const TCall& call, CORBA::Long index) -> ILessonItem_ptr {
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    const auto repoIds = call.state.store.GetAs<TStringList>(call.self, "ItemRepoIds");
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) RefuseParam();
    const auto at = static_cast<std::size_t>(index);
    if (at >= repoIds.size() || repoIds[at].empty()) return MakeRef<ILessonItem>(Refs(call), items[at]);
    // Made by the item's interface as the list recorded it: an item deleted since is still
    // handed out, and its own calls raise OBJECT_NOT_EXIST.
    CORBA::Object_var object = Refs(call).Make(items[at], repoIds[at], ILessonItem::_PD_repoId);
    return ILessonItem::_unchecked_narrow(object);
  };

  // Rectangle and number as SetPosition and SetNumber store them.
  h.ILIObject_GetPlacement = [](const TCall& call) -> TLIObjectPlacement {
    TLIObjectPlacement placement{};
    placement.Position.Left = RequiredInt(call, "Position.Left");
    placement.Position.Top = RequiredInt(call, "Position.Top");
    placement.Position.Right = RequiredInt(call, "Position.Right");
    placement.Position.Bottom = RequiredInt(call, "Position.Bottom");
    placement.Number = RequiredInt(call, "Number");
    return placement;
  };

  // The question and the task as SetQuestion and SetInfoObject store them.
  h.ILessonTest_GetQuestionPair = [](const TCall& call) -> TDoubleLIObject* {
    auto pair = std::make_unique<TDoubleLIObject>();
    pair->Question = PlacedObject(call, "Question");
    pair->Task = PlacedObject(call, "InfoObject");
    return pair.release();
  };
}

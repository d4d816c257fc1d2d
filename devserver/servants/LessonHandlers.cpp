// Lessons, their variants, items and tests.
#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

// The items of a lesson (without a variant; never its master slide) or of a variant, by their
// order, then as they were made.
std::vector<std::int32_t> OrderedItems(const TCall& call, bool ofVariant) {
  const TObjectStore& store = call.state.store;
  const TAttrValue self = TObjectId{call.self};
  const std::int32_t master = ofVariant ? 0 : store.GetAs<TObjectId>(call.self, "MasterSlide").value;
  std::vector<std::pair<std::int64_t, std::int32_t>> found;
  store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    if (info.id == master || !RepoIdIsA(info.repoId, ILessonItem::_PD_repoId)) return false;
    const auto owner = attrs.find(ofVariant ? "Variant" : "Lesson");
    if (owner == attrs.end() || owner->second != self) return false;
    if (!ofVariant) {
      const auto variant = attrs.find("Variant");
      if (variant != attrs.end() && variant->second != TAttrValue{TObjectId{}}) return false;
    }
    const auto order = attrs.find("Order");
    const std::int64_t* number = order == attrs.end() ? nullptr : std::get_if<std::int64_t>(&order->second);
    found.emplace_back(number ? *number : 0, info.id);
    return false;
  });
  std::sort(found.begin(), found.end());
  std::vector<std::int32_t> items;
  for (const auto& [order, id] : found) items.push_back(id);
  return items;
}

ILessonItemList_ptr LessonItemList(const TCall& call, bool ofVariant) {
  const std::int32_t list = call.state.CreateTypedList(OrderedItems(call, ofVariant), ILessonItemList::_PD_repoId);
  return MakeRef<ILessonItemList>(Refs(call), list);
}

// The lesson's variants, as they were made.
TLessonVariantSeq* Variants(const TCall& call) {
  const TAttrValue self = TObjectId{call.self};
  const auto ids = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto lesson = attrs.find("Lesson");
    return lesson != attrs.end() && lesson->second == self && RepoIdIsA(info.repoId, ILessonVariant::_PD_repoId);
  });
  auto result = std::make_unique<TLessonVariantSeq>();
  result->length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<ILessonVariant>(Refs(call), ids[i]);
  return result.release();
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

// A name as the object's own client last set it when the object was never stored (a temporary
// lesson), else as stored. Missing: empty when allowed, else BAD_OPERATION.
char* NameOf(const TCall& call, bool emptyWhenMissing) {
  TObjectStore& store = call.state.store;
  const auto value = store.IsStored(call.self) ? store.Get(call.self, "Name") : store.GetLatest(call.self, "Name");
  const std::string* name = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!name && !emptyWhenMissing) throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
  return CORBA::string_dup(name ? name->c_str() : "");
}

// A lesson never stored keeps one item list, which its client fills (Clear, Add): every call
// hands out that list. It is in no search and no folder.
ILessonItemList_ptr HeldItemList(const TCall& call) {
  static std::mutex heldMutex;
  std::lock_guard lock(heldMutex);
  TObjectStore& store = call.state.store;
  std::int32_t list = store.GetAs<TObjectId>(call.self, "HeldItemList").value;
  if (list == 0 || !store.Exists(list)) {
    list = store.Create(0, ILessonItemList::_PD_repoId, {{"Items", TObjectIdList{}}, {"ItemRepoIds", TStringList{}}});
    store.Set(call.self, "HeldItemList", TObjectId{list});
  }
  return MakeRef<ILessonItemList>(Refs(call), list);
}

// The stored objects of interface repoId whose reference attribute owner names this object, by
// their "Order", then as they were made: the themes of a victorine, the questions of a theme.
std::int32_t OrderedParts(const TCall& call, const char* repoId, const char* owner, const char* listRepoId) {
  const TAttrValue self = TObjectId{call.self};
  std::vector<std::pair<std::int64_t, std::int32_t>> found;
  call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto of = attrs.find(owner);
    if (of == attrs.end() || of->second != self || !RepoIdIsA(info.repoId, repoId)) return false;
    const auto order = attrs.find("Order");
    const std::int64_t* number = order == attrs.end() ? nullptr : std::get_if<std::int64_t>(&order->second);
    found.emplace_back(number ? *number : 0, info.id);
    return false;
  });
  std::sort(found.begin(), found.end());
  std::vector<std::int32_t> ids;
  for (const auto& [order, id] : found) ids.push_back(id);
  return call.state.CreateTypedList(std::move(ids), listRepoId);
}

// Element Index of a typed list, made by the interface the list recorded (an element deleted
// since is still handed out; its own calls raise OBJECT_NOT_EXIST).
template <class T>
typename T::_ptr_type TypedListItem(const TCall& call, CORBA::Long index) {
  const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
  const auto repoIds = call.state.store.GetAs<TStringList>(call.self, "ItemRepoIds");
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) RefuseParam();
  const auto at = static_cast<std::size_t>(index);
  if (at >= repoIds.size() || repoIds[at].empty()) return MakeRef<T>(Refs(call), items[at]);
  CORBA::Object_var object = Refs(call).Make(items[at], repoIds[at], T::_PD_repoId);
  return T::_unchecked_narrow(object);
}

// Fields that content written before they existed lacks read as the empty value the interface
// documents for them (no background, no marker, not a trainer test, first kind, nothing hidden).
template <class T>
T OptionalValue(const TCall& call, const char* name, T fallback) {
  const auto value = call.state.store.Get(call.self, name);
  const T* stored = value ? std::get_if<T>(&*value) : nullptr;
  return stored ? *stored : fallback;
}

// Edits of a list object, one at a time.
std::mutex listEditMutex;
constexpr std::size_t kMaxListItems = 10000;

}  // namespace

void RegisterLessonHandlers(TServantHandlers& h) {
  h.ILesson_GetLessonItems = [](const TCall& call) -> ILessonItemList_ptr {
    if (!call.state.store.IsStored(call.self)) return HeldItemList(call);
    return LessonItemList(call, false);
  };
  h.ILesson_GetName = [](const TCall& call) -> char* { return NameOf(call, false); };
  // A client makes a control work as a lesson and its variants: a lesson with a variant is one.
  h.ILesson_GetIsTestWork = [](const TCall& call) -> CORBA::Boolean {
    const auto flag = call.state.store.Get(call.self, "IsTestWork");
    const bool* stored = flag ? std::get_if<bool>(&*flag) : nullptr;
    if (!stored) throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
    if (*stored) return true;
    const TAttrValue self = TObjectId{call.self};
    return !call.state.store
                .Find([&](const TObjectInfo& info, const TAttributes& attrs) {
                  const auto lesson = attrs.find("Lesson");
                  return lesson != attrs.end() && lesson->second == self &&
                         RepoIdIsA(info.repoId, ILessonVariant::_PD_repoId);
                })
                .empty();
  };
  h.ILessonItem_GetName = [](const TCall& call) -> char* { return NameOf(call, true); };

  // The list object alone changes: the items keep their own lesson or variant.
  h.ILessonItemList_Clear = [](const TCall& call) {
    RequireCaller(call);
    std::lock_guard lock(listEditMutex);
    call.state.store.Set(call.self, "Items", TObjectIdList{});
    call.state.store.Set(call.self, "ItemRepoIds", TStringList{});
  };
  h.ILessonItemList_Add = [](const TCall& call, ILessonItem_ptr item) -> CORBA::Long {
    RequireCaller(call);
    const std::int32_t id = IdOf(call, item);
    const auto info = id == 0 ? std::nullopt : call.state.store.Info(id);
    if (!info) RefuseParam();
    std::lock_guard lock(listEditMutex);
    auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items");
    auto repoIds = call.state.store.GetAs<TStringList>(call.self, "ItemRepoIds");
    if (items.ids.size() >= kMaxListItems) RefuseParam();
    repoIds.resize(items.ids.size());
    items.ids.push_back(id);
    repoIds.push_back(info->repoId);
    call.state.store.Set(call.self, "Items", items);
    call.state.store.Set(call.self, "ItemRepoIds", repoIds);
    return static_cast<CORBA::Long>(items.ids.size() - 1);
  };
  h.ILessonVariant_GetLessonItems = [](const TCall& call) -> ILessonItemList_ptr { return LessonItemList(call, true); };

  h.ILesson_GetVariants = [](const TCall& call) -> TLessonVariantSeq* { return Variants(call); };
  h.ILesson_GetLessonVariants = [](const TCall& call) -> TLessonVariantSeq* { return Variants(call); };

  h.ILessonItemList_GetLessonItem = [](const TCall& call, CORBA::Long index) -> ILessonItem_ptr {
    return TypedListItem<ILessonItem>(call, index);
  };

  // A victorine's grid: its themes (the hidden one, order -1, first) and each theme's questions.
  h.IVictorine_GetThemeItems = [](const TCall& call) -> IVictorineThemeItemList_ptr {
    const std::int32_t list = OrderedParts(call, IVictorineThemeItem::_PD_repoId, "Victorine",
                                           IVictorineThemeItemList::_PD_repoId);
    return MakeRef<IVictorineThemeItemList>(Refs(call), list);
  };
  h.IVictorineThemeItem_GetItems = [](const TCall& call) -> IVictorineItemList_ptr {
    const std::int32_t list =
        OrderedParts(call, IVictorineItem::_PD_repoId, "ThemeItem", IVictorineItemList::_PD_repoId);
    return MakeRef<IVictorineItemList>(Refs(call), list);
  };
  h.IVictorineThemeItemList_GetThemeItem = [](const TCall& call, CORBA::Long index) -> IVictorineThemeItem_ptr {
    return TypedListItem<IVictorineThemeItem>(call, index);
  };
  h.IVictorineItemList_GetVictorineItem = [](const TCall& call, CORBA::Long index) -> IVictorineItem_ptr {
    return TypedListItem<IVictorineItem>(call, index);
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

  // Item, test and quiz fields added after the first content was written.
  h.ILessonItem_GetBackground = [](const TCall& call) -> TTalSchoolPicture* {
    const TBytes bytes = OptionalValue<TBytes>(call, "Background", TBytes{});
    auto result = std::make_unique<TTalSchoolPicture>();
    result->length(static_cast<CORBA::ULong>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), result->get_buffer());
    return result.release();
  };
  h.ILessonItem_GetMarker = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(OptionalValue<std::int64_t>(call, "Marker", 0));
  };
  h.ILessonTest_GetTutorTest = [](const TCall& call) -> CORBA::Boolean {
    return OptionalValue<bool>(call, "TutorTest", false);
  };
  h.ILessonTestTypeMN_GetKind = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(OptionalValue<std::int64_t>(call, "Kind", 0));
  };
  h.ILessonTestTypeContinueSequence_GetHideItem = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(OptionalValue<std::int64_t>(call, "HideItem", 0));
  };
  h.IVictorineThemeItem_GetName = [](const TCall& call) -> char* {
    return CORBA::string_dup(OptionalValue<std::string>(call, "Name", std::string()).c_str());
  };
  // A theme is shown unless it was switched off.
  h.IVictorineThemeItem_GetEnabled = [](const TCall& call) -> CORBA::Boolean {
    return OptionalValue<bool>(call, "Enabled", true);
  };
  // The slide or test as its own interface, so the client can narrow it.
  h.IVictorineItem_GetLessonItem = [](const TCall& call) -> ILessonItem_ptr {
    const std::int32_t id = OptionalValue<TObjectId>(call, "LessonItem", TObjectId{}).value;
    if (id == 0) return ILessonItem::_nil();
    return MakeRef<ILessonItem>(Refs(call), id);
  };

  // A personal-development lesson hands its own items out as one sequence, in GetLessonItems' order.
  h.IPDELesson_GetLessonItemSeq = [](const TCall& call) -> TLessonItemSeq* {
    const auto ids = OrderedItems(call, false);
    auto result = std::make_unique<TLessonItemSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<ILessonItem>(Refs(call), ids[i]);
    return result.release();
  };
  // Most slides have no narration; content names one by the attribute MediaInfoObject.
  h.ILessonSlide_GetMediaInfoObject = [](const TCall& call) -> IInfoObject_ptr {
    const std::int32_t id = OptionalValue<TObjectId>(call, "MediaInfoObject", TObjectId{}).value;
    if (id == 0) return IInfoObject::_nil();
    return MakeRef<IInfoObject>(Refs(call), id);
  };
}

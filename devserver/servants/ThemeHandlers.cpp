// ITheme and IBriefCaseList: the folders of briefcases and catalogues, their sub-folders and
// the objects filed in them.
#include <memory>
#include <vector>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

bool IsDeleted(const TObjectStore& store, std::int32_t id) { return store.GetAs<bool>(id, "IsDeleted"); }

// The live themes whose parent is id, in id order (the order the content made them).
std::vector<std::int32_t> ChildThemes(const TObjectStore& store, std::int32_t id) {
  const TAttrValue self = TObjectId{id};
  auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto parent = attrs.find("Parent");
    return parent != attrs.end() && parent->second == self && RepoIdIsA(info.repoId, ITheme::_PD_repoId);
  });
  std::erase_if(ids, [&](std::int32_t child) { return IsDeleted(store, child); });
  return ids;
}

// The live objects filed in theme id that implement repoId, in filing order; a theme that
// never had anything filed has no "Objects" attribute.
std::vector<std::int32_t> FiledObjects(const TObjectStore& store, std::int32_t id, const char* repoId) {
  std::vector<std::int32_t> found;
  const auto value = store.Get(id, "Objects");
  const auto* list = value ? std::get_if<TObjectIdList>(&*value) : nullptr;
  if (!list) return found;
  for (const std::int32_t object : list->ids) {
    const auto info = store.Info(object);
    if (info && RepoIdIsA(info->repoId, repoId) && !IsDeleted(store, object)) found.push_back(object);
  }
  return found;
}

template <typename TSeq, typename TItem>
TSeq* RefSeq(const TCall& call, const std::vector<std::int32_t>& ids) {
  auto result = std::make_unique<TSeq>();
  result->length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<TItem>(Refs(call), ids[i]);
  return result.release();
}

}  // namespace

void RegisterThemeHandlers(TServantHandlers& h) {
  // The folders whose parent is this one, as they were made; a folder the server keeps only
  // as deleted is no longer listed.
  h.ITheme_GetSubThemes = [](const TCall& call) -> IBriefCaseList_ptr {
    const TObjectStore& store = call.state.store;
    auto ids = ChildThemes(store, call.self);
    // A catalogue theme's sub-themes come as the catalogue's own list type.
    const auto info = store.Info(call.self);
    const bool catalogue = info && RepoIdIsA(info->repoId, ICommonRTheme::_PD_repoId);
    const std::int32_t list = call.state.CreateTypedList(
        std::move(ids), catalogue ? ICommonRThemeList::_PD_repoId : IBriefCaseList::_PD_repoId);
    return MakeRef<IBriefCaseList>(Refs(call), list);
  };

  // Filing order (AddObject); objects gone from the store or kept only as deleted are left out.
  h.ITheme_GetObjectsOfType = [](const TCall& call, CORBA::Long typeCode) -> TBaseObjectSeq* {
    const TObjectStore& store = call.state.store;
    std::vector<std::int32_t> found;
    for (const std::int32_t id : store.GetAs<TObjectIdList>(call.self, "Objects").ids) {
      const auto info = store.Info(id);
      if (info && info->type == typeCode && !IsDeleted(store, id)) found.push_back(id);
    }
    auto result = std::make_unique<TBaseObjectSeq>();
    result->length(static_cast<CORBA::ULong>(found.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IBaseObject>(Refs(call), found[i]);
    return result.release();
  };

  h.ITheme_GetObjects = [](const TCall& call) -> TBaseObjectSeq* {
    const TObjectStore& store = call.state.store;
    std::vector<std::int32_t> found;
    for (const std::int32_t id : store.GetAs<TObjectIdList>(call.self, "Objects").ids) {
      if (store.Exists(id) && !IsDeleted(store, id)) found.push_back(id);
    }
    auto result = std::make_unique<TBaseObjectSeq>();
    result->length(static_cast<CORBA::ULong>(found.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IBaseObject>(Refs(call), found[i]);
    return result.release();
  };

  h.IBriefCaseList_GetTheme = [](const TCall& call, CORBA::Long index) -> ITheme_ptr {
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) RefuseParam();
    return MakeRef<ITheme>(Refs(call), items[static_cast<std::size_t>(index)]);
  };

  h.IBriefCaseList_GetThemes = [](const TCall& call) -> TThemeSeq* {
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    auto result = std::make_unique<TThemeSeq>();
    result->length(static_cast<CORBA::ULong>(items.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<ITheme>(Refs(call), items[i]);
    return result.release();
  };
  // The catalogue (disciplines and their theme trees) is supplied content, read-only here.
  h.ICommonRTheme_GetHasContent = [](const TCall& call) -> CORBA::Boolean {
    const TObjectStore& store = call.state.store;
    return !FiledObjects(store, call.self, ILesson::_PD_repoId).empty() ||
           !FiledObjects(store, call.self, IInfoObject::_PD_repoId).empty();
  };

  h.ICommonRTheme_GetHasSubThemes = [](const TCall& call) -> CORBA::Boolean {
    return !ChildThemes(call.state.store, call.self).empty();
  };

  h.ICommonRDiscipline_GetThemes = [](const TCall& call) -> ICommonRThemeList_ptr {
    const std::int32_t list =
        call.state.CreateTypedList(ChildThemes(call.state.store, call.self), ICommonRThemeList::_PD_repoId);
    return MakeRef<ICommonRThemeList>(Refs(call), list);
  };

  h.IRLessonsTheme_GetLessons = [](const TCall& call) -> IRLessonList_ptr {
    const std::int32_t list = call.state.CreateTypedList(
        FiledObjects(call.state.store, call.self, ILesson::_PD_repoId), IRLessonList::_PD_repoId);
    return MakeRef<IRLessonList>(Refs(call), list);
  };

  h.IRInfoObjectTheme_GetInfoObjects = [](const TCall& call) -> IRInfoObjectList_ptr {
    const std::int32_t list = call.state.CreateTypedList(
        FiledObjects(call.state.store, call.self, IInfoObject::_PD_repoId), IRInfoObjectList::_PD_repoId);
    return MakeRef<IRInfoObjectList>(Refs(call), list);
  };

  // Disciplines carry their catalogue kind; listed in id order.
  h.IVarnel_GetDisciplineList = [](const TCall& call, CORBA::Long kind) -> ICommonRDisciplineList_ptr {
    const TObjectStore& store = call.state.store;
    auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto found = attrs.find("Kind");
      const auto* value = found != attrs.end() ? std::get_if<std::int64_t>(&found->second) : nullptr;
      return value && *value == kind && RepoIdIsA(info.repoId, ICommonRDiscipline::_PD_repoId);
    });
    std::erase_if(ids, [&](std::int32_t id) { return IsDeleted(store, id); });
    const std::int32_t list = call.state.CreateTypedList(std::move(ids), ICommonRDisciplineList::_PD_repoId);
    return MakeRef<ICommonRDisciplineList>(Refs(call), list);
  };

  h.ICommonRDisciplineList_GetDisciplines = [](const TCall& call) -> TCommonRDisciplineSeq* {
    return RefSeq<TCommonRDisciplineSeq, ICommonRDiscipline>(
        call, call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids);
  };

  h.IRLessonList_GetLessons = [](const TCall& call) -> TRLessonSeq* {
    return RefSeq<TRLessonSeq, ILesson>(call, call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids);
  };

  h.IRInfoObjectList_GetInfoObjects = [](const TCall& call) -> TRInfoObjectSeq* {
    return RefSeq<TRInfoObjectSeq, IInfoObject>(call,
                                                 call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids);
  };
}

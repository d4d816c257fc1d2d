// ITheme and IBriefCaseList: the folders of briefcases and catalogues, their sub-folders and
// the objects filed in them.
#include <memory>
#include <vector>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

bool IsDeleted(const TObjectStore& store, std::int32_t id) { return store.GetAs<bool>(id, "IsDeleted"); }

}  // namespace

void RegisterThemeHandlers(TServantHandlers& h) {
  // The folders whose parent is this one, as they were made; a folder the server keeps only
  // as deleted is no longer listed.
  h.ITheme_GetSubThemes = [](const TCall& call) -> IBriefCaseList_ptr {
    const TAttrValue self = TObjectId{call.self};
    const TObjectStore& store = call.state.store;
    auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto parent = attrs.find("Parent");
      return parent != attrs.end() && parent->second == self && RepoIdIsA(info.repoId, ITheme::_PD_repoId);
    });
    std::erase_if(ids, [&](std::int32_t id) { return IsDeleted(store, id); });
    const std::int32_t list = call.state.CreateTypedList(std::move(ids), IBriefCaseList::_PD_repoId);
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
}

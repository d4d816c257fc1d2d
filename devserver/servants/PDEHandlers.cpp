// Personal development: the results of a user who can hold them, and the practicums' bands.
#include "Handlers.h"
#include "ServerState.h"

namespace {

bool IsKeptOnlyAsDeleted(const TAttributes& attrs) {
  const auto deleted = attrs.find("IsDeleted");
  return deleted != attrs.end() && deleted->second == TAttrValue{true};
}

// The stored results of one kind that belong to user and course, oldest first. A user's results
// are his own to read.
IBaseObjectList_ptr UserResults(const TCall& call, const char* resultRepoId, IPDELessonsTheme_ptr course) {
  RequireCallerIs(call, call.self);
  const std::int32_t courseId = IdOf(call, course);
  std::vector<std::int32_t> results;
  if (courseId != 0) {
    results = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      if (!RepoIdIsA(info.repoId, resultRepoId) || IsKeptOnlyAsDeleted(attrs)) return false;
      const auto user = attrs.find("User");
      const auto theme = attrs.find("LessonsTheme");
      return user != attrs.end() && user->second == TAttrValue{TObjectId{call.self}} && theme != attrs.end() &&
             theme->second == TAttrValue{TObjectId{courseId}};
    });
    std::erase_if(results, [&](std::int32_t id) { return !call.state.store.IsStored(id); });
  }
  return MakeRef<IBaseObjectList>(Refs(call), call.state.CreateList(std::move(results)));
}

// Every band object of one practicum, in id order (the content's order).
TBaseObjectSeq* Bands(const TCall& call, const char* bandRepoId) {
  const auto ids = call.state.store.Find(
      [&](const TObjectInfo& info, const TAttributes&) { return RepoIdIsA(info.repoId, bandRepoId); });
  auto result = std::make_unique<TBaseObjectSeq>();
  result->length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IBaseObject>(Refs(call), ids[i]);
  return result.release();
}

// Every stored personal-development course, in id order (the content's order).
IBriefCaseList_ptr Courses(const TCall& call) {
  auto ids = call.state.store.Find([](const TObjectInfo& info, const TAttributes& attrs) {
    return RepoIdIsA(info.repoId, IPDELessonsTheme::_PD_repoId) && !IsKeptOnlyAsDeleted(attrs);
  });
  std::erase_if(ids, [&](std::int32_t id) { return !call.state.store.IsStored(id); });
  return MakeRef<IBriefCaseList>(Refs(call), call.state.CreateTypedList(std::move(ids), IBriefCaseList::_PD_repoId));
}

}  // namespace

void RegisterPDEHandlers(TServantHandlers& h) {
  // A user who can hold results is his own allowed-user view.
  h.ICVAllowedUser_GetUser = [](const TCall& call) -> IUser_ptr { return MakeRef<IUser>(Refs(call), call.self); };
  h.ICVAllowedUser_GetPracticumResults = [](const TCall& call, IPDELessonsTheme_ptr course) {
    return UserResults(call, IPDEPracticumResult::_PD_repoId, course);
  };
  h.ICVAllowedUser_GetLessonResults = [](const TCall& call, IPDELessonsTheme_ptr course) {
    return UserResults(call, IPDELessonResult::_PD_repoId, course);
  };

  h.IVarnel_GetSpeedOfReadInfo = [](const TCall& call) { return Bands(call, IPDEInfoSpeedOfRead::_PD_repoId); };
  h.IVarnel_GetLearningToSpendTimeInfo = [](const TCall& call) {
    return Bands(call, IPDEInfoLearningToSendTimeEffectively::_PD_repoId);
  };
  h.IVarnel_GetMaxMemoryInfo = [](const TCall& call) { return Bands(call, IPDEInfoMaxMemory::_PD_repoId); };
  h.IVarnel_GetImprovingAttentionInfo = [](const TCall& call) {
    return Bands(call, IPDEInfoImprovingAttention::_PD_repoId);
  };
  h.IVarnel_GetMusicInfo = [](const TCall& call) { return Bands(call, IPDEInfoMusic::_PD_repoId); };
  h.IVarnel_GetArchitectureInfo = [](const TCall& call) { return Bands(call, IPDEInfoArchitecture::_PD_repoId); };

  h.IVarnel_GetPDEThemes = [](const TCall& call) { return Courses(call); };
  // Courses sort by their order; any folder answers it, 0 when it was never given one (most
  // briefcase folders), so the content need not carry it everywhere.
  h.ITheme_GetOrder = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(call.state.store.GetAs<std::int64_t>(call.self, "Order"));
  };
  // The container's default course is the first of its courses that content marks DefaultCourse;
  // a list of other folders, or one without a marked course, designates none.
  h.IBriefCaseList_GetDefaultTheme = [](const TCall& call) -> ITheme_ptr {
    for (const std::int32_t id : call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids) {
      const auto info = call.state.store.Info(id);
      if (!info || !RepoIdIsA(info->repoId, IPDELessonsTheme::_PD_repoId)) continue;
      const auto marked = call.state.store.Get(id, "DefaultCourse");
      if (marked && *marked == TAttrValue{true}) return MakeRef<ITheme>(Refs(call), id);
    }
    return ITheme::_nil();
  };
}

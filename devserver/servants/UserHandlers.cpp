// Users, teachers and the per-user options object.
#include <QString>
#include <charconv>
#include <mutex>

#include "Handlers.h"
#include "ServerState.h"

namespace {

// Options are kept INI-like: texts under "section\key", both compared without case.
std::string OptionName(const char* section, const char* key) {
  return (QString::fromUtf8(section).toCaseFolded() + '\\' + QString::fromUtf8(key).toCaseFolded())
      .toStdString();
}

std::optional<std::string> ReadOption(const TCall& call, const char* section, const char* key) {
  RequireCallerIs(call, call.state.store.GetAs<TObjectId>(call.self, "Owner").value);
  const auto value = call.state.store.Get(call.self, OptionName(section, key));
  const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
  if (!text) return std::nullopt;
  return *text;
}

// Options are the user's own: written only by the user.
void WriteOption(const TCall& call, const char* section, const char* key, std::string value) {
  RequireCallerIs(call, call.state.store.GetAs<TObjectId>(call.self, "Owner").value);
  // Options read back at once; the write also counts as staged, so that the client's next
  // Update of the options object announces the change.
  const std::string name = OptionName(section, key);
  call.state.store.Set(call.self, name, value);
  call.state.store.Stage(call.self, name, std::move(value));
}

}  // namespace

void RegisterUserHandlers(TServantHandlers& h) {
  h.IUser_GetOptions = [](const TCall& call) -> IOptionsObject_ptr {
    // A user's options are his alone.
    RequireCallerIs(call, call.self);
    // Made on first use, once, whichever thread asks first.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::int32_t options = call.state.store.GetAs<TObjectId>(call.self, "Options").value;
    if (!call.state.store.Exists(options)) {
      options = call.state.store.Create(0, IOptionsObject::_PD_repoId, {{"Owner", TObjectId{call.self}}});
      call.state.store.Set(call.self, "Options", TObjectId{options});
    }
    return MakeRef<IOptionsObject>(Refs(call), options);
  };

  h.IUser_GetSlidePatterns = [](const TCall& call) -> ILessonItemList_ptr {
    // The user's own patterns, as they were made; none kept only as deleted.
    auto patterns = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      if (info.owner != call.self || !RepoIdIsA(info.repoId, ILessonSlidePattern::_PD_repoId)) return false;
      const auto deleted = attrs.find("IsDeleted");
      return deleted == attrs.end() || deleted->second != TAttrValue{true};
    });
    const std::int32_t list = call.state.CreateTypedList(std::move(patterns), ILessonItemList::_PD_repoId);
    return MakeRef<ILessonItemList>(Refs(call), list);
  };

  // The content's top folders of the teacher's briefcase (its BriefCase list), then the top
  // folders he made since (stored with no parent), as they were made; folders kept only as
  // deleted are left out. A list object made for this answer.
  h.IUserTeacher_GetBriefCase = [](const TCall& call) -> IBriefCaseList_ptr {
    const TObjectStore& store = call.state.store;
    const std::int32_t seeded = store.GetAs<TObjectId>(call.self, "BriefCase").value;
    if (seeded == 0) return IBriefCaseList::_nil();
    std::vector<std::int32_t> ids = store.GetAs<TObjectIdList>(seeded, "Items").ids;
    const TAttrValue none = TObjectId{};
    for (const std::int32_t id : store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
           const auto parent = attrs.find("Parent");
           return info.owner == call.self && parent != attrs.end() && parent->second == none &&
                  RepoIdIsA(info.repoId, ITheme::_PD_repoId);
         })) {
      if (call.state.IsUserObject(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    std::erase_if(ids, [&](std::int32_t id) { return !store.Exists(id) || store.GetAs<bool>(id, "IsDeleted"); });
    // A content top folder moved under another folder of the briefcase is no longer at the top:
    // the content's top folders hang under the briefcase's own hidden folder (no parent), which
    // is no folder of the list and no folder a user made.
    const std::vector<std::int32_t> listed = ids;
    std::erase_if(ids, [&](std::int32_t id) {
      const std::int32_t parent = store.GetAs<TObjectId>(id, "Parent").value;
      if (parent == 0) return false;
      return std::find(listed.begin(), listed.end(), parent) != listed.end() ||
             store.GetAs<TObjectId>(parent, "Parent").value != 0 || call.state.IsUserObject(parent);
    });
    return MakeRef<IBriefCaseList>(Refs(call), call.state.CreateTypedList(std::move(ids), IBriefCaseList::_PD_repoId));
  };

  h.IUserTeacher_IsHeadTeacher = [](const TCall& call) -> CORBA::Boolean {
    return call.state.store.GetAs<bool>(call.self, "HeadTeacher");
  };

  h.IUserTeacher_GetClasses = [](const TCall& call) -> IBaseObjectList_ptr {
    // The classes of the teacher's teaching assignments, each once.
    std::vector<std::int32_t> classes;
    for (const std::int32_t assignment :
         call.state.store.Find([&](const TObjectInfo&info, const TAttributes&) {
           return RepoIdIsA(info.repoId, IUserTeacherDiscipline::_PD_repoId);
         })) {
      if (call.state.store.GetAs<TObjectId>(assignment, "Teacher").value != call.self) continue;
      const std::int32_t cls = call.state.store.GetAs<TObjectId>(assignment, "Class").value;
      if (cls != 0 && std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
    }
    return MakeRef<IBaseObjectList>(Refs(call), call.state.CreateList(std::move(classes)));
  };

  h.IVarnel_GetTeacherClassGroups = [](const TCall& call, IUserTeacher_ptr teacher) -> TClassGroupExSeq* {
    auto result = std::make_unique<TClassGroupExSeq>();
    if (CORBA::is_nil(teacher)) return result.release();
    const std::int32_t teacherId = IdOf(call, teacher);
    const auto assignments = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      if (!RepoIdIsA(info.repoId, IUserTeacherDiscipline::_PD_repoId)) return false;
      const auto owner = attrs.find("Teacher");
      const auto deleted = attrs.find("IsDeleted");
      return owner != attrs.end() && owner->second == TAttrValue{TObjectId{teacherId}} &&
             (deleted == attrs.end() || deleted->second != TAttrValue{true});
    });
    const auto nameOf = [&](std::int32_t id) {
      return CORBA::string_dup(id == 0 ? "" : call.state.store.GetAs<std::string>(id, "Name").c_str());
    };
    result->length(static_cast<CORBA::ULong>(assignments.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      const std::int32_t assignment = assignments[i];
      const std::int32_t cls = call.state.store.GetAs<TObjectId>(assignment, "Class").value;
      const std::int32_t group = call.state.store.GetAs<TObjectId>(assignment, "Group").value;
      const std::int32_t discipline = call.state.store.GetAs<TObjectId>(assignment, "Discipline").value;
      TClassGroupEx& item = (*result)[i];
      item.Class = cls == 0 ? IClass::_nil() : MakeRef<IClass>(Refs(call), cls);
      item.Group = group == 0 ? IGroup::_nil() : MakeRef<IGroup>(Refs(call), group);
      item.Discipline = discipline == 0 ? IDiscipline::_nil() : MakeRef<IDiscipline>(Refs(call), discipline);
      item.ClassName = nameOf(cls);
      item.GroupName = nameOf(group);
      item.DisciplineName = nameOf(discipline);
    }
    return result.release();
  };

  h.IOptionsObject_ReadInteger = [](const TCall& call, const char* section, const char* key,
                                    CORBA::Long fallback) -> CORBA::Long {
    const auto text = ReadOption(call, section, key);
    CORBA::Long value = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc())
      return fallback;
    return value;
  };
  h.IOptionsObject_WriteInteger = [](const TCall& call, const char* section, const char* key,
                                     CORBA::Long value) {
    WriteOption(call, section, key, std::to_string(value));
  };
  h.IOptionsObject_ReadBool = [](const TCall& call, const char* section, const char* key,
                                 CORBA::Boolean fallback) -> CORBA::Boolean {
    const auto text = ReadOption(call, section, key);
    if (!text) return fallback;
    const QString folded = QString::fromStdString(*text).toCaseFolded();
    if (folded == "1" || folded == "true") return true;
    if (folded == "0" || folded == "false") return false;
    return fallback;
  };
  h.IOptionsObject_WriteBool = [](const TCall& call, const char* section, const char* key,
                                  CORBA::Boolean value) {
    WriteOption(call, section, key, value ? "1" : "0");
  };
  h.IOptionsObject_ReadString = [](const TCall& call, const char* section, const char* key,
                                   const char* fallback) -> char* {
    return CORBA::string_dup(ReadOption(call, section, key).value_or(fallback ? fallback : "").c_str());
  };
  h.IOptionsObject_WriteString = [](const TCall& call, const char* section, const char* key,
                                    const char* value) {
    WriteOption(call, section, key, value ? value : "");
  };
}

// IVarnel, the root object.
#include <iostream>
#include <algorithm>
#include <limits>
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "Schema.h"
#include "ServerState.h"

namespace {

// The objects' "ListOrder" first (stable), those without one after them as they came.
void SortByListOrder(const TCall& call, std::vector<std::int32_t>& ids) {
  const auto rank = [&](std::int32_t id) {
    const auto order = call.state.store.Get(id, "ListOrder");
    const auto* value = order ? std::get_if<std::int64_t>(&*order) : nullptr;
    return value ? *value : std::numeric_limits<std::int64_t>::max();
  };
  std::stable_sort(ids.begin(), ids.end(), [&](std::int32_t a, std::int32_t b) { return rank(a) < rank(b); });
}

}  // namespace

void RegisterRootHandlers(TServantHandlers& h) {
  h.IVarnel_GetFileTransferPort = [](const TCall& call) -> CORBA::Long {
    return call.state.FileTransferPort();
  };

  h.IVarnel_RestartFileTransfer = [](const TCall& call, CORBA::Long port) {
    // The client names the port it will use next; the service moves there. Only an attached
    // client may move it, and every session then asks for the port it really listens on.
    RequireCaller(call);
    if (port <= 0 || port > 65535) RefuseParam();
    std::string error;
    if (!call.state.RestartFileTransfer(static_cast<std::uint16_t>(port), &error)) {
      std::cerr << "vintor-devserver: file transfer restart on port " << port << " failed: " << error << std::endl;
      throw CORBA::TRANSIENT(0, CORBA::COMPLETED_YES);
    }
  };

  h.IVarnel_GetVersionInfo = [](const TCall& call) -> TVersionRecordBytes* {
    const auto record = call.state.VersionRecord();
    auto result = std::make_unique<TVersionRecordBytes>();
    result->length(static_cast<CORBA::ULong>(record.size()));
    std::copy(record.begin(), record.end(), result->get_buffer());
    return result.release();
  };

  h.IVarnel_GetUpdateFileName = [](const TCall& call, const char* /*versionName*/) -> char* {
    return CORBA::string_dup(call.state.UpdateFileName().c_str());
  };

  h.IVarnel_CreateObject = [](const TCall& call, CORBA::Long typeCode) -> IBaseObject_ptr {
    const auto interface = InterfaceOfTypeCode(typeCode);
    const auto repoId = interface ? RepoIdOfInterface(*interface) : std::nullopt;
    if (!repoId) RefuseParam();
    const std::int32_t id =
        call.state.CreateUserObject(typeCode, *repoId, NewObjectAttributes(typeCode), RequireCaller(call));
    // Its creation record waits for the first Update, so that it carries the final attributes.
    return MakeRef<IBaseObject>(Refs(call), id);
  };

  h.IVarnel_CreateLessonTest = [](const TCall& call, CORBA::Long testType) -> ILessonTest_ptr {
    // Test objects carry the test type code; the kind is the interface.
    static const char* const kinds[] = {
        ILessonTestTypeYesNo::_PD_repoId,          ILessonTestType1N::_PD_repoId,
        ILessonTestTypeMN::_PD_repoId,             ILessonTestTypeInputTextSmall::_PD_repoId,
        ILessonTestTypeComparison::_PD_repoId,     ILessonTestTypeContinueSequence::_PD_repoId,
        ILessonTestTypeClassification::_PD_repoId, ILessonTestTypeSortSequence::_PD_repoId,
        ILessonTestTypeInterSelect::_PD_repoId,    ILessonTestTypeInputSomeTextSmall::_PD_repoId,
    };
    // Any other value makes a plain test that keeps the value as its kind.
    const char* repoId = testType >= 1 && testType <= 10 ? kinds[testType - 1] : ILessonTest::_PD_repoId;
    const std::int32_t id =
        call.state.CreateUserObject(28, repoId, NewObjectAttributes(28, testType), RequireCaller(call));
    return MakeRef<ILessonTest>(Refs(call), id);
  };

  // The viewer types in the content's fixed list order ("ListOrder"); any without one after
  // those, in id order.
  h.IVarnel_GetInfoObjectBrowserTypes = [](const TCall& call) -> TInfoObjectBrowserTypeSeq* {
    auto ids = call.state.store.Find([](const TObjectInfo& info, const TAttributes&) {
      return RepoIdIsA(info.repoId, IInfoObject_BrowserType::_PD_repoId);
    });
    SortByListOrder(call, ids);
    auto result = std::make_unique<TInfoObjectBrowserTypeSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i)
      (*result)[i] = MakeRef<IInfoObject_BrowserType>(Refs(call), ids[i]);
    return result.release();
  };

  // The subtypes in the content's fixed list order ("ListOrder"); any without one after those,
  // in id order.
  h.IVarnel_GetInfoObjectSubTypes = [](const TCall& call) -> TInfoObjectSubTypeSeq* {
    auto ids = call.state.store.Find([](const TObjectInfo& info, const TAttributes&) {
      return RepoIdIsA(info.repoId, IInfoObject_SubType::_PD_repoId);
    });
    SortByListOrder(call, ids);
    auto result = std::make_unique<TInfoObjectSubTypeSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i)
      (*result)[i] = MakeRef<IInfoObject_SubType>(Refs(call), ids[i]);
    return result.release();
  };

  h.IVarnel_GetObjectByID = [](const TCall& call, CORBA::Long id) -> IBaseObject_ptr {
    // A client's new object that was never stored is nobody else's to find.
    return call.state.store.IsStored(id) ? MakeRef<IBaseObject>(Refs(call), id) : IBaseObject::_nil();
  };

  // Link texts come here as they are: only a stored GUID, compared exactly, finds an object.
  h.IVarnel_GetObjectByGUID = [](const TCall& call, const char* guid) -> IBaseObject_ptr {
    if (!guid || !*guid) return IBaseObject::_nil();
    const auto found = call.state.store.FindByAttribute("GUID", std::string(guid));
    if (found.empty() || !call.state.store.IsStored(found.front())) return IBaseObject::_nil();
    return MakeRef<IBaseObject>(Refs(call), found.front());
  };

  h.IVarnel_GetOrganiserObject = [](const TCall& call, CORBA::LongLong userId,
                                    CORBA::LongLong objectId) -> IOrganiserObject_ptr {
    // Ids are 32-bit; the wide arguments carry them sign-extended.
    const auto user = static_cast<std::int32_t>(userId);
    const auto object = static_cast<std::int32_t>(objectId);
    // A user's records are his alone.
    if (userId != user) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
    RequireCallerIs(call, user);
    const auto found = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto target = attrs.find("Object");
      return info.owner == user && RepoIdIsA(info.repoId, IOrganiserObject::_PD_repoId) &&
             target != attrs.end() && target->second == TAttrValue{TObjectId{object}};
    });
    return found.empty() ? IOrganiserObject::_nil() : MakeRef<IOrganiserObject>(Refs(call), found.front());
  };

  // The media and tutorials folders live in the files folder (content/files/Multimedia and
  // content/files/Tutorials), which a client on this machine reads directly.
  h.IVarnel_GetMultimediaPath = [](const TCall& call) -> char* {
    return CORBA::string_dup((call.state.filesDir / "Multimedia").string().c_str());
  };
  h.IVarnel_GetTutorialsPath = [](const TCall& call) -> char* {
    return CORBA::string_dup((call.state.filesDir / "Tutorials").string().c_str());
  };

  // The themes of the multimedia page are the multimedia themes that the content places on it
  // (a "ListOrder"), in that order; a theme kept only as deleted is left out.
  h.IVarnel_GetMultimediaThemes = [](const TCall& call) -> TMultimediaThemeSeq* {
    auto ids = call.state.store.Find([](const TObjectInfo& info, const TAttributes& attrs) {
      const auto deleted = attrs.find("IsDeleted");
      return RepoIdIsA(info.repoId, IMultimediaTheme::_PD_repoId) && attrs.count("ListOrder") != 0 &&
             (deleted == attrs.end() || deleted->second != TAttrValue{true});
    });
    SortByListOrder(call, ids);
    auto result = std::make_unique<TMultimediaThemeSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IMultimediaTheme>(Refs(call), ids[i]);
    return result.release();
  };

  // Each installed training is a content object with a "Tutorial" record, listed by "ListOrder".
  h.IVarnel_GetTutorials = [](const TCall& call) -> TTutorialInfoSeq* {
    const TObjectStore& store = call.state.store;
    auto ids = store.Find([](const TObjectInfo&, const TAttributes& attrs) {
      return attrs.count("Tutorial.Caption") != 0;
    });
    SortByListOrder(call, ids);
    auto result = std::make_unique<TTutorialInfoSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      const auto text = [&](const char* field) {
        return CORBA::string_dup(store.GetAs<std::string>(ids[i], std::string("Tutorial.") + field).c_str());
      };
      (*result)[i].Caption = text("Caption");
      (*result)[i].ProgramPath = text("ProgramPath");
      (*result)[i].DataFileName = text("DataFileName");
      (*result)[i].IconName = text("IconName");
    }
    return result.release();
  };
}

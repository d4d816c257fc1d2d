// Information objects, their files, view data and links; digest articles and previews.
#include <cstdio>
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

// A link's text range and its texts are kept as the client's record holds them.
constexpr std::size_t kMaxLinkText = 1024;

bool IsA(const TCall& call, std::int32_t id, const char* repoId) {
  const auto info = call.state.store.Info(id);
  return info && RepoIdIsA(info->repoId, repoId);
}

std::string NameOf(const TCall& call) {
  const auto name = call.state.store.Get(call.self, "Data.FirstText");
  const std::string* text = name ? std::get_if<std::string>(&*name) : nullptr;
  if (!text) {
    std::fprintf(stderr, "vintor-devserver: %s on object %d: attribute \"Data.FirstText\" is missing\n",
                 call.operation, static_cast<int>(call.self));
    throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
  }
  return *text;
}

std::string TextOr(const TCall& call, const char* name) {
  const auto text = call.state.store.Get(call.self, name);
  const auto* value = text ? std::get_if<std::string>(&*text) : nullptr;
  return value ? *value : std::string();
}

}  // namespace

void RegisterInfoObjectHandlers(TServantHandlers& h) {
  // Links are found by the object their data names, so a link made by CreateObject and
  // SetLinkData belongs to its object without a second write.
  h.IInfoObject_GetLinks = [](const TCall& call) -> TInfoObjectLinkSeq* {
    const TAttrValue self = TObjectId{call.self};
    const auto ids = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto owner = attrs.find("LinkData.InfoObject");
      return owner != attrs.end() && owner->second == self &&
             RepoIdIsA(info.repoId, IInfoObjectLinkToObject::_PD_repoId);
    });
    auto result = std::make_unique<TInfoObjectLinkSeq>();
    result->length(static_cast<CORBA::ULong>(ids.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IInfoObjectLinkToObject>(Refs(call), ids[i]);
    return result.release();
  };

  // Most objects were never given a viewer type or a description: they have none.
  h.IInfoObject_GetBrowserType = [](const TCall& call) -> IInfoObject_BrowserType_ptr {
    const auto type = call.state.store.Get(call.self, "BrowserType");
    const auto* id = type ? std::get_if<TObjectId>(&*type) : nullptr;
    if (!id || id->value == 0) return IInfoObject_BrowserType::_nil();
    return MakeRef<IInfoObject_BrowserType>(Refs(call), id->value);
  };
  h.IInfoObject_GetDescription = [](const TCall& call) -> char* {
    const auto text = call.state.store.Get(call.self, "Description");
    const auto* value = text ? std::get_if<std::string>(&*text) : nullptr;
    return CORBA::string_dup(value ? value->c_str() : "");
  };

  h.IInfoObjectLinkToObject_SetLinkData = [](const TCall& call, const TIOLinkToObjectData& data) {
    call.state.RequireMayChange(call.self, call.user);
    const std::int32_t object = IdOf(call, data.InfoObject);
    if (object == 0 || object == call.self || !IsA(call, object, IInfoObject::_PD_repoId)) RefuseParam();
    if (data.StartSelection < 0 || data.EndSelection <= data.StartSelection) RefuseParam();
    const std::string source = data.Source.in() ? data.Source.in() : "";
    const std::string hint = data.Hint.in() ? data.Hint.in() : "";
    if (source.size() > 4 * kMaxLinkText || hint.size() > 4 * kMaxLinkText) RefuseParam();  // UTF-8 bytes
    auto& store = call.state.store;
    store.Stage(call.self, "LinkData.InfoObject", TObjectId{object});
    store.Stage(call.self, "LinkData.BaseObject", TObjectId{IdOf(call, data.BaseObject)});
    store.Stage(call.self, "LinkData.StartSelection", std::int64_t{data.StartSelection});
    store.Stage(call.self, "LinkData.EndSelection", std::int64_t{data.EndSelection});
    store.Stage(call.self, "LinkData.Source", source);
    store.Stage(call.self, "LinkData.Hint", hint);
    // A link is its object's owner's: whoever may change the object may later delete it.
    if (call.state.IsUserObject(call.self))
      store.Stage(call.self, "Owner", store.GetAs<TObjectId>(object, "Owner"));
  };

  h.IVarnel_FindDigestArticle = [](const TCall& call, const char* linkText) -> IDigestArticle_ptr {
    const TAttrValue name = std::string(linkText ? linkText : "");
    const auto found = call.state.store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto it = attrs.find("Name");
      return it != attrs.end() && it->second == name && RepoIdIsA(info.repoId, IDigestArticle::_PD_repoId);
    });
    return found.empty() ? IDigestArticle::_nil() : MakeRef<IDigestArticle>(Refs(call), found.front());
  };

  // The preview is kept as the client receives it (zlib, level 1, of a bitmap file).
  h.IVarnel_GetPreviewPicture = [](const TCall& call, const char* guid) -> TTalSchoolPicture* {
    auto result = std::make_unique<TTalSchoolPicture>();
    const auto found = call.state.store.FindByAttribute("GUID", std::string(guid ? guid : ""));
    if (found.empty()) return result.release();
    const auto bytes = call.state.store.GetAs<TBytes>(found.front(), "PreviewPicture");
    result->length(static_cast<CORBA::ULong>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), result->get_buffer());
    return result.release();
  };

  // An information object is named by its view data's first text; description and key words
  // are texts most objects were never given.
  h.IInfoObject_GetBaseData = [](const TCall& call) -> TIOBaseData* {
    auto result = std::make_unique<TIOBaseData>();
    result->Name = CORBA::string_dup(NameOf(call).c_str());
    result->Description = CORBA::string_dup(TextOr(call, "Description").c_str());
    result->Keywords = CORBA::string_dup(TextOr(call, "Keywords").c_str());
    return result.release();
  };
  h.IInfoObject_GetName = [](const TCall& call) -> char* { return CORBA::string_dup(NameOf(call).c_str()); };
  h.IInfoObject_SetName = [](const TCall& call, const char* name) {
    call.state.RequireMayChange(call.self, call.user);
    call.state.store.Stage(call.self, "Data.FirstText", std::string(name ? name : ""));
  };

  // The media file is a field of the files record that GetFilesInfo reads; a new object has
  // no sound file.
  h.IInfoObject_SetMediaFile = [](const TCall& call, const char* mediaFile) {
    call.state.RequireMayChange(call.self, call.user);
    TObjectStore& store = call.state.store;
    store.Stage(call.self, "FilesInfo.MediaFile", std::string(mediaFile ? mediaFile : ""));
    if (!store.Get(call.self, "FilesInfo.SoundFile")) store.Stage(call.self, "FilesInfo.SoundFile", std::string());
  };

  // Texts that an object was never given are empty.
  h.IInfoObject_GetText = [](const TCall& call) -> char* {
    const auto text = call.state.store.Get(call.self, "Text");
    const auto* value = text ? std::get_if<std::string>(&*text) : nullptr;
    return CORBA::string_dup(value ? value->c_str() : "");
  };
  h.IInfoObject_GetXML = [](const TCall& call) -> char* {
    const auto text = call.state.store.Get(call.self, "XML");
    const auto* value = text ? std::get_if<std::string>(&*text) : nullptr;
    return CORBA::string_dup(value ? value->c_str() : "");
  };
  // The name is the view data's first text (what GetBaseData reads).
  h.IInfoObject_SetBaseData = [](const TCall& call, const char* name, const char* description,
                                 const char* keywords) {
    call.state.RequireMayChange(call.self, call.user);
    TObjectStore& store = call.state.store;
    store.Stage(call.self, "Data.FirstText", std::string(name ? name : ""));
    store.Stage(call.self, "Description", std::string(description ? description : ""));
    store.Stage(call.self, "Keywords", std::string(keywords ? keywords : ""));
  };
  h.IInfoObject_SetSoundFile = [](const TCall& call, const char* soundFile) {
    call.state.RequireMayChange(call.self, call.user);
    TObjectStore& store = call.state.store;
    store.Stage(call.self, "FilesInfo.SoundFile", std::string(soundFile ? soundFile : ""));
    if (!store.Get(call.self, "FilesInfo.MediaFile")) store.Stage(call.self, "FilesInfo.MediaFile", std::string());
  };
  // Only the target changes; a link never given data has no range to keep and is refused.
  h.IInfoObjectLinkToObject_SetBaseObject = [](const TCall& call, IBaseObject_ptr target) {
    call.state.RequireMayChange(call.self, call.user);
    if (!call.state.store.GetLatest(call.self, "LinkData.InfoObject")) RefuseParam();
    call.state.store.Stage(call.self, "LinkData.BaseObject", TObjectId{IdOf(call, target)});
  };

  h.IInfoObject_GetMediaFile = [](const TCall& call) -> char* {
    return CORBA::string_dup(TextOr(call, "FilesInfo.MediaFile").c_str());
  };
  h.IInfoObject_GetSoundFile = [](const TCall& call) -> char* {
    return CORBA::string_dup(TextOr(call, "FilesInfo.SoundFile").c_str());
  };

  // The link's fields one by one, checked as SetLinkData checks them. The information object
  // comes first: it gives the fields not set yet their empty values, so GetLinkData always reads.
  h.IInfoObjectLinkToObject_SetInfoObject = [](const TCall& call, IInfoObject_ptr infoObject) {
    call.state.RequireMayChange(call.self, call.user);
    const std::int32_t object = IdOf(call, infoObject);
    if (object == 0 || object == call.self || !IsA(call, object, IInfoObject::_PD_repoId)) RefuseParam();
    auto& store = call.state.store;
    store.Stage(call.self, "LinkData.InfoObject", TObjectId{object});
    if (!store.GetLatest(call.self, "LinkData.BaseObject")) store.Stage(call.self, "LinkData.BaseObject", TObjectId{0});
    for (const char* name : {"LinkData.StartSelection", "LinkData.EndSelection"})
      if (!store.GetLatest(call.self, name)) store.Stage(call.self, name, std::int64_t{0});
    for (const char* name : {"LinkData.Source", "LinkData.Hint"})
      if (!store.GetLatest(call.self, name)) store.Stage(call.self, name, std::string());
    if (call.state.IsUserObject(call.self))
      store.Stage(call.self, "Owner", store.GetAs<TObjectId>(object, "Owner"));
  };
  h.IInfoObjectLinkToObject_SetStartSelection = [](const TCall& call, CORBA::Long position) {
    call.state.RequireMayChange(call.self, call.user);
    if (!call.state.store.GetLatest(call.self, "LinkData.InfoObject") || position < 0) RefuseParam();
    call.state.store.Stage(call.self, "LinkData.StartSelection", std::int64_t{position});
  };
  h.IInfoObjectLinkToObject_SetEndSelection = [](const TCall& call, CORBA::Long position) {
    call.state.RequireMayChange(call.self, call.user);
    const auto start = call.state.store.GetLatest(call.self, "LinkData.StartSelection");
    const auto* from = start ? std::get_if<std::int64_t>(&*start) : nullptr;
    if (!from || position <= *from) RefuseParam();
    call.state.store.Stage(call.self, "LinkData.EndSelection", std::int64_t{position});
  };
  h.IInfoObjectLinkToObject_SetSource = [](const TCall& call, const char* source) {
    call.state.RequireMayChange(call.self, call.user);
    const std::string text = source ? source : "";
    if (!call.state.store.GetLatest(call.self, "LinkData.InfoObject") || text.size() > 4 * kMaxLinkText) RefuseParam();
    call.state.store.Stage(call.self, "LinkData.Source", text);
  };
  h.IInfoObjectLinkToObject_SetHint = [](const TCall& call, const char* hint) {
    call.state.RequireMayChange(call.self, call.user);
    const std::string text = hint ? hint : "";
    if (!call.state.store.GetLatest(call.self, "LinkData.InfoObject") || text.size() > 4 * kMaxLinkText) RefuseParam();
    call.state.store.Stage(call.self, "LinkData.Hint", text);
  };
}

#include "LessonCopy.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "ServerPaths.h"
#include "ServerState.h"

namespace {

// What belongs to an item alone and is copied with it.
bool IsPart(const TObjectInfo& info) {
  return RepoIdIsA(info.repoId, ILIObject::_PD_repoId) || RepoIdIsA(info.repoId, ISelectText::_PD_repoId) ||
         RepoIdIsA(info.repoId, IQuestionItemOfTest::_PD_repoId);
}

bool Refers(const TAttrValue& value, std::int32_t id) {
  if (const auto* ref = std::get_if<TObjectId>(&value)) return ref->value == id;
  if (const auto* refs = std::get_if<TObjectIdList>(&value)) {
    for (const std::int32_t r : refs->ids) {
      if (r == id) return true;
    }
  }
  return false;
}

bool EndsWithRtf(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == ".rtf";
}

class TItemCopier {
 public:
  TItemCopier(TServerState& state, std::int32_t user) : state_(state), store_(state.store), user_(user) {}

  std::optional<std::int32_t> Copy(std::int32_t item) {
    const auto copy = NewCopy(item);
    if (!copy) return std::nullopt;
    Remap(item, *copy);
    return copy;
  }

 private:
  std::optional<std::int32_t> NewCopy(std::int32_t id) {
    const auto copy = state_.CopyAsUserObject(id, user_);
    if (copy) copies_[id] = *copy;
    return copy;
  }

  // The copy's references: to the item and its parts go to their copies, to an own rich text
  // to its copy; the rest is shared. The lesson and variant are the item's own business.
  void Remap(std::int32_t original, std::int32_t copy) {
    const auto attrs = store_.Attributes(original);
    if (!attrs) return;
    for (const auto& [name, value] : *attrs) {
      if (name == "Owner" || name == "Lesson" || name == "Variant") continue;
      if (const auto* ref = std::get_if<TObjectId>(&value)) {
        const std::int32_t target = Target(ref->value);
        if (target != ref->value) store_.Set(copy, name, TObjectId{target});
      } else if (const auto* refs = std::get_if<TObjectIdList>(&value)) {
        TObjectIdList targets;
        for (const std::int32_t r : refs->ids) targets.ids.push_back(Target(r));
        if (targets != *refs) store_.Set(copy, name, std::move(targets));
      }
    }
  }

  std::int32_t Target(std::int32_t id) {
    if (id == 0) return 0;
    if (const auto it = copies_.find(id); it != copies_.end()) return it->second;
    const auto info = store_.Info(id);
    if (!info) return id;
    if (IsPart(*info)) {
      const auto copy = NewCopy(id);
      if (!copy) return id;
      Remap(id, *copy);
      return *copy;
    }
    if (IsOwnText(*info)) return CopyText(id);
    return id;
  }

  // A rich text made for a slide: it has no name (knowledge-base objects are listed by
  // theirs), and nothing but placed objects shows it (its links name it as theirs).
  bool IsOwnText(const TObjectInfo& info) const {
    if (!RepoIdIsA(info.repoId, IInfoObject::_PD_repoId) ||
        RepoIdIsA(info.repoId, IInfoObjectLinkToObject::_PD_repoId))
      return false;
    if (store_.GetAs<std::int64_t>(info.id, "Data.Kind") != 2 ||
        !EndsWithRtf(store_.GetAs<std::string>(info.id, "FilesInfo.MediaFile")) ||
        !store_.GetAs<std::string>(info.id, "Data.FirstText").empty())
      return false;
    const std::int32_t id = info.id;
    const auto others = store_.Find([id](const TObjectInfo& other, const TAttributes& attrs) {
      if (RepoIdIsA(other.repoId, ILIObject::_PD_repoId)) return false;
      for (const auto& [name, value] : attrs) {
        if (name != "LinkData.InfoObject" && Refers(value, id)) return true;
      }
      return false;
    });
    return others.empty();
  }

  std::int32_t CopyText(std::int32_t text) {
    const auto copy = NewCopy(text);
    if (!copy) return text;
    // A file of its own, named as the client names new texts: the GUID and ".rtf".
    const std::string oldName = store_.GetAs<std::string>(text, "FilesInfo.MediaFile");
    const std::string newName = store_.GetAs<std::string>(*copy, "GUID") + ".rtf";
    store_.Set(*copy, "FilesInfo.MediaFile", newName);
    CopyFile(oldName, newName);
    // Its links, made the copy's.
    const TAttrValue self = TObjectId{text};
    const auto links = store_.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
      const auto owner = attrs.find("LinkData.InfoObject");
      return owner != attrs.end() && owner->second == self &&
             RepoIdIsA(info.repoId, IInfoObjectLinkToObject::_PD_repoId);
    });
    for (const std::int32_t link : links) {
      if (const auto linkCopy = state_.CopyAsUserObject(link, user_))
        store_.Set(*linkCopy, "LinkData.InfoObject", TObjectId{*copy});
    }
    return *copy;
  }

  // A missing source leaves the copy's file missing too, as the original's is.
  void CopyFile(const std::string& from, const std::string& to) const {
    const auto source = ResolveServerPath(state_.filesDir, MediaServerPath(from));
    const auto target = ResolveServerPath(state_.filesDir, MediaServerPath(to));
    std::error_code error;
    if (!source || !target || !std::filesystem::is_regular_file(*source, error)) return;
    std::filesystem::create_directories(target->parent_path(), error);
    std::filesystem::copy_file(*source, *target, std::filesystem::copy_options::overwrite_existing, error);
  }

  TServerState& state_;
  TObjectStore& store_;
  const std::int32_t user_;
  std::map<std::int32_t, std::int32_t> copies_;  // original -> copy
};

}  // namespace

std::string MediaServerPath(const std::string& mediaFile) {
  const std::size_t slash = mediaFile.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? mediaFile : mediaFile.substr(slash + 1);
  std::string prefix;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) prefix += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (prefix.size() == 2) break;
  }
  if (prefix.size() < 2) prefix = "__";
  return "Media\\" + prefix + "\\" + mediaFile;
}

std::optional<std::int32_t> CopyLessonItem(TServerState& state, std::int32_t id, std::int32_t user) {
  return TItemCopier(state, user).Copy(id);
}

namespace {

// The objects of interface repoId whose reference attribute name names id, in id order.
std::vector<std::int32_t> PartsOf(const TObjectStore& store, std::int32_t id, const char* repoId, const char* name) {
  const TAttrValue owner = TObjectId{id};
  return store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    const auto at = attrs.find(name);
    return at != attrs.end() && at->second == owner && RepoIdIsA(info.repoId, repoId);
  });
}

}  // namespace

std::optional<std::int32_t> CopyLesson(TServerState& state, std::int32_t id, std::int32_t user) {
  TObjectStore& store = state.store;
  const auto copy = state.CopyAsUserObject(id, user);
  if (!copy) return std::nullopt;
  // A never-stored lesson's own list stays with it.
  if (store.Get(*copy, "HeldItemList")) store.Set(*copy, "HeldItemList", TObjectId{});
  std::map<std::int32_t, std::int32_t> variants;
  for (const std::int32_t variant : PartsOf(store, id, ILessonVariant::_PD_repoId, "Lesson")) {
    if (const auto made = state.CopyAsUserObject(variant, user)) {
      store.Set(*made, "Lesson", TObjectId{*copy});
      variants[variant] = *made;
    }
  }
  std::map<std::int32_t, std::int32_t> items;
  std::vector<std::int32_t> originals = PartsOf(store, id, ILessonItem::_PD_repoId, "Lesson");
  const std::int32_t master = store.GetAs<TObjectId>(id, "MasterSlide").value;
  if (master != 0 && std::find(originals.begin(), originals.end(), master) == originals.end())
    originals.push_back(master);
  for (const std::int32_t item : originals) {
    const auto made = CopyLessonItem(state, item, user);
    if (!made) continue;
    items[item] = *made;
    store.Set(*made, "Lesson", TObjectId{*copy});
    const std::int32_t variant = store.GetAs<TObjectId>(item, "Variant").value;
    const auto to = variants.find(variant);
    store.Set(*made, "Variant", TObjectId{to == variants.end() ? 0 : to->second});
  }
  if (const auto to = items.find(master); master != 0 && to != items.end())
    store.Set(*copy, "MasterSlide", TObjectId{to->second});
  for (const std::int32_t theme : PartsOf(store, id, IVictorineThemeItem::_PD_repoId, "Victorine")) {
    const auto madeTheme = state.CopyAsUserObject(theme, user);
    if (!madeTheme) continue;
    store.Set(*madeTheme, "Victorine", TObjectId{*copy});
    for (const std::int32_t question : PartsOf(store, theme, IVictorineItem::_PD_repoId, "ThemeItem")) {
      const auto madeQuestion = state.CopyAsUserObject(question, user);
      if (!madeQuestion) continue;
      store.Set(*madeQuestion, "ThemeItem", TObjectId{*madeTheme});
      const std::int32_t item = store.GetAs<TObjectId>(question, "LessonItem").value;
      if (const auto to = items.find(item); item != 0 && to != items.end())
        store.Set(*madeQuestion, "LessonItem", TObjectId{to->second});
    }
  }
  return copy;
}

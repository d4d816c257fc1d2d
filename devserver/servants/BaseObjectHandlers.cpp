// IBaseObject and IBaseObjectList.
#include <algorithm>
#include <memory>

#include "FolderCopy.h"
#include "Handlers.h"
#include "LessonCopy.h"
#include "References.h"
#include "Schema.h"
#include "ServerState.h"

namespace {

// Bookmarks and notes of books are their readers' own.
bool IsOwnRecord(const TObjectInfo& info) {
  return RepoIdIsA(info.repoId, IReaderBookMark::_PD_repoId) || RepoIdIsA(info.repoId, IReaderBookNote::_PD_repoId);
}

// A lesson item copied for a user (it keeps its lesson or variant), or into a lesson or a
// variant (then the copy is the owner's user's and belongs to it).
IBaseObject_ptr CopyItem(const TCall& call, std::int32_t ownerId) {
  TServerState& state = call.state;
  const auto owner = state.store.Info(ownerId);
  const bool toLesson = owner && RepoIdIsA(owner->repoId, ILesson::_PD_repoId);
  const bool toVariant = owner && RepoIdIsA(owner->repoId, ILessonVariant::_PD_repoId);
  std::int32_t user = ownerId;
  if (toLesson || toVariant) {
    if (state.store.GetAs<bool>(ownerId, "IsTal")) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
    user = owner->owner;
  }
  // Copied for the caller, or into a lesson or variant of his.
  RequireCallerIs(call, user);
  const auto copy = CopyLessonItem(state, call.self, user);
  if (!copy) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  if (toLesson) {
    state.store.Set(*copy, "Lesson", TObjectId{ownerId});
    state.store.Set(*copy, "Variant", TObjectId{});
  } else if (toVariant) {
    state.store.Set(*copy, "Lesson", state.store.GetAs<TObjectId>(ownerId, "Lesson"));
    state.store.Set(*copy, "Variant", TObjectId{ownerId});
  }
  state.PublishChange(2, *copy);
  return MakeRef<IBaseObject>(Refs(call), *copy);
}

// A slide (a pattern and a master slide among them) copied for a user as a slide (25) or a
// slide pattern (26), with its placed objects as Copy copies them. It stands alone, in no lesson
// or variant, until the client files it.
IBaseObject_ptr CopyItemAs(const TCall& call, std::int32_t ownerId, std::int32_t typeCode) {
  TServerState& state = call.state;
  const auto self = state.store.Info(call.self);
  if (!self) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  const auto interface = InterfaceOfTypeCode(typeCode);
  const auto repoId = interface ? RepoIdOfInterface(*interface) : std::nullopt;
  if ((typeCode != 25 && typeCode != 26) || !repoId || !RepoIdIsA(self->repoId, ILessonSlide::_PD_repoId))
    RefuseParam();
  // Made for the caller only.
  RequireCallerIs(call, ownerId);
  const auto copy = CopyLessonItem(state, call.self, ownerId);
  if (!copy) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  state.store.Retype(*copy, typeCode, *repoId);
  state.store.Set(*copy, "Lesson", TObjectId{});
  state.store.Set(*copy, "Variant", TObjectId{});
  state.store.Set(*copy, "Order", std::int64_t{0});
  state.PublishChange(2, *copy);
  return MakeRef<IBaseObject>(Refs(call), *copy);
}

// The repository id of a folder type code (7 a folder, 44 a methodic folder, ...); refused
// (BAD_PARAM) for a code whose interface is no folder.
std::string FolderRepoId(std::int32_t typeCode) {
  const auto interface = InterfaceOfTypeCode(typeCode);
  const auto repoId = interface ? RepoIdOfInterface(*interface) : std::nullopt;
  if (!repoId || !RepoIdIsA(*repoId, ITheme::_PD_repoId)) RefuseParam();
  return *repoId;
}

// A folder copied with its contents as a folder of another type code: for the caller at the top
// of his briefcase (owner: the caller), or into one of his folders that he may change (owner:
// that folder), never into itself or below it.
IBaseObject_ptr CopyFolderAs(const TCall& call, std::int32_t ownerId, std::int32_t typeCode) {
  TServerState& state = call.state;
  const std::string repoId = FolderRepoId(typeCode);
  const std::int32_t caller = RequireCaller(call);
  std::int32_t parent = 0;
  const auto owner = state.store.Info(ownerId);
  if (owner && RepoIdIsA(owner->repoId, ITheme::_PD_repoId)) {
    state.RequireMayChange(ownerId, caller);
    if (state.store.GetAs<bool>(ownerId, "IsDeleted")) RefuseParam();
    parent = ownerId;
  } else {
    RequireCallerIs(call, ownerId);
  }
  // Bounded: a parent chain longer than the store is a loop.
  std::size_t steps = 0;
  for (std::int32_t at = parent; at != 0 && steps < 100000; at = state.store.GetAs<TObjectId>(at, "Parent").value, ++steps)
    if (at == call.self) RefuseParam();
  const auto copy = CopyFolder(state, call.self, parent, typeCode, repoId, caller);
  if (!copy) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  state.PublishChange(2, *copy);
  return MakeRef<IBaseObject>(Refs(call), *copy);
}

}  // namespace

void RegisterBaseObjectHandlers(TServantHandlers& h) {
  // Read-only for the caller: what he may not change. Lessons go by their own store rule,
  // everything else by the general one.
  h.IBaseObject_GetIsReadOnly = [](const TCall& call) -> CORBA::Boolean {
    if (call.user == 0) return true;
    try {
      if (call.state.IsLessonObject(call.self))
        call.state.RequireLessonStore(call.self, call.user);
      else
        call.state.RequireMayChange(call.self, call.user);
    } catch (const CORBA::NO_PERMISSION&) {
      return true;
    }
    return false;
  };

  h.IBaseObject_Update = [](const TCall& call, IUser_ptr user) {
    // The store is the caller's, who names himself; naming anyone else (or no one) is refused.
    const std::int32_t userId = IdOf(call, user);
    RequireCallerIs(call, userId);
    call.state.RequireMayChange(call.self, userId);
    // An organiser record marks an object for a user: a new one is the user's who stores it.
    const auto info = call.state.store.Info(call.self);
    if (info && info->owner == 0 && call.state.IsUserObject(call.self) &&
        RepoIdIsA(info->repoId, IOrganiserObject::_PD_repoId))
      call.state.store.Stage(call.self, "Owner", TObjectId{userId});
    // A new file object, web link, information object, folder or result is the user's who stores it, so that he
    // may delete it (an import that fails takes back what it made).
    if (info && info->owner == 0 && call.state.IsUserObject(call.self) && !call.state.store.IsStored(call.self) &&
        (RepoIdIsA(info->repoId, ILinkObject::_PD_repoId) || RepoIdIsA(info->repoId, IInfoObject::_PD_repoId) ||
         RepoIdIsA(info->repoId, IPDEPracticumResult::_PD_repoId) ||
         RepoIdIsA(info->repoId, IPDELessonResult::_PD_repoId) || RepoIdIsA(info->repoId, ITheme::_PD_repoId)))
      call.state.store.Stage(call.self, "Owner", TObjectId{userId});
    // A reader's record is stored only for its owner; a new one becomes the storer's.
    if (info && IsOwnRecord(*info)) {
      call.state.RequireOwnRecord(call.self, userId);
      if (info->owner == 0) call.state.store.Stage(call.self, "Owner", TObjectId{userId});
    }
    // Supplied lessons are nobody's to change; a new lesson object becomes the storer's.
    if (info && call.state.IsLessonObject(call.self)) {
      call.state.RequireLessonStore(call.self, userId);
      if (info->owner == 0 && call.state.IsUserObject(call.self))
        call.state.store.Stage(call.self, "Owner", TObjectId{userId});
    }
    // The first store of an object a client made announces its creation, with what was set.
    const bool firstStore = !call.state.store.IsStored(call.self) && call.state.IsUserObject(call.self);
    const auto names = call.state.store.Commit(call.self);
    if (firstStore && call.state.store.IsStored(call.self)) {
      call.state.PublishChange(2, call.self);
      return;
    }
    // A store of nothing changed nothing: no record. Staged names without an attribute
    // number still make one, with no numbers.
    if (!names.empty()) call.state.PublishChange(1, call.self, AttributeNumbers(names));
  };

  h.IBaseObject_Delete = [](const TCall& call) {
    const std::int32_t caller = RequireCaller(call);
    const auto info = call.state.store.Info(call.self);
    if (info && IsOwnRecord(*info)) {
      call.state.RequireOwnRecord(call.self, caller);
      if (!call.state.DeleteOwnRecord(call.self)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
      return;
    }
    // A user's lessons and items, also those of the content, are his to delete.
    if (call.state.IsLessonObject(call.self)) {
      call.state.RequireLessonDelete(call.self, caller);
      // A temporary lesson's own item list goes with it.
      const std::int32_t held = call.state.store.GetAs<TObjectId>(call.self, "HeldItemList").value;
      if (!call.state.DeleteObject(call.self)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
      if (held != 0) call.state.store.Remove(held);
      return;
    }
    // A folder is kept as deleted, with the folders below it.
    if (info && RepoIdIsA(info->repoId, ITheme::_PD_repoId)) {
      call.state.RequireFolderDelete(call.self, caller);
      call.state.DeleteFolder(call.self);
      return;
    }
    call.state.RequireUserObject(call.self, caller);
    if (!call.state.DeleteUserObject(call.self)) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
  };

  h.IBaseObject_Copy = [](const TCall& call, IBaseObject_ptr owner) -> IBaseObject_ptr {
    const std::int32_t ownerId = IdOf(call, owner);
    const auto self = call.state.store.Info(call.self);
    if (self && RepoIdIsA(self->repoId, ILessonItem::_PD_repoId)) return CopyItem(call, ownerId);
    RequireCallerIs(call, ownerId);
    // A lesson goes with its variants and items: the copy is a lesson of its own.
    const bool lesson = self && RepoIdIsA(self->repoId, ILesson::_PD_repoId);
    const auto copy = lesson ? CopyLesson(call.state, call.self, ownerId) : call.state.CopyAsUserObject(call.self, ownerId);
    if (!copy) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
    call.state.PublishChange(2, *copy);
    return MakeRef<IBaseObject>(Refs(call), *copy);
  };

  h.IBaseObject_CopyAs = [](const TCall& call, IBaseObject_ptr owner, CORBA::Long typeCode) -> IBaseObject_ptr {
    const auto self = call.state.store.Info(call.self);
    if (self && RepoIdIsA(self->repoId, ITheme::_PD_repoId)) return CopyFolderAs(call, IdOf(call, owner), typeCode);
    return CopyItemAs(call, IdOf(call, owner), typeCode);
  };

  // A folder made another kind of folder in place, for its owner: references to it keep
  // working (every folder interface is a folder).
  h.IBaseObject_ChangeType = [](const TCall& call, IUser_ptr user, CORBA::Long typeCode) {
    RequireCallerIs(call, IdOf(call, user));
    call.state.RequireMayChange(call.self, call.user);
    const auto self = call.state.store.Info(call.self);
    if (!self || !RepoIdIsA(self->repoId, ITheme::_PD_repoId)) RefuseParam();
    const std::string repoId = FolderRepoId(typeCode);
    if (self->type == typeCode && self->repoId == repoId) return;
    call.state.store.Retype(call.self, typeCode, repoId);
    call.state.PublishChange(1, call.self);
  };

  h.IBaseObjectList_GetCount = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids.size());
  };

  h.IBaseObjectList_GetAllItems = [](const TCall& call) -> TBaseObjectSeq* {
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    auto result = std::make_unique<TBaseObjectSeq>();
    result->length(static_cast<CORBA::ULong>(items.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IBaseObject>(Refs(call), items[i]);
    return result.release();
  };

  h.IBaseObjectList_GetItem = [](const TCall& call, CORBA::Long index) -> IBaseObject_ptr {
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) RefuseParam();
    return MakeRef<IBaseObject>(Refs(call), items[static_cast<std::size_t>(index)]);
  };
  h.IBaseObjectList_IndexOf = [](const TCall& call, IBaseObject_ptr item) -> CORBA::Long {
    const std::int32_t id = IdOf(call, item);
    if (id == 0) return -1;
    const auto items = call.state.store.GetAs<TObjectIdList>(call.self, "Items").ids;
    const auto found = std::find(items.begin(), items.end(), id);
    return found == items.end() ? -1 : static_cast<CORBA::Long>(found - items.begin());
  };
}

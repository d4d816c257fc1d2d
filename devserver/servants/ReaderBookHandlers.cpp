// Library books: their readers' bookmarks and notes, each its reader's own.
#include <algorithm>
#include <memory>

#include "Handlers.h"
#include "References.h"
#include "ServerState.h"

namespace {

// The records of repoId on the pages of book that belong to user, oldest first.
std::vector<std::int32_t> OwnRecordsOfBook(const TCall& call, std::int32_t user, const char* repoId) {
  const TObjectStore& store = call.state.store;
  if (user == 0) return {};
  auto ids = store.Find([&](const TObjectInfo& info, const TAttributes& attrs) {
    if (info.owner != user || !RepoIdIsA(info.repoId, repoId)) return false;
    const auto page = attrs.find("Page");
    const TObjectId* pageId = page == attrs.end() ? nullptr : std::get_if<TObjectId>(&page->second);
    return pageId && pageId->value != 0;
  });
  // The page's book is read outside the scan: the store's lock is not re-entrant.
  std::erase_if(ids, [&](std::int32_t id) {
    const std::int32_t page = store.GetAs<TObjectId>(id, "Page").value;
    const auto book = store.Get(page, "Book");
    const TObjectId* bookId = book ? std::get_if<TObjectId>(&*book) : nullptr;
    return !bookId || bookId->value != call.self;
  });
  std::sort(ids.begin(), ids.end());
  return ids;
}

// A reader's records are his alone: the user named must be the caller.
std::int32_t CallerNamed(const TCall& call, IUser_ptr user) {
  const std::int32_t id = IdOf(call, user);
  RequireCallerIs(call, id);
  return id;
}

template <class TSeq, class TItem>
TSeq* RecordList(const TCall& call, const std::vector<std::int32_t>& ids) {
  auto result = std::make_unique<TSeq>();
  result->length(static_cast<CORBA::ULong>(ids.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<TItem>(Refs(call), ids[i]);
  return result.release();
}

}  // namespace

void RegisterReaderBookHandlers(TServantHandlers& h) {
  h.IReaderBook_GetBookMarks = [](const TCall& call, IUser_ptr user) -> TReaderBookMarkList* {
    return RecordList<TReaderBookMarkList, IReaderBookMark>(
        call, OwnRecordsOfBook(call, CallerNamed(call, user), IReaderBookMark::_PD_repoId));
  };
  h.IReaderBook_GetNotes = [](const TCall& call, IUser_ptr user) -> TReaderBookNoteList* {
    return RecordList<TReaderBookNoteList, IReaderBookNote>(
        call, OwnRecordsOfBook(call, CallerNamed(call, user), IReaderBookNote::_PD_repoId));
  };

  // New records are nobody's until their first Update names the user.
  h.IReaderBookPage_CreateBookMark = [](const TCall& call) -> IReaderBookMark_ptr {
    const std::int32_t id = call.state.CreateUserObject(
        40, IReaderBookMark::_PD_repoId,
        {{"Page", TObjectId{call.self}}, {"Number", std::int64_t{0}}, {"Name", std::string()}}, RequireCaller(call));
    return MakeRef<IReaderBookMark>(Refs(call), id);
  };
  h.IReaderBookPage_CreateNote = [](const TCall& call) -> IReaderBookNote_ptr {
    const std::int32_t id =
        call.state.CreateUserObject(41, IReaderBookNote::_PD_repoId,
                                    {{"Page", TObjectId{call.self}}, {"Text", std::string()}}, RequireCaller(call));
    return MakeRef<IReaderBookNote>(Refs(call), id);
  };
}

#include "ControlServant.h"

#include <iostream>
#include <memory>
#include <vector>

#include "References.h"
#include "SearchRecords.h"
#include "ServerState.h"

namespace {

[[noreturn]] void Refuse() { throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO); }

TLongSeq* ToLongSeq(const std::vector<std::int32_t>& values) {
  auto result = std::make_unique<TLongSeq>();
  result->length(static_cast<CORBA::ULong>(values.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = values[i];
  return result.release();
}

}  // namespace

CORBA::Long TControlServant::OpenSession(const char* login) {
  const std::int32_t user = state_.FindUserByLogin(login ? login : "");
  if (user == 0) Refuse();
  return state_.OpenSession(user);
}

void TControlServant::DropSession(CORBA::Long session) {
  if (!state_.DropSession(session)) Refuse();
}

CORBA::LongLong TControlServant::GetKeepAliveCount(CORBA::Long session) {
  const auto count = state_.sessions.KeepAliveCount(session);
  if (!count) Refuse();
  return *count;
}

void TControlServant::QueueChange(CORBA::Long kind, CORBA::Long objectId, const TLongSeq& changedAttrs) {
  if (!state_.store.Exists(objectId)) Refuse();
  state_.PublishChange(kind, objectId,
                       std::vector<std::int32_t>(changedAttrs.get_buffer(),
                                                 changedAttrs.get_buffer() + changedAttrs.length()));
}

void TControlServant::QueueMessage(CORBA::Long session, const TActiveUserMessage& m) {
  const TQueuedMessage message{
      m.Kind, state_.refs->IdOf(m.Session.in()), m.Code, m.Value1, m.Value2, m.A3, m.B3, m.C3, m.A4, m.B4,
      m.C4};
  if (!state_.sessions.Queue(session, message)) Refuse();
}

CORBA::LongLong TControlServant::GetDroppedChanges(CORBA::Long handle) {
  const auto count = state_.notifications.Dropped(handle);
  if (!count) Refuse();
  return *count;
}

CORBA::LongLong TControlServant::GetDroppedMessages(CORBA::Long session) {
  const auto count = state_.sessions.DroppedMessages(session);
  if (!count) Refuse();
  return *count;
}

TLongSeq* TControlServant::GetSubscriptions(CORBA::Long session) {
  if (!state_.sessions.Contains(session)) Refuse();
  return ToLongSeq(state_.notifications.Handles(session));
}

TLongSeq* TControlServant::GetSubscribedTypes(CORBA::Long handle) {
  const auto types = state_.notifications.Types(handle);
  if (!types) Refuse();
  return ToLongSeq(*types);
}

void TControlServant::StageText(CORBA::Long objectId, const char* name, const char* value) {
  if (!name || !state_.store.Stage(objectId, name, std::string(value ? value : ""))) Refuse();
}

void TControlServant::SetVersionRecord(const TByteSeq& record) {
  state_.SetVersionRecord(
      std::vector<std::uint8_t>(record.get_buffer(), record.get_buffer() + record.length()));
}

void TControlServant::SetUpdateFileName(const char* name) { state_.SetUpdateFileName(name ? name : ""); }

void TControlServant::StopFileTransfer() { state_.StopFileTransfer(); }

void TControlServant::StartFileTransfer() {
  std::string error;
  if (!state_.StartFileTransfer(&error)) {
    std::cerr << "vintor-devserver: file transfer start failed: " << error << std::endl;
    throw CORBA::TRANSIENT(0, CORBA::COMPLETED_YES);
  }
}

CORBA::Long TControlServant::FindUserByLogin(const char* login) {
  return state_.FindUserByLogin(login ? login : "");
}

IBaseObject_ptr TControlServant::FindObjectByGUID(const char* guid) {
  const auto found = state_.store.FindByAttribute("GUID", std::string(guid ? guid : ""));
  if (found.empty() || !state_.refs) return IBaseObject::_nil();
  // As the workstation of its owner would hold it, or of the first session for an object that
  // is nobody's; a plain reference when no session is open.
  const auto info = state_.store.Info(found.front());
  const auto sessions = state_.sessions.List();
  std::int32_t session = sessions.empty() ? 0 : sessions.front();
  for (const std::int32_t open : sessions) {
    if (info && info->owner != 0 && state_.sessions.UserOf(open) == info->owner) {
      session = open;
      break;
    }
  }
  CORBA::Object_var object = state_.refs->MakeFor(session, found.front(), IBaseObject::_PD_repoId);
  return IBaseObject::_unchecked_narrow(object);
}

CORBA::LongLong TControlServant::GetCallCount(const char* operation) {
  return state_.CallCount(operation ? operation : "");
}

void TControlServant::ResetCallCounts() { state_.ResetCallCounts(); }

void TControlServant::DeleteObject(CORBA::Long objectId) {
  if (!state_.store.Exists(objectId)) Refuse();
  state_.PublishChange(0, objectId);
  state_.store.Remove(objectId);
}

CORBA::Long TControlServant::GetStoreID(IBaseObject_ptr object) {
  return state_.refs ? state_.refs->IdOf(object) : 0;
}

CORBA::Long TControlServant::GetObjectCount() {
  const auto ids = state_.store.Find([](const TObjectInfo& info, const TAttributes&) {
    return !RepoIdIsA(info.repoId, IBaseObjectList::_PD_repoId);
  });
  return static_cast<CORBA::Long>(ids.size());
}

void TControlServant::SetSessionBusy(CORBA::Long session, CORBA::Boolean busy) {
  if (!state_.sessions.Contains(session)) Refuse();
  state_.store.Set(session, "IsBusy", static_cast<bool>(busy));
}

void TControlServant::AddUserSearchEntries(CORBA::Long session, const TUserSearchInfoSeq& infos,
                                           const TStringSeq& texts, const TLongSeq& weights) {
  const std::int32_t user = state_.sessions.UserOf(session);
  if (user == 0 || infos.length() != texts.length() || infos.length() != weights.length()) Refuse();
  for (CORBA::ULong i = 0; i < infos.length(); ++i) {
    if (infos[i].ObjectID <= 0 || weights[i] < 1 || weights[i] > 1000) Refuse();
    state_.userSearch.AddText(user, SearchRecordOf(infos[i]), texts[i].in(), weights[i]);
  }
}

CORBA::Boolean TControlServant::GetUserSearchEntry(CORBA::Long userId, CORBA::Long objectId, TUserSearchInfo_out info,
                                                   TStringSeq_out texts, TLongSeq_out weights) {
  TUserSearchRecord record;
  std::vector<std::pair<std::string, std::int32_t>> kept;
  const bool found = state_.userSearch.Entry(userId, objectId, record, kept);
  auto result = std::make_unique<TUserSearchInfo>();
  result->ObjectID = record.objectId;
  result->UserID = record.folderId;
  result->ObjectType = record.objectType;
  result->FolderType = record.folderType;
  result->Name = CORBA::string_dup(record.name.c_str());
  result->BrowserCode = record.browserCode;
  result->SubTypeCode = record.subTypeCode;
  result->PictogramCode = record.pictogramCode;
  auto textSeq = std::make_unique<TStringSeq>();
  auto weightSeq = std::make_unique<TLongSeq>();
  textSeq->length(static_cast<CORBA::ULong>(kept.size()));
  weightSeq->length(static_cast<CORBA::ULong>(kept.size()));
  for (CORBA::ULong i = 0; i < textSeq->length(); ++i) {
    (*textSeq)[i] = CORBA::string_dup(kept[i].first.c_str());
    (*weightSeq)[i] = kept[i].second;
  }
  info = result.release();
  texts = textSeq.release();
  weights = weightSeq.release();
  return found;
}

// Sessions (IUserManager, IActiveUser) and change notifications (INotifyManager).
#include <memory>

#include "Handlers.h"
#include "ServerState.h"

namespace {

std::int32_t OpenSessionOf(const TCall& call, CORBA::Object_ptr session) {
  const std::int32_t id = IdOf(call, session);
  if (!call.state.sessions.Contains(id)) RefuseParam();
  return id;
}

// The caller's own session; NO_PERMISSION for any other.
std::int32_t CallerSession(const TCall& call, CORBA::Object_ptr session) {
  const std::int32_t id = OpenSessionOf(call, session);
  RequireCaller(call);
  if (id != call.session) throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
  return id;
}

// A subscription handle of the caller's session; others are unknown to it.
std::int32_t OwnHandle(const TCall& call, CORBA::Long handle) {
  if (call.session == 0 || call.state.notifications.SessionOf(handle) != call.session) RefuseParam();
  return handle;
}

}  // namespace

void RegisterSessionHandlers(TServantHandlers& h) {
  h.IUserManager_GetActiveUserCount = [](const TCall& call) -> CORBA::Long {
    return static_cast<CORBA::Long>(call.state.sessions.List().size());
  };

  h.IUserManager_GetActiveUser = [](const TCall& call, CORBA::Long index) -> IActiveUser_ptr {
    // Nil past the end: a session may close between the count and this call.
    const auto sessions = call.state.sessions.List();
    if (index < 0 || static_cast<std::size_t>(index) >= sessions.size()) return IActiveUser::_nil();
    return MakeRef<IActiveUser>(Refs(call), sessions[static_cast<std::size_t>(index)]);
  };

  h.IUserManager_GetSessionFileTransferPort = [](const TCall& call, IActiveUser_ptr session) -> CORBA::Long {
    OpenSessionOf(call, session);
    return call.state.FileTransferPort();
  };

  h.IUserManager_SendMessage = [](const TCall& call, IActiveUser_ptr from, IActiveUser_ptr to,
                                  CORBA::Long code) {
    TQueuedMessage message;
    message.kind = 0;
    // A message comes from the caller's own session.
    message.aboutSession = CallerSession(call, from);
    message.code = code;
    call.state.sessions.Queue(OpenSessionOf(call, to), message);
  };

  h.IUserManager_IsUserActive = [](const TCall& call, IUser_ptr user) -> CORBA::Boolean {
    if (CORBA::is_nil(user)) return false;
    const std::int32_t id = IdOf(call, user);
    for (const std::int32_t session : call.state.sessions.List())
      if (call.state.store.GetAs<TObjectId>(session, "User").value == id) return true;
    return false;
  };

  h.IUserManager_GetActiveUsers = [](const TCall& call) -> TActiveUserSeq* {
    const auto sessions = call.state.sessions.List();
    auto result = std::make_unique<TActiveUserSeq>();
    result->length(static_cast<CORBA::ULong>(sessions.size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) (*result)[i] = MakeRef<IActiveUser>(Refs(call), sessions[i]);
    return result.release();
  };

  // The display text of a session is its user's name.
  h.IActiveUser_GetName = [](const TCall& call) -> char* {
    const std::int32_t user = call.state.store.GetAs<TObjectId>(call.self, "User").value;
    return CORBA::string_dup(call.state.store.GetAs<std::string>(user, "Name").c_str());
  };

  h.IActiveUser_IsBusy = [](const TCall& call) -> CORBA::Boolean {
    return call.state.store.GetAs<bool>(call.self, "IsBusy");
  };

  h.IActiveUser_GetSessionRoot = [](const TCall& call) -> IVarnel_ptr {
    if (!call.state.sessions.Contains(call.self)) return IVarnel::_nil();
    CORBA::Object_var root = Refs(call).MakeFor(call.self, call.state.root, IVarnel::_PD_repoId);
    return IVarnel::_unchecked_narrow(root);
  };

  h.IActiveUser_KeepAlive = [](const TCall& call) { call.state.sessions.KeepAlive(call.self); };

  h.IActiveUser_GetMessages = [](const TCall& call) -> TActiveUserMessageSeq* {
    const auto messages = call.state.sessions.Take(call.self);
    auto result = std::make_unique<TActiveUserMessageSeq>();
    if (!messages) return result.release();
    result->length(static_cast<CORBA::ULong>(messages->size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      const TQueuedMessage& m = (*messages)[i];
      TActiveUserMessage& out = (*result)[i];
      out.Kind = m.kind;
      out.Session = MakeRef<IActiveUser>(Refs(call), m.aboutSession);
      out.Code = m.code;
      out.Value1 = m.value1;
      out.Value2 = m.value2;
      out.A3 = m.a3;
      out.B3 = m.b3;
      out.C3 = m.c3;
      out.A4 = m.a4;
      out.B4 = m.b4;
      out.C4 = m.c4;
    }
    return result.release();
  };

  h.INotifyManager_Subscribe = [](const TCall& call, IActiveUser_ptr session) -> CORBA::Long {
    const auto handle = call.state.notifications.Subscribe(CallerSession(call, session));
    if (!handle) throw CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO);
    return *handle;
  };

  h.INotifyManager_Unsubscribe = [](const TCall& call, CORBA::Long handle) {
    if (!call.state.notifications.Unsubscribe(OwnHandle(call, handle))) RefuseParam();
  };

  h.INotifyManager_SetObjectTypes = [](const TCall& call, CORBA::Long handle, const TLongSeq& types,
                                       CORBA::Boolean add) {
    std::vector<std::int32_t> codes(types.get_buffer(), types.get_buffer() + types.length());
    if (!call.state.notifications.SetObjectTypes(OwnHandle(call, handle), codes, add)) RefuseParam();
  };

  h.INotifyManager_GetNotifications = [](const TCall& call, CORBA::Long handle) -> TNotifyObjectRecordSeq* {
    const auto records = call.state.notifications.Take(OwnHandle(call, handle));
    if (!records) RefuseParam();
    auto result = std::make_unique<TNotifyObjectRecordSeq>();
    result->length(static_cast<CORBA::ULong>(records->size()));
    for (CORBA::ULong i = 0; i < result->length(); ++i) {
      const TChangeRecord& r = (*records)[i];
      TNotifyObjectRecord& out = (*result)[i];
      out.Kind = r.kind;
      CORBA::Object_var object = Refs(call).Make(r.id, r.repoId, IBaseObject::_PD_repoId);
      out.Object = IBaseObject::_unchecked_narrow(object);
      out.ObjectType = r.type;
      out.ChangedAttrs.length(static_cast<CORBA::ULong>(r.attrs.size()));
      for (CORBA::ULong a = 0; a < out.ChangedAttrs.length(); ++a) out.ChangedAttrs[a] = r.attrs[a];
      out.ID = r.id;
      out.ObjectKey = r.key;
      out.FourthKey = 0;
      out.OwnerID = r.owner;
    }
    return result.release();
  };
}

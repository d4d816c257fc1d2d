#include "ZynNotify.h"

#include <QtGlobal>

#include "ZynClientNotifyManager.h"

TCommonNotify::~TCommonNotify() { *Alive_ = false; }

bool TCommonNotify::Accepts(const TNotifyObjectRecord&) { return true; }

void TCommonNotify::Notify(const TClientNotifyInfo& Info) {
  Backlog_.push_back(Info);
  if (Busy_) return;  // the running call hands it over when its handler returns
  const std::shared_ptr<bool> alive = Alive_;
  Busy_ = true;
  try {
    while (!Backlog_.empty()) {
      const TClientNotifyInfo next = Backlog_.front();
      Backlog_.pop_front();
      if (OnNotify && next.Object) OnNotify(next);
      if (!*alive) return;  // the handler destroyed this subscriber
    }
  } catch (...) {
    if (*alive) Busy_ = false;
    throw;
  }
  Busy_ = false;
}

TNotify::TNotify() {
  ClearNotifyAttrFilter(Filter);
  if (ClientNotifyManager) {
    ClientNotifyManager->RegisterNotify(this);
    Manager_ = ClientNotifyManager;
  }
}

TNotify::~TNotify() {
  const std::shared_ptr<IClientNotifyManager> manager = Manager_.lock();
  if (!manager) return;
  try {
    manager->UnregisterNotify(this);
  } catch (const CORBA::Exception& error) {
    // The manager has let go of it all the same; only the server was not told.
    qWarning("Notification subscriber left without telling the server: %s", error._name());
  }
}

bool TNotify::Accepts(const TNotifyObjectRecord& Rec) {
  const std::int32_t type = Rec.ObjectType;
  // Types 116..119 may be followed but have no filter: they are never accepted.
  if (type < 0 || type >= NotifyAttrFilterTypes || !NotifyTypeInSet(ObjectTypes_, type)) return false;
  if (Rec.Kind != 1 || !AttrFilterOn) return true;
  const TNotifyAttrSet& wanted = Filter[static_cast<std::size_t>(type)];
  for (CORBA::ULong i = 0; i < Rec.ChangedAttrs.length(); ++i) {
    if (NotifyAttrInSet(wanted, Rec.ChangedAttrs[i])) return true;
  }
  return false;
}

void TNotify::SetObjectTypes(const TNotifyObjectTypeSet& Types) {
  if (Types == ObjectTypes_) return;
  if (const std::shared_ptr<IClientNotifyManager> manager = Manager_.lock()) {
    const TNotifyObjectTypeSet dropped = ObjectTypes_ & ~Types;
    const TNotifyObjectTypeSet added = Types & ~ObjectTypes_;
    if (dropped.any()) manager->UpdateObjectTypes(dropped, false);
    if (added.any()) manager->UpdateObjectTypes(added, true);
  }
  ObjectTypes_ = Types;
}

#include "ZynClientNotifyManager.h"

#include <algorithm>

#include "ZynCObjectsUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynNtfFailures.h"

std::shared_ptr<IClientNotifyManager> ClientNotifyManager;
std::int32_t NotifyDispatchSuspend = 0;

void StartClientNotifications() {
  if (!ClientNotifyManager) ClientNotifyManager = std::make_shared<TClientNotifyManager>();
}

void StopClientNotifications() {
  if (!ClientNotifyManager) return;
  ClientNotifyManager->Shutdown();
  ClientNotifyManager.reset();
}

TClientNotifyManager::TClientNotifyManager() { SetInterval(DefaultInterval); }

std::shared_ptr<TClientNotifyManager::TEntry> TClientNotifyManager::FindEntry(
    const TCommonNotify* Subscriber) const {
  const auto it = std::find_if(Subscribers_.begin(), Subscribers_.end(),
                               [&](const auto& entry) { return entry->Subscriber == Subscriber; });
  return it == Subscribers_.end() ? nullptr : *it;
}

void TClientNotifyManager::RegisterNotify(TCommonNotify* Subscriber) {
  if (!Subscriber) return;
  if (!Subscribed_ && !CORBA::is_nil(ServerRoot)) {
    ServerManager_ = ServerRoot->GetNotifyManager();
    Handle_ = ServerManager_->Subscribe(CurrentSession);
    Subscribed_ = true;
  }
  if (!FindEntry(Subscriber)) Subscribers_.push_back(std::make_shared<TEntry>(TEntry{Subscriber}));
}

void TClientNotifyManager::UnregisterNotify(TCommonNotify* Subscriber) {
  const std::shared_ptr<TEntry> entry = FindEntry(Subscriber);
  if (!entry) return;  // never registered here: its types were never counted here either
  // Out of the list also when the server cannot be told: the subscriber is going away.
  entry->Subscriber = nullptr;
  std::erase(Subscribers_, entry);
  if (const auto* notify = dynamic_cast<const TNotify*>(Subscriber))
    UpdateObjectTypes(notify->ObjectTypes(), false);
}

void TClientNotifyManager::UpdateObjectTypes(const TNotifyObjectTypeSet& Types, bool Add) {
  if (Types.none()) return;
  std::vector<std::int32_t> changed;
  for (std::int32_t code = 0; code < NotifyAttrFilterTypes; ++code) {
    if (!Types.test(static_cast<std::size_t>(code))) continue;
    std::int32_t& count = TypeCounts_[static_cast<std::size_t>(code)];
    count += Add ? 1 : -1;
    const bool followed = ObjectTypes_.test(static_cast<std::size_t>(code));
    if (Add ? !followed : (followed && count < 1)) changed.push_back(code);
  }
  if (Add) {
    ObjectTypes_ |= Types;
  } else {
    for (const std::int32_t code : changed) ObjectTypes_.reset(static_cast<std::size_t>(code));
  }
  if (!changed.empty() && !CORBA::is_nil(ServerManager_)) {
    TLongSeq codes;
    codes.length(static_cast<CORBA::ULong>(changed.size()));
    for (CORBA::ULong i = 0; i < codes.length(); ++i) codes[i] = changed[i];
    ServerManager_->SetObjectTypes(Handle_, codes, Add);
  }
}

void TClientNotifyManager::Shutdown() {
  if (!Subscribed_ || CORBA::is_nil(ServerRoot)) return;
  ServerManager_->Unsubscribe(Handle_);
  Subscribed_ = false;
}

bool TClientNotifyManager::TimeToPoll() { return ObjectTypes_.any() && TCommonNtfDispatcher::TimeToPoll(); }

bool TClientNotifyManager::HasPending() { return ObjectTypes_.any() && NextIndex_ < Queue_.size(); }

bool TClientNotifyManager::DispatchBlocked() { return ObjectTypes_.none() || NotifyDispatchSuspend > 0; }

bool TClientNotifyManager::Poll() {
  if (!CORBA::is_nil(ServerManager_) && ObjectTypes_.any() && !Subscribers_.empty()) {
    TNotifyObjectRecordSeq_var records;
    try {
      records = ServerManager_->GetNotifications(Handle_);
    } catch (const CORBA::SystemException& error) {
      if (ServerUnreachable(error)) return false;  // no further polls, and nobody is told here
      throw;
    }
    Queue_.reserve(Queue_.size() + records->length());
    for (CORBA::ULong i = 0; i < records->length(); ++i) Queue_.push_back(records[i]);
  }
  StampPoll();
  return true;
}

bool TClientNotifyManager::DispatchOne() {
  if (ObjectTypes_.none() || NotifyDispatchSuspend > 0 || NextIndex_ >= Queue_.size()) return true;
  const TNotifyObjectRecord rec = Queue_[NextIndex_++];
  if (NextIndex_ >= Queue_.size()) {
    Queue_.clear();
    NextIndex_ = 0;
  }

  TClientNotifyInfo info;
  info.Kind = rec.Kind;
  info.ObjectType = rec.ObjectType;
  NotifyAttrSetFromList(rec.ChangedAttrs, info.Attrs);
  TZynCBaseObject* obj = nullptr;
  if (rec.Kind == 1) {
    // The client object is current before any subscriber sees the record.
    obj = FindClientObject(rec.ID);
    if (obj) {
      TNotifyAttrSet changes = info.Attrs;
      changes.reset(NotifyAttrOwner);  // the owner key comes from the record instead
      obj->ApplyChanges(changes);
      obj->SetOwnerKey(rec.OwnerID);
    }
  }
  if (Subscribers_.empty() || !NotifyTypeInSet(ObjectTypes_, rec.ObjectType)) return true;

  const std::vector<std::shared_ptr<TEntry>> subscribers = Subscribers_;
  for (auto it = subscribers.rbegin(); it != subscribers.rend(); ++it) {
    TCommonNotify* subscriber = (*it)->Subscriber;
    if (!subscriber) continue;  // left while an earlier one ran
    auto* notify = dynamic_cast<TNotify*>(subscriber);
    if (!notify) {
      (*it)->Subscriber = nullptr;
      std::erase(Subscribers_, *it);
      continue;
    }
    try {
      if (!notify->Accepts(rec)) continue;
      if (!obj) {
        GetOrCreateClientObject(obj, rec.Object.in(),
                                TZynCObjectKeys::Known(rec.ID, rec.ObjectKey, rec.OwnerID, rec.FourthKey), -1,
                                rec.ObjectType);
        if (!obj) return true;  // no client class for it: nobody gets it
      }
      info.Object = obj;
      notify->Notify(info);
    } catch (const CORBA::SystemException& error) {
      if (ServerUnreachable(error)) return false;
      throw;
    }
  }
  return true;
}

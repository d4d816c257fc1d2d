#include "ZynClientMessageManager.h"

#include <QDebug>
#include <algorithm>
#include <exception>

#include "ZynGlobalVariables.h"
#include "ZynNtfFailures.h"

std::shared_ptr<IClientMessageManager> ClientMessageManager;

void CreateClientMessageManager() {
  if (!ClientMessageManager) ClientMessageManager = std::make_shared<TClientMessageManager>();
}

void FreeClientMessageManager() { ClientMessageManager.reset(); }

std::shared_ptr<TActiveUserNotify> TActiveUserNotify::Create() {
  std::shared_ptr<TActiveUserNotify> notify(new TActiveUserNotify);
  if (ClientMessageManager) ClientMessageManager->RegisterListener(notify);
  return notify;
}

TActiveUserNotify::~TActiveUserNotify() { Unregister(); }

void TActiveUserNotify::Unregister() {
  if (ClientMessageManager && !Unregistered_) ClientMessageManager->UnregisterListener(this);
  Unregistered_ = true;
}

void TActiveUserNotify::OnMessage(const TActiveUserMessage& Msg) {
  IActiveUser_ptr session = Msg.Session.in();
  switch (Msg.Kind) {
    case 0:
      if (OnMessageType0) OnMessageType0(session, Msg.Code);
      break;
    case 1:
      if (OnMessageType1) OnMessageType1(session, Msg.Value1, Msg.Code);
      break;
    case 2:
      if (OnMessageType2) OnMessageType2(session, Msg.Value2);
      break;
    case 3:
      if (OnMessageType3) OnMessageType3(session, Msg.A3, Msg.B3, Msg.C3);
      break;
    case 4:
      if (OnMessageType4) OnMessageType4(session, Msg.A4, Msg.B4, Msg.C4);
      break;
    default:
      break;
  }
}

TClientMessageManager::TClientMessageManager() { SetInterval(DefaultInterval); }

void TClientMessageManager::RegisterListener(const std::shared_ptr<IActiveUserNotify>& Listener) {
  if (!Listener || IsListener(Listener.get())) return;
  Listeners_.push_back(Listener);
}

void TClientMessageManager::UnregisterListener(const IActiveUserNotify* Listener) {
  if (!Listener) return;
  std::erase_if(Listeners_, [&](const auto& entry) { return entry.get() == Listener; });
}

bool TClientMessageManager::IsListener(const IActiveUserNotify* Listener) const {
  return std::any_of(Listeners_.begin(), Listeners_.end(),
                     [&](const auto& entry) { return entry.get() == Listener; });
}

void TClientMessageManager::SetFastMode(bool On) {
  if (On == FastMode_) return;
  FastMode_ = On;
  if (On) {
    SavedInterval_ = GetInterval();
    SetInterval(FastInterval);
  } else {
    SetInterval(SavedInterval_);
  }
}

bool TClientMessageManager::HasPending() { return NextIndex_ < Queue_.size(); }

bool TClientMessageManager::Poll() {
  if (!CORBA::is_nil(CurrentSession) && !Listeners_.empty()) {
    TActiveUserMessageSeq_var messages;
    try {
      messages = CurrentSession->GetMessages();
    } catch (const CORBA::SystemException& error) {
      if (ServerUnreachable(error)) return false;  // no further polls, and nobody is told here
      throw;
    }
    for (CORBA::ULong i = 0; i < messages->length(); ++i) Queue_.push_back(messages[i]);
  }
  StampPoll();
  return true;
}

bool TClientMessageManager::DispatchOne() {
  if (Listeners_.empty()) {
    Queue_.clear();
    NextIndex_ = 0;
    return true;
  }
  if (NextIndex_ >= Queue_.size()) return true;
  const TActiveUserMessage msg = Queue_[NextIndex_++];
  if (NextIndex_ >= Queue_.size()) {
    Queue_.clear();
    NextIndex_ = 0;
  }
  const std::vector<std::shared_ptr<IActiveUserNotify>> listeners = Listeners_;
  for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
    if (!IsListener(it->get())) continue;  // left while an earlier one ran
    try {
      (*it)->OnMessage(msg);
    } catch (const CORBA::SystemException& error) {
      if (ServerUnreachable(error)) return false;
      qWarning("Active-user message listener failed and was removed: %s", error._name());
      UnregisterListener(it->get());
    } catch (const CORBA::Exception& error) {
      qWarning("Active-user message listener failed and was removed: %s", error._name());
      UnregisterListener(it->get());
    } catch (const std::exception& error) {
      qWarning("Active-user message listener failed and was removed: %s", error.what());
      UnregisterListener(it->get());
    } catch (...) {
      qWarning("Active-user message listener failed and was removed");
      UnregisterListener(it->get());
    }
  }
  return true;
}

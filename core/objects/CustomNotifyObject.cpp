#include "CustomNotifyObject.h"

#include <algorithm>

TCustomNotifyObject::TCustomNotifyObject() = default;

TCustomNotifyObject::~TCustomNotifyObject() {
  NotifyListeners(false);
  // The listeners that stay registered forget this object...
  std::vector<TNotifyListener> listeners;
  {
    std::lock_guard<std::mutex> guard(listenersLock_);
    listeners.swap(listeners_);
  }
  for (const TNotifyListener& listener : listeners) listener.Object->ForgetSender(this);
  // ...and this object leaves the lists it is in, so that none of them calls it later.
  std::vector<TCustomNotifyObject*> senders;
  {
    std::lock_guard<std::mutex> guard(sendersLock_);
    senders.swap(senders_);
  }
  for (TCustomNotifyObject* sender : senders) sender->RemoveListenersOf(this);
}

void TCustomNotifyObject::GetListener(int Index, TNotifyListener& Listener) const {
  Listener = {};
  std::lock_guard<std::mutex> guard(listenersLock_);
  if (Index >= 0 && size_t(Index) < listeners_.size()) Listener = listeners_[size_t(Index)];
}

void TCustomNotifyObject::NotifyListeners(bool Alive) {
  // A snapshot, so that a listener may change the list; each entry is checked again
  // before its call, so that one removed meanwhile (perhaps gone) is not called.
  std::vector<TNotifyListener> snapshot;
  {
    std::lock_guard<std::mutex> guard(listenersLock_);
    snapshot = listeners_;
  }
  const TNotifyObjectInfo info{this, Alive};
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    {
      std::lock_guard<std::mutex> guard(listenersLock_);
      if (std::find(listeners_.begin(), listeners_.end(), *it) == listeners_.end()) continue;
    }
    (it->Object->*(it->Handler))(info);
  }
}

void TCustomNotifyObject::LinkedObjectNotify(const TNotifyObjectInfo&) {}

void TCustomNotifyObject::AddListener(const TNotifyListener& Listener) {
  if (!Listener.Assigned()) return;
  std::lock_guard<std::mutex> guard(listenersLock_);
  if (std::find(listeners_.begin(), listeners_.end(), Listener) != listeners_.end()) return;
  listeners_.push_back(Listener);
  Listener.Object->NoteSender(this);
}

void TCustomNotifyObject::RemoveListener(const TNotifyListener& Listener) {
  if (!Listener.Assigned()) return;
  std::lock_guard<std::mutex> guard(listenersLock_);
  const auto it = std::find(listeners_.begin(), listeners_.end(), Listener);
  if (it == listeners_.end()) return;
  listeners_.erase(it);
  const bool more = std::any_of(listeners_.begin(), listeners_.end(),
                                [&](const TNotifyListener& l) { return l.Object == Listener.Object; });
  if (!more) Listener.Object->ForgetSender(this);
}

void TCustomNotifyObject::RemoveListenersOf(TCustomNotifyObject* Object) {
  std::lock_guard<std::mutex> guard(listenersLock_);
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const TNotifyListener& l) { return l.Object == Object; }),
                   listeners_.end());
}

int TCustomNotifyObject::ListenerCount() const {
  std::lock_guard<std::mutex> guard(listenersLock_);
  return int(listeners_.size());
}

void TCustomNotifyObject::NoteSender(TCustomNotifyObject* Sender) {
  std::lock_guard<std::mutex> guard(sendersLock_);
  if (std::find(senders_.begin(), senders_.end(), Sender) == senders_.end()) senders_.push_back(Sender);
}

void TCustomNotifyObject::ForgetSender(TCustomNotifyObject* Sender) {
  std::lock_guard<std::mutex> guard(sendersLock_);
  senders_.erase(std::remove(senders_.begin(), senders_.end(), Sender), senders_.end());
}

TNotifyListener TCustomNotifyObject::LinkListener() { return {this, &TCustomNotifyObject::LinkedObjectNotify}; }

void TCustomNotifyObject::LinkTo(TCustomNotifyObject* Other, bool Link) {
  if (Other == nullptr) return;
  if (Link)
    Other->AddListener(LinkListener());
  else
    Other->RemoveListener(LinkListener());
}

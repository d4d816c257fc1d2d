#pragma once

#include <mutex>
#include <vector>

// Objects that tell their listeners when they go away, so that whoever holds a
// reference to one can drop it.
//
// Lifetime rules (the whole client-object layer follows them):
// - An object is owned by exactly one owner (a std::unique_ptr, or a list that owns
//   its items); everybody else holds plain pointers and listens for its end.
// - The destructor calls every listener with Alive = false before the object's memory
//   goes. A listener must drop its pointer to the sender there; it must not call the
//   sender's virtual operations (the derived parts are already gone).
// - A registration ends with either object: a listening object that goes away first
//   takes its entries out of the lists of the objects it listens to. So no listener is
//   ever called after its object has gone, however it was added (AddListener or LinkTo).
// - Listeners are called over a snapshot of the list; an entry that has been removed by
//   the time its turn comes (by an earlier listener, or by itself) is not called. So a
//   listener may remove itself or others, and may add listeners (which are not called in
//   the running walk).

class TCustomNotifyObject;

// Common polymorphic base of the items of the notify lists (a list item may be tested
// for being a TCustomNotifyObject).
class TNotifyListItem {
 public:
  virtual ~TNotifyListItem() = default;

 protected:
  TNotifyListItem() = default;
  TNotifyListItem(const TNotifyListItem&) = default;
  TNotifyListItem& operator=(const TNotifyListItem&) = default;
};

// What every listener receives.
struct TNotifyObjectInfo {
  TCustomNotifyObject* Sender = nullptr;
  bool Alive = true;  // false when the sender is being destroyed
};

// A handler bound to its object. Unassigned when either part is missing.
struct TNotifyListener {
  using THandler = void (TCustomNotifyObject::*)(const TNotifyObjectInfo&);

  TCustomNotifyObject* Object = nullptr;
  THandler Handler = nullptr;

  bool Assigned() const { return Object != nullptr && Handler != nullptr; }
  bool operator==(const TNotifyListener& Other) const = default;
};

class TCustomNotifyObject : public TNotifyListItem {
 public:
  TCustomNotifyObject();
  ~TCustomNotifyObject() override;
  TCustomNotifyObject(const TCustomNotifyObject&) = delete;
  TCustomNotifyObject& operator=(const TCustomNotifyObject&) = delete;

  // Entry Index of the listener list; unassigned when there is no such entry.
  virtual void GetListener(int Index, TNotifyListener& Listener) const;
  // Calls every listener, from the last registered to the first, with (this, Alive).
  virtual void NotifyListeners(bool Alive);
  // The handler this object registers on the objects it links to; empty here.
  virtual void LinkedObjectNotify(const TNotifyObjectInfo& Info);
  // Adds an assigned listener that is not yet present; others are ignored.
  virtual void AddListener(const TNotifyListener& Listener);
  // Removes an assigned listener.
  virtual void RemoveListener(const TNotifyListener& Listener);

  int ListenerCount() const;

  // Registers (Link true) or unregisters (Link false) this object's LinkedObjectNotify
  // on Other; nothing for a nil Other.
  void LinkTo(TCustomNotifyObject* Other, bool Link);

 private:
  // LinkedObjectNotify bound to this object.
  TNotifyListener LinkListener();
  // Bookkeeping of the objects in whose lists this object has entries.
  void NoteSender(TCustomNotifyObject* Sender);
  void ForgetSender(TCustomNotifyObject* Sender);
  // Takes every entry of Object out of the list.
  void RemoveListenersOf(TCustomNotifyObject* Object);

  mutable std::mutex listenersLock_;
  std::vector<TNotifyListener> listeners_;
  // Lock order: a sender's listenersLock_ before a listener's sendersLock_.
  mutable std::mutex sendersLock_;
  std::vector<TCustomNotifyObject*> senders_;
};

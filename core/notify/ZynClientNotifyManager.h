#pragma once

#include <Varnel.hh>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZynCommonNtfDispatcher.h"
#include "ZynNotify.h"
#include "ZynNotifyAttrs.h"

class IClientNotifyManager {
 public:
  virtual ~IClientNotifyManager() = default;
  virtual void RegisterNotify(TCommonNotify* Subscriber) = 0;
  virtual void UnregisterNotify(TCommonNotify* Subscriber) = 0;
  virtual void GetObjectTypes(TNotifyObjectTypeSet& Types) = 0;
  virtual void UpdateObjectTypes(const TNotifyObjectTypeSet& Types, bool Add) = 0;
  virtual void Shutdown() = 0;
};

// Change notifications of the session: subscribes at the server's notification manager
// with the first subscriber, asks it for the union of the types the subscribers follow
// (counted per type), fetches the queued change records every 2,000 ms on idle and hands
// them out one record per idle call.
//
// A record of a change (kind 1) first updates the registered client object of its id
// (its cached values, then its owner key) whether or not a subscriber takes the record.
// Then every subscriber that accepts it, the last registered first, gets it with the
// client object, which is created for the first one that accepts it. Subscribers are
// called over a snapshot: one that leaves meanwhile is skipped.
//
// An unreachable server (TRANSIENT, COMM_FAILURE, TIMEOUT), from a subscriber or from the
// poll, stops the manager for good, silently. Other failures of a subscriber pass to the
// caller (the application's exception handling) and the record counts as delivered; other
// failures of the poll pass too and the poll is tried again an interval later. Failures of the server calls
// made by RegisterNotify, UpdateObjectTypes and Shutdown pass to their callers.
//
// Nothing is delivered while NotifyDispatchSuspend is above 0; polling waits until the
// queue is empty. Main thread only.
class TClientNotifyManager : public TCommonNtfDispatcher, public IClientNotifyManager {
 public:
  static constexpr int DefaultInterval = 2000;

  TClientNotifyManager();

  // The first call subscribes the current session at the server.
  void RegisterNotify(TCommonNotify* Subscriber) override;
  // Drops the subscriber, then its types (when it is a TNotify); the subscriber is out
  // also when telling the server fails.
  void UnregisterNotify(TCommonNotify* Subscriber) override;
  void GetObjectTypes(TNotifyObjectTypeSet& Types) override { Types = ObjectTypes_; }
  // Counts each code 0..115 of Types up or down and tells the server the codes that
  // start or stop being followed, ascending.
  void UpdateObjectTypes(const TNotifyObjectTypeSet& Types, bool Add) override;
  // Ends the server subscription.
  void Shutdown() override;

  bool TimeToPoll() override;
  bool HasPending() override;
  bool Poll() override;
  bool DispatchOne() override;

  bool Subscribed() const { return Subscribed_; }
  std::int32_t Handle() const { return Handle_; }
  std::size_t SubscriberCount() const { return Subscribers_.size(); }
  std::size_t QueuedCount() const { return Queue_.size() - NextIndex_; }

 protected:
  bool DispatchBlocked() override;

 private:
  struct TEntry {
    TCommonNotify* Subscriber;  // nullptr once it has left
  };

  std::shared_ptr<TEntry> FindEntry(const TCommonNotify* Subscriber) const;

  std::int32_t Handle_ = 0;
  bool Subscribed_ = false;
  std::vector<std::shared_ptr<TEntry>> Subscribers_;
  INotifyManager_var ServerManager_;
  TNotifyObjectTypeSet ObjectTypes_;
  std::array<std::int32_t, NotifyAttrFilterTypes> TypeCounts_{};
  std::vector<TNotifyObjectRecord> Queue_;
  std::size_t NextIndex_ = 0;
};

// The manager of the session: null before log-in and after log-out.
extern std::shared_ptr<IClientNotifyManager> ClientNotifyManager;
// While above 0, no change record is delivered (a viewer showing content raises it).
extern std::int32_t NotifyDispatchSuspend;

// Creates the manager when there is none (log-in, once CurrentSession is set).
void StartClientNotifications();
// Ends the server subscription and releases the manager (log-out).
void StopClientNotifications();

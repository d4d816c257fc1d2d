#pragma once

#include <Varnel.hh>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "ZynNotifyAttrs.h"

class IClientNotifyManager;
class TZynCBaseObject;

// What a subscriber's handler receives for one change record.
struct TClientNotifyInfo {
  TZynCBaseObject* Object = nullptr;  // the client object of the record's server object
  std::int32_t Kind = 0;              // 0 deleted, 1 changed, 2 created
  std::int32_t ObjectType = 0;        // the record's object type code
  TNotifyAttrSet Attrs;               // the changed attribute numbers (above 199 dropped)
};

// A receiver of change records; hands each to its owner's OnNotify.
//
// A handler never runs twice at once for one subscriber: a record that arrives while the
// handler is still running (it let a nested message loop run) is kept and handed over
// right after it, in arrival order. The subscriber may be destroyed by its own handler.
class TCommonNotify {
 public:
  using TNotifyEvent = std::function<void(const TClientNotifyInfo& Info)>;

  TCommonNotify() = default;
  virtual ~TCommonNotify();
  TCommonNotify(const TCommonNotify&) = delete;
  TCommonNotify& operator=(const TCommonNotify&) = delete;

  // OnNotify (Info) when it is set and Info.Object is set; a failure of the handler passes
  // to the caller, later records still reach it.
  virtual void Notify(const TClientNotifyInfo& Info);
  // Whether the record is for this subscriber; true here.
  virtual bool Accepts(const TNotifyObjectRecord& Rec);

  bool Busy() const { return Busy_; }

  TNotifyEvent OnNotify;

 private:
  bool Busy_ = false;
  std::deque<TClientNotifyInfo> Backlog_;
  std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true);
};

// A subscriber of some object types, with a per-type attribute filter for changes.
//
// Set-up: create it (it registers with ClientNotifyManager when that exists), set OnNotify,
// call SetObjectTypes, then fill Filter. The destructor unregisters it from the manager it
// registered with, when that manager still exists.
class TNotify : public TCommonNotify {
 public:
  TNotify();
  ~TNotify() override;

  // False for a type code outside 0..115 or not in ObjectTypes; else true for a deletion
  // or creation, or with the filter off; else whether the changed attributes meet
  // Filter[type].
  bool Accepts(const TNotifyObjectRecord& Rec) override;

  // Tells the manager only the change: the types dropped, then the types added. Without
  // a manager the set is only stored.
  void SetObjectTypes(const TNotifyObjectTypeSet& Types);
  const TNotifyObjectTypeSet& ObjectTypes() const { return ObjectTypes_; }

  TNotifyAttrFilter Filter;
  bool AttrFilterOn = true;

 private:
  TNotifyObjectTypeSet ObjectTypes_;
  std::weak_ptr<IClientNotifyManager> Manager_;
};

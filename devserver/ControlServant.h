#pragma once

#include "DevControl.hh"

class TServerState;

// The test-control object (IVarnelControl); a single servant under a fixed object key.
class TControlServant final : public virtual POA_IVarnelControl {
 public:
  explicit TControlServant(TServerState& state) : state_(state) {}

  CORBA::Long OpenSession(const char* login) override;
  void DropSession(CORBA::Long session) override;
  CORBA::LongLong GetKeepAliveCount(CORBA::Long session) override;
  void QueueChange(CORBA::Long kind, CORBA::Long objectId, const TLongSeq& changedAttrs) override;
  void QueueMessage(CORBA::Long session, const TActiveUserMessage& message) override;
  CORBA::LongLong GetDroppedChanges(CORBA::Long handle) override;
  CORBA::LongLong GetDroppedMessages(CORBA::Long session) override;
  TLongSeq* GetSubscriptions(CORBA::Long session) override;
  TLongSeq* GetSubscribedTypes(CORBA::Long handle) override;
  void StageText(CORBA::Long objectId, const char* name, const char* value) override;
  void SetVersionRecord(const TByteSeq& record) override;
  void SetUpdateFileName(const char* name) override;
  void StopFileTransfer() override;
  void StartFileTransfer() override;
  CORBA::Long FindUserByLogin(const char* login) override;
  IBaseObject_ptr FindObjectByGUID(const char* guid) override;
  CORBA::LongLong GetCallCount(const char* operation) override;
  void ResetCallCounts() override;
  void DeleteObject(CORBA::Long objectId) override;
  CORBA::Long GetStoreID(IBaseObject_ptr object) override;
  CORBA::Long GetObjectCount() override;
  void SetSessionBusy(CORBA::Long session, CORBA::Boolean busy) override;
  void AddUserSearchEntries(CORBA::Long session, const TUserSearchInfoSeq& infos, const TStringSeq& texts,
                            const TLongSeq& weights) override;
  CORBA::Boolean GetUserSearchEntry(CORBA::Long userId, CORBA::Long objectId, TUserSearchInfo_out info,
                                    TStringSeq_out texts, TLongSeq_out weights) override;

 private:
  TServerState& state_;
};

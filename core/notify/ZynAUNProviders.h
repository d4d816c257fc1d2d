#pragma once

#include <Varnel.hh>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

#include "ZynClientMessageManager.h"

// Turns the five message events of its own listener into virtual handlers (empty here).
// The listener is registered from construction to destruction.
class TZynAUNProvider {
 public:
  TZynAUNProvider();
  virtual ~TZynAUNProvider();
  TZynAUNProvider(const TZynAUNProvider&) = delete;
  TZynAUNProvider& operator=(const TZynAUNProvider&) = delete;

  virtual void DoMessageType1(IActiveUser_ptr Session, std::int32_t Value1, std::int32_t Code);
  virtual void DoMessageType0(IActiveUser_ptr Session, std::int32_t Code);
  virtual void DoMessageType3(IActiveUser_ptr Session, std::int32_t A3, std::int32_t B3, std::int32_t C3);
  virtual void DoMessageType4(IActiveUser_ptr Session, std::int32_t A4, std::int32_t B4, std::int32_t C4);
  virtual void DoMessageType2(IActiveUser_ptr Session, std::int32_t Value2);

  // The session the owner watches; not read here.
  IActiveUser_var Session;

 protected:
  std::recursive_mutex Lock;
  std::shared_ptr<TActiveUserNotify> Notify;
};

// Codes 10 (a user's session connected) and 11 (disconnected) of kind-0 messages.
class TZynUserConnectionHandler : public TZynAUNProvider {
 public:
  using TConnectionEvent = std::function<void(TZynUserConnectionHandler* Sender, IActiveUser_ptr Session)>;

  void DoMessageType0(IActiveUser_ptr Session, std::int32_t Code) override;
  virtual void UserConnected(IActiveUser_ptr Session);
  virtual void UserDisconnected(IActiveUser_ptr Session);

  TConnectionEvent OnUserDisconnected;
  TConnectionEvent OnUserConnected;
};

// Backup and restore notices: in kind 0, code 15 is a backup notice and 16 a restore being
// prepared; kind 1 has the two codes the other way round.
class TZynBackupMsgProvider : public TZynAUNProvider {
 public:
  using TNoticeEvent = std::function<void(TZynBackupMsgProvider* Sender)>;

  static constexpr const char* ReadLockName = "TZynNCCommon_L_R_LOCK";
  static constexpr const char* WriteLockName = "TZynNCCommon_W_R_LOCK";

  void DoMessageType0(IActiveUser_ptr Session, std::int32_t Code) override;
  void DoMessageType1(IActiveUser_ptr Session, std::int32_t Value1, std::int32_t Code) override;
  virtual void DoBackupNotify();
  virtual void DoRestorePrepare();

  TNoticeEvent OnRestorePrepare;
  TNoticeEvent OnBackupNotify;

 protected:
  std::recursive_mutex BackupLock;
  // The read/write lock of backup and restore, known by the two names above; held for
  // the provider's life, taken by nothing here.
  std::shared_mutex RWLock;
};

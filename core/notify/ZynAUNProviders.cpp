#include "ZynAUNProviders.h"

TZynAUNProvider::TZynAUNProvider() : Notify(TActiveUserNotify::Create()) {
  Notify->OnMessageType0 = [this](IActiveUser_ptr S, std::int32_t Code) { DoMessageType0(S, Code); };
  Notify->OnMessageType1 = [this](IActiveUser_ptr S, std::int32_t V, std::int32_t Code) {
    DoMessageType1(S, V, Code);
  };
  Notify->OnMessageType2 = [this](IActiveUser_ptr S, std::int32_t V) { DoMessageType2(S, V); };
  Notify->OnMessageType3 = [this](IActiveUser_ptr S, std::int32_t A, std::int32_t B, std::int32_t C) {
    DoMessageType3(S, A, B, C);
  };
  Notify->OnMessageType4 = [this](IActiveUser_ptr S, std::int32_t A, std::int32_t B, std::int32_t C) {
    DoMessageType4(S, A, B, C);
  };
}

TZynAUNProvider::~TZynAUNProvider() {
  Notify->Unregister();
  // A manager that still holds a snapshot with the listener must not reach this object.
  Notify->OnMessageType0 = nullptr;
  Notify->OnMessageType1 = nullptr;
  Notify->OnMessageType2 = nullptr;
  Notify->OnMessageType3 = nullptr;
  Notify->OnMessageType4 = nullptr;
  Notify.reset();
}

void TZynAUNProvider::DoMessageType1(IActiveUser_ptr, std::int32_t, std::int32_t) {}
void TZynAUNProvider::DoMessageType0(IActiveUser_ptr, std::int32_t) {}
void TZynAUNProvider::DoMessageType3(IActiveUser_ptr, std::int32_t, std::int32_t, std::int32_t) {}
void TZynAUNProvider::DoMessageType4(IActiveUser_ptr, std::int32_t, std::int32_t, std::int32_t) {}
void TZynAUNProvider::DoMessageType2(IActiveUser_ptr, std::int32_t) {}

void TZynUserConnectionHandler::DoMessageType0(IActiveUser_ptr Session, std::int32_t Code) {
  if (Code == 10)
    UserConnected(Session);
  else if (Code == 11)
    UserDisconnected(Session);
}

void TZynUserConnectionHandler::UserConnected(IActiveUser_ptr Session) {
  if (OnUserConnected) OnUserConnected(this, Session);
}

void TZynUserConnectionHandler::UserDisconnected(IActiveUser_ptr Session) {
  if (OnUserDisconnected) OnUserDisconnected(this, Session);
}

void TZynBackupMsgProvider::DoMessageType0(IActiveUser_ptr, std::int32_t Code) {
  std::lock_guard lock(BackupLock);
  if (Code == 15)
    DoBackupNotify();
  else if (Code == 16)
    DoRestorePrepare();
}

void TZynBackupMsgProvider::DoMessageType1(IActiveUser_ptr, std::int32_t, std::int32_t Code) {
  std::lock_guard lock(BackupLock);
  if (Code == 15)
    DoRestorePrepare();
  else if (Code == 16)
    DoBackupNotify();
}

void TZynBackupMsgProvider::DoBackupNotify() {
  if (OnBackupNotify) OnBackupNotify(this);
}

void TZynBackupMsgProvider::DoRestorePrepare() {
  if (OnRestorePrepare) OnRestorePrepare(this);
}

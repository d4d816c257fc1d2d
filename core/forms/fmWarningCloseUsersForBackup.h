#pragma once

#include "ZynCommonWindow.h"

#include <cstdint>

class QLabel;
class QTimer;

// The restore warning: the server's data are about to be restored from a backup. In an
// administrator's module it also closes the other sessions: code 23 to each at once, code 24
// fifteen seconds later (or when the window goes first).
class TfmWarningCloseUsersForBackup : public TZynCommonWindow {
  Q_OBJECT
 public:
  // UserRole: the current user's role (1: administrator).
  explicit TfmWarningCloseUsersForBackup(std::int32_t UserRole);
  ~TfmWarningCloseUsersForBackup() override;

  // Sends code 24 to the other sessions and stops the timer; a failed send leaves the timer
  // running, so that all are sent again at its next tick.
  void CloseOtherSessions();

  QLabel* lblMessage;
  // Nil outside an administrator's module.
  QTimer* Timer = nullptr;

 protected:
  bool CloseQuery() override { return false; }

 private:
  void SendToOtherSessions(std::int32_t Code);
  std::int32_t role_;
};

// The role code of an administrator.
inline constexpr std::int32_t AdministratorRole = 1;

// Shows the one restore warning, made on the first call for the current user's role.
void ShowRestoreWarning();
// The restore warning; nil before the first call.
TfmWarningCloseUsersForBackup* RestoreWarning();
// Frees it (the end of the run does it too).
void FreeRestoreWarning();

#pragma once

#include "frmZynARMHForm.h"

#include <Varnel.hh>

#include <cstdint>
#include <memory>

class QSessionManager;
class TActiveUserNotify;

// The main window of a workstation: it obeys the server's active-user messages (restore
// warning, forced end, connection lost), keeps the count by which other windows hide it, and
// answers the desktop's end-of-session query.
class TfrmZynCommonArmMainForm : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonArmMainForm(QWidget* Owner = nullptr);
  ~TfrmZynCommonArmMainForm() override;

  virtual void ShowBackupWarning();
  // The main window is never shown again and the application terminates.
  virtual void TerminateModule();
  virtual void ConnectionLost();
  // Kind-0 messages of this session: 23 restore warning, 24 forced end, 25 connection lost.
  virtual void ActiveUserMessage(IActiveUser_ptr Session, std::int32_t Code);

  // One window more (Show false) or less hides the main window; visible at 0 or below.
  // The count saturates: after TerminateModule no number of windows brings the window back.
  void ChangeHideCount(bool Show);
  std::int32_t HideCount() const { return hideCount_; }
  // The desktop session is ending: asks the close query; when it agrees, terminates. The answer.
  bool QueryEndSession();
  bool LastCloseQuery() const { return lastCloseQuery_; }
  TActiveUserNotify* ActiveUserListener() const { return listener_.get(); }

  void setVisible(bool Visible) override;

 protected:
  // The close question of the derived window; CloseQuery remembers its answer.
  virtual bool FormCloseQuery() { return true; }
  bool CloseQuery() final;
  // Tells the application object to end its loop.
  virtual void TerminateApplication();

 private:
  void CommitDataRequest(QSessionManager& Manager);

  bool lastCloseQuery_ = false;
  bool terminated_ = false;
  std::int32_t hideCount_ = 0;
  std::shared_ptr<TActiveUserNotify> listener_;
};

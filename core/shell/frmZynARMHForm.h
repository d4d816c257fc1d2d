#pragma once

#include "frmZynSDCaptionForm.h"

#include "ZynNotifyAttrs.h"

#include <memory>

class TNotify;
class TZynCommandRequest;
struct TClientNotifyInfo;

// The message a window posts itself to hide the main window once it has appeared.
inline constexpr int WM_ZYN_SHOWMAINWINDOW = 0x1CE4;

// Answers of the save question: 0 not asked yet, 1 yes, 2 no, 3 cancel.
enum TZynSaveAnswer : int { saNone = 0, saYes = 1, saNo = 2, saCancel = 3 };

// The base of every workstation window of the shell: change notices, commands between
// windows, hiding the main window while shown, and the save question.
class TfrmZynARMHForm : public TfrmZynSDCaptionForm {
  Q_OBJECT
 public:
  explicit TfrmZynARMHForm(QWidget* Owner = nullptr);
  ~TfrmZynARMHForm() override;

  virtual void GetNotifyObjectTypes(TNotifyObjectTypeSet& Types) const { Types.reset(); }
  virtual void GetNotifyAttrFilter(TNotifyAttrFilter& Filter) const;
  // Asks once per Answer variable; true when the answer is yes.
  virtual bool AskSaveChanges(int& Answer);
  // Whether the main window is hidden while this window is shown.
  virtual bool HidesMainWindow(bool /*Hiding*/) const { return false; }
  virtual bool WantsNotifications() const { return true; }
  // Counts one hiding of the main window down (Show) or up; nothing without a main window.
  virtual void ShowMainWindow(bool Show);
  virtual void ObjectNotify(const TClientNotifyInfo& /*Info*/) {}
  // Takes the request and drops it.
  virtual void ExecuteCommand(TZynCommandRequest& Request, bool& Handled);

  // Creates the subscriber when there is none and the window wants notices.
  void SubscribeNotifications();
  TNotify* Subscriber() const { return subscriber_.get(); }
  void FreeSubscriber();
  bool WasShown() const { return shown_; }

  void setVisible(bool Visible) override;

 protected:
  bool event(QEvent* Event) override;

 private:
  std::unique_ptr<TNotify> subscriber_;
  bool shown_ = false;
};

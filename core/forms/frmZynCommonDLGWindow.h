#pragma once

#include "ZynCommonWindow.h"

class TZynSkinButton;

// The base of the modal dialogs: a common window with OK and Cancel buttons at the bottom
// right, Enter and Esc acting on them, and the caller's help topic kept while it is open.
class TfrmZynCommonDLGWindow : public TZynCommonWindow {
  Q_OBJECT
 public:
  explicit TfrmZynCommonDLGWindow(QWidget* Owner = nullptr);
  ~TfrmZynCommonDLGWindow() override;

  virtual int GetOKResult() const { return mrOk; }
  virtual int GetCancelResult() const { return mrCancel; }
  // The current topic: registering the dialog leaves the caller's in force.
  std::int32_t GetHelpContext() const override;

  TZynSkinButton* btnOK;
  TZynSkinButton* btnCancel;
  std::int32_t SavedHelpContext;
  bool KeyHandling = false;

 protected:
  void FormCreate() override;
  void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  // The form's own key handler, run before Enter and Esc act on the buttons.
  virtual void FormKeyUp(int& /*Key*/, Qt::KeyboardModifiers /*Shift*/) {}
  void pnlWindowMainResize() override;
  // Acts on a button as a click: its handler when it has one, else its modal result.
  void ActOnButton(TZynSkinButton* Button, int& Key);
};

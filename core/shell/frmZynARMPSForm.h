#pragma once

#include "frmZynARMHForm.h"

// A page of the main window that can make all workstation windows refresh.
class TfrmZynARMPSForm : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  explicit TfrmZynARMPSForm(QWidget* Owner = nullptr);

  // Once set, the flag stays, and every call broadcasts a refresh through the main window.
  void SetModified(bool Value);
  bool Modified() const { return broadcast_; }
  // Makes the page's help context current, then broadcasts when the flag is set.
  virtual void RefreshPage();

 private:
  bool broadcast_ = false;
};

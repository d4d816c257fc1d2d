#pragma once

#include "frmZynARMPSForm.h"

// A page that hands the commands it does not take to the main window, and can wait for the
// user's choice in a message loop of its own.
class TfrmZynARMCommandForm : public TfrmZynARMPSForm {
  Q_OBJECT
 public:
  explicit TfrmZynARMCommandForm(QWidget* Owner = nullptr);

  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override;
  // Handles messages until the derived window clears Busy or the application terminates.
  void RunSelectionLoop(TZynCommandRequest* Request);

  TZynCommandRequest* PendingRequest = nullptr;
  bool Busy = false;
};

#include "frmZynARMCommandForm.h"

#include "ZynVNApplication.h"

#include <QCoreApplication>
#include <QEventLoop>

TfrmZynARMCommandForm::TfrmZynARMCommandForm(QWidget* Owner) : TfrmZynARMPSForm(Owner) {}

void TfrmZynARMCommandForm::ExecuteCommand(TZynCommandRequest& Request, bool& Handled) {
  if (Handled) return;
  auto* main = qobject_cast<TfrmZynARMHForm*>(ApplicationMainForm());
  if (main && main != this) main->ExecuteCommand(Request, Handled);
}

void TfrmZynARMCommandForm::RunSelectionLoop(TZynCommandRequest* Request) {
  PendingRequest = Request;
  Busy = true;
  while (Busy && !(VNApplication() && VNApplication()->Terminated()))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  PendingRequest = nullptr;
}

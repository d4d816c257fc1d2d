#include "frmZynARMPSForm.h"

#include "frmZynARMMainForm.h"

TfrmZynARMPSForm::TfrmZynARMPSForm(QWidget* Owner) : TfrmZynARMHForm(Owner) {}

void TfrmZynARMPSForm::SetModified(bool Value) {
  if (!broadcast_) broadcast_ = Value;
  if (!broadcast_) return;
  if (auto* main = qobject_cast<TfrmZynARMMainForm*>(ApplicationMainForm())) main->BroadcastRefresh();
}

void TfrmZynARMPSForm::RefreshPage() {
  RegisterHelpContext();
  if (!broadcast_) return;
  if (auto* main = qobject_cast<TfrmZynARMMainForm*>(ApplicationMainForm())) main->BroadcastRefresh();
}

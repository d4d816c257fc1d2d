#include "frmZynCommonHForm.h"

#include "ZynHelp.h"

TfrmZynCommonHForm::TfrmZynCommonHForm(QWidget* Owner) : TfrmZynCommonSDForm(Owner) { SetKeyPreview(true); }

void TfrmZynCommonHForm::AfterConstruction() {
  TfrmZynCommonSDForm::AfterConstruction();
  RegisterHelpContext();
}

void TfrmZynCommonHForm::RegisterHelpContext() {
  GetHelpFile(CurrentHelpFile);
  CurrentHelpContext = GetHelpContext();
}

void TfrmZynCommonHForm::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
  TfrmZynCommonSDForm::KeyUp(Key, Shift);
  if (Key == Qt::Key_F1 && ShowCurrentHelp()) Key = 0;
}

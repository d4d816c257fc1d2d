#include "frmZynCommonSDForm.h"

#include "dtmdlZynSkinData.h"

TfrmZynCommonSDForm::TfrmZynCommonSDForm(QWidget* Owner) : TfrmZynCommonTIForm(Owner) {}

void TfrmZynCommonSDForm::AfterConstruction() {
  TfrmZynCommonTIForm::AfterConstruction();
  AssignSkinData(this, GetSkinData());
}

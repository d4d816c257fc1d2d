#pragma once

#include "frmZynCommonTIForm.h"

// A form with the program's skin on all its skinned controls.
class TfrmZynCommonSDForm : public TfrmZynCommonTIForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonSDForm(QWidget* Owner = nullptr);

 protected:
  void AfterConstruction() override;
};

#pragma once

#include "frmZynCommonDLGWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TRDCBriefCaseFile;

// "Дополнительные параметры" of a file to upload: its description and, for Flash files, whether
// it is an interactive object.
class TfmDopInfoFileLink : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfmDopInfoFileLink(QWidget* Owner = nullptr);

  QLabel* lblDescription;
  QLineEdit* edtDescription;
  // Hidden unless the file is a Flash file.
  QCheckBox* chkInteractiveObject;
  TRDCBriefCaseFile* File = nullptr;

 protected:
  void pnlWindowMainResize() override;
};

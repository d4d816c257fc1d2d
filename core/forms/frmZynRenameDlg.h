#pragma once

#include "frmZynCommonDLGWindow.h"

#include <QStringList>

class QLabel;
class QLineEdit;

// Asks for a new name and refuses one that the caller's list already holds in any letter case.
class TfrmZynRenameDlg : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfrmZynRenameDlg(QWidget* Owner = nullptr);

  QLabel* Label1;
  QLineEdit* edtName;
  QString OldNames;
  QStringList NameList;

  void edtNameChange();

 protected:
  void FormCreate() override;
  void FormKeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void pnlWindowMainResize() override;

 private:
  void btnOKClick();
  void btnCancelClick();
};

// Shows the rename dialog for Name; ExistingNames holds the names already taken, one a line.
// True, with Name the new text as typed, when the dialog was confirmed with a text that
// differs from Name and is not blank; otherwise false and Name stays.
bool ShowRenameDialog(QString& Name, const QString& ExistingNames);

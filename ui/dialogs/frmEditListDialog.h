#pragma once

#include "fmZynCommonDLGWindowWithImage.h"

// The base of the dialogs that edit a list: "Добавить" and "Удалить" at the bottom left, OK
// and Cancel at the bottom right, 15 pixels from the edges and apart. The buttons call the
// operations below; OK starts disabled until a derived dialog finds its list acceptable.
class TfrmEditListDialog : public TfmZynCommonDLGWindowWithImage {
  Q_OBJECT
 public:
  explicit TfrmEditListDialog(QWidget* Owner = nullptr);

  TZynSkinButton* btnAdd;
  TZynSkinButton* btnDelete;

 protected:
  virtual void OKClick() {}
  virtual void AddClick() {}
  virtual void DeleteClick() {}
  virtual void CancelClick() {}
  // Runs once the dialog is built, before the buttons are wired.
  virtual void InitDialog() {}

  void FormCreate() override;
  // Enter and Esc act as one click of OK and Cancel: the button's result, then its operation.
  void FormKeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void pnlWindowMainResize() override;
};

#include "frmEditListDialog.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

namespace {

constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int Margin = 15;
constexpr int Gap = 15;

}  // namespace

TfrmEditListDialog::TfrmEditListDialog(QWidget* Owner)
    : TfmZynCommonDLGWindowWithImage(Owner),
      btnAdd(new TZynSkinButton(QStringLiteral("Добавить"), pnlWindowMain)),
      btnDelete(new TZynSkinButton(QStringLiteral("Удалить"), pnlWindowMain)) {
  setObjectName(QStringLiteral("frmEditListDialog"));
  btnAdd->setObjectName(QStringLiteral("btnAdd"));
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  for (TZynSkinButton* button : {btnAdd, btnDelete}) {
    button->resize(ButtonWidth, ButtonHeight);
    button->setFont(FormFont(QStringLiteral("Arial"), 14));
  }
}

void TfrmEditListDialog::FormCreate() {
  TfmZynCommonDLGWindowWithImage::FormCreate();
  // Here, not in the constructor: a descendant's InitDialog counts.
  InitDialog();
  btnAdd->OnClick = [this] { AddClick(); };
  btnDelete->OnClick = [this] { DeleteClick(); };
  btnOK->OnClick = [this] { OKClick(); };
  btnCancel->OnClick = [this] { CancelClick(); };
  btnOK->setEnabled(false);
  // Again, for what InitDialog put in the container.
  LayoutWindow();
}

void TfrmEditListDialog::FormKeyUp(int& Key, Qt::KeyboardModifiers /*Shift*/) {
  // The base would run only the click operation, which leaves the dialog open.
  TZynSkinButton* button = nullptr;
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) button = btnOK;
  else if (Key == Qt::Key_Escape) button = btnCancel;
  if (!button) return;
  Key = 0;
  if (button->isEnabled()) button->Click();
}

void TfrmEditListDialog::pnlWindowMainResize() {
  TfmZynCommonDLGWindowWithImage::pnlWindowMainResize();
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnCancel->move(w - Margin - btnCancel->width(), h - btnCancel->height() - Margin);
  btnOK->move(btnCancel->x() - Gap - btnOK->width(), btnCancel->y());
  btnAdd->move(Margin, btnCancel->y());
  btnDelete->move(btnAdd->x() + btnAdd->width() + Gap, btnCancel->y());
}

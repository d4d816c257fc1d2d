#include "frmZynRenameDlg.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include "ZynMessageDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int EdgeGap = 7;
constexpr int RenameButtonGap = 5;

}  // namespace

TfrmZynRenameDlg::TfrmZynRenameDlg(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner), Label1(new QLabel(pnlWindowMain)), edtName(new QLineEdit(pnlWindowMain)) {
  setObjectName(QStringLiteral("frmZynRenameDlg"));
  Position = TFormPosition::ScreenCenter;
  SetClientSize(426, 127);
  SetCaption(QStringLiteral("Новое имя"));
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("Введите новое имя"));
  Label1->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  Label1->move(10, 8);
  Label1->adjustSize();
  edtName->setObjectName(QStringLiteral("edtName"));
  edtName->setGeometry(8, 27, 409, 20);
  edtName->setFont(FormFont(QStringLiteral("Arial"), 14));
  btnOK->move(125, 64);
  btnCancel->move(216, 64);
  setFocusProxy(edtName);
  edtName->setFocus();
  connect(edtName, &QLineEdit::textChanged, this, &TfrmZynRenameDlg::edtNameChange);
}

void TfrmZynRenameDlg::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  NameList.clear();
  // OK does not close the dialog by itself: its handler checks the name first.
  btnOK->ModalResult = mrNone;
  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  edtNameChange();
  LayoutWindow();
}

void TfrmZynRenameDlg::edtNameChange() { btnOK->setEnabled(!edtName->text().isEmpty()); }

void TfrmZynRenameDlg::btnOKClick() {
  if (!NameList.contains(edtName->text(), Qt::CaseInsensitive)) {
    SetModalResult(mrOk);
    return;
  }
  ShowMessageDialog(QStringLiteral("Объект с указанным именем уже существует.\r\nЗадайте другое имя."), dkError,
                    TZynMsgDlgButtons{mbOK});
  edtName->setFocus();
}

void TfrmZynRenameDlg::btnCancelClick() { SetModalResult(mrCancel); }

void TfrmZynRenameDlg::FormKeyUp(int& Key, Qt::KeyboardModifiers /*Shift*/) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    // One click per Enter: the key stops here, so the dialog's own Enter does not click again.
    if (btnOK->isEnabled()) {
      btnOK->Click();
      Key = 0;
    }
  } else if (Key == Qt::Key_Escape) {
    SetModalResult(mrCancel);
    Key = 0;
  }
}

void TfrmZynRenameDlg::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnCancel->move(w - EdgeGap - btnCancel->width(), h - EdgeGap - btnCancel->height());
  btnOK->setGeometry(btnCancel->x() - RenameButtonGap - btnOK->width(), btnCancel->y(), btnOK->width(),
                     btnCancel->height());
}

bool ShowRenameDialog(QString& Name, const QString& ExistingNames) {
  auto dialog = MakeForm<TfrmZynRenameDlg>();
  dialog->edtName->setText(Name);
  dialog->edtNameChange();
  dialog->OldNames = ExistingNames;
  dialog->NameList = ExistingNames.toLower().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
  if (dialog->ShowModal() != mrOk) return false;
  const QString text = dialog->edtName->text();
  if (text == Name || text.trimmed().isEmpty()) return false;
  Name = text;
  return true;
}

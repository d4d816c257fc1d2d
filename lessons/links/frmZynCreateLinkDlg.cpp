#include "frmZynCreateLinkDlg.h"

#include "ZynHyperlinkDialogs.h"

#include "ZynFileCategories.h"

#include "ZynFormControls.h"
#include "ZynMessageDialog.h"
#include "dtmdlZynSkinData.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int LinkEdgeGap = 7;
constexpr int LinkButtonGap = 5;
constexpr int EditLeft = 8;
constexpr int WebLinkWidth = 337;

}  // namespace

QValidator::State TZynApostropheValidator::validate(QString& Input, int& /*Pos*/) const {
  return Input.contains(QLatin1Char('\'')) ? Invalid : Acceptable;
}

TfrmZynCreateLinkDlg::TfrmZynCreateLinkDlg(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      lblClass(new QLabel(QStringLiteral("Описание"), pnlWindowMain)),
      edtDescription(new QLineEdit(pnlWindowMain)),
      Label1(new QLabel(pnlWindowMain)),
      edtLink(new QLineEdit(pnlWindowMain)),
      btnBrowse(new TZynSkinButton(QStringLiteral("Обзор"), pnlWindowMain)),
      OpenDialog(new QFileDialog(this)) {
  setObjectName(QStringLiteral("frmZynCreateLinkDlg"));
  Position = TFormPosition::ScreenCenter;
  SetClientSize(EditLeft + WebLinkWidth + 2 + LinkEdgeGap, 172);
  SetCaption(QStringLiteral("Ссылка на WEB-ресурс"));
  const QFont labelFont = FormFont(QStringLiteral("MS Sans Serif"), 11);
  const QFont editFont = FormFont(QStringLiteral("Arial"), 14);
  lblClass->setObjectName(QStringLiteral("lblClass"));
  lblClass->setFont(labelFont);
  lblClass->move(10, 8);
  lblClass->adjustSize();
  edtDescription->setObjectName(QStringLiteral("edtDescription"));
  edtDescription->setFont(editFont);
  edtDescription->setGeometry(EditLeft, 26, WebLinkWidth, 22);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(labelFont);
  Label1->move(10, 56);
  edtLink->setObjectName(QStringLiteral("edtLink"));
  edtLink->setFont(editFont);
  edtLink->setGeometry(EditLeft, 74, WebLinkWidth, 22);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->resize(75, 25);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setNameFilters(ToFileDialogFilter(BuildUploadFileFilter()).split(QStringLiteral(";;")));
  BlockApostrophe(edtDescription);
  BlockApostrophe(edtLink);
  connect(edtDescription, &QLineEdit::textChanged, this, &TfrmZynCreateLinkDlg::UpdateOKButton);
  connect(edtLink, &QLineEdit::textChanged, this, &TfrmZynCreateLinkDlg::UpdateOKButton);
  SetMode(1);
}

void TfrmZynCreateLinkDlg::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  btnOK->OnClick = [this] { btnOKClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  btnBrowse->OnClick = [this] { btnBrowseClick(); };
  btnOK->setEnabled(false);
  LayoutWindow();
}

void TfrmZynCreateLinkDlg::BlockApostrophe(QLineEdit* Edit) { Edit->setValidator(new TZynApostropheValidator(Edit)); }

void TfrmZynCreateLinkDlg::SetMode(std::uint8_t Value) {
  Mode = Value;
  if (Mode == clmFile) {
    edtLink->resize(WebLinkWidth - 2 * LinkEdgeGap - btnBrowse->width(), edtLink->height());
    Label1->setText(QStringLiteral("Путь к файлу:"));
    btnBrowse->show();
    SetCaption(QStringLiteral("Выбор файла"));
  } else if (Mode == clmWeb) {
    edtLink->resize(WebLinkWidth, edtLink->height());
    Label1->setText(QStringLiteral("Адрес сайта: http://"));
    btnBrowse->hide();
    SetCaption(QStringLiteral("Ссылка на интернет-ресурс"));
  }
  Label1->adjustSize();
  UpdateOKButton();
}

QString TfrmZynCreateLinkDlg::NormaliseLink() const { return ::NormaliseLink(edtLink->text(), Mode); }

void TfrmZynCreateLinkDlg::UpdateOKButton() {
  btnOK->setEnabled(!edtDescription->text().trimmed().isEmpty() && !NormaliseLink().trimmed().isEmpty());
}

void TfrmZynCreateLinkDlg::btnBrowseClick() {
  if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return;
  edtLink->setText(OpenDialog->selectedFiles().constFirst());
}

void TfrmZynCreateLinkDlg::btnOKClick() {
  if (Mode != clmFile || QFileInfo(GetLink()).isFile()) {
    SetModalResult(mrOk);
    return;
  }
  ShowMessageDialog(MissingLinkFileText(), dkError, TZynMsgDlgButtons{mbOK});
  edtLink->setFocus();
}

void TfrmZynCreateLinkDlg::btnCancelClick() { SetModalResult(mrCancel); }

void TfrmZynCreateLinkDlg::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnCancel->move(w - LinkEdgeGap - btnCancel->width(), h - LinkEdgeGap - btnCancel->height());
  btnOK->move(btnCancel->x() - LinkButtonGap - btnOK->width(), btnCancel->y());
  PlaceBrowseButton();
}

void TfrmZynCreateLinkDlg::PlaceBrowseButton() {
  // On the link edit's line, its right edge 2 + 7 inside the main panel.
  const int right = pnlWindowMain->width() - 2 - LinkEdgeGap;
  btnBrowse->move(right - btnBrowse->width(), edtLink->y() + (edtLink->height() - btnBrowse->height()) / 2);
}

QString MissingLinkFileText() { return QStringLiteral("Неверное имя или путь к копируемому файлу."); }

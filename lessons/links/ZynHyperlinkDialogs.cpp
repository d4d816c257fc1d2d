#include "ZynHyperlinkDialogs.h"

#include "fmHyperlinkType.h"
#include "frmZynCreateLinkDlg.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString kScheme = QStringLiteral("http://");

}  // namespace

std::int32_t ExecuteLinkSourceDialog(bool CatalogueEnabled) {
  auto dialog = MakeForm<TfmTeacherHyperlinkType>();
  dialog->chbxERCatalog->setEnabled(CatalogueEnabled);
  if (dialog->ShowModal() != mrOk) return lskNone;
  return dialog->GetSourceKind();
}

bool ExecuteCreateLinkDialog(QString& Description, QString& Link, std::uint8_t Mode) {
  auto dialog = MakeForm<TfrmZynCreateLinkDlg>();
  dialog->setFocusProxy(dialog->edtDescription);
  dialog->edtDescription->setFocus();
  dialog->edtDescription->setText(Description);
  dialog->edtLink->setText(Link);
  dialog->SetMode(Mode);
  if (dialog->ShowModal() != mrOk) return false;
  Description = dialog->edtDescription->text();
  Link = dialog->GetLink();
  return true;
}

QString NormaliseLink(const QString& Text, std::uint8_t Mode) {
  if (Mode != clmWeb) return Text;
  QString test = Text;
  test.replace(QLatin1Char('\\'), QLatin1Char('/'));
  test = test.toLower();
  if (test.startsWith(kScheme)) return Text.mid(kScheme.size());
  // Only the scheme's first letters so far: no address yet.
  if (!test.isEmpty() && kScheme.startsWith(test)) return QString();
  return Text;
}

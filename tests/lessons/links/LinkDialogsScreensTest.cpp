// The hyperlink dialogs on a virtual X display, kept in screens/ for a reviewer:
// screens/LinkSourceDialog.png, screens/LinkDialogWeb.png, screens/LinkDialogFile.png.
#include "ZynHyperlinkDialogs.h"
#include "fmHyperlinkType.h"
#include "frmZynCreateLinkDlg.h"

#include "FormsTestSupport.h"
#include "ScreenShots.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class LinkDialogsScreens : public ::testing::Test {
 protected:
  void SetUp() override { LoadFormResources(); }
};

TEST_F(LinkDialogsScreens, SourceDialog) {
  auto dialog = MakeForm<TfmTeacherHyperlinkType>();
  dialog->chbxERCatalog->setEnabled(false);
  dialog->chbxWebLink->setChecked(true);
  dialog->show();
  SaveScreen(dialog.get(), "LinkSourceDialog");
}

TEST_F(LinkDialogsScreens, WebLinkDialog) {
  auto dialog = MakeForm<TfrmZynCreateLinkDlg>();
  dialog->edtDescription->setText(QStringLiteral("Дроби в сети"));
  dialog->edtLink->setText(QStringLiteral("www.example.org/drobi"));
  dialog->SetMode(clmWeb);
  dialog->show();
  SaveScreen(dialog.get(), "LinkDialogWeb");
}

TEST_F(LinkDialogsScreens, FileLinkDialog) {
  auto dialog = MakeForm<TfrmZynCreateLinkDlg>();
  dialog->edtDescription->setText(QStringLiteral("Рабочий лист"));
  dialog->edtLink->setText(QStringLiteral("/home/teacher/Документы/Рабочий лист.odt"));
  dialog->SetMode(clmFile);
  dialog->show();
  SaveScreen(dialog.get(), "LinkDialogFile");
}

}  // namespace

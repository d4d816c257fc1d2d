// "Загрузка документов" with a picture, a document and a Flash file (the Flash row current,
// its name renamed), and "Дополнительные параметры" of the Flash file, on a virtual X display;
// kept in screens/ for a reviewer.
#include "ZynBriefCaseUpload.h"
#include "fmAddFilesToBriefCase.h"
#include "fmDopInfoFileLink.h"

#include "lists/ZynDSFileLinkGrid.h"

#include "FormsTestSupport.h"
#include "ModalDialogs.h"
#include "ZynFormControls.h"
#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BriefCaseUploadScreens, UploadDialogAndExtraParameters) {
  LoadFormResources();
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList paths;
  for (const char* name : {"Карта полушарий.jpg", "План урока 'Дроби'.doc", "Маятник.swf"}) {
    const QString path = QDir(dir.path()).filePath(QString::fromUtf8(name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    paths << path;
  }
  bool shot = false;
  WhenModal<TfmAddFilesToBriefCase>([&](TfmAddFilesToBriefCase* Dialog) {
    Dialog->Grid->AddFiles(paths);
    TRDCBriefCaseFiles files;
    Dialog->Grid->GetFiles(files);
    ASSERT_EQ(files.size(), 3u);
    files[2]->SetLinkName(QStringLiteral("Колебания маятника"));
    Dialog->Grid->SetCurrentRow(Dialog->Grid->GetRow(3));
    Dialog->Grid->Resize();
    SaveScreen(Dialog, "01-upload-dialog");
    WhenModal<TfmDopInfoFileLink>([&](TfmDopInfoFileLink* Extra) {
      Extra->edtDescription->setText(QStringLiteral("Затухающие колебания маятника"));
      Extra->chkInteractiveObject->setChecked(true);
      SaveScreen(Extra, "02-extra-parameters");
      shot = true;
      Extra->btnOK->Click();
    });
    ShowExtraParamsDialog(files[2]);
    Dialog->btnCancel->Click();
  });
  TFileLinks files;
  ShowAddFilesToBriefCaseDialog(files, QStringLiteral("Уроки 5А"));
  EXPECT_TRUE(shot);
}

}  // namespace

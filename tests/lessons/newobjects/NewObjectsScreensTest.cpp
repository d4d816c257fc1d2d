// The new-object dialog on a virtual X display: teacher1's briefcase folders, «Контрольная работа»
// chosen with its variant count, a name typed. Kept as screens/CreateObjectControlWork.png.
#include "frmCreateObject.h"

#include "DevServer.h"
#include "Orb.h"
#include "ScreenShots.h"
#include "ZynActiveUserUtils.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"
#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

TEST(NewObjectsScreens, CreateDialogOnControlWork) {
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  QTemporaryDir settings;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = server.port();
  ASSERT_TRUE(VNApplication()->Connect());
  LoginWithParams(server.sessions()[0], 0);
  LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  {
    auto dialog = MakeForm<TfrmCreateObject>();
    dialog->FillFolders(ITheme::_nil());
    dialog->cmbbxObjectType->setCurrentIndex(1);
    dialog->edtObjectName->setText(QStringLiteral("Контрольная работа: десятичные дроби"));
    dialog->spnedtVariantCount->setValue(3);
    dialog->cmbbxFolder->setCurrentIndex(dialog->cmbbxFolder->findText(QStringLiteral("Математика")));
    dialog->show();
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    EXPECT_TRUE(dialog->spnedtVariantCount->isVisible());
    SaveScreen(dialog.get(), "CreateObjectControlWork");
  }
  ReleaseActiveUserCaches();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
}

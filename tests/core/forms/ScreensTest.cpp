// Pictures of the common windows as the X display shows them, for a reviewer to look at:
// screens/MessageBox.png, screens/WaitingSplash.png, screens/RenameDialog.png.
#include "FormsTestSupport.h"

#include "frmZynMessageDlg.h"
#include "frmZynRenameDlg.h"
#include "frmZynWaitingSplashV3.h"

#include "ZynWaitingSplash.h"
#include "ScreenShots.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Screens, CommonWindows) {
  LoadFormResources();
  auto box = MakeForm<TfrmZynMessageDlg>(
      QStringLiteral("Хотите ли Вы сохранить изменения в уроке «Природа родного края» перед закрытием?"),
      TZynMsgDlgButtons{mbYes, mbNo, mbCancel}, dkWarning);
  box->show();
  SaveScreen(box.get(), "MessageBox");
  box.reset();

  auto error = MakeForm<TfrmZynMessageDlg>(
      QStringLiteral("Файл ") + QString(60, QChar(0x0428)) + QStringLiteral(" не найден."),
      TZynMsgDlgButtons{mbAbort, mbRetry, mbIgnore}, dkError);
  error->show();
  SaveScreen(error.get(), "MessageBoxLongWord");
  error.reset();

  ShowWaitingSplash(QStringLiteral("АРМ База знаний v1.0"), QStringLiteral("Идет загрузка статьи."), QString(),
                    QStringLiteral("Совет: разделы рабочего места открываются со стартовой страницы и с вкладок "
                                   "главного окна."));
  SaveScreen(WaitingSplash(), "WaitingSplash");
  HideWaitingSplash(QString());

  auto rename = MakeForm<TfrmZynRenameDlg>();
  rename->edtName->setText(QStringLiteral("Новая папка"));
  rename->show();
  SaveScreen(rename.get(), "RenameDialog");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

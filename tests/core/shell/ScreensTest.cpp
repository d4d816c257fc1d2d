// Pictures of the start page and of the main window with a section, as the X display shows
// them, for a reviewer to look at: screens/StartPage.png, screens/MainWindowLibrary.png.
#include "ShellTestSupport.h"

#include "VintorPagePlaceholder.h"
#include "fmVintorStart.h"
#include "frmVintor.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void Save(QWidget* window, const char* name) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(100);
  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  const QString path = QStringLiteral(VINTOR_SCREENS_DIR "/%1.png").arg(QString::fromLatin1(name));
  const QPixmap picture = window->grab();
  ASSERT_FALSE(picture.isNull());
  ASSERT_TRUE(picture.save(path)) << path.toStdString();
}

TEST(Screens, StartPageAndMainWindow) {
  LoadShellResources();
  RegisterVintorPagePlaceholders();
  auto start = MakeForm<TfmVintorStart>();
  start->SetHoveredTag(5);
  start->tmrInfoTimer();
  start->show();
  Save(start.get(), "StartPage");
  start.reset();

  auto main = MakeForm<TfrmVintor>();
  TfrmTalForm::SetApplicationMainForm(main.get());
  main->SelectSection(4);
  main->show();
  Save(main.get(), "MainWindowLibrary");
  main->SelectSection(-1);
  Save(main.get(), "MainWindowStartView");
  TfrmTalForm::SetApplicationMainForm(nullptr);
  main.reset();
  ClearVintorPages();
}

}  // namespace

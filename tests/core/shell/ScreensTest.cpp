// Pictures of the start page and of the main window with a section, as the X display shows
// them, for a reviewer to look at: screens/StartPage.png,
// screens/StartPageIdle.png, screens/MainWindowLibrary.png.
#include "ShellTestSupport.h"

#include "VintorPagePlaceholder.h"
#include "fmVintorStart.h"
#include "frmVintor.h"
#include "ScreenShots.h"
#include "ZynPictureButton.h"

#include <QCursor>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Screens, StartPageAndMainWindow) {
  LoadShellResources();
  RegisterVintorPagePlaceholders();
  auto start = MakeForm<TfmVintorStart>();
  start->show();
  QTest::qWaitForWindowExposed(start.get());
  // The pointer on «Библиотека»: the picture on the right describes it; off the buttons the
  // idle picture comes back.
  TZynPictureButton* library = start->SectionButtons[4];
  QCursor::setPos(library->mapToGlobal(library->rect().center()));
  QTest::qWaitFor([&] { return start->HoveredTag() == 5 && !start->tmrInfo->isActive(); }, 3000);
  SaveScreen(start.get(), "StartPage");
  QCursor::setPos(start->mapToGlobal(QPoint(900, 120)));
  QTest::qWaitFor([&] { return start->HoveredTag() == 0 && !start->tmrInfo->isActive(); }, 3000);
  SaveScreen(start.get(), "StartPageIdle");
  start.reset();

  auto main = MakeForm<TfrmVintor>();
  TfrmTalForm::SetApplicationMainForm(main.get());
  main->SelectSection(4);
  main->show();
  SaveScreen(main.get(), "MainWindowLibrary");
  main->SelectSection(-1);
  SaveScreen(main.get(), "MainWindowStartView");
  TfrmTalForm::SetApplicationMainForm(nullptr);
  main.reset();
  ClearVintorPages();
}

}  // namespace

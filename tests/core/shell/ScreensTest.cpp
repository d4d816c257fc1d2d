// Pictures of the start page and of the main window with a section, as the X display shows
// them, for a reviewer to look at: screens/StartPage.png, screens/MainWindowLibrary.png.
#include "ShellTestSupport.h"

#include "VintorPagePlaceholder.h"
#include "fmVintorStart.h"
#include "frmVintor.h"
#include "ScreenShots.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Screens, StartPageAndMainWindow) {
  LoadShellResources();
  RegisterVintorPagePlaceholders();
  auto start = MakeForm<TfmVintorStart>();
  start->SetHoveredTag(5);
  start->tmrInfoTimer();
  start->show();
  SaveScreen(start.get(), "StartPage");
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

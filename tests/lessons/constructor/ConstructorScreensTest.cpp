// The lesson constructor window on a virtual X display: the user's own lesson opened in it, in the
// teacher's module (the "Тесты" strip shown), first as it opens and then with the "Слайды" panel
// expanded over the left band. The pictures are kept in screens/ for a reviewer.
#include "ZynLCExpandedPanel.h"
#include "frmZynCommonLC.h"

#include "LessonSession.h"
#include "ZynNavigatorOfLesson.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

class ConstructorScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    TfrmZynCommonLC::ModuleIndexSource() = [] { return 2; };
  }
  void TearDown() override {
    TfrmZynCommonLC::ModuleIndexSource() = [] { return CurrentModuleIndex(); };
    Detach();
  }
};

TEST_F(ConstructorScreensTest, OwnLessonWithTheSlidesPanelExpanded) {
  ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(kCompare)).in());
  ASSERT_FALSE(CORBA::is_nil(lesson));
  auto window = MakeForm<TfrmZynCommonLC>();
  window->setWindowTitle(QStringLiteral("Конструктор урока"));
  window->show();
  window->SetLesson(lesson.in());
  ASSERT_FALSE(window->IsLessonEmpty());
  EXPECT_TRUE(window->TestsPanel->isVisible());
  WaitForMediaDownloads();
  SaveScreen(window.get(), "01-constructor");

  window->CollapseSidePanel(window->SlidesPanel, true);
  ASSERT_TRUE(window->SlidesPanel->Expanded());
  EXPECT_TRUE(window->scrlbxSlides->isVisible());
  SaveScreen(window.get(), "02-constructor-slides-expanded");
  window->close();
  window.reset();
}

}  // namespace

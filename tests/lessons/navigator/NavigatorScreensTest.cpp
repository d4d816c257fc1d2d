// The navigator strip on a virtual X display against the development server, kept in screens/
// for a reviewer: a demo lesson with its master slide, the toolbar beside the current item and
// a hatched clipboard source; the same strip with its check boxes.
#include "ZynNavigatorOfLesson.h"

#include "ZynCustomNavigatorOfLessonToolBar.h"

#include "LessonSession.h"

#include "ScreenShots.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char* const kComparison = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}";

class NavigatorScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();

    // A lesson window's strip: the navigator, its toolbar at the same top, the scroll bar below.
    window_ = std::make_unique<QWidget>();
    window_->setWindowTitle(QStringLiteral("Навигатор"));
    window_->resize(760, 140);
    window_->setStyleSheet(QStringLiteral("background: #DCE6F0"));
    nav_ = new TZynNavigatorOfLesson(window_.get());
    nav_->setGeometry(10, 12, 700, 84);
    nav_->SetColor(0xF0E6DC);
    nav_->ToolBar()->move(0, 8);
    bar_ = new QScrollBar(Qt::Horizontal, window_.get());
    bar_->setGeometry(10, 114, 700, 16);
    nav_->SetScrollBar(bar_);
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    Detach();
  }

  void Open(const char* guid) {
    const ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(guid)));
    ASSERT_FALSE(CORBA::is_nil(lesson));
    nav_->SetMasterSlide(ILessonMasterSlide_var(lesson->GetMasterSlide()).in());
    nav_->SetLesson(lesson);
    nav_->Reload();
  }

  std::unique_ptr<QWidget> window_;
  TZynNavigatorOfLesson* nav_ = nullptr;
  QScrollBar* bar_ = nullptr;
};

TEST_F(NavigatorScreensTest, MasterSlideToolBarAndHatchedClipboardSource) {
  Open(kComparison);
  ASSERT_TRUE(nav_->GetItem(0)->IsMaster());
  nav_->SetToolBarAllowed(true);
  nav_->SelectItem(1);
  nav_->ToolBarCommand(2);  // copy: the source is hatched
  nav_->SelectItem(3);
  nav_->MouseMoveTo(QPoint(2 * 135 + 40, 30));  // item 2 hot
  ASSERT_TRUE(nav_->ToolBar()->isVisible());
  EXPECT_EQ(nav_->ToolBar()->Buttons(), 0x1E);
  SaveScreen(window_.get(), "navigator-master-toolbar-clipboard");
}

TEST_F(NavigatorScreensTest, CheckBoxesUnderTheThumbnails) {
  window_->resize(760, 160);
  bar_->move(10, 132);
  Open(kComparison);
  nav_->SetCheckMode(true);
  nav_->SelectItem(2);
  nav_->Click(nav_->CheckBoxRect(2).center());
  nav_->Click(nav_->CheckBoxRect(4).center());
  EXPECT_EQ(nav_->CheckedCount(), 2);
  SaveScreen(window_.get(), "navigator-check-mode");
}

TEST_F(NavigatorScreensTest, ScrolledStripOfTheSecondVariant) {
  window_->resize(460, 140);
  nav_->resize(400, 84);
  bar_->resize(400, 16);
  Open(kTestWork);
  nav_->SetToolBarAllowed(true);
  nav_->SelectVariant(2);
  nav_->SelectItem(4);
  ASSERT_TRUE(bar_->isVisible());
  SaveScreen(window_.get(), "navigator-scrolled-variant-2");
}

}  // namespace

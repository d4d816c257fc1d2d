// The common content explorer on a virtual X display against the development server: teacher1's
// briefcase with «Уроки 5А» selected (tree, caption, the seven buttons, the grid with document
// icons), and teacher2's empty briefcase with its note. Kept in screens/ for a reviewer.
#include "BriefCaseExplorerTestSupport.h"

#include "LessonSession.h"
#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"
#include "frmTalForm.h"
#include "objects/ZynActiveUserUtils.h"

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace {

class BriefCaseScreensTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    explorer_.reset();
    ReleaseActiveUserCaches();
    Detach();
  }
  void Build(const char* Login) {
    AttachWithPictures({QString::fromLatin1(Login)});
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    explorer_ = MakeForm<TTestContentExplorer>();
    explorer_->setWindowTitle(QStringLiteral("Портфель"));
    explorer_->resize(1000, 650);
    explorer_->move(10, 10);
    explorer_->show();
    explorer_->Refresh();
  }
  std::unique_ptr<TTestContentExplorer> explorer_;
};

TEST_F(BriefCaseScreensTest, TeacherBriefcaseAndAnEmptyOne) {
  Build("teacher1");
  if (HasFatalFailure()) return;
  TBriefCaseTree* tree = explorer_->Tree();
  QTreeWidgetItem* lessons = nullptr;
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->text(0) == "Уроки 5А") lessons = *it;
  ASSERT_NE(lessons, nullptr);
  tree->expandItem(tree->topLevelItem(0));
  tree->expandItem(lessons);
  tree->Select(lessons);
  tree->OnClick();
  SaveScreen(explorer_.get(), "01-briefcase-teacher1");
  explorer_.reset();
  ReleaseActiveUserCaches();
  Detach();

  Build("teacher2");
  if (HasFatalFailure()) return;
  SaveScreen(explorer_.get(), "02-briefcase-empty");
}

}  // namespace

// The briefcase explorer with its rubricator on a virtual X display against the development
// server: the briefcase page beside the lesson theme tree with its marked themes, and the
// rubricator's media page beside the media list with its filter and the strip expanded. Kept in
// screens/ for a reviewer.
#include "RubricatorExplorerTestSupport.h"

#include "BriefCaseTestSupport.h"
#include "ScreenShots.h"
#include "ZynDSExplorerGrid.h"
#include "dtmdlZynSkinData.h"
#include "frmTalForm.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace rubricator_demo;

namespace {

class RubricatorScreensTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    explorer_.reset();
    ReleaseActiveUserCaches();
    Detach();
  }
  std::unique_ptr<TRubricatorExplorer> explorer_;
};

TEST_F(RubricatorScreensTest, LessonTreeAndMediaList) {
  AttachWithPictures({QStringLiteral("teacher1")});
  if (HasFatalFailure()) return;
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  explorer_ = MakeForm<TRubricatorExplorer>();
  explorer_->setWindowTitle(QStringLiteral("Портфель и рубрикатор"));
  explorer_->resize(1000, 700);
  explorer_->move(10, 10);
  explorer_->show();
  explorer_->Refresh();

  // Математика with the themes open down to the third level: marked themes hold lessons.
  TZynDSRLessonDisciplineViewer* lessons = explorer_->LessonDisciplines();
  IBaseObject_var maths = IBaseObject::_duplicate(FolderByGuid(kGeometry)->GetParent());
  lessons->SetCurrentRow(lessons->GetRow(lessons->IndexOfObject(maths.in())));
  TZynRCThemeViewer* tree = explorer_->LessonThemeTree();
  for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->expandItem(tree->topLevelItem(i));
  for (QTreeWidgetItemIterator it(tree); *it; ++it) tree->expandItem(*it);
  SaveScreen(explorer_.get(), "01-briefcase-and-lesson-themes");

  // The rubricator's media page; Живопись in the media list, «Все», the strip expanded.
  explorer_->LeftPages()->setCurrentIndex(1);
  explorer_->RubricatorPages()->setCurrentIndex(1);
  auto request = NewObjectRequest(31, ObjectByGuid(kPainting), QString());
  bool handled = false;
  explorer_->ExecuteCommand(*request, handled);
  TZynDSExplorerGrid* grid = explorer_->MediaListGrid();
  ASSERT_GT(grid->GetRowCount(), 0);
  grid->SetCurrentRow(grid->GetRow(0));
  IInfoObject_var first = IInfoObject::_narrow(ObjectByGuid("{4B1D7E30-5C2A-4E8F-9A16-00000000392A}"));
  explorer_->MediaViewer()->SetInfoObject(first.in());
  explorer_->MediaViewer()->SetState(1);
  SaveScreen(explorer_.get(), "02-rubricator-media-list");
  // The media disciplines in their two groups with the lesson themes' page behind.
  explorer_->PageControl()->setCurrentWidget(explorer_->RubricatorPage());
  SaveScreen(explorer_.get(), "03-media-themes");
}

}  // namespace

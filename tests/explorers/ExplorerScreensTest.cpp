// The explorer grid on a virtual X display against the development server: rows of every kind
// with previews, the same without previews with the current lesson's action cells, and the
// class-group popup open under its conduct-lesson cell. Kept in screens/ for a reviewer.
#include "ExplorerTestSupport.h"
#include "ZynDSExplorerRow.h"
#include "ZynDSTeacherGroupGrid.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"
#include "session/ZynIntfConversions.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace explorer_demo;

namespace {

class ExplorerScreensTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    popup_.reset();
    window_.reset();
    Detach();
  }
  void Build() {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    window_ = std::make_unique<QWidget>();
    window_->setWindowTitle(QStringLiteral("Проводник"));
    window_->resize(900, 700);
    window_->move(20, 20);
    auto* layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new TZynDSExplorerToolbar(window_.get());
    toolbar_->setFixedHeight(32);
    layout->addWidget(toolbar_);
    grid_ = MakeGrid<TZynDSExplorerGrid>(window_.get()).release();
    grid_->Color = 0xFFFFFF;
    layout->addWidget(grid_);
    IUserTeacher_var teacher;
    IntfToUserTeacher(CurrentUser, teacher);
    popup_ = MakeGrid<TZynDSTeacherGroupPopup>(window_.get());
    popup_->AutoSize = true;
    popup_->SetTeacher(teacher);
    popup_->RefreshList();
    grid_->ClassGroupPopup = popup_.get();
    grid_->ShowConductLessonCell = grid_->ShowProjectorCell = true;
    grid_->SetTargetFolderName(QStringLiteral("Планы уроков"));
    toolbar_->SetGrid(grid_);
    std::vector<std::string> guids = {kFolder, kMethodic, kFractions, kTestWork, kVictorine,
                                      kPresentation, kPersonalLesson, kArticle};
    for (int code = 1; code <= 15; ++code) guids.push_back(InfoOfCode(code));
    TBaseObjectSeq seq;
    seq.length(CORBA::ULong(guids.size()));
    for (CORBA::ULong i = 0; i < seq.length(); ++i) seq[i] = ServerRoot->GetObjectByGUID(guids[i].c_str());
    grid_->SetObjects(seq);
    window_->show();
  }
  void LoadAllPreviews() {
    while (grid_->GetNextPreviewData()) grid_->LoadNextPreview();
    grid_->update();
  }

  std::unique_ptr<QWidget> window_;
  std::unique_ptr<TZynDSTeacherGroupPopup> popup_;
  TZynDSExplorerToolbar* toolbar_ = nullptr;
  TZynDSExplorerGrid* grid_ = nullptr;
};

TEST_F(ExplorerScreensTest, RowsOfEveryKindPreviewsOnAndOffAndTheClassGroupPopup) {
  Build();
  if (HasFatalFailure()) return;
  toolbar_->SetShowPreviews(true);
  LoadAllPreviews();
  grid_->SetCurrentRow(grid_->GetRow(2));
  SaveScreen(window_.get(), "01-explorer-previews");
  // The information objects further down.
  grid_->MakeRowVisible(grid_->GetRow(14));
  grid_->update();
  SaveScreen(window_.get(), "02-explorer-previews-information-objects");

  toolbar_->SetShowPreviews(false);
  grid_->SetCurrentRow(grid_->GetRow(2));
  grid_->MakeRowVisible(grid_->GetRow(0));
  grid_->update();
  SaveScreen(window_.get(), "03-explorer-no-previews-current-lesson");

  auto* row = dynamic_cast<TZynDSExplorerRow*>(grid_->GetRow(2));
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->ConductLessonCell, nullptr);
  row->ConductLessonCell->Execute();
  ASSERT_TRUE(popup_->Showing);
  SaveScreenArea(window_.get(), "04-explorer-class-group-popup");
  popup_->Hide();
  popup_->setParent(nullptr);
}

}  // namespace

// The search pager and a result picture list on a virtual X display against the development
// server: three pages of lesson hits, thirty pages around page 15, and the first four media
// hits of «вода» with the second row selected. Kept in screens/ for a reviewer.
#include "ZynDSImageList.h"
#include "ZynSearchNavigator.h"

#include "LessonSession.h"
#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"
#include "grid/DSRowList.h"
#include "session/ZynGlobalVariables.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class SearchScreensTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    window_.reset();
    Detach();
  }

  std::unique_ptr<QWidget> window_;
};

TEST_F(SearchScreensTest, PagersAndAResultPictureList) {
  AttachWithPictures();
  if (HasFatalFailure()) return;
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  window_ = std::make_unique<QWidget>();
  window_->setWindowTitle(QStringLiteral("Поиск"));
  window_->resize(760, 420);
  window_->move(20, 20);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(4, 4, 4, 4);
  auto* few = new TZynSearchNavigator(window_.get());
  auto* many = new TZynSearchNavigator(window_.get());
  for (TZynSearchNavigator* pager : {few, many}) {
    pager->setFixedHeight(59);
    layout->addWidget(pager);
  }
  auto list = MakeGrid<TZynDSSearchImageList>(window_.get());
  TZynDSSearchImageList* hits = list.release();
  layout->addWidget(hits, 1);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));

  ISearchManager_var manager = ServerRoot->GetSearchManager();
  TResultObjectInfoList_var lessons = manager->Search("дроби", 1, 0);
  few->SetFoundCount(int(lessons->length()));
  many->SetFoundCount(600);
  many->GoToPage(15);
  TResultObjectInfoList_var media = manager->Search("вода", 2, 0);
  ASSERT_GE(media->length(), 4u);
  TResultObjectInfoList first;
  first.length(4);
  for (CORBA::ULong i = 0; i < 4; ++i) first[i] = media[i];
  hits->SetRowsSelectable(true);
  hits->SetSearchResults(first);
  hits->SetCurrentRow(hits->GetRow(1));
  hits->GetRow(1)->SetSelected(true);
  EXPECT_EQ(hits->GetRowCount(), 4);
  SaveScreen(window_.get(), "01-search-pagers-and-result-list");
}

}  // namespace

// The catalogue pages on a virtual X display against the development server: the lessons page
// with a discipline's theme tree, its search results for «дроби» on page 3, and the media page's
// results for «вода» narrowed to "Звук". Kept in screens/ for a reviewer.
#include "RubricatorExplorerTestSupport.h"

#include "frmZynCommonSingleBE.h"

#include "ScreenShots.h"
#include "ZynMessageDialog.h"
#include "ZynSearchNavigator.h"
#include "dtmdlZynSkinData.h"
#include "objects/ZynActiveUserUtils.h"
#include "search/ZynSearchUtils.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class CataloguePagesScreensTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    SetMessageBoxHook({});
    page_.reset();
    TfrmTalForm::SetApplicationMainForm(nullptr);
    main_.reset();
    ReleaseUserSearchManager();
    ReleaseActiveUserCaches();
    Detach();
  }
  template <class TPage>
  void Build() {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    SetMessageBoxHook([](const QString&, std::uint8_t, TZynMsgDlgButtons) { return 1; });
    main_ = MakeForm<TRequestRecordingMain>();
    TfrmTalForm::SetApplicationMainForm(main_.get());
    page_ = MakeForm<TPage>();
    page_->SetPageColor(VintorPageColor);
    page_->resize(1000, 700);
    page_->move(10, 10);
    page_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
  }
  void Search(const QString& Words) {
    page_->SearchWordsEdit()->setText(Words);
    QTest::keyClick(page_->SearchWordsEdit(), Qt::Key_Return);
  }

  std::unique_ptr<TfrmZynCommonSingleBE> page_;
  std::unique_ptr<TRequestRecordingMain> main_;
};

TEST_F(CataloguePagesScreensTest, LessonsPageThemesAndSearchResults) {
  Build<TfrmZynVintorLessonBE>();
  if (HasFatalFailure()) return;
  TZynDSRLessonDisciplineViewer* list = page_->LessonDisciplines();
  ASSERT_NE(list, nullptr);
  IBaseObject_var geometry = ServerRoot->GetObjectByGUID(rubricator_demo::kGeometry);
  ITheme_var theme = ITheme::_narrow(geometry);
  ASSERT_FALSE(CORBA::is_nil(theme));
  IBaseObject_var maths = theme->GetParent();
  list->SetCurrentRow(list->GetRow(list->IndexOfObject(maths.in())));
  SaveScreen(page_.get(), "01-lessons-page-theme-tree");

  Search(QStringLiteral("дроби"));
  ASSERT_EQ(page_->Pager(0)->PageCount(), 3);
  page_->Pager(0)->GoToPage(3);
  SaveScreen(page_.get(), "02-lessons-page-search-page-3");
}

TEST_F(CataloguePagesScreensTest, MediaPageSearchNarrowedToSound) {
  Build<TfrmZynVintorIOBE>();
  if (HasFatalFailure()) return;
  page_->AllWordsBox()->setChecked(false);
  Search(QStringLiteral("вода"));
  SaveScreen(page_.get(), "03-media-page-search-all");
  QComboBox* filter = page_->ResultsMediaFilter();
  filter->setCurrentIndex(filter->findText(QStringLiteral("Звук")));
  ASSERT_EQ(page_->Pager(1)->FoundCount(), 2);
  SaveScreen(page_.get(), "04-media-page-search-sound");
}

}  // namespace

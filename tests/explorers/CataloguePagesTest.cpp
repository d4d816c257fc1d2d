// The catalogue pages of the main window (lessons, media library) for teacher1 against the
// development server: what is left of the briefcase, the discipline lists, the page colour, the
// knowledge-base search of one category with its pager, the media filter, a search without hits
// and a failed one, and opening a row that is no lesson.
#include "RubricatorExplorerTestSupport.h"

#include "frmZynCommonSingleBE.h"

#include "ZynDSExplorerGrid.h"
#include "ZynMessageDialog.h"
#include "ZynSearchNavigator.h"
#include "ZynWaitingSplash.h"
#include "forms/ZynBgrColor.h"
#include "frmZynTeacherLP.h"
#include "objects/ZynActiveUserUtils.h"
#include "search/ZynSearchUtils.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <class TPage>
class TOpenPage : public TPage {
 public:
  using TPage::ActivateObject;
  using TPage::ResultsAction;
};

class CataloguePagesTest : public TLessonSessionTest {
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
  TPage* Build() {
    AttachWithPictures();
    if (HasFatalFailure()) return nullptr;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.append(Text);
      kinds_.append(Kind);
      return 1;
    });
    main_ = MakeForm<TRequestRecordingMain>();
    TfrmTalForm::SetApplicationMainForm(main_.get());
    auto page = MakeForm<TOpenPage<TPage>>();
    TPage* shown = page.get();
    page_.reset(page.release());
    page_->resize(1000, 700);
    page_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    return shown;
  }
  void Search(const QString& Words, bool AllWords = true) {
    page_->AllWordsBox()->setChecked(AllWords);
    page_->SearchWordsEdit()->setText(Words);
    QTest::keyClick(page_->SearchWordsEdit(), Qt::Key_Return);
  }

  std::unique_ptr<TfrmZynCommonSingleBE> page_;
  std::unique_ptr<TRequestRecordingMain> main_;
  QStringList messages_;
  QList<std::uint8_t> kinds_;
};

TEST_F(CataloguePagesTest, TheLessonsPageHasOneDisciplineListAndNoBriefcase) {
  auto* page = Build<TfrmZynVintorLessonBE>();
  if (HasFatalFailure()) return;
  ASSERT_NE(page->LeftPages(), nullptr);
  ASSERT_EQ(page->LeftPages()->count(), 1);
  EXPECT_EQ(qobject_cast<TTalTextPage*>(page->LeftPages()->widget(0))->Caption(), "Дисциплины");
  ASSERT_NE(page->LessonDisciplines(), nullptr);
  EXPECT_EQ(page->LessonDisciplines()->GetRowCount(), 7);
  EXPECT_EQ(page->MediaDisciplines(), nullptr);
  // Tree, folder page and folder toolbar are gone.
  EXPECT_EQ(page->Tree(), nullptr);
  EXPECT_EQ(page->FolderGrid(), nullptr);
  EXPECT_EQ(page->PageControl()->indexOf(page->CaptionPage()), -1);
  EXPECT_FALSE(page->ToolbarPanel()->isVisible());
  EXPECT_EQ(page->RubricatorPage()->Caption(), "Рубрикатор уроков");
  EXPECT_EQ(page->GetHelpContext(), 0);
  EXPECT_FALSE(page->WantsNotifications());
  // "Найти" 8 pixels under "Все слова".
  EXPECT_EQ(page->SearchButton()->y(), page->AllWordsBox()->y() + page->AllWordsBox()->sizeHint().height() + 8);

  page->SetPageColor(VintorPageColor);
  const QColor colour = BgrColor(VintorPageColor);
  EXPECT_EQ(page->pnlLeft->palette().color(QPalette::Window), colour);
  EXPECT_EQ(page->ColorBackground()->palette().color(QPalette::Window), colour);
  EXPECT_EQ(page->PageControl()->palette().color(QPalette::Window), colour);
}

TEST_F(CataloguePagesTest, TheLessonsPageSearchesLessonsAndPagesThroughThem) {
  auto* page = Build<TfrmZynVintorLessonBE>();
  if (HasFatalFailure()) return;
  // Blanks only: "Найти" stays disabled and Enter does nothing.
  page->SearchWordsEdit()->setText(QStringLiteral("   "));
  EXPECT_FALSE(page->SearchButton()->isEnabled());
  QTest::keyClick(page->SearchWordsEdit(), Qt::Key_Return);
  EXPECT_TRUE(page->KnowledgeSearch().SearchWords.isEmpty());

  // "Все слова" is checked when the page opens: mode 1.
  EXPECT_TRUE(page->AllWordsBox()->isChecked());
  page->SearchWordsEdit()->setText(QStringLiteral("дроби"));
  EXPECT_TRUE(page->SearchButton()->isEnabled());
  QTest::keyClick(page->SearchWordsEdit(), Qt::Key_Return);
  EXPECT_EQ(page->KnowledgeSearch().SearchMode, 1);
  EXPECT_EQ(page->KnowledgeSearch().LessonResults.length(), 45u);
  EXPECT_EQ(page->KnowledgeSearch().MediaResults.length(), 0u);
  EXPECT_TRUE(page->SearchButton()->isEnabled());
  EXPECT_EQ(WaitingSplashDepth(), 0);
  ASSERT_EQ(page->PageControl()->currentWidget(), page->ListPage());
  EXPECT_EQ(page->ListPage()->Control(), page->ResultsContainer());
  EXPECT_EQ(page->CategorySelector()->TabIndex(), 0);
  TZynSearchNavigator* pager = page->Pager(0);
  EXPECT_EQ(pager->PageCount(), 3);
  EXPECT_EQ(pager->CurrentPage(), 1);
  TZynDSExplorerGrid* grid = page->ResultsGrid(0);
  EXPECT_EQ(grid->GetRowCount(), 20);
  pager->GoToPage(3);
  ASSERT_EQ(grid->GetRowCount(), 5);
  auto* last = dynamic_cast<TZynDSExplorerData*>(dynamic_cast<TCommonExplorerRow*>(grid->GetRow(4))->Data);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetObjectID(), page->KnowledgeSearch().LessonResults[44].ObjectID);
  EXPECT_FALSE(grid->ShowConductLessonCell);

  // Nothing found: the message with the help link; the old hits still page.
  Search(QStringLiteral("нетакогослова"), false);
  EXPECT_EQ(messages_, QStringList{"Ничего не найдено."});
  EXPECT_EQ(kinds_, QList<std::uint8_t>{dkInformation});
  EXPECT_EQ(page->KnowledgeSearch().SearchWords, "дроби");
  EXPECT_EQ(pager->PageCount(), 3);
  pager->GoToPage(2);
  EXPECT_EQ(grid->GetRowCount(), 20);

  // Cleared box: mode 0.
  Search(QStringLiteral("десятичные дроби"), false);
  EXPECT_EQ(page->KnowledgeSearch().SearchMode, 0);
  EXPECT_EQ(page->KnowledgeSearch().LessonResults.length(), 45u);

  // A server failure restores cursor, splash and "Найти", and shows nothing.
  messages_.clear();
  server_->stop();
  Search(QStringLiteral("окружность"));
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(page->SearchButton()->isEnabled());
}

TEST_F(CataloguePagesTest, TheMediaPageSearchesTheMediaLibraryAndFiltersByKind) {
  auto* page = Build<TfrmZynVintorIOBE>();
  if (HasFatalFailure()) return;
  EXPECT_EQ(qobject_cast<TTalTextPage*>(page->LeftPages()->widget(0))->Caption(), "Дисциплины");
  ASSERT_NE(page->MediaDisciplines(), nullptr);
  // Both groups of the extended list, with their headings.
  EXPECT_EQ(page->MediaDisciplines()->GetRowCount(), 7);
  EXPECT_EQ(page->LessonDisciplines(), nullptr);
  EXPECT_EQ(page->RubricatorPage()->Caption(), "Рубрикатор медиатеки");

  Search(QStringLiteral("вода"), false);
  EXPECT_EQ(page->KnowledgeSearch().LessonResults.length(), 0u);
  ASSERT_EQ(page->KnowledgeSearch().MediaResults.length(), 10u);
  EXPECT_EQ(page->CategorySelector()->TabIndex(), 1);
  EXPECT_EQ(page->Pager(1)->FoundCount(), 10);
  EXPECT_EQ(page->ResultsGrid(1)->GetRowCount(), 10);

  QComboBox* filter = page->ResultsMediaFilter();
  ASSERT_EQ(filter->count(), 8);
  filter->setCurrentIndex(filter->findText(QStringLiteral("Звук")));
  EXPECT_EQ(page->Pager(1)->FoundCount(), 2);
  EXPECT_EQ(page->ResultsGrid(1)->GetRowCount(), 2);
  filter->setCurrentIndex(filter->findText(QStringLiteral("Виртуальная реальность")));
  // No hits of that kind: page 0 and an empty grid.
  EXPECT_EQ(page->Pager(1)->CurrentPage(), 0);
  EXPECT_EQ(page->ResultsGrid(1)->GetRowCount(), 0);

  // A new search puts the filter back to "Все" without a second search.
  Search(QStringLiteral("вода в"), true);
  EXPECT_EQ(filter->currentIndex(), 0);
  EXPECT_EQ(page->Pager(1)->FoundCount(), int(page->KnowledgeSearch().MediaResults.length()));
}

TEST_F(CataloguePagesTest, OpeningARowThatIsNoLessonOpensNothing) {
  Build<TfrmZynVintorLessonBE>();
  if (HasFatalFailure()) return;
  auto* page = static_cast<TOpenPage<TfrmZynVintorLessonBE>*>(page_.get());
  IBaseObject_var article = ServerRoot->GetObjectByGUID(rubricator_demo::kFiledArticle);
  ASSERT_FALSE(CORBA::is_nil(article));
  page->ActivateObject(article.in());
  EXPECT_EQ(TeacherPlayer(), nullptr);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_TRUE(main_->sent_.isEmpty());
}

// The summary is built with every teacher explorer but only a search with hits in two or more
// categories shows it: such an explorer with all three categories on.
class TAllCategoriesExplorer : public TfrmZynTeacherBreifCaseExplorer {
  Q_OBJECT
};

TEST_F(CataloguePagesTest, HitsInTwoCategoriesShowTheSummaryAndANameClickOpensThatRow) {
  AttachWithPictures();
  if (HasFatalFailure()) return;
  SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
    messages_.append(Text);
    return 1;
  });
  main_ = MakeForm<TRequestRecordingMain>();
  TfrmTalForm::SetApplicationMainForm(main_.get());
  auto explorer = MakeForm<TAllCategoriesExplorer>();
  explorer->resize(1000, 700);
  explorer->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer.get()));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(explorer->SummaryPanel(i)->isVisible());

  explorer->AllWordsBox()->setChecked(false);
  explorer->RunSearch(QStringLiteral("треугольники окружность линейные солнечная земля луна мировой атмосфера "
                                     "вулканы планеты кометы звёзды климат"),
                      true, true, true);
  ASSERT_EQ(explorer->KnowledgeSearch().LessonResults.length(), 3u);
  ASSERT_EQ(explorer->KnowledgeSearch().MediaResults.length(), 0u);
  ASSERT_EQ(explorer->KnowledgeSearch().EncyclopediaResults.length(), 10u);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(explorer->PageControl()->currentWidget(), explorer->ListPage());
  QFrame* lessons = explorer->SummaryPanel(0);
  QFrame* articles = explorer->SummaryPanel(2);
  EXPECT_TRUE(lessons->isVisible());
  EXPECT_TRUE(articles->isVisible());
  EXPECT_FALSE(explorer->SummaryPanel(1)->isVisible());
  EXPECT_EQ(lessons->geometry().top(), 1);
  EXPECT_EQ(lessons->geometry().bottom() + 1, 142);
  EXPECT_EQ(articles->geometry().top(), 142);
  EXPECT_EQ(articles->geometry().bottom() + 1, 318);
  EXPECT_EQ(explorer->SummaryCount(0)->text(), "Всего найдено : 3");
  EXPECT_EQ(explorer->SummaryCount(2)->text(), "Всего найдено : 10");
  TZynDSSearchImageList* list = explorer->SummaryList(2);
  ASSERT_EQ(list->GetRowCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetRow(i)->Height(), 35);
  EXPECT_EQ(explorer->SummaryList(0)->GetRowCount(), 3);

  // A click on the second lesson's name: the lesson results with that lesson's row current.
  auto* row = dynamic_cast<TZynDSRILRow*>(explorer->SummaryList(0)->GetRow(1));
  ASSERT_NE(row, nullptr);
  TDSRect r;
  row->NameCell->GetActionRect(r);
  row->NameCell->ClickAt(r.Left + 1, r.Top + 1);
  EXPECT_EQ(explorer->CategorySelector()->TabIndex(), 0);
  auto* current = dynamic_cast<TCommonExplorerRow*>(explorer->ResultsGrid(0)->GetCurrentRow());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(dynamic_cast<TZynDSExplorerData*>(current->Data)->GetObjectID(),
            explorer->KnowledgeSearch().LessonResults[1].ObjectID);

  // Hits in one category: no summary, that category's results.
  explorer->RunSearch(QStringLiteral("вода"), true, true, true);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(explorer->SummaryPanel(i)->isVisible());
  EXPECT_EQ(explorer->CategorySelector()->TabIndex(), 1);
  EXPECT_EQ(explorer->Pager(1)->FoundCount(), 10);
  explorer.reset();
}

}  // namespace

#include "CataloguePagesTest.moc"

#pragma once

#include "frmZynCommonBriefCaseExplorer.h"

#include "ZynDSExplorerGrid.h"
#include "ZynDSImageList.h"
#include "ZynSearchNavigator.h"
#include "search/ZynKnowledgeSearch.h"

#include "TalGradPageControl.h"
#include "ZynGraphicTabs.h"

#include <Varnel.hh>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <cstdint>

// The briefcase explorer with a search of the knowledge base: a "Поиск" page at the top of the
// left column (the words, "Все слова", "Найти") and, on the search-results page, one results
// panel per category (lessons, media library, encyclopaedia), each a pager over an explorer
// grid showing 20 hits at a time; the media panel also filters by media kind on the server.
// Only descendants are made (through MakeForm): the catalogue pages.
class TfrmZynTeacherBreifCaseExplorer : public TfrmZynCommonBriefCaseExplorer {
  Q_OBJECT
 public:
  explicit TfrmZynTeacherBreifCaseExplorer(QWidget* Owner = nullptr);
  ~TfrmZynTeacherBreifCaseExplorer() override;

  // "Найти": disabled while the search runs, enabled again in every case.
  void SearchButtonClick();
  // Asks the categories wanted; with hits, shows the category's results; without, keeps what
  // is shown and says "Ничего не найдено." with the link "Помощь". A server failure ends the
  // search quietly; cursor and splash are restored in every case.
  void RunSearch(const QString& Words, bool Lessons, bool Media, bool Encyclopedia);
  // 0 lessons, 1 media library, 2 encyclopaedia.
  void ShowResultsPage(int Index);
  void CategoryChanged();
  void ResultsMediaFilterChanged();

  QLineEdit* SearchWordsEdit() const { return edSearchWords_; }
  QCheckBox* AllWordsBox() const { return cbAllWords_; }
  QPushButton* SearchButton() const { return btnSearch_; }
  TTalGradPageControl* SearchPages() const { return searchPages_; }
  QFrame* ResultsContainer() const { return resultsContainer_; }
  QFrame* ResultsFrame() const { return resultsFrame_; }
  TZynGraphicTabs* CategorySelector() const { return categorySelector_; }
  QComboBox* ResultsMediaFilter() const { return resultsMediaFilter_; }
  // 0 lessons, 1 media library, 2 encyclopaedia.
  QFrame* ResultsPanel(int Index) const { return resultsPanels_[Index]; }
  TZynSearchNavigator* Pager(int Index) const { return pagers_[Index]; }
  TZynDSExplorerGrid* ResultsGrid(int Index) const { return resultsGrids_[Index]; }
  const TZynKnowledgeSearch& KnowledgeSearch() const { return search_; }
  // The summary of a search with hits in two or more categories: per category a main panel
  // with its count label and a picture list of its first four hits (hidden and empty until then).
  QFrame* SummaryPanel(int Index) const { return summaryPanels_[Index]; }
  QLabel* SummaryCount(int Index) const { return summaryCounts_[Index]; }
  TZynDSSearchImageList* SummaryList(int Index) const { return summaryLists_[Index]; }
  // "Показать все" of a category: its results panel.
  void ShowAllResults(int Index);
  // A click on a hit's name in a summary list: the category's results with that hit's row current.
  void SummaryNameClick(int Index, TCommonDSRow* Row);

  // Set when a category's panel got its hits since the last search.
  bool LessonResultsShown = false;
  bool MediaResultsShown = false;
  bool EncyclopediaResultsShown = false;

  static const QString SearchingText;  // "Идет поиск."

 protected:
  void FormCreate() override;
  void AfterConstruction() override;

  // The operations added, in their order.
  virtual bool CanInsertSelected() { return true; }
  virtual std::int32_t GetSearchScope() { return 0; }
  virtual bool SearchLessons() { return true; }
  virtual bool SearchMedia() { return true; }
  virtual bool SearchEncyclopedia() { return true; }
  virtual std::int32_t GetMediaResultsPage() { return 1; }
  virtual std::int32_t GetEncyclopediaResultsPage() { return 2; }
  virtual bool HasSearchScope() { return false; }
  virtual void CreateLessonResultsPage();
  virtual void CreateMediaResultsPage();
  virtual void CreateEncyclopediaResultsPage();
  virtual void CreateUserSearchResultsPage() {}
  virtual void UpdateInsertButton() {}
  virtual void ApplyPickerMode() {}
  virtual bool CreateObjectInFolder(ITheme_var& /*Folder*/, IBaseObject_var& /*Object*/) { return false; }

  // Overrides.
  void OpenArticle(IBaseObject_ptr Article) override;
  void ShowInfoObjectInViewer(IBaseObject_ptr InfoObject, TZynECViewer* Viewer, int Unused1 = 0,
                              int Unused2 = 0) override;
  void ShowArticle(IBaseObject_ptr Article, int InsertMode, TfZynArticle::TInsertEvent InsertCallback) override;
  TCommonExplorerData* GetSelectedData() override;
  void FreeMediaFilter() override;

  // The page handlers (the pagers' OnPageChange) and the grids' open handlers.
  void ShowResultsOfPage(int Index);
  void ResultsAction(int Index, int Code, TCommonExplorerData* RowData);
  // The hits a category's pager pages through.
  const TResultObjectInfoList& CategoryHits(int Index) const;

  void CreateSummaryPanels();
  void ShowSummary(int Index, int Count);
  void LayoutSummaryPanels();
  // A results panel from ResultsPanelTop to the container's bottom, 1 pixel in.
  void PlaceResultsPanel(QWidget* Panel, QWidget* Container);
  // 33: under the category selector; 1 covers the whole container.
  int ResultsPanelTop = 33;
  // Builds one results panel: pager, toolbar (lessons, media library) and grid.
  QFrame* CreateResultsPanel(int Index, const QString& Caption, bool WithToolbar);

  TZynKnowledgeSearch search_;
  QPointer<TTalGradPageControl> searchPages_;
  QPointer<QLineEdit> edSearchWords_;
  QPointer<QCheckBox> cbAllWords_;
  QPointer<QPushButton> btnSearch_;
  QPointer<QFrame> resultsContainer_;
  QPointer<QFrame> resultsFrame_;
  QPointer<TZynGraphicTabs> categorySelector_;
  QPointer<QComboBox> resultsMediaFilter_;
  QPointer<TZynECViewer> resultsMediaViewer_;
  QPointer<QFrame> resultsPanels_[3];
  QPointer<TZynSearchNavigator> pagers_[3];
  QPointer<TZynDSExplorerGrid> resultsGrids_[3];
  QPointer<TZynDSExplorerToolbar> resultsToolbars_[3];
  QPointer<QFrame> summaryPanels_[3];
  QPointer<QLabel> summaryCounts_[3];
  QPointer<TZynDSSearchImageList> summaryLists_[3];
};

#include "frmZynTeacherBreifCaseExplorer.h"

#include "ZynDSExplorerGrid.h"
#include "ZynSearchNavigator.h"
#include "ZynExplorerLayout.h"
#include "dmBriefCaseData.h"

#include "TalGradPageControl.h"
#include "ZynCaptions.h"
#include "ZynGraphicTabs.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "files/ZynMediaFilters.h"
#include "objects/ZynOrganiserUtils.h"
#include "session/ZynGlobalVariables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <vector>

const QString TfrmZynTeacherBreifCaseExplorer::SearchingText = QStringLiteral("Идет поиск.");

namespace {

const QColor SearchPanelColor(238, 234, 238);
const QColor ResultsTabFirst(238, 234, 238);
const QColor ResultsTabSecond(160, 136, 156);

// Enter in the words runs the search while "Найти" may.
class TEnterRunsSearch : public QObject {
 public:
  TEnterRunsSearch(QLineEdit* Edit, QPushButton* Button, std::function<void()> Run)
      : QObject(Edit), button_(Button), run_(std::move(Run)) {
    Edit->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() != QEvent::KeyRelease && Event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // The key press is taken too, so that the edit does not act on it.
    if (Event->type() == QEvent::KeyRelease && button_ && button_->isEnabled()) run_();
    return true;
  }

 private:
  QPointer<QPushButton> button_;
  std::function<void()> run_;
};

std::vector<TExplorerSearchResult> GridResults(const TResultObjectInfoList& Hits) {
  std::vector<TExplorerSearchResult> results;
  results.reserve(Hits.length());
  for (CORBA::ULong i = 0; i < Hits.length(); ++i) results.push_back(ExplorerSearchResult(Hits[i]));
  return results;
}

}  // namespace

TfrmZynTeacherBreifCaseExplorer::TfrmZynTeacherBreifCaseExplorer(QWidget* Owner)
    : TfrmZynCommonBriefCaseExplorer(Owner) {}

TfrmZynTeacherBreifCaseExplorer::~TfrmZynTeacherBreifCaseExplorer() = default;

void TfrmZynTeacherBreifCaseExplorer::FormCreate() {
  TfrmZynCommonBriefCaseExplorer::FormCreate();
  // The search page at the top of the left column.
  auto* pages = new TTalGradPageControl(pnlLeft, 0);
  searchPages_ = pages;
  pages->setObjectName(QStringLiteral("SearchPages"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(9);
  font.setBold(true);
  pages->setFont(font);
  pages->SetTextColor(QColor(70, 70, 70));
  pages->setGeometry(0, 10, 250, 150);
  TTalTextPage* page = pages->AddPage(QStringLiteral("Поиск"));
  pages->UpdatePageColorPalette(page, 0);
  auto* panel = new QFrame(nullptr);
  panel->setObjectName(QStringLiteral("SearchPanel"));
  panel->setFrameShape(QFrame::NoFrame);
  FillExplorerPanel(panel, SearchPanelColor);
  page->SetControl(panel);

  // "Контекcт:" as the forms have always spelt it (a Latin "c").
  auto* label = new QLabel(QStringLiteral("Контек") + QLatin1Char('c') + QStringLiteral("т:"), panel);
  label->setObjectName(QStringLiteral("lbSearchWords"));
  QPalette labelPalette = label->palette();
  labelPalette.setColor(QPalette::WindowText, QColor(70, 70, 70));
  label->setPalette(labelPalette);
  label->move(0, 0);
  edSearchWords_ = new QLineEdit(panel);
  edSearchWords_->setObjectName(QStringLiteral("edSearchWords"));
  edSearchWords_->setToolTip(QStringLiteral("Введите ключевые слова для поиска"));
  edSearchWords_->setGeometry(0, 19, 192, 20);
  cbAllWords_ = new QCheckBox(QStringLiteral("Все слова"), panel);
  cbAllWords_->setObjectName(QStringLiteral("cbAllWords"));
  cbAllWords_->setChecked(true);
  cbAllWords_->move(117, 40);
  btnSearch_ = new QPushButton(QStringLiteral("Найти"), panel);
  btnSearch_->setObjectName(QStringLiteral("btnSearch"));
  btnSearch_->setGeometry(135, 108, 67, 21);
  btnSearch_->setEnabled(false);
  connect(edSearchWords_, &QLineEdit::textChanged, this,
          [this](const QString& Words) { btnSearch_->setEnabled(!Words.trimmed().isEmpty()); });
  connect(btnSearch_, &QPushButton::clicked, this, [this] { SearchButtonClick(); });
  new TEnterRunsSearch(edSearchWords_, btnSearch_, [this] { SearchButtonClick(); });
  pages->show();
}

void TfrmZynTeacherBreifCaseExplorer::AfterConstruction() {
  TfrmZynCommonBriefCaseExplorer::AfterConstruction();
  // The results container, the content of the search-results page once a search shows it.
  auto* container = new QFrame(nullptr);
  resultsContainer_ = container;
  container->setObjectName(QStringLiteral("ResultsContainer"));
  container->setFrameShape(QFrame::NoFrame);
  FillExplorerPanel(container, SearchPanelColor);
  container->resize(100, 100);
  auto* frame = new QFrame(container);
  resultsFrame_ = frame;
  frame->setObjectName(QStringLiteral("shpResultsFrame"));
  frame->setStyleSheet(QStringLiteral("QFrame#shpResultsFrame { border: 1px solid #A1A1A1; background: transparent; }"));
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  new TResizeFollower(container, [frame](QWidget* Panel) {
    frame->setGeometry(0, 32, Panel->width(), std::max(0, Panel->height() - 32));
  });

  CreateLessonResultsPage();
  CreateMediaResultsPage();
  CreateEncyclopediaResultsPage();
  CreateUserSearchResultsPage();
  CreateSummaryPanels();

  auto* tabs = new TZynGraphicTabs(container);
  categorySelector_ = tabs;
  tabs->setObjectName(QStringLiteral("CategorySelector"));
  tabs->SetTab(0, LoadResourcePicture(QStringLiteral("SearchResultLesson")), 0, QStringLiteral("Уроки"));
  tabs->SetTab(1, LoadResourcePicture(QStringLiteral("SearchResultMedia")), 71, QStringLiteral("Медиатека"));
  tabs->SetTab(2, LoadResourcePicture(QStringLiteral("SearchResultEncycl")), 260, QStringLiteral("Энциклопедия"));
  if (SearchLessons() && SearchMedia() && SearchEncyclopedia()) {
    const QImage background = LoadResourcePicture(QStringLiteral("SearchResultBackground"));
    tabs->SetBackgrounds(background, background);
  }
  tabs->OnChange = [this](int) { CategoryChanged(); };
  new TResizeFollower(container, [tabs](QWidget* Panel) { tabs->setGeometry((Panel->width() - 366) / 2, 6, 366, 22); });
  tabs->lower();
}

// Results panels -----------------------------------------------------------------------------

void TfrmZynTeacherBreifCaseExplorer::PlaceResultsPanel(QWidget* Panel, QWidget* Container) {
  Panel->setGeometry(1, ResultsPanelTop, std::max(0, Container->width() - 2),
                     std::max(0, Container->height() - ResultsPanelTop - 1));
}

QFrame* TfrmZynTeacherBreifCaseExplorer::CreateResultsPanel(int Index, const QString& Caption, bool WithToolbar) {
  auto* panel = new QFrame(resultsContainer_);
  resultsPanels_[Index] = panel;
  panel->setObjectName(QStringLiteral("ResultsPanel%1").arg(Index));
  panel->setFrameShape(QFrame::NoFrame);
  FillExplorerPanel(panel, Qt::white);
  new TResizeFollower(resultsContainer_, [this, panel](QWidget* Container) { PlaceResultsPanel(panel, Container); });
  auto* pager = new TZynSearchNavigator(panel);
  pagers_[Index] = pager;
  pager->setObjectName(QStringLiteral("ResultsPager%1").arg(Index));
  pager->SetDrawFrame(false);
  pager->Caption = Caption;
  pager->OnPageChange = [this, Index](TZynSearchNavigator*) { ShowResultsOfPage(Index); };
  auto grid = MakeGrid<TZynDSExplorerGrid>(panel);
  TZynDSExplorerGrid* shown = grid.release();
  resultsGrids_[Index] = shown;
  shown->setObjectName(QStringLiteral("ResultsGrid%1").arg(Index));
  shown->Color = 0xFFFFFF;
  shown->ShowConductLessonCell = true;
  shown->ShowProjectorCell = true;
  shown->ClassGroupPopup = Index == 0 ? classGroupPopup_.get() : nullptr;
  shown->OnOpenItem = [this, Index](int Code, TCommonExplorerData* Data) { ResultsAction(Index, Code, Data); };
  shown->OnRowChanged = [this](TCommonDSRow* Row) { RowSelected(Row); };
  TZynDSExplorerToolbar* toolbar = nullptr;
  if (WithToolbar) {
    toolbar = new TZynDSExplorerToolbar(panel);
    resultsToolbars_[Index] = toolbar;
    toolbar->SetGrid(shown);
  } else {
    shown->SetShowPreviews(false);
  }
  new TResizeFollower(panel, [pager, toolbar, shown](QWidget* Panel) {
    const int w = Panel->width(), h = Panel->height();
    pager->setGeometry(0, 0, w, 59);
    const int gridTop = toolbar ? 90 : 60;
    if (toolbar) toolbar->setGeometry(1, 60, std::max(0, w - 2), 30);
    shown->setGeometry(1, gridTop, std::max(0, w - 2), std::max(0, h - gridTop - 1));
  });
  return panel;
}

void TfrmZynTeacherBreifCaseExplorer::CreateLessonResultsPage() {
  CreateResultsPanel(0, QStringLiteral("Уроки"), true);
}

void TfrmZynTeacherBreifCaseExplorer::CreateMediaResultsPage() {
  QFrame* panel = CreateResultsPanel(1, QStringLiteral("Медиатека"), true);
  TZynDSExplorerToolbar* toolbar = resultsToolbars_[1];
  auto* show = new QLabel(QStringLiteral("Показать"), toolbar);
  show->setObjectName(QStringLiteral("ResultsMediaFilterLabel"));
  show->move(162, 8);
  auto* box = new QComboBox(toolbar);
  resultsMediaFilter_ = box;
  box->setObjectName(QStringLiteral("ResultsMediaFilter"));
  QStringList captions;
  FillMediaFilterCaptions2(&captions);
  const TDSImageList& pictures = BriefCaseData().imgMediaFilter;
  for (int i = 0; i < captions.size(); ++i) {
    const QImage picture = pictures.GetImage(i);
    box->addItem(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)), captions[i]);
  }
  box->setGeometry(220, 6, 175, box->sizeHint().height());
  box->setCurrentIndex(0);
  connect(box, &QComboBox::currentIndexChanged, this, [this](int) { ResultsMediaFilterChanged(); });
  auto* strip = new TZynECViewer(panel);
  resultsMediaViewer_ = strip;
  strip->setObjectName(QStringLiteral("ResultsMediaViewer"));
  strip->SetState(0);
  TZynDSExplorerGrid* grid = resultsGrids_[1];
  (new TZynStripPlacer(panel, strip, [grid]() -> QWidget* { return grid; }))->Place();
}

void TfrmZynTeacherBreifCaseExplorer::CreateEncyclopediaResultsPage() {
  CreateResultsPanel(2, QStringLiteral("Энциклопедия"), false);
}

void TfrmZynTeacherBreifCaseExplorer::FreeMediaFilter() {
  TfrmZynCommonBriefCaseExplorer::FreeMediaFilter();
  if (FormDestroying() || !resultsMediaFilter_) return;
  delete resultsMediaFilter_.data();
}

// Searching ----------------------------------------------------------------------------------

void TfrmZynTeacherBreifCaseExplorer::SearchButtonClick() {
  if (!btnSearch_) return;
  btnSearch_->setEnabled(false);
  struct TEnable {
    QPointer<QPushButton> button;
    ~TEnable() {
      if (button) button->setEnabled(true);
    }
  } enable{btnSearch_};
  if (GetSearchScope() == 0)
    RunSearch(edSearchWords_ ? edSearchWords_->text() : QString(), SearchLessons(), SearchMedia(), SearchEncyclopedia());
}

void TfrmZynTeacherBreifCaseExplorer::RunSearch(const QString& Words, bool Lessons, bool Media, bool Encyclopedia) {
  // The words never choose an action: no console command exists.
  if (CCExecuteCommandByString(Words, this, QLatin1Char(' '))) return;
  std::int32_t found = 0;
  {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    THourglassCursor hourglass(true);
    ShowWaitingSplash(title, SearchingText, tip);
    struct TSplashClose {
      ~TSplashClose() { HideWaitingSplash(); }
    } splashClose;
    try {
      found = search_.Run(ServerRoot.in(), Words, cbAllWords_ && cbAllWords_->isChecked(), Lessons, Media,
                          Encyclopedia);
    } catch (const CORBA::Exception&) {
      // A failed search ends quietly; what is shown stays.
      return;
    }
    QApplication::processEvents();
    const int count = (found & TZynKnowledgeSearch::scLessons ? 1 : 0) + (found & TZynKnowledgeSearch::scMedia ? 1 : 0) +
                      (found & TZynKnowledgeSearch::scEncyclopedia ? 1 : 0);
    if (count > 0) {
      LessonResultsShown = MediaResultsShown = EncyclopediaResultsShown = false;
      for (int i = 0; i < 3; ++i) {
        if (summaryPanels_[i]) summaryPanels_[i]->hide();
        if (summaryCounts_[i]) summaryCounts_[i]->setText(QStringLiteral("0"));
      }
    }
    if (found & TZynKnowledgeSearch::scLessons) ShowSummary(0, count);
    if (found & TZynKnowledgeSearch::scMedia) ShowSummary(1, count);
    if (found & TZynKnowledgeSearch::scEncyclopedia) ShowSummary(2, count);
    if (count > 0) LayoutSummaryPanels();
  }
  if (!found)
    ShowMessageDialogWithLink(NothingFoundText, QStringLiteral("Помощь"), dkInformation, nullptr, OpenSearchHelper,
                              {mbOK});
}

void TfrmZynTeacherBreifCaseExplorer::ShowResultsPage(int Index) {
  if (!listPage_ || !pageControl_ || !resultsContainer_) return;
  // The summary (-1) lies over the results panels; a category's panel over the summary.
  for (int i = 0; i < 3; ++i)
    if (summaryPanels_[i] && Index < 0) summaryPanels_[i]->raise();
  listPage_->SetColors(ResultsTabFirst, ResultsTabSecond);
  if (QWidget* old = listPage_->Control(); old && old != resultsContainer_) old->hide();
  listPage_->SetControl(resultsContainer_);
  resultsContainer_->show();
  if (categorySelector_) {
    categorySelector_->SetTabIndex(Index);
    CategoryChanged();
  }
  const int tab = pageControl_->indexOf(listPage_);
  if (tab >= 0) pageControl_->setTabVisible(tab, true);
  pageControl_->setCurrentWidget(listPage_);
}

const TResultObjectInfoList& TfrmZynTeacherBreifCaseExplorer::CategoryHits(int Index) const {
  switch (Index) {
    case 0:
      return search_.LessonResults;
    case 1:
      return search_.MediaShownResults;
    default:
      return search_.EncyclopediaResults;
  }
}

void TfrmZynTeacherBreifCaseExplorer::CategoryChanged() {
  const int index = categorySelector_ ? categorySelector_->TabIndex() : -1;
  if (index < 0 || index > 2) return;
  bool* shown[] = {&LessonResultsShown, &MediaResultsShown, &EncyclopediaResultsShown};
  if (!*shown[index] && pagers_[index]) {
    pagers_[index]->SetFoundCount(int(CategoryHits(index).length()));
    *shown[index] = true;
  }
  if (resultsPanels_[index]) {
    resultsPanels_[index]->show();
    resultsPanels_[index]->raise();
  }
}

void TfrmZynTeacherBreifCaseExplorer::ShowResultsOfPage(int Index) {
  if (!pagers_[Index] || !resultsGrids_[Index]) return;
  THourglassCursor hourglass(true);
  // No pages (no hits of a media kind): an empty grid.
  const TResultObjectInfoList hits = SearchPageHits(CategoryHits(Index), pagers_[Index]->CurrentPage());
  resultsGrids_[Index]->SetSearchResults(GridResults(hits));
}

void TfrmZynTeacherBreifCaseExplorer::ResultsMediaFilterChanged() {
  if (!resultsMediaFilter_) return;
  THourglassCursor hourglass(true);
  if (resultsMediaViewer_) resultsMediaViewer_->SetState(0);
  try {
    if (!search_.FilterMedia(ServerRoot.in(), resultsMediaFilter_->currentText())) return;
  } catch (const CORBA::Exception&) {
    return;
  }
  if (pagers_[1]) pagers_[1]->SetFoundCount(int(search_.MediaShownResults.length()));
  MediaResultsShown = true;
}

void TfrmZynTeacherBreifCaseExplorer::ResultsAction(int Index, int Code, TCommonExplorerData* RowData) {
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  IBaseObject_var object;
  if (!data->GetObject(object)) return;
  switch (Index) {
    case 0:
      if (Code == 1) ActivateObject(object.in());
      else if (Code == 2) PutObjectToFolder(object.in());
      else if (Code == 4) {
        if (auto* lesson = dynamic_cast<TZynDSLessonData*>(RowData)) ConductLesson(object.in(), lesson->ClassGroup);
      } else if (Code == 5) ShowLessonOnProjector(object.in());
      return;
    case 1:
      if (Code == 1) {
        ShowInfoObjectInViewer(object.in(), resultsMediaViewer_);
        SelectedObjectChanged(object.in());
      } else if (Code == 2) {
        PutObjectToFolder(object.in());
      }
      return;
    default:
      if (Code == 1) OpenArticle(object.in());
      else if (Code == 2) LinkObjectToFolder(object.in());
      return;
  }
}

// Overrides ----------------------------------------------------------------------------------

void TfrmZynTeacherBreifCaseExplorer::OpenArticle(IBaseObject_ptr Article) {
  TfrmZynCommonBriefCaseExplorer::OpenArticle(Article);
  if (CORBA::is_nil(Article)) return;
  IOrganiserObject_var record;
  SaveOrganiserRecord(Article, record);
}

void TfrmZynTeacherBreifCaseExplorer::ShowInfoObjectInViewer(IBaseObject_ptr InfoObject, TZynECViewer* Viewer,
                                                             int Unused1, int Unused2) {
  TfrmZynCommonBriefCaseExplorer::ShowInfoObjectInViewer(InfoObject, Viewer, Unused1, Unused2);
  if (CORBA::is_nil(InfoObject)) return;
  IOrganiserObject_var record;
  SaveOrganiserRecord(InfoObject, record);
}

void TfrmZynTeacherBreifCaseExplorer::ShowArticle(IBaseObject_ptr Article, int InsertMode,
                                                  TfZynArticle::TInsertEvent InsertCallback) {
  THourglassCursor hourglass(true);
  if (CORBA::is_nil(Article) || Article->GetObjectType() != 16) return;
  (void)InsertMode;
  TfrmZynCommonBriefCaseExplorer::ShowArticle(Article, 0, std::move(InsertCallback));
}

TCommonExplorerData* TfrmZynTeacherBreifCaseExplorer::GetSelectedData() {
  TZynDSExplorerGrid* grid = nullptr;
  if (pageControl_ && pageControl_->currentWidget() == listPage_ && listPage_ &&
      listPage_->Control() == resultsContainer_.data()) {
    const int index = categorySelector_ ? categorySelector_->TabIndex() : -1;
    if (index >= 0 && index <= 2) grid = resultsGrids_[index];
  } else if (pageControl_ && pageControl_->currentWidget() == listPage_ && listPage_) {
    grid = listPage_->Control() == lessonListPanel_.data() ? lessonListGrid_.data() : mediaListGrid_.data();
  }
  if (!grid) return nullptr;
  auto* row = dynamic_cast<TCommonExplorerRow*>(grid->GetCurrentRow());
  return row ? row->Data : nullptr;
}

// Summary --------------------------------------------------------------------------------------

void TfrmZynTeacherBreifCaseExplorer::CreateSummaryPanels() {
  if (!resultsContainer_) return;
  const QString titles[] = {QStringLiteral("Уроки"), QStringLiteral("Медиатека"), QStringLiteral("Энциклопедия")};
  for (int i = 0; i < 3; ++i) {
    auto* panel = new QFrame(resultsContainer_);
    summaryPanels_[i] = panel;
    panel->setObjectName(QStringLiteral("SummaryPanel%1").arg(i));
    panel->setFrameShape(QFrame::NoFrame);
    FillExplorerPanel(panel, Qt::white);
    panel->resize(400, 36 + 35 * 4);
    auto* header = new QFrame(panel);
    header->setFrameShape(QFrame::NoFrame);
    FillExplorerPanel(header, QColor(235, 235, 235));
    auto* title = new QLabel(titles[i], header);
    QFont font = title->font();
    font.setPointSize(8);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, QColor(85, 85, 85));
    title->setPalette(palette);
    title->move(7, 5);
    auto* count = new QLabel(QStringLiteral("Всего найдено :"), header);
    summaryCounts_[i] = count;
    count->setToolTip(QStringLiteral("Количество найденных объектов"));
    count->move(152, 5);
    count->resize(190, count->sizeHint().height());
    auto* all = new QLabel(QStringLiteral("Показать все"), header);
    all->setObjectName(QStringLiteral("lbViewAll%1").arg(i));
    QFont link = all->font();
    link.setUnderline(true);
    all->setFont(link);
    all->setCursor(Qt::PointingHandCursor);
    all->setToolTip(QStringLiteral("Показать все найденные объекты"));
    all->move(352, 5);
    struct TClick : QObject {
      TClick(QWidget* Label, std::function<void()> Run) : QObject(Label), run(std::move(Run)) {
        Label->installEventFilter(this);
      }
      bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseButtonRelease) run();
        return false;
      }
      std::function<void()> run;
    };
    new TClick(all, [this, i] { ShowAllResults(i); });
    auto list = MakeGrid<TZynDSSearchImageList>(panel);
    TZynDSSearchImageList* hits = list.release();
    summaryLists_[i] = hits;
    hits->setObjectName(QStringLiteral("SummaryList%1").arg(i));
    hits->Color = 0xFFFFFF;
    hits->SetOnNameClick([this, i](TCommonDSRow* Row) { SummaryNameClick(i, Row); });
    new TResizeFollower(panel, [header, hits](QWidget* Panel) {
      header->setGeometry(5, 5, std::max(0, Panel->width() - 10), 24);
      hits->setGeometry(15, 30, std::max(0, Panel->width() - 20), std::max(0, Panel->height() - 35));
    });
    panel->hide();
  }
}

void TfrmZynTeacherBreifCaseExplorer::ShowSummary(int Index, int Count) {
  if (summaryPanels_[Index]) summaryPanels_[Index]->setVisible(Count > 1);
  const TResultObjectInfoList& hits =
      Index == 0 ? search_.LessonResults : Index == 1 ? search_.MediaResults : search_.EncyclopediaResults;
  if (summaryCounts_[Index])
    summaryCounts_[Index]->setText(QStringLiteral("Всего найдено : ") + QString::number(hits.length()));
  if (Count == 1) {
    ShowAllResults(Index);
  } else if (summaryLists_[Index]) {
    summaryLists_[Index]->SetSearchResults(SearchPageHits(hits, 1, 4));
    ShowResultsPage(-1);
  }
  if (Index == 1 && resultsMediaFilter_) {
    // Back to "Все" without a second search: the panel shows all media hits already.
    const QSignalBlocker block(resultsMediaFilter_);
    resultsMediaFilter_->setCurrentIndex(0);
  }
}

void TfrmZynTeacherBreifCaseExplorer::LayoutSummaryPanels() {
  if (!resultsContainer_) return;
  const std::array<int, 3> hits = {int(search_.LessonResults.length()), int(search_.MediaResults.length()),
                                   int(search_.EncyclopediaResults.length())};
  const std::array<QRect, 3> rects = SummaryPanelRects(resultsContainer_->width(), hits);
  for (int i = 0; i < 3; ++i)
    if (summaryPanels_[i] && !rects[std::size_t(i)].isEmpty()) summaryPanels_[i]->setGeometry(rects[std::size_t(i)]);
}

void TfrmZynTeacherBreifCaseExplorer::ShowAllResults(int Index) {
  THourglassCursor hourglass(Index != 1);
  ShowResultsPage(Index == 1 ? GetMediaResultsPage() : Index);
}

void TfrmZynTeacherBreifCaseExplorer::SummaryNameClick(int Index, TCommonDSRow* Row) {
  auto* row = dynamic_cast<TZynDSRILRow*>(Row);
  if (!row) return;
  THourglassCursor hourglass(true);
  ShowResultsPage(Index);
  auto* hit = dynamic_cast<TRDCSearchObject*>(row->Data);
  TZynDSExplorerGrid* grid = resultsGrids_[Index];
  if (!hit || !grid) return;
  IBaseObject_var object;
  if (!hit->GetObject(object)) return;
  grid->SetCurrentRow(grid->FindRowByObjectID(object->GetID()));
}

#include "frmZynCommonBriefCaseExplorer.h"

#include "ZynDSExplorerGrid.h"
#include "ZynExplorerLayout.h"
#include "dmBriefCaseData.h"
#include "items/ZynDSRowsData.h"
#include "search/ZynInfoObjectCodes.h"

#include "ZynCommandRequest.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"
#include "files/ZynMediaFilters.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <vector>

const QString TfrmZynCommonBriefCaseExplorer::BriefCaseText = QStringLiteral("Индивидуальный портфель");
const QString TfrmZynCommonBriefCaseExplorer::ThemeCaptionPrefix = QStringLiteral("Тема: ");

namespace {

const QColor PageFirst(128, 150, 92);
const QColor PageSecond(235, 245, 219);
const QColor InnerFirst(166, 188, 130);
const QColor InnerSecond(248, 252, 241);
const QColor ListPanelColor(235, 245, 219);
const QColor BriefCasePanelColor(217, 197, 111);
const QColor FolderTreeColor(254, 252, 244);
const QColor GreyFrame(180, 180, 180);
const QColor ThemeCaptionColor(85, 85, 85);

// The grids' colours are kept as the skin keeps them: 0xBBGGRR.
std::uint32_t Bgr(const QColor& Color) {
  return std::uint32_t(Color.red()) | (std::uint32_t(Color.green()) << 8) | (std::uint32_t(Color.blue()) << 16);
}

QFrame* Panel(QWidget* Parent, const QColor& Color, const char* Name) {
  auto* panel = new QFrame(Parent);
  panel->setObjectName(QString::fromLatin1(Name));
  panel->setFrameShape(QFrame::NoFrame);
  FillExplorerPanel(panel, Color);
  return panel;
}

// A see-through one-pixel frame in Pen over Rect of its parent.
QFrame* FrameShape(QWidget* Parent, const QColor& Pen) {
  auto* shape = new QFrame(Parent);
  shape->setObjectName(QStringLiteral("shpFrame"));
  shape->setStyleSheet(
      QStringLiteral("QFrame#shpFrame { border: 1px solid %1; background: transparent; }").arg(Pen.name()));
  shape->setAttribute(Qt::WA_TransparentForMouseEvents);
  return shape;
}

void FillWith(QWidget* Parent, QWidget* Child) {
  auto* layout = new QVBoxLayout(Parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Child);
}

// Makes Control the page's control; the control it had before is hidden.
void SwapPageControl(TTalTextPage* Page, QWidget* Control) {
  if (!Page) return;
  if (QWidget* old = Page->Control(); old && old != Control) old->hide();
  Page->SetControl(Control);
}

void SetTabShown(QTabWidget* Pages, QWidget* Page, bool Shown) {
  const int index = Pages ? Pages->indexOf(Page) : -1;
  if (index >= 0) Pages->setTabVisible(index, Shown);
}

template <class TSeq>
TBaseObjectSeq ToBaseObjects(const TSeq& Items) {
  TBaseObjectSeq seq;
  seq.length(Items.length());
  for (CORBA::ULong i = 0; i < Items.length(); ++i) seq[i] = IBaseObject::_duplicate(Items[i].in());
  return seq;
}

}  // namespace

TfrmZynCommonBriefCaseExplorer::TfrmZynCommonBriefCaseExplorer(QWidget* Owner)
    : TfrmCActiveExplorer(Owner),
      pnlTalRubricator(new QFrame(pnlLeft)),
      pcDisciplines(new QTabWidget(pnlTalRubricator)),
      tsDisciplinesforLessons(new QWidget(pcDisciplines)),
      tsDisciplinesforMedia(new QWidget(pcDisciplines)),
      pnlBackGroundForRub(new QFrame(tsDisciplinesforLessons)),
      pnlRubLesson(new QFrame(pnlBackGroundForRub)),
      pnlRubMedia(new QFrame(tsDisciplinesforMedia)),
      tsRLContentTreeView(new QWidget(pcPrimary)),
      pnlRLContentTreeView(new QFrame(tsRLContentTreeView)),
      VScrollBarCLMTreeView(new QScrollBar(Qt::Vertical, pnlRLContentTreeView)),
      tsRMContentTreeView(new QWidget(pcPrimary)),
      pnlRMContentTreeView(new QFrame(tsRMContentTreeView)),
      VScrollBarCRMTreeView(new QScrollBar(Qt::Vertical, pnlRMContentTreeView)),
      tsRLContentViewer(new QWidget(pcPrimary)),
      lbRLThemeCaption(new QLabel(tsRLContentViewer)),
      lbRLCountLessons(new QLabel(tsRLContentViewer)),
      pnlRLContentViewer(new QFrame(tsRLContentViewer)),
      tsRMContentViewer(new QWidget(pcPrimary)),
      lbRMThemeCaption(new QLabel(tsRMContentViewer)),
      lbRMCountObjects(new QLabel(tsRMContentViewer)),
      pnlRMContentViewer(new QFrame(tsRMContentViewer)) {
  pnlTalRubricator->setObjectName(QStringLiteral("pnlTalRubricator"));
  pcDisciplines->setObjectName(QStringLiteral("pcDisciplines"));
  pcDisciplines->addTab(tsDisciplinesforLessons, QStringLiteral("Уроки"));
  pcDisciplines->addTab(tsDisciplinesforMedia, QStringLiteral("Медиа"));
  pnlRubLesson->setObjectName(QStringLiteral("pnlRubLesson"));
  pnlRubMedia->setObjectName(QStringLiteral("pnlRubMedia"));
  for (QWidget* sheet : {tsRLContentTreeView, tsRMContentTreeView, tsRLContentViewer, tsRMContentViewer})
    pcPrimary->addWidget(sheet);
  pnlRLContentTreeView->setObjectName(QStringLiteral("pnlRLContentTreeView"));
  pnlRMContentTreeView->setObjectName(QStringLiteral("pnlRMContentTreeView"));
  VScrollBarCLMTreeView->setObjectName(QStringLiteral("VScrollBarCLMTreeView"));
  VScrollBarCRMTreeView->setObjectName(QStringLiteral("VScrollBarCRMTreeView"));
  for (QLabel* label : {lbRLThemeCaption, lbRMThemeCaption}) {
    SetStandardFont(label, 8, 0, 0x9E632A, QStringLiteral("Microsoft Sans Serif"));
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  lbRLThemeCaption->setObjectName(QStringLiteral("lbRLThemeCaption"));
  lbRMThemeCaption->setObjectName(QStringLiteral("lbRMThemeCaption"));
  lbRLCountLessons->setObjectName(QStringLiteral("lbRLCountLessons"));
  lbRMCountObjects->setObjectName(QStringLiteral("lbRMCountObjects"));
  pnlRLContentViewer->setObjectName(QStringLiteral("pnlRLContentViewer"));
  pnlRMContentViewer->setObjectName(QStringLiteral("pnlRMContentViewer"));
}

TfrmZynCommonBriefCaseExplorer::~TfrmZynCommonBriefCaseExplorer() {
  FreeMediaFilter();
  FreeLessonThemeTree();
  FreeMediaThemeTree();
  FreeLessonListPage();
  FreeMediaListPage();
  FreeLessonDisciplineViewer();
  FreeMediaDisciplineViewer();
  FreeRubricatorPages();
  // The grids' callbacks point here: none may run while the inherited parts go.
  for (TZynDSExplorerGrid* grid : {lessonListGrid_.data(), mediaListGrid_.data()}) {
    if (!grid) continue;
    grid->OnOpenItem = nullptr;
    grid->OnRowChanged = nullptr;
    grid->ClassGroupPopup = nullptr;
  }
  for (TZynRCThemeViewer* tree : {lessonThemeTree_.data(), mediaThemeTree_.data()})
    if (tree) tree->OnThemeSelect = nullptr;
  for (TZynDSRCDisciplineViewer* list :
       {static_cast<TZynDSRCDisciplineViewer*>(lessonDisciplines_.data()),
        static_cast<TZynDSRCDisciplineViewer*>(mediaDisciplines_.data())})
    if (list) list->OnRowSelected = nullptr;
  if (rubricatorPages_) disconnect(rubricatorPages_, nullptr, this, nullptr);
  if (mediaFilter_) disconnect(mediaFilter_, nullptr, this, nullptr);
}

void TfrmZynCommonBriefCaseExplorer::FormCreate() {
  TfrmCActiveExplorer::FormCreate();
  CreateLeftPages();
}

void TfrmZynCommonBriefCaseExplorer::AfterConstruction() {
  TfrmCActiveExplorer::AfterConstruction();
  // The designed sheets only hold the panels until the pages take them.
  pcDisciplines->tabBar()->hide();
  pcDisciplines->setCurrentWidget(tsDisciplinesforLessons);
  CreateLessonThemeTree();
  CreateMediaThemeTree();
  CreateLessonListPage();
  CreateMediaListPage();
  struct TShowHandler : QObject {
    TShowHandler(QWidget* Sheet, std::function<void()> Action) : QObject(Sheet), action(std::move(Action)) {
      Sheet->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* Event) override {
      if (Event->type() == QEvent::Show) action();
      return false;
    }
    std::function<void()> action;
  };
  new TShowHandler(tsContentMain, [this] { UpdateCommandStates(); });
}

// Left pages ---------------------------------------------------------------------------------

void TfrmZynCommonBriefCaseExplorer::CreateLeftPages() {
  auto* pages = new TTalGradPageControl(pnlLeft, 0);
  leftPages_ = pages;
  pages->setObjectName(QStringLiteral("LeftPages"));
  SetStandardFont(pages, 9, fsBold, 0x464646, QStringLiteral("MS Sans Serif"));
  pages->SetTextColor(QColor(70, 70, 70));
  // Tabs as wide as their texts: both pages' tabs fit the panel's width.
  pages->SetTabWidth(0);
  const QFont font = pages->font();
  LeftPanelResize();
  pages->show();
  if (HasBriefCasePage()) {
    TTalTextPage* page = pages->AddPage(BriefCaseText);
    pages->UpdatePageColorPalette(page, 1);
    QFrame* panel = Panel(nullptr, BriefCasePanelColor, "BriefCasePanel");
    page->SetControl(panel);
    pnlTreeConteiner->hide();
    QFrame* inner = Panel(panel, FolderTreeColor, "BriefCaseTreePanel");
    new TResizeFollower(panel, [inner](QWidget* Panel) { inner->setGeometry(Panel->rect().adjusted(1, 1, -1, -1)); });
    if (tree_) {
      // The tree's scroll bars go with it.
      tree_->setParent(inner);
      FillWith(inner, tree_);
      QPalette palette = tree_->palette();
      palette.setColor(QPalette::Base, FolderTreeColor);
      tree_->setPalette(palette);
      tree_->setStyleSheet(QString());
      QFont treeFont = tree_->font();
      treeFont.setFamily(font.family());
      tree_->setFont(treeFont);
      tree_->show();
    }
  }
  CreateRubricatorPages();
}

void TfrmZynCommonBriefCaseExplorer::LeftPanelResize() {
  TfrmCActiveExplorer::LeftPanelResize();
  if (leftPages_)
    leftPages_->setGeometry(0, 163, std::max(0, pnlLeft->width() - 5), std::max(0, pnlLeft->height() - 10 - 163));
}

void TfrmZynCommonBriefCaseExplorer::CreateRubricatorPages() {
  if (!leftPages_) return;
  TTalTextPage* page = leftPages_->AddPage(QStringLiteral("Рубрикатор"));
  leftPages_->UpdatePageColorPalette(page, 3);
  // The page takes the designed panel's place, with or without the inner pages.
  pnlTalRubricator->hide();
  if (HasLessonRubricator() || HasMediaRubricator()) {
    auto* inner = new TTalTextPageControl(nullptr);
    rubricatorPages_ = inner;
    inner->setObjectName(QStringLiteral("RubricatorPages"));
    page->SetControl(inner);
    inner->Mode = 0;
    FillExplorerPanel(inner, PageSecond);
    QFont font = inner->font();
    font.setPointSize(8);
    font.setBold(false);
    inner->setFont(font);
    inner->SetTabWidth(85);
    if (HasLessonRubricator()) {
      TTalTextPage* lessons = inner->AddPage(QStringLiteral("Уроки"));
      lessons->SetColors(InnerFirst, InnerSecond);
      lessons->SetControl(pnlRubLesson);
      CreateLessonDisciplineViewer();
    }
    if (HasMediaRubricator()) {
      TTalTextPage* media = inner->AddPage(QStringLiteral("Медиатека"));
      media->SetColors(InnerFirst, InnerSecond);
      media->SetControl(pnlRubMedia);
      CreateMediaDisciplineViewer();
    }
    connect(inner, &QTabWidget::currentChanged, this, [this](int) { RubricatorPageChanged(); });
  }
  RubricatorPagesCreated();
}

void TfrmZynCommonBriefCaseExplorer::RubricatorPageChanged() {
  if (!rubricatorPages_) return;
  auto* page = qobject_cast<TTalTextPage*>(rubricatorPages_->currentWidget());
  if (!page) return;
  if (page->Control() == pnlRubMedia) {
    if (mediaRubricatorLoaded_)
      ReselectDiscipline(mediaDisciplines_);
    else
      LoadMediaRubricator();
  } else if (page->Control() == pnlRubLesson) {
    if (lessonRubricatorLoaded_) ReselectDiscipline(lessonDisciplines_);
  }
}

void TfrmZynCommonBriefCaseExplorer::ReselectDiscipline(TZynDSRCDisciplineViewer* DisciplineList) {
  if (!DisciplineList || CORBA::is_nil(DisciplineList->GetSelectedDiscipline())) return;
  if (DisciplineList->OnRowSelected) DisciplineList->OnRowSelected(DisciplineList, DisciplineList->GetCurrentRow());
}

void TfrmZynCommonBriefCaseExplorer::CreateLessonDisciplineViewer() {
  if (lessonDisciplines_) return;
  auto list = MakeGrid<TZynDSRLessonDisciplineViewer>(pnlRubLesson);
  lessonDisciplines_ = list.release();
  lessonDisciplines_->setObjectName(QStringLiteral("LessonDisciplines"));
  FillWith(pnlRubLesson, lessonDisciplines_);
  lessonDisciplines_->OnRowSelected = [this](TCustomDSList*, TCommonDSRow*) { LessonDisciplineSelected(); };
  LoadLessonRubricator();
  lessonDisciplines_->Color = Bgr(InnerSecond);
  lessonDisciplines_->RowIcon = LoadResourcePicture(5009);
}

void TfrmZynCommonBriefCaseExplorer::CreateMediaDisciplineViewer() {
  if (mediaDisciplines_) return;
  auto list = MakeGrid<TZynDSRIODisciplineViewerEx>(pnlRubMedia);
  mediaDisciplines_ = list.release();
  mediaDisciplines_->setObjectName(QStringLiteral("MediaDisciplines"));
  FillWith(pnlRubMedia, mediaDisciplines_);
  mediaDisciplines_->OnRowSelected = [this](TCustomDSList*, TCommonDSRow*) { MediaDisciplineSelected(); };
  mediaDisciplines_->Color = Bgr(InnerSecond);
  mediaDisciplines_->RowIcon = LoadResourcePicture(5009);
}

void TfrmZynCommonBriefCaseExplorer::FreeLessonDisciplineViewer() {
  if (FormDestroying() || !lessonDisciplines_) return;
  delete lessonDisciplines_.data();
}

void TfrmZynCommonBriefCaseExplorer::FreeMediaDisciplineViewer() {
  if (FormDestroying() || !mediaDisciplines_) return;
  delete mediaDisciplines_.data();
}

void TfrmZynCommonBriefCaseExplorer::LoadLessonRubricator() {
  if (!lessonDisciplines_) return;
  {
    THourglassCursor hourglass(true);
    lessonDisciplines_->RefreshList();
  }
  lessonRubricatorLoaded_ = true;
}

void TfrmZynCommonBriefCaseExplorer::LoadMediaRubricator() {
  if (!mediaDisciplines_) return;
  {
    THourglassCursor hourglass(true);
    mediaDisciplines_->RefreshList();
  }
  mediaRubricatorLoaded_ = true;
}

void TfrmZynCommonBriefCaseExplorer::LessonDisciplineSelected() {
  if (!lessonDisciplines_ || !lessonThemeTree_) return;
  THourglassCursor hourglass(true);
  lessonThemeTree_->SetDiscipline(lessonDisciplines_->GetSelectedDiscipline());
  ShowRubricatorPage(true);
}

void TfrmZynCommonBriefCaseExplorer::MediaDisciplineSelected() {
  if (!mediaDisciplines_ || !mediaThemeTree_) return;
  THourglassCursor hourglass(true);
  mediaThemeTree_->SetDiscipline(mediaDisciplines_->GetSelectedDiscipline());
  ShowRubricatorPage(false);
}

// Right pages --------------------------------------------------------------------------------

void TfrmZynCommonBriefCaseExplorer::CreateCaptionPage() {
  TfrmCActiveExplorer::CreateCaptionPage();
  if (!pageControl_) return;
  rubricatorPage_ = pageControl_->AddPage();
  rubricatorPage_->setObjectName(QStringLiteral("RubricatorPage"));
  rubricatorPage_->SetColors(PageFirst, PageSecond);
  SetTabShown(pageControl_, rubricatorPage_, false);
  listPage_ = pageControl_->AddPage(QStringLiteral("Результаты поиска"));
  listPage_->setObjectName(QStringLiteral("ListPage"));
  listPage_->SetColors(PageFirst, PageSecond);
  SetTabShown(pageControl_, listPage_, false);
}

void TfrmZynCommonBriefCaseExplorer::ShowRubricatorPage(bool Lessons) {
  if (!rubricatorPage_ || !pageControl_) return;
  rubricatorPage_->SetCaption(Lessons ? QStringLiteral("Рубрикатор уроков") : QStringLiteral("Рубрикатор медиатеки"));
  SwapPageControl(rubricatorPage_, Lessons ? lessonTreePanel_.data() : mediaTreePanel_.data());
  SetTabShown(pageControl_, rubricatorPage_, true);
  pageControl_->setCurrentWidget(rubricatorPage_);
}

void TfrmZynCommonBriefCaseExplorer::ShowListPage(bool Lessons) {
  if (!listPage_ || !pageControl_) return;
  listPage_->SetColors(PageFirst, PageSecond);
  SwapPageControl(listPage_, Lessons ? lessonListPanel_.data() : mediaListPanel_.data());
  SetTabShown(pageControl_, listPage_, true);
  pageControl_->setCurrentWidget(listPage_);
}

void TfrmZynCommonBriefCaseExplorer::CreateLessonThemeTree() {
  QFrame* white = Panel(nullptr, Qt::white, "LessonTreePanel");
  lessonTreePanel_ = white;
  SwapPageControl(rubricatorPage_, white);
  pnlRLContentTreeView->setParent(white);
  new TResizeFollower(white, [this](QWidget* Panel) {
    pnlRLContentTreeView->setGeometry(Panel->rect().adjusted(10, 10, -10, -10));
  });
  pnlRLContentTreeView->show();
  QFrame* shape = FrameShape(pnlRLContentTreeView, GreyFrame);
  FillWith(pnlRLContentTreeView, shape);
  // It holds the tree: a see-through frame would keep the mouse from the tree as well.
  shape->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  if (lessonThemeTree_) return;
  auto* tree = new TZynRCThemeViewer(shape);
  lessonThemeTree_ = tree;
  tree->setObjectName(QStringLiteral("LessonThemeTree"));
  FillWith(shape, tree);
  shape->layout()->setContentsMargins(1, 1, 1, 1);
  tree->setStyleSheet(QString());
  FillExplorerPanel(tree, Qt::white);
  tree->SetImages(&BriefCaseData().ilThemeIcons);
  tree->Mode = 1;
  tree->OnThemeSelect = [this](TZynRCThemeViewer*, QTreeWidgetItem*) { LessonThemeSelected(); };
  tree->setVerticalScrollBar(VScrollBarCLMTreeView);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmZynCommonBriefCaseExplorer::CreateMediaThemeTree() {
  QFrame* white = Panel(nullptr, Qt::white, "MediaTreePanel");
  mediaTreePanel_ = white;
  SwapPageControl(rubricatorPage_, white);
  pnlRMContentTreeView->setParent(white);
  new TResizeFollower(white, [this](QWidget* Panel) {
    pnlRMContentTreeView->setGeometry(Panel->rect().adjusted(10, 10, -10, -10));
  });
  pnlRMContentTreeView->show();
  QFrame* shape = FrameShape(pnlRMContentTreeView, GreyFrame);
  FillWith(pnlRMContentTreeView, shape);
  // It holds the tree: a see-through frame would keep the mouse from the tree as well.
  shape->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  if (mediaThemeTree_) return;
  auto* tree = new TZynRCThemeViewer(shape);
  mediaThemeTree_ = tree;
  tree->setObjectName(QStringLiteral("MediaThemeTree"));
  FillWith(shape, tree);
  shape->layout()->setContentsMargins(1, 1, 1, 1);
  tree->setStyleSheet(QString());
  FillExplorerPanel(tree, Qt::white);
  tree->SetImages(&BriefCaseData().ilThemeIcons);
  tree->Mode = 0;
  tree->OnThemeSelect = [this](TZynRCThemeViewer*, QTreeWidgetItem*) { MediaThemeSelected(); };
  tree->setVerticalScrollBar(VScrollBarCRMTreeView);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmZynCommonBriefCaseExplorer::FreeLessonThemeTree() {
  if (FormDestroying() || !lessonThemeTree_) return;
  delete lessonThemeTree_.data();
}

void TfrmZynCommonBriefCaseExplorer::FreeMediaThemeTree() {
  if (FormDestroying() || !mediaThemeTree_) return;
  delete mediaThemeTree_.data();
}

void TfrmZynCommonBriefCaseExplorer::CreateLessonListPage() {
  QFrame* panel = Panel(nullptr, ListPanelColor, "LessonListPanel");
  lessonListPanel_ = panel;
  panel->resize(listPage_ ? listPage_->size() : QSize(500, 400));
  delete pnlRLContentViewer.data();
  lbRLThemeCaption->setParent(panel);
  lbRLThemeCaption->move(2, 6);
  SetStandardFont(lbRLThemeCaption, 10, fsBold, Bgr(ThemeCaptionColor), lbRLThemeCaption->font().family());
  lbRLThemeCaption->show();
  auto* toolbar = new TZynDSExplorerToolbar(panel);
  lessonToolbar_ = toolbar;
  QFrame* shape = FrameShape(panel, GreyFrame);
  if (!lessonListGrid_) {
    auto grid = MakeGrid<TZynDSExplorerGrid>(panel);
    lessonListGrid_ = grid.release();
    lessonListGrid_->setObjectName(QStringLiteral("LessonListGrid"));
  }
  TZynDSExplorerGrid* grid = lessonListGrid_;
  grid->Color = 0xFFFFFF;
  grid->OnOpenItem = [this](int Code, TCommonExplorerData* Data) { LessonListAction(Code, Data); };
  grid->ClassGroupPopup = classGroupPopup_.get();
  grid->ShowConductLessonCell = true;
  grid->ShowProjectorCell = true;
  grid->OnRowChanged = [this](TCommonDSRow* Row) { RowSelected(Row); };
  toolbar->SetGrid(grid);
  // The grid may be freed before its panel.
  new TResizeFollower(panel, [toolbar, shape, held = QPointer<TZynDSExplorerGrid>(grid), this](QWidget* Panel) {
    const int w = Panel->width(), h = Panel->height();
    lbRLThemeCaption->resize(std::max(0, w - 4), 22);
    toolbar->setGeometry(1, 30, std::max(0, w - 2), 30);
    shape->setGeometry(0, 29, w, std::max(0, h - 29));
    if (held) held->setGeometry(1, 60, std::max(0, w - 2), std::max(0, h - 61));
  });
  shape->lower();
  grid->show();
  panel->hide();
}

void TfrmZynCommonBriefCaseExplorer::CreateMediaListPage() {
  QFrame* panel = Panel(nullptr, ListPanelColor, "MediaListPanel");
  mediaListPanel_ = panel;
  panel->resize(listPage_ ? listPage_->size() : QSize(500, 400));
  delete pnlRMContentViewer.data();
  lbRMThemeCaption->setParent(panel);
  lbRMThemeCaption->move(2, 6);
  SetStandardFont(lbRMThemeCaption, 10, fsBold, Bgr(ThemeCaptionColor), lbRMThemeCaption->font().family());
  lbRMThemeCaption->show();
  auto* toolbar = new TZynDSExplorerToolbar(panel);
  mediaToolbar_ = toolbar;
  QFrame* shape = FrameShape(panel, GreyFrame);
  auto* show = new QLabel(QStringLiteral("Показать"), toolbar);
  show->setObjectName(QStringLiteral("MediaFilterLabel"));
  show->move(162, 8);
  CreateMediaFilter();
  if (mediaFilter_) {
    mediaFilter_->setParent(toolbar);
    mediaFilter_->setGeometry(220, 6, 175, mediaFilter_->sizeHint().height());
    mediaFilter_->show();
  }
  QFrame* white = Panel(panel, Qt::white, "MediaGridPanel");
  if (!mediaListGrid_) {
    auto grid = MakeGrid<TZynDSExplorerGrid>(white);
    mediaListGrid_ = grid.release();
    mediaListGrid_->setObjectName(QStringLiteral("MediaListGrid"));
  }
  TZynDSExplorerGrid* grid = mediaListGrid_;
  grid->Color = 0xFFFFFF;
  grid->OnOpenItem = [this](int Code, TCommonExplorerData* Data) { MediaListAction(Code, Data); };
  grid->OnRowChanged = [this](TCommonDSRow* Row) { RowSelected(Row); };
  toolbar->SetGrid(grid);
  if (!mediaViewer_) {
    auto* strip = new TZynECViewer(white);
    strip->setObjectName(QStringLiteral("MediaViewer"));
    mediaViewer_ = strip;
    strip->SetState(0);
  }
  (new TZynStripPlacer(white, mediaViewer_,
                       [held = QPointer<TZynDSExplorerGrid>(grid)]() -> QWidget* { return held.data(); }))
      ->Place();
  new TResizeFollower(panel, [toolbar, shape, white, this](QWidget* Panel) {
    const int w = Panel->width(), h = Panel->height();
    lbRMThemeCaption->resize(std::max(0, w - 4), 22);
    toolbar->setGeometry(1, 30, std::max(0, w - 2), 30);
    shape->setGeometry(0, 29, w, std::max(0, h - 29));
    white->setGeometry(1, 60, std::max(0, w - 2), std::max(0, h - 61));
  });
  shape->lower();
  grid->show();
  panel->hide();
}

void TfrmZynCommonBriefCaseExplorer::FreeLessonListPage() {
  if (FormDestroying() || !lessonListGrid_) return;
  if (lessonToolbar_) lessonToolbar_->Grid = nullptr;
  delete lessonListGrid_.data();
}

void TfrmZynCommonBriefCaseExplorer::FreeMediaListPage() {
  if (FormDestroying()) return;
  if (mediaToolbar_) mediaToolbar_->Grid = nullptr;
  delete mediaListGrid_.data();
  delete mediaViewer_.data();
}

void TfrmZynCommonBriefCaseExplorer::CreateMediaFilter() {
  if (mediaFilter_) return;
  auto* box = new QComboBox(this);
  mediaFilter_ = box;
  box->setObjectName(QStringLiteral("MediaFilter"));
  QStringList captions;
  FillMediaFilterCaptions(&captions);
  const TDSImageList& pictures = BriefCaseData().imgMediaFilter;
  for (int i = 0; i < captions.size(); ++i) {
    const QImage picture = pictures.GetImage(i);
    box->addItem(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)), captions[i]);
  }
  box->setGeometry(20, 20, 154, box->sizeHint().height());
  box->setCurrentIndex(0);
  box->show();
  connect(box, &QComboBox::currentIndexChanged, this, [this](int) { MediaFilterChanged(); });
}

void TfrmZynCommonBriefCaseExplorer::FreeMediaFilter() {
  if (FormDestroying() || !mediaFilter_) return;
  delete mediaFilter_.data();
}

// Themes and lists ---------------------------------------------------------------------------

void TfrmZynCommonBriefCaseExplorer::LessonThemeSelected() {
  if (!lessonThemeTree_) return;
  THourglassCursor hourglass(true);
  IRLessonsTheme_var theme;
  if (!IntfToRLessonsTheme(lessonThemeTree_->GetSelectedTheme(), theme)) return;
  IRLessonList_var list = theme->GetLessons();
  if (CORBA::is_nil(list)) return;
  TRLessonSeq_var lessons = list->GetLessons();
  if (lessons->length() == 0) return;
  if (lessonListGrid_) lessonListGrid_->SetObjects(ToBaseObjects(lessons.in()));
  ShowListPage(true);
  UpdateThemeCaption(true);
}

void TfrmZynCommonBriefCaseExplorer::MediaThemeSelected() {
  if (!mediaThemeTree_) return;
  THourglassCursor hourglass(true);
  IRInfoObjectTheme_var theme;
  if (!IntfToRInfoObjectTheme(mediaThemeTree_->GetSelectedTheme(), theme)) return;
  IRInfoObjectList_var list = theme->GetInfoObjects();
  if (CORBA::is_nil(list)) return;
  TRInfoObjectSeq_var objects = list->GetInfoObjects();
  if (objects->length() == 0) return;
  mediaObjects_ = ToBaseObjects(objects.in());
  if (mediaFilter_) {
    const QSignalBlocker block(mediaFilter_);
    mediaFilter_->setCurrentIndex(0);
  }
  if (mediaListGrid_) mediaListGrid_->SetObjects(mediaObjects_);
  if (mediaViewer_) mediaViewer_->SetState(0);
  ShowListPage(false);
  UpdateThemeCaption(false);
}

void TfrmZynCommonBriefCaseExplorer::MediaFilterChanged() {
  if (!mediaFilter_ || !mediaListGrid_) return;
  const int item = mediaFilter_->currentIndex();
  if (item <= 0 || item >= int(MediaFilterCategories.size())) {
    mediaListGrid_->SetObjects(mediaObjects_);
  } else {
    const std::int32_t category = MediaFilterCategories[size_t(item)];
    TBaseObjectSeq shown;
    for (CORBA::ULong i = 0; i < mediaObjects_.length(); ++i) {
      IInfoObject_var info;
      if (!IntfToInfoObject(mediaObjects_[i].in(), info)) continue;
      if (GetMediaCategoryOfPictogram(GetInfoObjectPictogramCode(info.in())) != category) continue;
      shown.length(shown.length() + 1);
      shown[shown.length() - 1] = IBaseObject::_duplicate(mediaObjects_[i].in());
    }
    mediaListGrid_->SetObjects(shown);
  }
  UpdateThemeCaption(false);
  if (mediaViewer_) mediaViewer_->SetState(0);
}

void TfrmZynCommonBriefCaseExplorer::UpdateThemeCaption(bool Lessons) {
  QLabel* label = Lessons ? lbRLThemeCaption : lbRMThemeCaption;
  TZynRCThemeViewer* tree = Lessons ? lessonThemeTree_.data() : mediaThemeTree_.data();
  label->clear();
  if (!tree) return;
  ICommonRTheme_var theme = ICommonRTheme::_duplicate(tree->GetSelectedTheme());
  if (CORBA::is_nil(theme)) return;
  label->setText(ThemeCaptionPrefix + QLatin1Char('"') + QString::fromUtf8(CORBA::String_var(theme->GetName()).in()) +
                 QLatin1Char('"'));
}

void TfrmZynCommonBriefCaseExplorer::LessonListAction(int Code, TCommonExplorerData* RowData) {
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  IBaseObject_var object;
  if (!data->GetObject(object)) return;
  switch (Code) {
    case 1:
      ActivateObject(object.in());
      return;
    case 2:
      PutObjectToFolder(object.in());
      return;
    case 4:
      if (auto* lesson = dynamic_cast<TZynDSLessonData*>(RowData)) ConductLesson(object.in(), lesson->ClassGroup);
      return;
    case 5:
      ShowLessonOnProjector(object.in());
      return;
    default:
      return;
  }
}

void TfrmZynCommonBriefCaseExplorer::MediaListAction(int Code, TCommonExplorerData* RowData) {
  auto* data = dynamic_cast<TZynDSExplorerData*>(RowData);
  if (!data) return;
  IBaseObject_var object;
  if (!data->GetObject(object)) return;
  if (Code == 1)
    ShowInfoObjectInViewer(object.in(), mediaViewer_);
  else if (Code == 2)
    PutObjectToFolder(object.in());
}

// Captions, views, requests ------------------------------------------------------------------

void TfrmZynCommonBriefCaseExplorer::UpdateFolderCaption() {
  TfrmCActiveExplorer::UpdateFolderCaption();
  ITheme_var folder;
  const QString target = GetCurrentTheme(folder) && captionPage_ ? captionPage_->Caption() : QString();
  for (TZynDSExplorerGrid* grid : {lessonListGrid_.data(), mediaListGrid_.data()})
    if (grid) grid->SetTargetFolderName(target);
}

void TfrmZynCommonBriefCaseExplorer::RefreshView() {
  UpdateEmptyState();
  UpdateCommandStates();
  UpdateFolderCaption();
  UpdateContentSheet(QString(), tsContentMain, true, false);
}

void TfrmZynCommonBriefCaseExplorer::LoadContent() {
  TfrmCActiveExplorer::LoadContent();
  UpdateContentSheet(GetDefaultCaption(), tsContentMain, true, false);
}

void TfrmZynCommonBriefCaseExplorer::ExecuteCommand(TZynCommandRequest& Request, bool& Handled) {
  if (Handled) return;
  if (Request.Command == 31) {
    IBaseObject_var object;
    if (Request.GetKind() == 1) object = IBaseObject::_duplicate(static_cast<TZynObjectRequest&>(Request).Obj.in());
    GoToObject(object.in());
    Handled = true;
    return;
  }
  TfrmCActiveExplorer::ExecuteCommand(Request, Handled);
}

void TfrmZynCommonBriefCaseExplorer::GoToObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return;
  const auto showPage = [this](QWidget* Control) {
    if (!rubricatorPages_) return;
    for (int i = 0; i < rubricatorPages_->PageCount(); ++i)
      if (rubricatorPages_->Page(i)->Control() == Control) rubricatorPages_->setCurrentIndex(i);
  };
  switch (Object->GetObjectType()) {
    case 7:
      SelectFolderByID(Object->GetID());
      return;
    case 9:
      showPage(pnlRubMedia);
      LocateTheme(mediaDisciplines_, mediaThemeTree_, Object);
      return;
    case 19:
      showPage(pnlRubLesson);
      LocateTheme(lessonDisciplines_, lessonThemeTree_, Object);
      return;
    default:
      return;
  }
}

void TfrmZynCommonBriefCaseExplorer::LocateTheme(TZynDSRCDisciplineViewer* DisciplineList,
                                                 TZynRCThemeViewer* ThemeTree, IBaseObject_ptr Theme) {
  if (!DisciplineList || !ThemeTree || CORBA::is_nil(Theme)) return;
  // The path from the theme up; a discipline is where the themes of the tree begin.
  TCommonRThemeSeq path;
  ICommonRTheme_var theme;
  IntfToCommonRTheme(Theme, theme);
  while (!CORBA::is_nil(theme)) {
    ICommonRDiscipline_var discipline;
    if (IntfToCommonRDiscipline(theme.in(), discipline)) break;
    path.push_back(theme);
    ITheme_var parent = theme->GetParent();
    theme = ICommonRTheme::_nil();
    if (!CORBA::is_nil(parent)) IntfToCommonRTheme(parent.in(), theme);
  }
  if (path.empty() || CORBA::is_nil(ServerRoot)) return;

  std::vector<ICommonRDiscipline_var> disciplines;
  const bool media = DisciplineList == mediaDisciplines_.data();
  for (CORBA::Long kind : media ? std::vector<CORBA::Long>{0, 3} : std::vector<CORBA::Long>{1}) {
    ICommonRDisciplineList_var list = ServerRoot->GetDisciplineList(kind);
    if (CORBA::is_nil(list)) continue;
    TCommonRDisciplineSeq_var items = list->GetDisciplines();
    for (CORBA::ULong i = 0; i < items->length(); ++i)
      disciplines.push_back(ICommonRDiscipline::_duplicate(items[i].in()));
  }
  ICommonRDiscipline_var found;
  for (const ICommonRDiscipline_var& discipline : disciplines) {
    if (CORBA::is_nil(discipline)) continue;
    ICommonRThemeList_var top = discipline->GetThemes();
    if (!CORBA::is_nil(top) && top->IndexOf(path.back().in()) >= 0) {
      found = ICommonRDiscipline::_duplicate(discipline.in());
      break;
    }
  }
  if (CORBA::is_nil(found)) return;
  std::reverse(path.begin(), path.end());
  if (!DisciplineList->IsLoaded) {
    DisciplineList->RefreshList();
    if (DisciplineList == mediaDisciplines_.data()) mediaRubricatorLoaded_ = true;
    if (DisciplineList == static_cast<TZynDSRCDisciplineViewer*>(lessonDisciplines_.data()))
      lessonRubricatorLoaded_ = true;
  }
  const int row = DisciplineList->IndexOfObject(found.in());
  if (row < 0 || row >= DisciplineList->GetRowCount()) return;
  DisciplineList->SetCurrentRow(DisciplineList->GetRow(row));
  ThemeTree->SelectThemePath(path);
}

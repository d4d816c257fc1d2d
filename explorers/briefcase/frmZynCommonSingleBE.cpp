#include "frmZynCommonSingleBE.h"

#include "ZynDSExplorerGrid.h"

#include "TalGradPageControl.h"
#include "ZynCaptions.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "forms/ZynBgrColor.h"
#include "frmZynTeacherLP.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QPushButton>

#include <algorithm>

const QString TfrmZynVintorLessonBE::OpeningText = QStringLiteral("Идет открытие урока.");

namespace {

void FillBgr(QWidget* Widget, std::int32_t Color) {
  Widget->setAutoFillBackground(true);
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, BgrColor(std::uint32_t(Color)));
  palette.setColor(QPalette::Base, BgrColor(std::uint32_t(Color)));
  Widget->setPalette(palette);
}

}  // namespace

TfrmZynCommonSingleBE::TfrmZynCommonSingleBE(QWidget* Owner) : TfrmZynTeacherBreifCaseExplorer(Owner) {}

TfrmZynCommonSingleBE::~TfrmZynCommonSingleBE() = default;

void TfrmZynCommonSingleBE::AfterConstruction() {
  TfrmZynTeacherBreifCaseExplorer::AfterConstruction();
  // The background behind the left panel.
  auto* background = new QFrame(tsControlPage);
  shpColorBackground_ = background;
  background->setObjectName(QStringLiteral("shpColorBackground"));
  background->setGeometry(tsControlPage->rect());
  FillBgr(background, 0xFFFFFF);
  background->lower();
  background->show();

  // One discipline page under the search page; the form's discipline pages only hold the panels.
  pnlTalRubricator->hide();
  if (leftPages_ && leftPages_->count() > 0) {
    if (auto* first = qobject_cast<TTalTextPage*>(leftPages_->widget(0))) {
      if (QFrame* panel = GetRubricatorPanel()) first->SetControl(panel);
      QString caption;
      GetRubricatorCaption(caption);
      first->SetCaption(caption);
    }
  }
  if (btnSearch_ && cbAllWords_)
    btnSearch_->move(btnSearch_->x(), cbAllWords_->y() + cbAllWords_->sizeHint().height() + 8);
  if (resultsFrame_ && resultsContainer_) resultsFrame_->setGeometry(resultsContainer_->rect());
  LeftPanelResize();

  RemoveBriefCaseParts();
  ControlPageResize();
}

void TfrmZynCommonSingleBE::LeftPanelResize() {
  TfrmZynTeacherBreifCaseExplorer::LeftPanelResize();
  if (searchPages_) searchPages_->setGeometry(0, 0, 250, 116);
  if (leftPages_)
    leftPages_->setGeometry(0, 116 + 3, std::max(0, pnlLeft->width() - 5), std::max(0, pnlLeft->height() - 116 - 3));
}

void TfrmZynCommonSingleBE::ControlPageResize() {
  TfrmZynTeacherBreifCaseExplorer::ControlPageResize();
  if (shpColorBackground_) shpColorBackground_->setGeometry(tsControlPage->rect());
  // Once the briefcase is gone the content takes the place up to the search page's top.
  if (partsRemoved_ && pageControl_) {
    const int top = searchPages_ ? searchPages_->y() : 0;
    pageControl_->setGeometry(pageControl_->x(), top, std::max(0, tsControlPage->width() - pageControl_->x()),
                              std::max(0, tsControlPage->height() - top));
  }
  if (resultsFrame_ && resultsContainer_) resultsFrame_->setGeometry(resultsContainer_->rect());
}

void TfrmZynCommonSingleBE::RemoveBriefCaseParts() {
  delete tree_.data();
  // The folder page leaves the content page control; the catalogue page's tab shows.
  if (pageControl_ && captionPage_) {
    const int tab = pageControl_->indexOf(captionPage_);
    if (tab >= 0) pageControl_->removeTab(tab);
    captionPage_->hide();
  }
  if (pageControl_ && rubricatorPage_) {
    QString caption;
    GetContentPageCaption(caption);
    rubricatorPage_->SetCaption(caption);
    const int tab = pageControl_->indexOf(rubricatorPage_);
    if (tab >= 0) pageControl_->setTabVisible(tab, true);
  }
  // The base keeps plain pointers into the white panel and the tree container, so they are
  // hidden for good rather than freed; the folder grid goes with the panel's toolbar.
  delete folderGrid_.data();
  if (whitePanel_) whitePanel_->hide();
  if (pnlTreeConteiner) pnlTreeConteiner->hide();
  partsRemoved_ = true;
}

void TfrmZynCommonSingleBE::SetPageColor(std::int32_t Color) {
  if (Color == pageColor_) return;
  pageColor_ = Color;
  FillBgr(pnlLeft, Color);
  if (shpColorBackground_) FillBgr(shpColorBackground_, Color);
  if (pageControl_) FillBgr(pageControl_, Color);
}

void TfrmZynCommonSingleBE::ClearGridCells() {
  for (TZynDSExplorerGrid* grid : {lessonListGrid_.data(), mediaListGrid_.data(), resultsGrids_[0].data(),
                                   resultsGrids_[1].data(), resultsGrids_[2].data()}) {
    if (!grid) continue;
    grid->ShowConductLessonCell = false;
    grid->ShowProjectorCell = false;
  }
}

void TfrmZynCommonSingleBE::CreateContentView() {
  TfrmZynTeacherBreifCaseExplorer::CreateContentView();
  ClearGridCells();
}

void TfrmZynCommonSingleBE::CreateLessonListPage() {
  TfrmZynTeacherBreifCaseExplorer::CreateLessonListPage();
  ClearGridCells();
}

void TfrmZynCommonSingleBE::CreateMediaListPage() {
  TfrmZynTeacherBreifCaseExplorer::CreateMediaListPage();
  ClearGridCells();
}

void TfrmZynCommonSingleBE::CoverResultsContainer(int Index) {
  ClearGridCells();
  // Over the whole container, the category selector under it.
  ResultsPanelTop = 1;
  if (resultsPanels_[Index] && resultsContainer_) PlaceResultsPanel(resultsPanels_[Index], resultsContainer_);
}

void TfrmZynCommonSingleBE::CreateLessonResultsPage() {
  TfrmZynTeacherBreifCaseExplorer::CreateLessonResultsPage();
  CoverResultsContainer(0);
}

void TfrmZynCommonSingleBE::CreateMediaResultsPage() {
  TfrmZynTeacherBreifCaseExplorer::CreateMediaResultsPage();
  CoverResultsContainer(1);
}

void TfrmZynCommonSingleBE::CreateEncyclopediaResultsPage() {
  TfrmZynTeacherBreifCaseExplorer::CreateEncyclopediaResultsPage();
  CoverResultsContainer(2);
}

// Lessons page -------------------------------------------------------------------------------

void TfrmZynVintorLessonBE::AfterConstruction() {
  TfrmZynCommonSingleBE::AfterConstruction();
  CreateLessonDisciplineViewer();
}

void TfrmZynVintorLessonBE::CreateLessonDisciplineViewer() {
  TfrmZynCommonSingleBE::CreateLessonDisciplineViewer();
}

void TfrmZynVintorLessonBE::ActivateObject(IBaseObject_ptr Object) {
  QString title, tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  THourglassCursor hourglass(true);
  ShowWaitingSplash(title, OpeningText, tip);
  struct TSplashClose {
    ~TSplashClose() { HideWaitingSplash(); }
  } splashClose;
  ILesson_var lesson;
  if (CORBA::is_nil(Object) || !IntfToLesson(Object, lesson)) return;
  ShowLessonInTeacherPlayer(lesson.in(), window(), 0, 1, true, false);
}

// Media-library page -------------------------------------------------------------------------

void TfrmZynVintorIOBE::AfterConstruction() {
  TfrmZynCommonSingleBE::AfterConstruction();
  CreateMediaDisciplineViewer();
}

void TfrmZynVintorIOBE::CreateMediaDisciplineViewer() {
  TfrmZynCommonSingleBE::CreateMediaDisciplineViewer();
  LoadMediaRubricator();
}

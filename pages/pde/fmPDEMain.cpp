#include "fmPDEMain.h"

#include "ZynPDEPageRules.h"
#include "ZynPDEThemeList.h"
#include "frmZynPDEPlayer.h"

#include "ZynDSPDELessonResultList.h"
#include "ZynMMChart.h"
#include "ZynSORChart.h"

#include "TalSchoolFramePosition.h"
#include "TalTextPageControl.h"
#include "briefcase/dmBriefCaseData.h"

#include "ZynARMControls.h"
#include "ZynActiveUserUtils.h"
#include "ZynBgrColor.h"
#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaFilters.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "dtmdlZynSkinData.h"
#include "grid/DSScrollBar.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QPointer<TfrmPersonalDevelopment>& FormRef() {
  static QPointer<TfrmPersonalDevelopment> form;
  return form;
}

constexpr std::uint32_t kPanelColor = 0xECF0FB;
constexpr std::uint32_t kCaptionColor = 0x464646;
constexpr std::uint32_t kPageBand = 0x92AAD8;

QWidget* NewPanel(QWidget* Parent, const char* Name, std::uint32_t Color) {
  auto* panel = new QWidget(Parent);
  panel->setObjectName(QString::fromLatin1(Name));
  SetPanelColor(panel, Color);
  return panel;
}

QLabel* NewCaption(QWidget* Parent, const char* Name) {
  auto* label = new QLabel(Parent);
  label->setObjectName(QString::fromLatin1(Name));
  label->setFont(FormFont(QStringLiteral("MS Sans Serif"), 13, true));
  label->setFixedHeight(16);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, BgrColor(kCaptionColor));
  label->setPalette(p);
  return label;
}

// The frame around a panel's list: a one-pixel pen, nothing filled.
QWidget* NewShape(QWidget* Parent, const char* Name) {
  auto* shape = new QFrame(Parent);
  shape->setObjectName(QString::fromLatin1(Name));
  shape->setFrameShape(QFrame::Box);
  shape->setLineWidth(1);
  shape->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid #A1A1A1; background: transparent; }")
                           .arg(QString::fromLatin1(Name)));
  return shape;
}

// The splash and the hourglass while a course page loads, both taken down in every case.
struct TOpeningGuard {
  TOpeningGuard() : cursor(true) {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, QString::fromUtf8(kPDEOpeningCourseText), tip);
  }
  ~TOpeningGuard() { HideWaitingSplash(); }
  THourglassCursor cursor;
};

template <class T>
TZynSORChart* MakeChart(QWidget* Sheet) {
  return NewChart<T>(Sheet);
}

}  // namespace

TfrmPersonalDevelopment* PersonalDevelopmentForm() { return FormRef().data(); }

// ---- the form

TfrmPersonalDevelopment::TfrmPersonalDevelopment(QWidget* Owner) : TfrmTalForm(Owner) {
  setObjectName(QStringLiteral("frmPersonalDevelopment"));
  setWindowFlags(Qt::Widget);
  pnlLessonContainer = NewPanel(this, "pnlLessonContainer", kPanelColor);
  pnlPracticumContainer = NewPanel(this, "pnlPracticumContainer", kPanelColor);
  pnlMarkBookContainer = NewPanel(this, "pnlMarkBookContainer", kPanelColor);
  pnlMarkBookContainer->hide();
  lblLessonByCourse = NewCaption(pnlLessonContainer, "lblLessonByCourse");
  lblPracticumByCourse = NewCaption(pnlPracticumContainer, "lblPracticumByCourse");
  lblMarkBookByCourse = NewCaption(pnlMarkBookContainer, "lblMarkBookByCourse");
  shpForLesson = NewShape(pnlLessonContainer, "shpForLesson");
  shpForPracticum = NewShape(pnlPracticumContainer, "shpForPracticum");
  shpForMarkBook = NewShape(pnlMarkBookContainer, "shpForMarkBook");
  pnlMarkBookToolBar = NewPanel(pnlMarkBookContainer, "pnlMarkBookToolBar", 0xFFFFFF);
  rbTheory = new QRadioButton(QStringLiteral("Теория"), pnlMarkBookToolBar);
  rbTheory->setObjectName(QStringLiteral("rbTheory"));
  rbTheory->setChecked(true);
  rbTheory->adjustSize();
  rbPracticum = new QRadioButton(QStringLiteral("Практика"), pnlMarkBookToolBar);
  rbPracticum->setObjectName(QStringLiteral("rbPracticum"));
  rbPracticum->adjustSize();
  pcMarkBook = new QStackedWidget(pnlMarkBookContainer);
  pcMarkBook->setObjectName(QStringLiteral("pcMarkBook"));
  tsTheory = new QWidget(pcMarkBook);
  tsTheory->setObjectName(QStringLiteral("tsTheory"));
  pcMarkBook->addWidget(tsTheory);
  for (QWidget* w : {pnlLessonContainer, pnlPracticumContainer, pnlMarkBookContainer, pnlMarkBookToolBar})
    w->installEventFilter(this);
  connect(rbTheory, &QRadioButton::clicked, this, [this] { DoRBPracticumChange(); });
  connect(rbPracticum, &QRadioButton::clicked, this, [this] { DoRBPracticumChange(); });
  DiaryAvailable = IsDiaryAvailable();
  SetPanelColor(this, 0xFFFFFF);
}

TfrmPersonalDevelopment::~TfrmPersonalDevelopment() { ReleaseControls(); }

bool TfrmPersonalDevelopment::IsDiaryAvailable() const {
  ICVAllowedUser_var allowed;
  CurrentUserAsAllowedUser(allowed);
  return !CORBA::is_nil(allowed);
}

void TfrmPersonalDevelopment::FormCreate() {
  pnlMarkBookContainer->setVisible(IsDiaryAvailable());
  ResetCourseState();
  InitControls();
  FillChartTable();
  pcMarkBook->setCurrentWidget(tsTheory);
  SelectFirstCourse();
}

void TfrmPersonalDevelopment::AfterConstruction() { TfrmTalForm::AfterConstruction(); }

void TfrmPersonalDevelopment::FillChartTable() {
  Charts[1].Make = MakeChart<TZynSORChart>;
  Charts[2].Make = MakeChart<TZynMMChart>;
  Charts[3].Make = MakeChart<TZynPDEMusicChart>;
  Charts[4].Make = MakeChart<TZynPDEArchitectureChart>;
  Charts[6].Make = MakeChart<TZynToSendTimeChart>;
  Charts[7].Make = MakeChart<TZynPDEImprovingAttentionChart>;
}

void TfrmPersonalDevelopment::InitControls() {
  for (QWidget* panel : {pnlLessonContainer, pnlPracticumContainer, pnlMarkBookContainer})
    panel->setAttribute(Qt::WA_OpaquePaintEvent, false);

  // The content lists and the course list.
  LessonsGrid = MakeGrid<TZynDSPDEExplorerGrid>(pnlLessonContainer).release();
  LessonsGrid->setObjectName(QStringLiteral("LessonsGrid"));
  LessonsGrid->BorderColor = 0xCCCCCC;
  LessonsGrid->DrawBorderFlag = true;
  LessonsGrid->Color = 0xFFFFFF;
  LessonsGrid->DoubleClickMode = 1;
  LessonsGrid->OnOpenItem = [this](int Mode, TCommonExplorerData* Data) { LessonOpenItem(Mode, Data); };
  LessonsToolbar = new TZynDSExplorerToolbar(pnlLessonContainer);
  LessonsToolbar->setObjectName(QStringLiteral("LessonsToolbar"));
  LessonsToolbar->SetGrid(LessonsGrid);
  LessonsToolbar->SetShowPreviews(false);

  PracticumGrid = MakeGrid<TZynDSPDEExplorerGrid>(pnlPracticumContainer).release();
  PracticumGrid->setObjectName(QStringLiteral("PracticumGrid"));
  PracticumGrid->BorderColor = 0xCCCCCC;
  PracticumGrid->DrawBorderFlag = true;
  PracticumGrid->Color = 0xFFFFFF;
  PracticumGrid->DoubleClickMode = 1;
  PracticumGrid->OnOpenItem = [this](int Mode, TCommonExplorerData* Data) { PracticumOpenItem(Mode, Data); };
  PracticumToolbar = new TZynDSExplorerToolbar(pnlPracticumContainer);
  PracticumToolbar->setObjectName(QStringLiteral("PracticumToolbar"));
  PracticumToolbar->SetGrid(PracticumGrid);
  PracticumToolbar->SetShowPreviews(false);
  PracticumToolbar->installEventFilter(this);

  CourseList = MakeGrid<TZynPDEThemeList>(this).release();
  CourseList->setObjectName(QStringLiteral("CourseList"));
  CourseList->RefreshList();
  CourseList->OnRowSelected = [this](TCustomDSList*, TCommonDSRow* Row) {
    if (!Row) CourseSelected();
  };
  if (DiaryAvailable) {
    ResultsList = MakeGrid<TZynDSPDELessonResultList>(tsTheory).release();
    ResultsList->setObjectName(QStringLiteral("ResultsList"));
    ResultsList->ResultsUser = IUser::_duplicate(CurrentUser.in());
    ResultsList->LeftMargin = 5;
    ResultsList->RowGap = 5;
    auto* layout = new QVBoxLayout(tsTheory);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ResultsList);
  }

  DiaryLine = new TZynDotLine(pnlMarkBookContainer);
  DiaryLine->setObjectName(QStringLiteral("DiaryLine"));
  DiaryLine->SetVertical(false);
  DiaryLine->SetDashStyle(1);

  MediaFilter = new QComboBox(PracticumToolbar);
  MediaFilter->setObjectName(QStringLiteral("MediaFilter"));
  QStringList captions;
  FillMediaFilterCaptions(&captions);
  const TDSImageList& pictures = BriefCaseData().imgMediaFilter;
  for (int i = 0; i < captions.size(); ++i) {
    const QImage picture = pictures.GetImage(i);
    if (picture.isNull()) MediaFilter->addItem(captions[i]);
    else MediaFilter->addItem(QIcon(QPixmap::fromImage(picture)), captions[i]);
  }
  MediaFilter->setCurrentIndex(0);
  connect(MediaFilter, &QComboBox::currentIndexChanged, this, &TfrmPersonalDevelopment::MediaFilterChange);

  // The page controls.
  CoursePageControl = new TTalTextPageControl(this);
  CoursePageControl->setObjectName(QStringLiteral("CoursePageControl"));
  CoursePageControl->Kind = 0;
  CoursePageControl->setFont(FormFont(QStringLiteral("MS Sans Serif"), 12, true));
  CoursePageControl->SetTextColor(BgrColor(kCaptionColor));
  TTalTextPage* courses = CoursePageControl->AddPage(QStringLiteral("Курсы"));
  courses->SetColors(BgrColor(0x95AAD8), BgrColor(0xF3F6FC));
  CourseList->BorderColor = 0x95AAD8;
  CourseList->DrawBorderFlag = true;
  CourseList->Color = 0xF3F6FC;
  courses->SetControl(CourseList);

  ContentPageControl = new TTalTextPageControl(this);
  ContentPageControl->setObjectName(QStringLiteral("ContentPageControl"));
  ContentPageControl->Mode = 0;
  auto addPage = [this](const QString& Caption, QWidget* Panel) {
    TTalTextPage* page = ContentPageControl->AddPage(Caption);
    page->SetColors(BgrColor(kPageBand), BgrColor(kPanelColor));
    page->SetControl(Panel);
    Panel->show();
  };
  addPage(QStringLiteral("Занятия"), pnlLessonContainer);
  addPage(QStringLiteral("Практикум"), pnlPracticumContainer);
  auto* show = new QLabel(QStringLiteral("Показать"), PracticumToolbar);
  show->setObjectName(QStringLiteral("lblShowMedia"));
  QPalette p = show->palette();
  p.setColor(QPalette::WindowText, BgrColor(kCaptionColor));
  show->setPalette(p);
  show->move(159, 8);
  if (DiaryAvailable) addPage(QStringLiteral("Дневник достижений"), pnlMarkBookContainer);
  ContentPageControl->setCurrentIndex(0);
  connect(ContentPageControl, &QTabWidget::currentChanged, this, [this] { ContentPageChanged(); });

  FrameViewer = new TTalSchoolFramePosition(TfrmTalForm::ApplicationMainForm());
  FrameViewer->setObjectName(QStringLiteral("PDEFrameViewer"));
  FrameViewer->move(4000, 0);
  if (!FrameViewer->parentWidget()) FrameViewer->hide();

  AlignContent();
  OpenCourse();
}

void TfrmPersonalDevelopment::ReleaseControls() {
  delete MediaFilter;
  MediaFilter = nullptr;
  // The page controls hold the panels; the grids live in the panels and go with the form.
  delete FrameViewer;
  FrameViewer = nullptr;
}

void TfrmPersonalDevelopment::SetPageColor(std::int32_t Color) {
  if (ContentPageControl) SetPanelColor(ContentPageControl, std::uint32_t(Color));
  SetPanelColor(this, std::uint32_t(Color));
}

void TfrmPersonalDevelopment::SetSkinData(const TZynSkinData* Value) {
  SkinData = Value;
  if (LessonsToolbar) LessonsToolbar->SetSkinData(Value);
  if (PracticumToolbar) PracticumToolbar->SetSkinData(Value);
  if (LessonsGrid) LessonsGrid->SetScrollBarSkinData(Value);
  if (PracticumGrid) PracticumGrid->SetScrollBarSkinData(Value);
}

void TfrmPersonalDevelopment::AlignContent() {
  if (!CoursePageControl || !ContentPageControl) return;
  const TPDEPageControlRects r = PDEPageControlRects(width(), height(), false);
  CoursePageControl->setGeometry(r.Courses);
  ContentPageControl->setGeometry(r.Content);
}

void TfmVintorPersonalDevelopment::AlignContent() {
  if (!CoursePageControl || !ContentPageControl) return;
  const TPDEPageControlRects r = PDEPageControlRects(width(), height(), true);
  CoursePageControl->setGeometry(r.Courses);
  ContentPageControl->setGeometry(r.Content);
}

void TfrmPersonalDevelopment::resizeEvent(QResizeEvent* Event) {
  TfrmTalForm::resizeEvent(Event);
  AlignContent();
}

bool TfrmPersonalDevelopment::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlLessonContainer || Watched == pnlPracticumContainer || Watched == pnlMarkBookContainer)
      LayoutContentPanel(static_cast<QWidget*>(Watched));
    else if (Watched == pnlMarkBookToolBar) {
      // Sized by their texts in the style they are shown with.
      rbTheory->resize(rbTheory->sizeHint());
      rbPracticum->resize(rbPracticum->sizeHint());
      const int w = rbTheory->width() + rbPracticum->width();
      const int left = (pnlMarkBookToolBar->width() - w) / 2;
      const int top = (pnlMarkBookToolBar->height() - rbTheory->height()) / 2;
      rbTheory->move(left, top);
      rbPracticum->move(left + rbTheory->width(), top);
    } else if (Watched == PracticumToolbar) {
      PlaceMediaFilter();
    }
  }
  return TfrmTalForm::eventFilter(Watched, Event);
}

void TfrmPersonalDevelopment::LayoutContentPanel(QWidget* Panel) {
  QLabel* label = Panel == pnlLessonContainer ? lblLessonByCourse
                  : Panel == pnlPracticumContainer ? lblPracticumByCourse : lblMarkBookByCourse;
  QWidget* shape = Panel == pnlLessonContainer ? shpForLesson : Panel == pnlPracticumContainer ? shpForPracticum : shpForMarkBook;
  const TPDEContentPanelRects r = PDEContentPanelRects(Panel->rect(), label->height());
  label->setGeometry(r.Label);
  shape->setGeometry(r.Frame);
  if (Panel == pnlLessonContainer && LessonsGrid) {
    LessonsToolbar->setGeometry(r.ToolBar);
    LessonsGrid->setGeometry(r.List);
  } else if (Panel == pnlPracticumContainer && PracticumGrid) {
    PracticumToolbar->setGeometry(r.ToolBar);
    PracticumGrid->setGeometry(r.List);
  } else if (Panel == pnlMarkBookContainer) {
    pnlMarkBookToolBar->setGeometry(r.ToolBar);
    pcMarkBook->setGeometry(r.List);
    if (DiaryLine) DiaryLine->SetBounds(r.List.left() + 5, r.List.top() - 2, std::max(r.List.width() - 10, 1), 1);
  }
}

void TfrmPersonalDevelopment::PlaceMediaFilter() {
  if (MediaFilter) MediaFilter->setGeometry(220, 6, 175, MediaFilter->sizeHint().height());
}

// ---- courses and pages

void TfrmPersonalDevelopment::SelectFirstCourse() {
  if (CourseList && CourseList->GetRowCount() > 0) CourseList->SetCurrentRow(CourseList->GetRow(0));
}

void TfrmPersonalDevelopment::CourseSelected() {
  ResetCourseState();
  OpenCourse();
}

void TfrmPersonalDevelopment::ResetCourseState() {
  if (MediaFilter) {
    const QSignalBlocker quiet(MediaFilter);
    MediaFilter->setCurrentIndex(0);
  }
  PageLoaded = {false, false, false};
  TheoryLoaded = false;
}

void TfrmPersonalDevelopment::ContentPageChanged() {
  SetActivePage(ContentPageControl->currentIndex());
  if (OnPageChanged) OnPageChanged();
}

void TfrmPersonalDevelopment::SetActivePage(int Index) {
  if (Index == ActivePage) return;
  ActivePage = Index;
  if (ContentPageControl && ContentPageControl->currentIndex() != Index) ContentPageControl->setCurrentIndex(Index);
  OpenCourse();
}

void TfrmPersonalDevelopment::OpenCourse() {
  TOpeningGuard guard;
  if (ActivePage < 0 || ActivePage > 2 || PageLoaded[size_t(ActivePage)]) return;
  ITheme_var course;
  QString name;
  if (CourseList) CourseList->GetCurrentCourse(course, name);
  ShowCourseContent(course.in(), name);
}

void TfrmPersonalDevelopment::ShowCourseContent(ITheme_ptr Course, const QString& Name) {
  PageLoaded[size_t(ActivePage)] = true;
  CurrentCourse = ITheme::_duplicate(Course);
  const QString caption = PDECourseCaption(ActivePage, Name);
  auto fill = [&](QLabel* Label, QWidget* Panel, TZynDSPDEExplorerGrid* Grid, CORBA::Long Type) {
    Label->setText(caption);
    Panel->repaint();
    TBaseObjectSeq_var objects;
    if (!CORBA::is_nil(Course)) objects = Course->GetObjectsOfType(Type);
    else objects = new TBaseObjectSeq;
    if (Grid) {
      Grid->SetObjects(objects.in());
      if (Grid->VertScrollBar) Grid->VertScrollBar->SetPosition(0);
    }
  };
  if (ActivePage == 0) fill(lblLessonByCourse, pnlLessonContainer, LessonsGrid, 73);
  else if (ActivePage == 1) fill(lblPracticumByCourse, pnlPracticumContainer, PracticumGrid, 72);
  else if (ActivePage == 2 && DiaryAvailable) {
    lblMarkBookByCourse->setText(caption);
    pnlMarkBookContainer->repaint();
    ShowDiary(rbTheory->isChecked(), Course);
  }
}

// ---- diary

void TfrmPersonalDevelopment::DoRBPracticumChange() { SetDiaryPracticum(rbPracticum->isChecked()); }

void TfrmPersonalDevelopment::SetDiaryPracticum(bool Value) {
  if (Value == DiaryPracticum) return;
  DiaryPracticum = Value;
  ShowDiary(!Value, CurrentCourse.in());
}

void TfrmPersonalDevelopment::ShowDiary(bool Theory, ITheme_ptr Course) {
  if (!DiaryAvailable || CORBA::is_nil(Course)) return;
  if (Theory) {
    if (!TheoryLoaded && ResultsList) {
      IPDELessonsTheme_var course;
      IntfToPDELessonsTheme(Course, course);
      ResultsList->SetCourse(course.in());
      TheoryLoaded = true;
    }
    if (DiaryLine) DiaryLine->show();
    pcMarkBook->setCurrentWidget(tsTheory);
  } else {
    if (DiaryLine) DiaryLine->hide();
    ShowPracticumChart(Course);
  }
}

void TfrmPersonalDevelopment::ShowPracticumChart(ITheme_ptr Course) {
  IPDELessonsTheme_var course;
  if (!IntfToPDELessonsTheme(Course, course)) return;
  const int kind = course->GetPracticumType();
  TZynSORChart* chart = GetChart(kind);
  QWidget* sheet = GetChartSheet(kind);
  if (!chart || !sheet) return;
  chart->SetCourse(course.in());
  pcMarkBook->setCurrentWidget(sheet);
}

TZynSORChart* TfrmPersonalDevelopment::GetChart(int Kind) {
  if (Kind < 1 || Kind > 7) return nullptr;
  TChartEntry& entry = Charts[size_t(Kind)];
  if (entry.Chart) return entry.Chart;
  if (!DiaryAvailable || !entry.Make) return nullptr;
  QWidget* sheet = GetChartSheet(Kind);
  if (!sheet) return nullptr;
  entry.Chart = entry.Make(sheet);
  entry.Chart->setObjectName(QStringLiteral("Chart%1").arg(Kind));
  SetPanelColor(entry.Chart, 0xFFFFFF);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(entry.Chart);
  return entry.Chart;
}

QWidget* TfrmPersonalDevelopment::GetChartSheet(int Kind) {
  if (Kind < 1 || Kind > 7) return nullptr;
  TChartEntry& entry = Charts[size_t(Kind)];
  if (entry.Sheet) return entry.Sheet;
  if (!DiaryAvailable || !entry.Make) return nullptr;
  entry.Sheet = new QWidget(pcMarkBook);
  entry.Sheet->setObjectName(QStringLiteral("tsPracticum%1").arg(Kind));
  pcMarkBook->addWidget(entry.Sheet);
  return entry.Sheet;
}

// ---- opening items

void TfrmPersonalDevelopment::LessonOpenItem(int Mode, TCommonExplorerData* Data) {
  auto* data = dynamic_cast<TZynDSLessonData*>(Data);
  if (Mode != 1 || !data) return;
  ILesson_var lesson;
  if (!data->GetLesson(lesson)) return;
  ITheme_var course;
  QString name;
  if (CourseList) CourseList->GetCurrentCourse(course, name);
  ShowPDELesson(IBriefCaseList::_nil(), course.in(), lesson.in(), false, false, DiaryAvailable);
}

void TfrmPersonalDevelopment::PracticumOpenItem(int Mode, TCommonExplorerData* Data) {
  auto* data = dynamic_cast<TZynDSInfoObjectData*>(Data);
  if (Mode != 1 || !data || !FrameViewer) return;
  IInfoObject_var info;
  if (!data->GetInfoObject(info)) return;
  FrameViewer->SetInfoObj(info.in());
  FrameViewer->ShowFullScreen();
}

void TfrmPersonalDevelopment::MediaFilterChange() {
  if (!MediaFilter || MediaFilter->currentIndex() < 0 || !PracticumToolbar || !PracticumGrid) return;
  const std::int32_t category = PDEMediaFilterCategory(MediaFilter->currentIndex());
  if (category >= 0) PracticumGrid->ApplyMediaFilter(std::uint8_t(category));
}

// ---- the page

TfmPDEMain::TfmPDEMain(QWidget* Owner) : TfrmZynARMPSForm(Owner) {
  setObjectName(QStringLiteral("TfmVintorPDEMain"));
  pcPDEMain = new QTabWidget(this);
  pcPDEMain->setObjectName(QStringLiteral("pcPDEMain"));
  pcPDEMain->setFont(FormFont(QStringLiteral("Arial"), 14));
  tsPersonalDevelopment = new QWidget(pcPDEMain);
  tsPersonalDevelopment->setObjectName(QStringLiteral("tsPersonalDevelopment"));
  pcPDEMain->addTab(tsPersonalDevelopment, QString());
  pcPDEMain->tabBar()->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcPDEMain);
}

TfmPDEMain::~TfmPDEMain() {
  // The sheet lives in the main window's page control by now; the form goes with it.
  delete tsPersonalDevelopment;
}

TfrmPersonalDevelopment* TfmPDEMain::CreatePersonalDevelopmentForm() {
  return MakeForm<TfrmPersonalDevelopment>().release();
}

TfrmPersonalDevelopment* TfmVintorPDEMain::CreatePersonalDevelopmentForm() {
  return MakeForm<TfmVintorPersonalDevelopment>().release();
}

void TfmPDEMain::FormCreate() {
  TfrmZynARMPSForm::FormCreate();
  TfrmPersonalDevelopment* form = CreatePersonalDevelopmentForm();
  FormRef() = form;
  form->setParent(tsPersonalDevelopment);
  form->setWindowFlags(Qt::Widget);
  auto* layout = new QVBoxLayout(tsPersonalDevelopment);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form);
  form->show();
  form->SetSkinData(GetSkinData());
  // The sheet moves into the main window's page control: the form reaches its page this way.
  form->OnPageChanged = [this] { RegisterHelpContext(); };
}

void TfmPDEMain::AfterConstruction() { TfrmZynARMPSForm::AfterConstruction(); }

std::int32_t TfmPDEMain::GetHelpContext() const {
  const TfrmPersonalDevelopment* form = PersonalDevelopmentForm();
  return PDEPageHelpContext(GetCurrentUserRole(), form ? form->ActivePage : 0);
}

void TfmPDEMain::SetPageColor(std::int32_t Color) {
  if (TfrmPersonalDevelopment* form = PersonalDevelopmentForm()) form->SetPageColor(Color);
}

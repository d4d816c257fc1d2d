#include "fmCommonMarkBook.h"

#include "ZynDSPDELessonResultList.h"
#include "ZynMMChart.h"
#include "ZynPDELessonsThemeCBViewer.h"
#include "ZynSORChart.h"

#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "dtmdlZynSkinData.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// A widget filled by one child.
void FillWith(QWidget* Sheet, QWidget* Child) {
  auto* layout = new QVBoxLayout(Sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Child);
}

QWidget* NewSheet(QStackedWidget* Pages, const char* Name) {
  auto* sheet = new QWidget(Pages);
  sheet->setObjectName(QString::fromLatin1(Name));
  Pages->addWidget(sheet);
  return sheet;
}

template <class T>
T* NewWhiteChart(QWidget* Sheet) {
  T* chart = NewChart<T>(Sheet);
  SetPanelColor(chart, 0xFFFFFF);
  FillWith(Sheet, chart);
  return chart;
}

}  // namespace

TfmCommonMarkBook::TfmCommonMarkBook(QWidget* Owner)
    : TfrmZynSDCaptionForm(Owner),
      pnlLeft(new QWidget(this)),
      lblSelectTheme(new QLabel(QStringLiteral("Выберите курс"), pnlLeft)),
      cbxThemes(new QComboBox(pnlLeft)),
      cbxTheory(new QRadioButton(QStringLiteral("Теория"), pnlLeft)),
      cbxPractic(new QRadioButton(QStringLiteral("Практика"), pnlLeft)),
      pnlRight(new QWidget(this)),
      pcPDEMarkBook(new QStackedWidget(pnlRight)),
      tsLessons(NewSheet(pcPDEMarkBook, "tsLessons")),
      tsPracticumSOR(NewSheet(pcPDEMarkBook, "tsPracticumSOR")),
      tsPracticumMM(NewSheet(pcPDEMarkBook, "tsPracticumMM")),
      tsPracticumImprovingAttention(NewSheet(pcPDEMarkBook, "tsPracticumImprovingAttention")),
      tsPracticumToSpendTime(NewSheet(pcPDEMarkBook, "tsPracticumToSpendTime")),
      tsPracticumMusic(NewSheet(pcPDEMarkBook, "tsPracticumMusic")),
      tsPracticumArchitecture(NewSheet(pcPDEMarkBook, "tsPracticumArchitecture")) {
  setObjectName(QStringLiteral("fmCommonMarkBook"));
  setWindowTitle(QStringLiteral("Дневник достижений"));
  SetClientSize(867, 509);
  pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
  pnlLeft->setFixedHeight(53);
  lblSelectTheme->setObjectName(QStringLiteral("lblSelectTheme"));
  lblSelectTheme->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  lblSelectTheme->move(19, 17);
  lblSelectTheme->adjustSize();
  cbxThemes->setObjectName(QStringLiteral("cbxThemes"));
  cbxThemes->setGeometry(104, 15, 265, 20);
  cbxTheory->setObjectName(QStringLiteral("cbxTheory"));
  cbxTheory->move(392, 14);
  cbxTheory->adjustSize();
  cbxTheory->setChecked(true);
  cbxPractic->setObjectName(QStringLiteral("cbxPractic"));
  cbxPractic->move(464, 14);
  cbxPractic->adjustSize();
  pnlRight->setObjectName(QStringLiteral("pnlRight"));
  pcPDEMarkBook->setObjectName(QStringLiteral("pcPDEMarkBook"));
  FillWith(pnlRight, pcPDEMarkBook);
  // The panel at the top, the page control under it (the sheets have no tabs).
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(pnlLeft);
  layout->addWidget(pnlRight, 1);
  connect(cbxThemes, &QComboBox::currentIndexChanged, this, [this] { cbxThemesChange(); });
  connect(cbxTheory, &QRadioButton::clicked, this, [this] { cbxTheoryClick(); });
  connect(cbxPractic, &QRadioButton::clicked, this, [this] { cbxTheoryClick(); });
}

TfmCommonMarkBook::~TfmCommonMarkBook() {
  // The combo's item objects go with the viewer, while the combo still stands.
  CourseViewer.reset();
}

void TfmCommonMarkBook::FormCreate() {
  TfrmZynSDCaptionForm::FormCreate();
  ShowsPractice = true;
  CourseViewer = std::make_unique<TZynPDELessonsThemeCBViewer>();
  CourseViewer->SetComboBox(cbxThemes);
  CourseViewer->Fill();
  // The viewer fills the combo without its signals: choosing the first course here raises the
  // change once, while the practice side is on and the charts do not exist yet.
  if (cbxThemes->count() > 0) cbxThemes->setCurrentIndex(0);

  LessonResults = MakeGrid<TZynDSPDELessonResultList>(tsLessons).release();
  LessonResults->setObjectName(QStringLiteral("LessonResults"));
  LessonResults->ResultsUser = IUser::_duplicate(CurrentUser.in());
  FillWith(tsLessons, LessonResults);

  SORChart = NewWhiteChart<TZynSORChart>(tsPracticumSOR);
  MMChart = NewWhiteChart<TZynMMChart>(tsPracticumMM);
  ImprovingAttentionChart = NewWhiteChart<TZynPDEImprovingAttentionChart>(tsPracticumImprovingAttention);
  ToSpendTimeChart = NewWhiteChart<TZynToSendTimeChart>(tsPracticumToSpendTime);
  MusicChart = NewWhiteChart<TZynPDEMusicChart>(tsPracticumMusic);
  ArchitectureChart = NewWhiteChart<TZynPDEArchitectureChart>(tsPracticumArchitecture);

  SetShowsPractice(false);
}

TZynSORChart* TfmCommonMarkBook::ChartOfKind(int Kind) const {
  switch (Kind) {
    case 1: return SORChart;
    case 2: return MMChart;
    case 3: return MusicChart;
    case 4: return ArchitectureChart;
    case 6: return ToSpendTimeChart;
    case 7: return ImprovingAttentionChart;
    default: return nullptr;
  }
}

QWidget* TfmCommonMarkBook::SheetOfKind(int Kind) const {
  switch (Kind) {
    case 1: return tsPracticumSOR;
    case 2: return tsPracticumMM;
    case 3: return tsPracticumMusic;
    case 4: return tsPracticumArchitecture;
    case 6: return tsPracticumToSpendTime;
    case 7: return tsPracticumImprovingAttention;
    default: return nullptr;
  }
}

bool TfmCommonMarkBook::SelectedCourse(IPDELessonsTheme_var& Course) {
  Course = IPDELessonsTheme::_nil();
  ITheme_var theme;
  if (!CourseViewer || !CourseViewer->GetCurrentCourse(theme)) return false;
  return IntfToPDELessonsTheme(theme.in(), Course);
}

void TfmCommonMarkBook::ShowChartOf(IPDELessonsTheme_ptr Course) {
  const int kind = Course->GetPracticumType();
  TZynSORChart* chart = ChartOfKind(kind);
  if (!chart) return;
  chart->SetCourse(Course);
  pcPDEMarkBook->setCurrentWidget(SheetOfKind(kind));
}

void TfmCommonMarkBook::cbxThemesChange() {
  CourseChanged = true;
  if (!CourseViewer) return;
  ITheme_var theme;
  if (!CourseViewer->GetCurrentCourse(theme)) return;
  if (ShowsPractice) {
    IPDELessonsTheme_var course;
    if (IntfToPDELessonsTheme(theme.in(), course)) ShowChartOf(course.in());
  } else if (LessonResults) {
    IPDELessonsTheme_var course;
    IntfToPDELessonsTheme(theme.in(), course);
    LessonResults->SetCourse(course.in());
  }
}

void TfmCommonMarkBook::cbxTheoryClick() { SetShowsPractice(!cbxTheory->isChecked()); }

void TfmCommonMarkBook::SetShowsPractice(bool Value) {
  if (Value != ShowsPractice) {
    ShowsPractice = Value;
    if (Value) ShowPractice();
    else ShowTheory();
  }
  CourseChanged = false;
}

void TfmCommonMarkBook::ShowTheory() {
  if (CourseChanged && LessonResults) {
    IPDELessonsTheme_var course;
    SelectedCourse(course);
    LessonResults->SetCourse(course.in());
  }
  pcPDEMarkBook->setCurrentWidget(tsLessons);
}

void TfmCommonMarkBook::ShowPractice() {
  IPDELessonsTheme_var course;
  if (SelectedCourse(course)) ShowChartOf(course.in());
}

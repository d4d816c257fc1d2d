// The personal-development section of the main window: the course list at the left, and the
// course's lessons, practicum objects and (for a user who can hold results) the achievement diary
// at the right.
#pragma once

#include "ZynVintorPages.h"
#include "frmTalForm.h"
#include "frmZynARMPSForm.h"

#include <Varnel.hh>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class TCommonExplorerData;
class TTalSchoolFramePosition;
class TTalTextPageControl;
class TZynDotLine;
class TZynDSExplorerToolbar;
class TZynDSPDEExplorerGrid;
class TZynDSPDELessonResultList;
class TZynPDEThemeList;
class TZynSORChart;
struct TZynSkinData;

// The form inside the section's sheet. Made with MakeForm.
class TfrmPersonalDevelopment : public TfrmTalForm {
  Q_OBJECT
 public:
  explicit TfrmPersonalDevelopment(QWidget* Owner = nullptr);
  ~TfrmPersonalDevelopment() override;

  void SetPageColor(std::int32_t Color);
  void SetSkinData(const TZynSkinData* SkinData);
  // Places the two page controls; on every resize.
  virtual void AlignContent();
  virtual void InitControls();
  virtual void ReleaseControls();
  // Loads the active page for the current course unless it shows it already.
  void OpenCourse();
  // Asked anew on each call: the current user can hold results.
  bool IsDiaryAvailable() const;

  // Handlers.
  void CourseSelected();
  void ContentPageChanged();
  void LessonOpenItem(int Mode, TCommonExplorerData* Data);
  void PracticumOpenItem(int Mode, TCommonExplorerData* Data);
  void MediaFilterChange();
  void PlaceMediaFilter();
  void DoRBPracticumChange();

  void ResetCourseState();
  void SetActivePage(int Index);
  void ShowCourseContent(ITheme_ptr Course, const QString& Name);
  void SetDiaryPracticum(bool Value);
  void ShowDiary(bool Theory, ITheme_ptr Course);
  void ShowPracticumChart(ITheme_ptr Course);
  // The chart and sheet of a practicum kind, made on first need; nil for a kind without a chart
  // or without the diary.
  TZynSORChart* GetChart(int Kind);
  QWidget* GetChartSheet(int Kind);
  void SelectFirstCourse();

  // The resource.
  QWidget* pnlLessonContainer = nullptr;
  QWidget* pnlPracticumContainer = nullptr;
  QWidget* pnlMarkBookContainer = nullptr;
  QLabel* lblLessonByCourse = nullptr;
  QLabel* lblPracticumByCourse = nullptr;
  QLabel* lblMarkBookByCourse = nullptr;
  QWidget* shpForLesson = nullptr;
  QWidget* shpForPracticum = nullptr;
  QWidget* shpForMarkBook = nullptr;
  QWidget* pnlMarkBookToolBar = nullptr;
  QRadioButton* rbTheory = nullptr;
  QRadioButton* rbPracticum = nullptr;
  QStackedWidget* pcMarkBook = nullptr;
  QWidget* tsTheory = nullptr;

  // Run-time controls.
  TTalTextPageControl* CoursePageControl = nullptr;
  TTalTextPageControl* ContentPageControl = nullptr;
  TZynPDEThemeList* CourseList = nullptr;
  TZynDSPDEExplorerGrid* LessonsGrid = nullptr;
  TZynDSPDEExplorerGrid* PracticumGrid = nullptr;
  TZynDSExplorerToolbar* LessonsToolbar = nullptr;
  TZynDSExplorerToolbar* PracticumToolbar = nullptr;
  QComboBox* MediaFilter = nullptr;
  TZynDSPDELessonResultList* ResultsList = nullptr;
  TZynDotLine* DiaryLine = nullptr;
  TTalSchoolFramePosition* FrameViewer = nullptr;

  ITheme_var CurrentCourse;
  int ActivePage = 0;
  std::array<bool, 3> PageLoaded{};
  bool DiaryAvailable = false;
  bool DiaryPracticum = false;
  bool TheoryLoaded = false;
  const TZynSkinData* SkinData = nullptr;
  // After a content page change: the page registers its help context again.
  std::function<void()> OnPageChanged;

  // Per practicum kind 1..7 (index 0 unused): the chart maker, the chart and its sheet.
  struct TChartEntry {
    std::function<TZynSORChart*(QWidget*)> Make;
    TZynSORChart* Chart = nullptr;
    QWidget* Sheet = nullptr;
  };
  std::array<TChartEntry, 8> Charts{};

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void LayoutContentPanel(QWidget* Panel);
  void FillChartTable();
};

// The workstation's form: the page controls fill the client area.
class TfmVintorPersonalDevelopment : public TfrmPersonalDevelopment {
  Q_OBJECT
 public:
  using TfrmPersonalDevelopment::TfrmPersonalDevelopment;
  void AlignContent() override;
};

// The section's page window: one sheet holding the personal-development form.
class TfmPDEMain : public TfrmZynARMPSForm, public IZynVintorPage {
  Q_OBJECT
 public:
  explicit TfmPDEMain(QWidget* Owner = nullptr);
  ~TfmPDEMain() override;

  virtual TfrmPersonalDevelopment* CreatePersonalDevelopmentForm();
  std::int32_t GetHelpContext() const override;

  QWidget* SectionSheet() override { return tsPersonalDevelopment; }
  void SetPageColor(std::int32_t Color) override;

  QTabWidget* pcPDEMain = nullptr;
  QWidget* tsPersonalDevelopment = nullptr;

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
};

// This program's page: it makes the workstation's form.
class TfmVintorPDEMain : public TfmPDEMain {
  Q_OBJECT
 public:
  using TfmPDEMain::TfmPDEMain;
  TfrmPersonalDevelopment* CreatePersonalDevelopmentForm() override;
};

// The form the page made last; nil before.
TfrmPersonalDevelopment* PersonalDevelopmentForm();

#pragma once

#include "frmZynSDCaptionForm.h"

#include <Varnel.hh>

#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class TZynDSPDELessonResultList;
class TZynPDELessonsThemeCBViewer;
class TZynSORChart;

// "Дневник достижений": the pupil picks a personal-development course and sees its theory
// results or the chart of its practicum. Made with MakeForm; shown without being modal.
class TfmCommonMarkBook : public TfrmZynSDCaptionForm {
  Q_OBJECT
 public:
  explicit TfmCommonMarkBook(QWidget* Owner = nullptr);
  ~TfmCommonMarkBook() override;

  // Stores a changed side and shows it; the course counts as unchanged afterwards in any case.
  void SetShowsPractice(bool Value);
  // The results of the selected course when it changed meanwhile; the results sheet.
  virtual void ShowTheory();
  // The chart of the selected course's practicum kind with its sheet; nothing for a kind
  // without a chart.
  virtual void ShowPractice();
  void cbxThemesChange();
  void cbxTheoryClick();

  // The chart and sheet of a practicum kind; nil for a kind without one.
  TZynSORChart* ChartOfKind(int Kind) const;
  QWidget* SheetOfKind(int Kind) const;

  QWidget* pnlLeft;
  QLabel* lblSelectTheme;
  QComboBox* cbxThemes;
  QRadioButton* cbxTheory;
  QRadioButton* cbxPractic;
  QWidget* pnlRight;
  QStackedWidget* pcPDEMarkBook;
  QWidget* tsLessons;
  QWidget* tsPracticumSOR;
  QWidget* tsPracticumMM;
  QWidget* tsPracticumImprovingAttention;
  QWidget* tsPracticumToSpendTime;
  QWidget* tsPracticumMusic;
  QWidget* tsPracticumArchitecture;

  std::unique_ptr<TZynPDELessonsThemeCBViewer> CourseViewer;
  TZynDSPDELessonResultList* LessonResults = nullptr;
  TZynSORChart* SORChart = nullptr;
  TZynSORChart* MMChart = nullptr;
  TZynSORChart* ImprovingAttentionChart = nullptr;
  TZynSORChart* ToSpendTimeChart = nullptr;
  TZynSORChart* MusicChart = nullptr;
  TZynSORChart* ArchitectureChart = nullptr;
  bool ShowsPractice = false;
  bool CourseChanged = false;

 protected:
  void FormCreate() override;

 private:
  // The selected course as a personal-development course; whether there is one.
  bool SelectedCourse(IPDELessonsTheme_var& Course);
  // The course's chart gets it and its sheet is shown; nothing for a kind without a chart.
  void ShowChartOf(IPDELessonsTheme_ptr Course);
};

#pragma once

// The render host: an invisible modal window that renders preview pages or prints a lesson's
// slides while its modal loop keeps the rest of the program inert. It runs its job from a
// zero timer once shown, ends its loop in every case, and hands an error of the job on to the
// caller after the loop.

#include "LessonItemBitmaps.h"
#include "frmTalForm.h"

#include <Varnel.hh>

#include <cstdint>
#include <exception>

class TfrmResForm : public TfrmTalForm {
  Q_OBJECT
 public:
  explicit TfrmResForm(QWidget* Owner = nullptr);

  QString SlideList;  // empty: all slides
  int PageWidth = 0;
  int PageHeight = 0;
  int Shadow = 0;
  ILesson_var Lesson;
  std::uint8_t Mode = 0;  // 0 render preview pages, 1 print
  bool PrintResult = false;
  TBitmapList Pages;
  // What the job threw; empty when it ended normally.
  std::exception_ptr JobError;

  // Shows the form modally, runs the job and passes its error on.
  void RunModalJob();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FormShow();
  bool started_ = false;
};

// Renders the pages on a host form; the caller owns the pictures. Errors of the job reach
// the caller once the host has closed.
void RenderSlidesOnHostForm(ILesson_ptr Lesson, const QString& SlideList, int PageWidth, int PageHeight, int Shadow,
                            TBitmapList& Pages);
// Prints on a host form: whether anything was printed.
bool PrintSlidesOnHostForm(ILesson_ptr Lesson, const QString& SlideList);
// The waiting splash with "Идет генерация слайдов."; closed with HideWaitingSplash.
void ShowGenerationSplash();

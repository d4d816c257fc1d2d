#include "frmResForm.h"

#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"

#include <QTimer>

#include <memory>
#include <utility>

TfrmResForm::TfrmResForm(QWidget* Owner) : TfrmTalForm(Owner) {
  setObjectName(QStringLiteral("frmResForm"));
  SetPanelColor(this, SlideBackgroundBgr);
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // Far below the screen, and never drawn: only its modal loop is wanted.
  setAttribute(Qt::WA_DontShowOnScreen);
  setGeometry(0, 10000, 1, 1);
}

void TfrmResForm::showEvent(QShowEvent* Event) {
  TfrmTalForm::showEvent(Event);
  if (started_) return;
  started_ = true;
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TfrmResForm::FormShow() {
  try {
    if (Mode == 0) RenderLessonSlideBitmaps(Lesson, SlideList, PageWidth, PageHeight, Shadow, this, Pages);
    else if (Mode == 1) PrintResult = PrintSlidesOfLesson(Lesson, SlideList, this);
  } catch (...) {
    JobError = std::current_exception();
  }
  // The loop ends whatever the job did.
  SetModalResult(mrOk);
}

void TfrmResForm::RunModalJob() {
  ShowModal();
  if (JobError) std::rethrow_exception(std::exchange(JobError, nullptr));
}

void RenderSlidesOnHostForm(ILesson_ptr Lesson, const QString& SlideList, int PageWidth, int PageHeight, int Shadow,
                            TBitmapList& Pages) {
  Pages = TBitmapList();
  auto host = MakeForm<TfrmResForm>();
  host->Lesson = ILesson::_duplicate(Lesson);
  host->SlideList = SlideList;
  host->PageWidth = PageWidth;
  host->PageHeight = PageHeight;
  host->Shadow = Shadow;
  host->Mode = 0;
  host->RunModalJob();
  Pages = std::move(host->Pages);
}

bool PrintSlidesOnHostForm(ILesson_ptr Lesson, const QString& SlideList) {
  auto host = MakeForm<TfrmResForm>();
  host->Lesson = ILesson::_duplicate(Lesson);
  host->SlideList = SlideList;
  host->Mode = 1;
  host->RunModalJob();
  return host->PrintResult;
}

void ShowGenerationSplash() {
  QString title;
  QString tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  ShowWaitingSplash(title, QStringLiteral("Идет генерация слайдов."), tip);
}

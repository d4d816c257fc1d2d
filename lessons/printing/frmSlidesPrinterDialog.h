#pragma once

// The dialog "Печать урока": the lesson's items in a read-only strip, the printer with its own
// properties dialog, all slides or a list of slide numbers, a print preview, and printing.

#include "ZynNavigatorOfLesson.h"
#include "fmZynCommonDLGWindowWithImage.h"

#include <Varnel.hh>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTabWidget;

// The strip of the printer dialog: slides framed blue, tests grey, no current-item frame, and
// the strip right of the last item filled.
class TPreviewLessonNavigator : public TZynNavigatorOfLesson {
  Q_OBJECT
 public:
  static constexpr std::uint32_t BackgroundBgr = 0xF1EDE2;
  static constexpr std::uint32_t SlideFrameBgr = 10380074;
  static constexpr std::uint32_t TestFrameBgr = 12632256;

  explicit TPreviewLessonNavigator(QWidget* Owner);

 protected:
  void DrawItem(int Index, QPainter& Canvas) override;
  void DrawBackground(QImage& Bitmap) override;
  void DrawItemFrame(QPainter& Canvas, bool Hot, bool Current, const QRect& Rect) override;

 private:
  int drawing_ = -1;
};

class TfrmSlidesPrinterDialog : public TfmZynCommonDLGWindowWithImage {
  Q_OBJECT
 public:
  explicit TfrmSlidesPrinterDialog(QWidget* Owner = nullptr);

  QLabel* lblLessonName;
  QWidget* pnlLNavigator;
  QScrollBar* scrlbrLNavigator;
  QTabWidget* PageControl;
  QWidget* pnlForPageControl;
  TZynShape* shpForPageControl;
  QLabel* lblPrinter;
  QComboBox* cmbbxPrinters;
  TZynSkinButton* btnPropertys;
  QLabel* Label1;
  QLabel* lblSlides;
  QRadioButton* rdbxAllSlides;
  QRadioButton* rdbxSelectedSlides;
  QLineEdit* edtSlideNumbers;
  QLabel* lblComment;
  TZynSkinButton* btnPreview;
  TPreviewLessonNavigator* Navigator;

  void SetLesson(ILesson_ptr Lesson);
  ILesson_ptr Lesson() const { return lesson_.in(); }

  std::int32_t GetHelpContext() const override { return 8400; }
  void LoadSideOverlay(QImage& Bitmap) override;

  void rdbxAllSlidesClick();
  void cmbbxPrintersChange();
  void btnPropertysClick();
  void btnPreviewClick();
  void btnPrintClick();

  // Print jobs started since the dialog was made.
  int PrintRuns = 0;

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;
  void pnlContainerResize() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void CreatePageControl();
  void pnlForPageControlResize();
  void RestoreAfterPrint(bool SplashShown);
  ILesson_var lesson_;
  bool running_ = false;
};

// Shows the dialog for the lesson modally; nothing for a nil lesson.
void ExecuteSlidesPrinterDialog(ILesson_ptr Lesson);

// The printer dialog, the preview of a three-slide lesson and the first page of a printed PDF
// file on a virtual X display, kept in screens/ for a reviewer: screens/SlidesPrinterDialog.png,
// screens/SlidesPreview.png, screens/PrintedPage.png.
#include "LessonItemBitmaps.h"
#include "frmSlidesPrinterDialog.h"
#include "frmSlidewPreview.h"

#include "LessonSession.h"

#include "FormsTestSupport.h"
#include "ScreenShots.h"

#include <QDir>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char* const kSteps = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C01}";
const char* const kKinds = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C03}";

class SlidePrintingScreens : public TLessonSessionTest {
 protected:
  void SetUp() override {
    LoadFormResources();
    Attach();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();
  }
};

TEST_F(SlidePrintingScreens, PrinterDialog) {
  auto dialog = MakeForm<TfrmSlidesPrinterDialog>();
  dialog->SetLesson(Lesson(kSteps));
  dialog->rdbxSelectedSlides->setChecked(true);
  dialog->rdbxAllSlidesClick();
  dialog->edtSlideNumbers->setText(QStringLiteral("1,3"));
  dialog->show();
  SaveScreen(dialog.get(), "SlidesPrinterDialog");
}

TEST_F(SlidePrintingScreens, PreviewOfThreeSlides) {
  auto preview = MakeForm<TfrmSlidewPreview>();
  preview->Pages->LoadPages(Lesson(kKinds), QString());
  ASSERT_EQ(preview->Pages->Pages().size(), 3u);
  preview->show();
  SaveScreen(preview.get(), "SlidesPreview");
}

TEST_F(SlidePrintingScreens, FirstPrintedPage) {
  QTemporaryDir folder;
  const QString pdf = folder.filePath("kinds.pdf");
  SlidesPrinter().setOutputFormat(QPrinter::PdfFormat);
  SlidesPrinter().setOutputFileName(pdf);
  ASSERT_TRUE(PrintSlidesOfLesson(Lesson(kKinds), QString(), nullptr));
  QPdfDocument document;
  ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
  const QImage page = document.render(0, (document.pagePointSize(0) * 150 / 72).toSize());
  ASSERT_FALSE(page.isNull());
  // The page as a picture of its own: it is larger than the screen.
  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  ASSERT_TRUE(page.scaledToWidth(1200, Qt::SmoothTransformation).save(QStringLiteral(VINTOR_SCREENS_DIR "/PrintedPage.png")));
}

}  // namespace

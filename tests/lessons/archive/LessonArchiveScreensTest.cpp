// The import of a lesson archive by a student on a virtual X display: the waiting splash with
// "Идет импорт занятия." while it runs, and the warning that refuses the lesson. The pictures
// are kept in screens/ for a reviewer.
#include "ZynLessonArchive.h"

#include "LessonSession.h"
#include "ModalDialogs.h"
#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"
#include "frmZynMessageDlg.h"
#include "frmZynWaitingSplashV3.h"
#include "ZynWaitingSplash.h"
#include "ZynActiveUserUtils.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LessonArchiveScreensTest : public TLessonSessionTest {};

TEST_F(LessonArchiveScreensTest, ImportSplashAndTheStudentsWarning) {
  QTemporaryDir temp;
  const QString path = temp.filePath("lesson.tala3");
  // Exported as the teacher, imported as a student.
  AttachWithPictures();
  ASSERT_FALSE(HasFatalFailure());
  {
    TZynLessonExporter exporter;
    exporter.ExportObject(Find("{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}").in(), path);
  }
  Detach();
  ReleaseActiveUserCaches();  // the role is kept per login
  AttachWithPictures({QStringLiteral("student1")});
  ASSERT_FALSE(HasFatalFailure());
  ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));

  // The splash paints while the import starts: the first round of events finds it up.
  bool splashSaved = false;
  QTimer::singleShot(0, [&] {
    if (!WaitingSplashVisible()) return;
    // Inside the import's own round of events: the splash is drawn as it is, without waiting.
    QWidget* splash = WaitingSplash();
    QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
    splashSaved = splash->grab().save(QStringLiteral(VINTOR_SCREENS_DIR "/01-import-splash.png"));
  });
  QString warning;
  WhenModal<TfrmZynMessageDlg>([&](TfrmZynMessageDlg* Box) {
    warning = Box->TextLabel->text();
    SaveScreen(Box, "02-student-warning");
    Box->SetModalResult(mrOk);
  });
  TZynLessonImporter importer;
  importer.ImportFile(path);
  EXPECT_TRUE(splashSaved);
  EXPECT_TRUE(CORBA::is_nil(importer.ImportedObject));
  EXPECT_EQ(warning.replace('\n', ' '), QStringLiteral("Импорт объектов данного типа (Урок/Контрольная работа) не допускается."));
}

}  // namespace

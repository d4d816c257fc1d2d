// The screen marker on a virtual X display: a main window, the toolbar opened from the icon, and
// a drawing over the real screenshot, saved as the user would save it. Kept for a reviewer:
// screens/MarkerToolbar.png, screens/MarkerSurface.png (the screen while drawing),
// screens/MarkerDrawing.bmp and its copy screens/MarkerDrawing.png (the saved picture).
#include "MarkerTestSupport.h"

#include "ZynPictureButton.h"
#include "ZynScreenMarker.h"
#include "fmScreenBrush.h"
#include "fmSmallIcon.h"
#include "fmToolBar.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

QString ScreenFile(const char* Name) {
  QDir().mkpath(QStringLiteral(VINTOR_SCREENS_DIR));
  return QStringLiteral(VINTOR_SCREENS_DIR "/%1").arg(QString::fromLatin1(Name));
}

void Settle() { QTest::qWait(150); }

void Press(TZynPictureButton* TfmToolBar::*Button) {
  TfmToolBar* toolbar = ScreenMarkerToolbar;
  if (toolbar->isHidden()) QTest::mouseClick(ScreenMarkerIcon->btnScreen, Qt::LeftButton);
  ASSERT_TRUE(toolbar->isVisible());
  QTest::mouseClick(toolbar->*Button, Qt::LeftButton);
  Settle();
}

void Stroke(QWidget* Surface, Qt::MouseButton Button, const QList<QPoint>& Points) {
  QTest::mousePress(Surface, Button, {}, Points.constFirst());
  for (const QPoint& point : Points) QTest::mouseMove(Surface, point);
  QTest::mouseRelease(Surface, Button, {}, Points.constLast());
}

bool Near(const QColor& A, const QColor& B) {
  return std::abs(A.red() - B.red()) < 40 && std::abs(A.green() - B.green()) < 40 &&
         std::abs(A.blue() - B.blue()) < 40;
}

TEST(MarkerScreens, DrawOverTheScreenAndSave) {
  LoadMarkerResources();
  QWidget main;
  main.setWindowTitle(QStringLiteral("Рабочее место"));
  main.setGeometry(0, 0, 1024, 768);
  main.setStyleSheet(QStringLiteral("background: rgb(223, 231, 239);"));
  auto* layout = new QVBoxLayout(&main);
  auto* text = new QLabel(
      QStringLiteral("Урок: «Круговорот воды в природе»\n\nИспарение → конденсация → осадки"), &main);
  text->setStyleSheet(QStringLiteral("font-size: 28px; color: rgb(42, 99, 158);"));
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  const QColor background(223, 231, 239);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const QImage corner = QGuiApplication::primaryScreen()->grabWindow(0, 20, 700, 1, 1).toImage();
        return !corner.isNull() && Near(corner.pixelColor(0, 0), background);
      },
      30000))
      << "the main window is on the screen";

  // Where the main window puts the icon: near its top right corner.
  StartScreenMarker(&main, QPoint(main.x() + main.width() - 32, main.y() + 61));
  TfmSmallIcon* icon = ScreenMarkerIcon;
  TfmToolBar* toolbar = ScreenMarkerToolbar;
  TfmScreenBrush* surface = ScreenMarkerSurface;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(icon));
  QTest::mouseClick(icon->btnScreen, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar));
  Settle();
  ASSERT_TRUE(toolbar->grab().save(ScreenFile("MarkerToolbar.png")));

  Press(&TfmToolBar::btnBrushRed);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(surface));
  const QImage screenshot = surface->Drawing().Screenshot;
  ASSERT_EQ(screenshot.size(), QSize(1024, 768));
  EXPECT_TRUE(Near(screenshot.pixelColor(20, 700), background)) << "the main window is in the screenshot";

  QList<QPoint> wave;
  for (int x = 150; x <= 870; x += 12) wave << QPoint(x, 250 + int(40 * std::sin(x / 40.0)));
  Stroke(surface, Qt::LeftButton, wave);
  Press(&TfmToolBar::btnArrowBlue);
  Stroke(surface, Qt::LeftButton, {{700, 600}, {640, 520}, {560, 430}});
  Press(&TfmToolBar::btnBrushYellow);
  Stroke(surface, Qt::LeftButton, {{200, 480}, {300, 500}, {400, 480}});
  // The eraser takes a piece out of the wave.
  Stroke(surface, Qt::RightButton, {{480, 230}, {500, 250}, {520, 270}});
  QTest::mouseClick(icon->btnScreen, Qt::LeftButton);
  Settle();
  const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0);
  ASSERT_TRUE(shown.save(ScreenFile("MarkerSurface.png")));

  surface->OnAskSaveName = [](QString& FileName, int& Kind) {
    FileName = ScreenFile("MarkerDrawing.bmp");
    Kind = mfBitmap;
    return true;
  };
  QFile::remove(ScreenFile("MarkerDrawing.bmp"));
  Press(&TfmToolBar::btnSave);
  const QImage saved(ScreenFile("MarkerDrawing.bmp"));
  ASSERT_FALSE(saved.isNull());
  ASSERT_TRUE(saved.save(ScreenFile("MarkerDrawing.png")));
  EXPECT_EQ(saved.pixelColor(wave[5]), QColor(255, 0, 0));
  EXPECT_EQ(saved.pixelColor(560, 430), QColor(0, 0, 255));
  EXPECT_EQ(saved.pixelColor(300, 500), QColor(255, 255, 0));
  EXPECT_EQ(saved.pixel(500, 250), screenshot.pixel(500, 250)) << "erased back to the screen";
  int stamp = 0;
  for (int y = 748; y < 768; ++y)
    for (int x = 10; x < 40; ++x) stamp += qGray(saved.pixel(x, y)) < 60;
  EXPECT_GT(stamp, 10) << "the stamp";

  QTest::keyClick(surface, Qt::Key_Escape);
  Settle();
  EXPECT_TRUE(surface->isHidden());
  EXPECT_TRUE(toolbar->isWindow());
  EXPECT_TRUE(toolbar->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

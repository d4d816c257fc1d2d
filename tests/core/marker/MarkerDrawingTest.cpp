// The drawing of the screen marker without a screen: arrows, free hand, the eraser, the buttons'
// modes and the stamp of a saved picture.
#include "MarkerTestSupport.h"

#include "ZynMarkerDrawing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
const QColor Red(255, 0, 0);

int CountDark(const QImage& Image) {
  int count = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) count += qGray(Image.pixel(x, y)) < 100;
  return count;
}

int CountColour(const QImage& Image, const QColor& Colour) {
  int count = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) count += Image.pixelColor(x, y) == Colour;
  return count;
}

class MarkerDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    white_ = QImage(400, 300, QImage::Format_RGB32);
    white_.fill(Qt::white);
    drawing_.Begin(white_);
  }

  // A drag with the left button from From through the points To.
  void Drag(const QPoint& From, std::initializer_list<QPoint> To) {
    drawing_.MouseDown(From, Qt::LeftButton);
    for (const QPoint& point : To) drawing_.MouseMove(point);
    drawing_.MouseUp(Qt::LeftButton, Qt::NoButton);
  }

  QImage white_;
  TZynMarkerDrawing drawing_;
};

TEST(MarkerArrow, DirectionTable) {
  const QPoint e(100, 100);
  const struct {
    const char* name;
    QPoint s;
    double theta;
  } rows[] = {
      {"straight down", {100, 40}, 2 * Pi},
      {"left", {160, 100}, Pi / 2},
      {"up", {100, 160}, Pi},
      {"right", {40, 100}, 3 * Pi / 2},
      {"down and left", {130, 60}, std::atan(30.0 / 40.0)},
      {"up and left", {130, 160}, std::atan(60.0 / 30.0) + Pi / 2},
      {"up and right", {70, 160}, std::atan(30.0 / 60.0) + Pi},
      {"down and right", {70, 60}, std::atan(40.0 / 30.0) + 3 * Pi / 2},
      {"no length", {100, 100}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(TZynMarkerDrawing::ArrowDirection(row.s, e), row.theta, 1e-12);
  }
}

// The head strokes point back from the tip, 30 degrees on either side of the shaft.
TEST(MarkerArrow, HeadLiesBehindTheTip) {
  const struct {
    const char* name;
    QPoint s, e, h1, h2;
  } rows[] = {
      {"down", {50, 0}, {50, 100}, {45, 91}, {55, 91}},
      {"right", {0, 50}, {100, 50}, {91, 55}, {91, 45}},
      {"up", {50, 100}, {50, 0}, {55, 9}, {45, 9}},
      {"left", {100, 50}, {0, 50}, {9, 45}, {9, 55}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QPoint h1, h2;
    TZynMarkerDrawing::ArrowHead(row.s, row.e, h1, h2);
    EXPECT_EQ(h1, row.h1);
    EXPECT_EQ(h2, row.h2);
  }
  // A slanted shaft: each stroke is 10 long and 30 degrees off the way back to the start.
  const QPoint s(10, 200), e(170, 80);
  QPoint h1, h2;
  TZynMarkerDrawing::ArrowHead(s, e, h1, h2);
  const double back = std::atan2(s.y() - e.y(), s.x() - e.x());
  for (const QPoint& h : {h1, h2}) {
    const double angle = std::remainder(std::atan2(h.y() - e.y(), h.x() - e.x()) - back, 2 * Pi);
    EXPECT_NEAR(std::abs(angle), Pi / 6, 0.1);
    EXPECT_NEAR(std::hypot(h.x() - e.x(), h.y() - e.y()), 10, 0.75);
  }
}

TEST(MarkerArrow, CoveredRectangleIsWidenedByPenAndHead) {
  EXPECT_EQ(TZynMarkerDrawing::CoveredRect({100, 50}, {60, 80}), QRect(QPoint(45, 35), QPoint(114, 94)));
  EXPECT_EQ(TZynMarkerDrawing::CoveredRect({7, 7}, {7, 7}).size(), QSize(30, 30));
}

// Within 10 pixels both ways the covered rectangle is at most 40 x 40: nothing is drawn.
TEST_F(MarkerDrawing, ShortArrowDragDrawsNothing) {
  drawing_.SetPen(Red, mtArrow);
  drawing_.MouseDown({100, 100}, Qt::LeftButton);
  for (const QPoint& p : {QPoint(110, 110), QPoint(90, 90), QPoint(110, 90), QPoint(100, 100)}) {
    drawing_.MouseMove(p);
    EXPECT_EQ(drawing_.Picture, white_) << p.x() << "," << p.y();
  }
  drawing_.MouseMove({111, 100});
  EXPECT_GT(CountColour(drawing_.Picture, Red), 0);
  drawing_.MouseMove({100, 89});
  EXPECT_GT(CountColour(drawing_.Picture, Red), 0);
  drawing_.MouseMove({105, 105});
  EXPECT_EQ(drawing_.Picture, white_) << "shortening the drag takes the arrow away again";
}

// The arrow follows the mouse without traces, stays when the button comes up, and the next one
// is drawn over it.
TEST_F(MarkerDrawing, ArrowFollowsTheMouseAndStays) {
  drawing_.SetPen(Red, mtArrow);
  Drag({50, 50}, {{200, 60}, {300, 250}, {120, 200}});
  TZynMarkerDrawing direct;
  direct.Begin(white_);
  direct.SetPen(Red, mtArrow);
  direct.MouseDown({50, 50}, Qt::LeftButton);
  direct.MouseMove({120, 200});
  EXPECT_EQ(drawing_.Picture, direct.Picture);
  EXPECT_EQ(drawing_.Picture.pixelColor(120, 200), Red);
  EXPECT_EQ(drawing_.Picture.pixelColor(85, 125), Red) << "on the shaft";
  EXPECT_TRUE(drawing_.ArrowBackup.isNull());

  const QImage first = drawing_.Picture;
  Drag({300, 50}, {{350, 60}, {380, 280}});
  EXPECT_EQ(drawing_.Picture.pixelColor(120, 200), Red) << "the first arrow stays";
  EXPECT_EQ(drawing_.Picture.pixelColor(380, 280), Red);
  EXPECT_EQ(drawing_.Picture.pixelColor(350, 60), Qt::white) << "no trace of the second's way";
  EXPECT_NE(drawing_.Picture, first);
}

TEST_F(MarkerDrawing, FreeHandDrawsStrokesAndAClickLeavesADot) {
  drawing_.SetPen(Red, mtFreeHand);
  Drag({20, 20}, {{120, 20}, {120, 90}});
  EXPECT_EQ(drawing_.Picture.pixelColor(70, 20), Red);
  EXPECT_EQ(drawing_.Picture.pixelColor(120, 60), Red);
  EXPECT_EQ(drawing_.Picture.pixelColor(70, 60), Qt::white);
  // A new stroke does not join the last one.
  Drag({300, 200}, {{310, 200}});
  EXPECT_EQ(drawing_.Picture.pixelColor(210, 145), Qt::white);
  Drag({250, 100}, {});
  EXPECT_EQ(drawing_.Picture.pixelColor(250, 100), Red) << "a click leaves a dot";
}

// The eraser brings back the screenshot itself, not an earlier state of the drawing, in the
// 30 x 30 square around the point.
TEST_F(MarkerDrawing, EraserRestoresTheScreenshotSquare) {
  const QImage screen = PatternScreen({400, 300});
  drawing_.Begin(screen);
  drawing_.SetPen(Red, mtFreeHand);
  for (int y = 40; y < 260; y += 4) Drag({20, y}, {{380, y}});
  const QImage drawn = drawing_.Picture;

  drawing_.MouseDown({200, 150}, Qt::RightButton);
  EXPECT_EQ(drawing_.Mode, mmErasing);
  drawing_.MouseUp(Qt::RightButton, Qt::NoButton);
  const QRect square(185, 135, 30, 30);
  EXPECT_EQ(drawing_.Picture.copy(square), screen.copy(square));
  for (const QPoint& outside : {QPoint(184, 150), QPoint(215, 150), QPoint(200, 134), QPoint(200, 165)}) {
    SCOPED_TRACE(QString("%1,%2").arg(outside.x()).arg(outside.y()).toStdString());
    EXPECT_EQ(drawing_.Picture.pixel(outside), drawn.pixel(outside));
  }
  // At the edge the square is cut off and nothing breaks.
  drawing_.MouseDown({2, 298}, Qt::RightButton);
  EXPECT_EQ(drawing_.Picture.copy(0, 285, 17, 15), screen.copy(0, 285, 17, 15));
}

TEST_F(MarkerDrawing, BothButtonsSwitchModes) {
  const struct {
    const char* name;
    Qt::MouseButton released;
    Qt::MouseButtons stillDown;
    std::uint8_t mode;
  } rows[] = {
      {"left up, right held", Qt::LeftButton, Qt::RightButton, mmErasing},
      {"right up, left held", Qt::RightButton, Qt::LeftButton, mmDrawing},
      {"last one up", Qt::LeftButton, Qt::NoButton, mmIdle},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    drawing_.MouseDown({10, 10}, Qt::LeftButton);
    drawing_.MouseDown({10, 10}, Qt::RightButton);
    EXPECT_EQ(drawing_.Mode, mmErasing);
    drawing_.MouseUp(row.released, row.stillDown);
    EXPECT_EQ(drawing_.Mode, row.mode);
  }
}

// The stamp goes on the picture itself: saving twice stamps twice at the same place.
TEST_F(MarkerDrawing, SavingTwiceStampsTwice) {
  QTemporaryDir dir;
  ASSERT_TRUE(drawing_.SaveToFile(dir.filePath("one.bmp"), mfBitmap));
  const QImage once = drawing_.Picture;
  const QRect stamp(10, 280, 40, 20);
  EXPECT_GT(CountDark(once.copy(stamp)), 5) << "black text";
  QImage outside = once;
  outside.fill(Qt::white);
  {
    QImage rest = once;
    for (int y = stamp.top(); y <= stamp.bottom(); ++y)
      for (int x = stamp.left(); x <= stamp.right(); ++x) rest.setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_EQ(rest, outside) << "the stamp lies at (10, height - 20) and nowhere else";
  }
  const QImage saved(dir.filePath("one.bmp"));
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), once);
  QFile bmp(dir.filePath("one.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(30).at(28), 24) << "24 bits per pixel";

  ASSERT_TRUE(drawing_.SaveToFile(dir.filePath("two.jpg"), mfJpeg));
  const QImage twice = drawing_.Picture;
  EXPECT_NE(twice, once) << "the second stamp darkens the first one's soft edges";
  int darker = 0;
  for (int y = stamp.top(); y <= stamp.bottom(); ++y)
    for (int x = stamp.left(); x <= stamp.right(); ++x) {
      EXPECT_LE(qGray(twice.pixel(x, y)), qGray(once.pixel(x, y)));
      darker += qGray(twice.pixel(x, y)) < qGray(once.pixel(x, y));
    }
  EXPECT_GT(darker, 0);
  EXPECT_EQ(QImage(dir.filePath("two.jpg")).size(), QSize(400, 300));
  QFile jpeg(dir.filePath("two.jpg"));
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(jpeg.read(2) == QByteArray("\xFF\xD8")) << "a JPEG file, whatever the name";
}

TEST(MarkerSave, InertWithoutScreenshot) {
  QTemporaryDir dir;
  TZynMarkerDrawing drawing;
  EXPECT_FALSE(drawing.HasScreenshot());
  EXPECT_FALSE(drawing.SaveToFile(dir.filePath("none.bmp"), mfBitmap));
  EXPECT_FALSE(QFile::exists(dir.filePath("none.bmp")));
  EXPECT_TRUE(drawing.MouseDown({5, 5}, Qt::LeftButton).isEmpty());
  EXPECT_TRUE(drawing.Picture.isNull());
}

}  // namespace

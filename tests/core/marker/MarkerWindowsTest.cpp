// The marker's three windows on the offscreen platform: the icon and its toolbar with the layout
// rule, a drawing session on the surface, saving and mailing the picture.
#include "MarkerTestSupport.h"

#include "ZynPictureButton.h"
#include "ZynScreenMarker.h"
#include "fmScreenBrush.h"
#include "fmSmallIcon.h"
#include "fmToolBar.h"

#include "TestFiles.h"
#include "ZynMessageDialog.h"
#include "ZynVNApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

const QPoint IconPos(500, 100);
const QColor Red(255, 0, 0);

// The mean difference of two pictures of one size, per colour channel.
double MeanDifference(const QImage& A, const QImage& B) {
  double sum = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      const QRgb a = A.pixel(x, y), b = B.pixel(x, y);
      sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  return sum / (3.0 * A.width() * A.height());
}

bool OnTop(const QWidget* Window) { return Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

class MarkerWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadMarkerResources();
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return 1;  // OK
    });
    main_ = std::make_unique<QWidget>();
    main_->setGeometry(20, 20, 700, 500);
    main_->show();
    returned_ = StartScreenMarker(main_.get(), IconPos);
    ASSERT_TRUE(ScreenMarkerIcon && ScreenMarkerToolbar && ScreenMarkerSurface);
    icon_ = ScreenMarkerIcon;
    toolbar_ = ScreenMarkerToolbar;
    surface_ = ScreenMarkerSurface;
    surface_->OnGrabScreen = [this](const QRect& Area) {
      ++grabs_;
      return PatternScreen(Area.size());
    };
  }
  void TearDown() override {
    main_.reset();
    FreeVNApplication();
    SetMessageBoxHook({});
  }

  // Opens the toolbar from the icon and presses one of its buttons.
  void Press(TZynPictureButton* TfmToolBar::*Button) {
    if (toolbar_->isHidden()) QTest::mouseClick(icon_->btnScreen, Qt::LeftButton);
    ASSERT_TRUE(toolbar_->isVisible());
    QTest::mouseClick(toolbar_->*Button, Qt::LeftButton);
  }

  void Scribble(Qt::MouseButton Button, const QPoint& From, const QPoint& To) {
    QTest::mousePress(surface_, Button, {}, From);
    QTest::mouseMove(surface_, (From + To) / 2);
    QTest::mouseMove(surface_, To);
    QTest::mouseRelease(surface_, Button, {}, To);
  }

  std::unique_ptr<QWidget> main_;
  QWidget* returned_ = nullptr;
  TfmSmallIcon* icon_ = nullptr;
  TfmToolBar* toolbar_ = nullptr;
  TfmScreenBrush* surface_ = nullptr;
  int grabs_ = 0;
  QStringList messages_;
};

TEST_F(MarkerWindows, StartShowsTheIconAndMakesTheRestHidden) {
  EXPECT_EQ(returned_, icon_);
  EXPECT_TRUE(icon_->isVisible());
  EXPECT_EQ(icon_->geometry(), QRect(IconPos, QSize(23, 23)));
  EXPECT_EQ(icon_->btnScreen->geometry(), QRect(0, 0, 25, 25));
  EXPECT_EQ(icon_->btnScreen->toolTip(), QStringLiteral("Маркер"));
  EXPECT_FALSE(icon_->btnScreen->Picture().isNull()) << "the picture btnPen of the resource library";
  for (QWidget* window : {static_cast<QWidget*>(icon_), static_cast<QWidget*>(toolbar_)}) {
    EXPECT_TRUE(OnTop(window));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  }
  EXPECT_TRUE(toolbar_->isHidden());
  EXPECT_TRUE(surface_->isHidden());
  EXPECT_FALSE(toolbar_->DrawingActive());
  for (auto* button : {toolbar_->btnSendTo, toolbar_->btnSave, toolbar_->btnScreenClear})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

  // The main form owns the three windows.
  main_.reset();
  EXPECT_FALSE(ScreenMarkerIcon);
  EXPECT_FALSE(ScreenMarkerToolbar);
  EXPECT_FALSE(ScreenMarkerSurface);
  PlaceScreenMarker({1, 1});
}

TEST_F(MarkerWindows, ToolbarLayoutRule) {
  EXPECT_EQ(ToolbarButtonLefts(305), (QList<int>{278, 248, 221, 194, 152, 125, 98, 56, 29, 2}));

  PlaceScreenMarker({400, 80});
  EXPECT_EQ(icon_->pos(), QPoint(400, 80));
  EXPECT_EQ(toolbar_->geometry(), QRect(400 + 23 - 303, 78, 305, 27));
  const struct {
    TZynPictureButton* button;
    int left;
    const char* picture;
  } rows[] = {{toolbar_->btnScreenClear, 2, "btnTBClose"},
              {toolbar_->btnSave, 29, "btnFloppyDisk"},
              {toolbar_->btnSendTo, 56, "btnMail"},
              {toolbar_->btnBrushYellow, 98, "btnYellowMarker"},
              {toolbar_->btnBrushBlue, 125, "btnBlueMarker"},
              {toolbar_->btnBrushRed, 152, "btnRedMarker"},
              {toolbar_->btnArrowYellow, 194, "btnVectorYellow"},
              {toolbar_->btnArrowBlue, 221, "btnVectorBlue"},
              {toolbar_->btnArrowRed, 248, "btnVectorRed"},
              {toolbar_->btnScreen, 278, "btnPen"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.button->objectName().toStdString());
    EXPECT_EQ(row.button->geometry(), QRect(row.left, 1, 25, 25));
    EXPECT_EQ(row.button->PictureName(), row.picture);
    EXPECT_FALSE(row.button->Picture().isNull());
  }
  // The toolbar's pen button lies over the icon.
  EXPECT_EQ(toolbar_->pos() + toolbar_->btnScreen->pos(), QPoint(398, 79));
}

TEST_F(MarkerWindows, IconAndToolbarTakeTurns) {
  QTest::mouseClick(icon_->btnScreen, Qt::LeftButton);
  EXPECT_TRUE(icon_->isHidden());
  EXPECT_TRUE(toolbar_->isVisible());
  QTest::mouseClick(toolbar_->btnScreen, Qt::LeftButton);
  EXPECT_TRUE(toolbar_->isHidden());
  EXPECT_TRUE(icon_->isVisible());

  // A toolbar that went is made again from the icon.
  delete toolbar_;
  QTest::mouseClick(icon_->btnScreen, Qt::LeftButton);
  ASSERT_TRUE(ScreenMarkerToolbar);
  EXPECT_TRUE(ScreenMarkerToolbar->isVisible());
  EXPECT_EQ(ScreenMarkerToolbar->geometry(), QRect(IconPos.x() + 23 - 303, IconPos.y() - 2, 305, 27));
}

TEST_F(MarkerWindows, WindowsRefuseToClose) {
  QTest::mouseClick(icon_->btnScreen, Qt::LeftButton);
  EXPECT_FALSE(toolbar_->close());
  EXPECT_TRUE(toolbar_->isVisible());
  QTest::mouseClick(toolbar_->btnScreen, Qt::LeftButton);
  EXPECT_FALSE(icon_->close());
  EXPECT_TRUE(icon_->isVisible());
  Press(&TfmToolBar::btnBrushRed);
  EXPECT_FALSE(surface_->close());
  EXPECT_TRUE(surface_->isVisible());
}

TEST_F(MarkerWindows, DrawingSession) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  Press(&TfmToolBar::btnBrushRed);
  ASSERT_TRUE(surface_->isVisible());
  EXPECT_EQ(grabs_, 1);
  EXPECT_EQ(surface_->geometry(), screen);
  EXPECT_TRUE(OnTop(surface_));
  EXPECT_TRUE(toolbar_->DrawingActive());
  for (auto* button : {toolbar_->btnSendTo, toolbar_->btnSave, toolbar_->btnScreenClear})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  const QImage screenshot = PatternScreen(screen.size());
  EXPECT_EQ(surface_->Drawing().Screenshot, screenshot);
  EXPECT_EQ(surface_->Drawing().Picture, screenshot);
  // The toolbar went back to the icon; both sit on the surface where they were on the screen.
  EXPECT_TRUE(toolbar_->isHidden());
  EXPECT_TRUE(icon_->isVisible());
  EXPECT_EQ(icon_->parentWidget(), surface_);
  EXPECT_EQ(toolbar_->parentWidget(), surface_);
  EXPECT_EQ(MarkerScreenPos(icon_), IconPos);

  QTest::mousePress(surface_, Qt::LeftButton, {}, {100, 200});
  EXPECT_EQ(surface_->CursorNumber(), crMarkerPen);
  QTest::mouseMove(surface_, {300, 200});
  QTest::mouseRelease(surface_, Qt::LeftButton, {}, {300, 200});
  EXPECT_EQ(surface_->CursorNumber(), 0);
  EXPECT_EQ(surface_->Drawing().Picture.pixelColor(200, 200), Red);
  QTest::mousePress(surface_, Qt::RightButton, {}, {250, 200});
  EXPECT_EQ(surface_->CursorNumber(), crMarkerEraser);
  QTest::mouseRelease(surface_, Qt::RightButton, {}, {250, 200});
  EXPECT_EQ(surface_->Drawing().Picture.pixel(250, 200), screenshot.pixel(250, 200));

  // Another pen while drawing keeps the screenshot and the drawing.
  Press(&TfmToolBar::btnArrowBlue);
  EXPECT_EQ(grabs_, 1);
  EXPECT_EQ(surface_->Drawing().PenColour(), QColor(0, 0, 255));
  EXPECT_EQ(surface_->Drawing().Tool, mtArrow);
  EXPECT_EQ(surface_->Drawing().Picture.pixelColor(200, 200), Red);
  Scribble(Qt::LeftButton, {400, 100}, {400, 300});
  EXPECT_EQ(surface_->Drawing().Picture.pixelColor(400, 200), QColor(0, 0, 255));

  // Esc ends drawing: the surface goes, the icon and the toolbar are windows again.
  QTest::keyClick(surface_, Qt::Key_Escape);
  EXPECT_TRUE(surface_->isHidden());
  EXPECT_FALSE(OnTop(surface_));
  EXPECT_FALSE(toolbar_->DrawingActive());
  EXPECT_TRUE(icon_->isWindow());
  EXPECT_TRUE(toolbar_->isWindow());
  EXPECT_TRUE(icon_->isVisible());
  EXPECT_EQ(icon_->pos(), IconPos);
  EXPECT_TRUE(OnTop(icon_));
  EXPECT_EQ(surface_->Drawing().Picture.pixelColor(200, 200), Red) << "the drawing stays";

  // Drawing again takes a new screenshot; the toolbar's end button also ends it.
  Press(&TfmToolBar::btnBrushYellow);
  EXPECT_EQ(grabs_, 2);
  EXPECT_EQ(surface_->Drawing().Picture, screenshot);
  Press(&TfmToolBar::btnScreenClear);
  EXPECT_TRUE(surface_->isHidden());
  EXPECT_TRUE(toolbar_->isVisible()) << "the toolbar stays open where it was";
  EXPECT_TRUE(toolbar_->isWindow());
}

TEST_F(MarkerWindows, SaveAndSendAreInertBeforeTheFirstDrawing) {
  int asked = 0;
  surface_->OnAskSaveName = [&asked](QString&, int&) {
    ++asked;
    return false;
  };
  TFakeComposer composer(0);
  surface_->SavePicture();
  surface_->SendPicture();
  QTest::qWait(200);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(composer.Ran());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(MarkerWindows, SavingTwiceStampsTwice) {
  QTemporaryDir dir;
  QStringList names{dir.filePath("first.bmp"), dir.filePath("second.jpg")};
  int asked = 0;
  surface_->OnAskSaveName = [&](QString& FileName, int& Kind) {
    FileName = names.value(asked);
    Kind = asked == 0 ? mfBitmap : mfJpeg;
    ++asked;
    return true;
  };
  Press(&TfmToolBar::btnBrushRed);
  Scribble(Qt::LeftButton, {50, 50}, {250, 50});
  Press(&TfmToolBar::btnSave);
  const QImage once = surface_->Drawing().Picture;
  Press(&TfmToolBar::btnSave);
  const QImage twice = surface_->Drawing().Picture;
  EXPECT_EQ(asked, 2);
  ASSERT_TRUE(QFile::exists(names[0]));
  ASSERT_TRUE(QFile::exists(names[1]));
  EXPECT_EQ(QImage(names[0]).convertToFormat(QImage::Format_RGB32), once);
  const int h = once.height();
  EXPECT_NE(once.copy(10, h - 20, 40, 20), PatternScreen(once.size()).copy(10, h - 20, 40, 20)) << "stamped";
  EXPECT_NE(twice.copy(10, h - 20, 40, 20), once.copy(10, h - 20, 40, 20)) << "stamped again";
  EXPECT_TRUE(messages_.isEmpty());

  // A file that cannot be written is reported.
  names = QStringList{dir.filePath("no/such/folder/third.bmp")};
  asked = 0;
  Press(&TfmToolBar::btnSave);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains("third.bmp"));
}

// A name typed without an extension is saved with the chosen kind's; a typed one is kept.
TEST_F(MarkerWindows, SavedNameGetsTheKindsExtensionWhenTypedWithout) {
  QTemporaryDir dir;
  struct Case {
    const char* typed;
    int kind;
    const char* saved;
    const char* format;
  };
  const Case cases[] = {
      {"plain", mfBitmap, "plain.bmp", "bmp"},
      {"photo", mfJpeg, "photo.jpg", "jpeg"},
      {"dot.", mfBitmap, "dot.bmp", "bmp"},
      {"урок.BMP", mfBitmap, "урок.BMP", "bmp"},
      {"kept.png", mfJpeg, "kept.png", "jpeg"},
      {"v2.0/shot", mfBitmap, "v2.0/shot.bmp", "bmp"},
  };
  ASSERT_TRUE(QDir(dir.path()).mkpath("v2.0"));
  Press(&TfmToolBar::btnBrushRed);
  Scribble(Qt::LeftButton, {50, 50}, {250, 50});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    surface_->OnAskSaveName = [&](QString& FileName, int& Kind) {
      FileName = dir.filePath(QString::fromUtf8(c.typed));
      Kind = c.kind;
      return true;
    };
    Press(&TfmToolBar::btnSave);
    const QString saved = dir.filePath(QString::fromUtf8(c.saved));
    ASSERT_TRUE(QFile::exists(saved));
    QImageReader reader(saved);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray(c.format));
  }
  // Nothing was written under a name without its extension.
  EXPECT_FALSE(QFile::exists(dir.filePath("plain")));
  EXPECT_FALSE(QFile::exists(dir.filePath("photo")));
  EXPECT_TRUE(messages_.isEmpty());
}

// The picture goes out as the surface shows it, toolbar included, from a private folder that is
// gone once the composer is done; meanwhile the surface is not on top.
TEST_F(MarkerWindows, SendMailsTheShownPicture) {
  QTemporaryDir settings;
  PutFile(settings.filePath("Tal_School.ini"), "[Support]\r\nMailAddress=support@school.example\r\n");
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  LoadMarkerResources();
  TFakeComposer composer(0);

  Press(&TfmToolBar::btnBrushRed);
  for (int y = 300; y < 340; y += 3) Scribble(Qt::LeftButton, {100, y}, {300, y});
  Press(&TfmToolBar::btnSendTo);
  EXPECT_FALSE(OnTop(surface_)) << "the composer may come over the surface";
  ASSERT_TRUE(QTest::qWaitFor([&] { return composer.Ran() && OnTop(surface_); }, 60000));

  const QStringList arguments = composer.Arguments();
  ASSERT_EQ(arguments.size(), 4);
  EXPECT_EQ(arguments[0], "--utf8");
  EXPECT_EQ(arguments[1], "--attach");
  EXPECT_EQ(arguments[3], "support@school.example");
  const QFileInfo attachment(arguments[2]);
  EXPECT_EQ(attachment.fileName(), "_scrbrush.jpg");
  EXPECT_EQ(QFileInfo(attachment.absolutePath()).absolutePath(),
            QFileInfo(QDir::tempPath()).absoluteFilePath())
      << "a folder of its own in the temporary folder";
  EXPECT_FALSE(QDir(attachment.absolutePath()).exists()) << "gone once the composer is done";

  const QImage mailed = composer.Attachment();
  ASSERT_EQ(mailed.size(), surface_->Drawing().Screenshot.size());
  const QColor drawn = mailed.pixelColor(200, 320);
  EXPECT_GT(drawn.red(), 200);
  EXPECT_LT(drawn.green(), 60);
  // The toolbar is in the picture where it lies on the surface.
  const QRect place(MarkerScreenPos(toolbar_), toolbar_->size());
  const QImage own = toolbar_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_LT(MeanDifference(mailed.copy(place), own), 12);
  EXPECT_GT(MeanDifference(PatternScreen(mailed.size()).copy(place), own), 40);
  EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace

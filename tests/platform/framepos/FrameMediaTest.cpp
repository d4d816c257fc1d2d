// Sounds and videos through the media module, loaded with the first of them: before it, none of
// Qt Multimedia, the sound server's client or Qt Network is in the process (the test itself links
// none of them), and the frame's player panel drives the module's player.
#include "FrameMedia.h"
#include "FramePlayerPanel.h"
#include "FramePosition.h"

#include "RunLoop.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const QString kVideo =
    QStringLiteral(VINTOR_CONTENT_DIR "/files/Media/E7/{E7A10005-0000-4000-8000-000000000005}.avi");
const QString kSound =
    QStringLiteral(VINTOR_CONTENT_DIR "/files/Media/E7/{E7A10007-0000-4000-8000-000000000007}.wav");

bool Mapped(const char* Library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(Library);
}

QWidget* VideoViewOf(const QWidget& Frame) {
  for (QWidget* child : Frame.findChildren<QWidget*>())
    if (child->inherits("QVideoWidget")) return child;
  return nullptr;
}

class FrameMediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    frame_.resize(400, 300);
    frame_.show();
  }
  void Show(const QString& Media, const QString& Sound = QString()) {
    frame_.StaticIO.MediaPath = Media;
    frame_.StaticIO.SoundPath = Sound;
    frame_.StaticIO.Kind = 0;
    frame_.ShowPosition(false, false, false, true);
  }
  QString Picture() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir_.filePath(QStringLiteral("p.png"));
    EXPECT_TRUE(image.save(path));
    return path;
  }

  QTemporaryDir dir_;
  TFramePosition frame_;
};

// Runs first in this program (the test order is the file order): the libraries are checked
// before any sound or video was made.
TEST_F(FrameMediaTest, TheMediaLibrariesLoadWithTheFirstSoundOrVideo) {
  const char* const libraries[] = {"libQt6Multimedia", "libpulse", "libQt6Network"};
  Show(Picture());
  EXPECT_EQ(frame_.Display(), TFrameDisplay::Picture);
  for (const char* library : libraries)
    EXPECT_FALSE(Mapped(library)) << library << " is loaded before the first media";

  Show(kVideo);
  EXPECT_EQ(frame_.Display(), TFrameDisplay::Media);
  EXPECT_NE(frame_.MediaPlayer(), nullptr);
  for (const char* library : libraries) EXPECT_TRUE(Mapped(library)) << library;
}

TEST_F(FrameMediaTest, ThePanelPlaysAndStopsTheVideoAndTheTrackFollows) {
  Show(kVideo);
  ASSERT_NE(frame_.MediaPlayer(), nullptr);
  EXPECT_EQ(frame_.SoundPlayer(), nullptr);
  TFramePlayerPanel* panel = frame_.PlayerPanel();
  ASSERT_NE(panel, nullptr);
  QWidget* video = VideoViewOf(frame_);
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isVisible());
  // The view fills the frame above the panel.
  EXPECT_EQ(video->geometry(), QRect(0, 0, 400, 300 - panel->PanelHeight));

  QSlider* track = panel->Track;
  ASSERT_TRUE(RunLoopUntil([&] { return track->maximum() > 0; }, 10000))
      << "the track never learnt the length";
  panel->PlayButton->click();
  EXPECT_TRUE(RunLoopUntil([&] { return track->value() > 0; }, 10000)) << "the play button did not play";
  panel->StopButton->click();
  EXPECT_TRUE(RunLoopUntil([&] { return track->value() == 0; }, 10000)) << "the stop button did not go back";

  // Another position hides the view at once and deletes it with its player.
  Show(Picture());
  EXPECT_FALSE(video->isVisible());
  EXPECT_EQ(frame_.MediaPlayer(), nullptr);
  EXPECT_EQ(frame_.PlayerPanel(), nullptr);
  EXPECT_TRUE(RunLoopUntil([&] { return VideoViewOf(frame_) == nullptr; }, 5000));
}

TEST_F(FrameMediaTest, ASoundBesideAPictureHasThePanelAndNoView) {
  Show(Picture(), kSound);
  EXPECT_EQ(frame_.Display(), TFrameDisplay::Picture);
  EXPECT_EQ(frame_.MediaPlayer(), nullptr);
  EXPECT_NE(frame_.SoundPlayer(), nullptr);
  ASSERT_NE(frame_.PlayerPanel(), nullptr);
  EXPECT_EQ(VideoViewOf(frame_), nullptr);
  QSlider* track = frame_.PlayerPanel()->Track;
  EXPECT_TRUE(RunLoopUntil([&] { return track->maximum() > 0; }, 10000))
      << "the panel is not bound to the sound";
}

// The first frame for printing: a picture for a video, null at once for a file that is none.
TEST(FrameVideoFirstFrameTest, AVideoGivesItsFirstFrameAndOtherFilesNone) {
  const QImage frame = FrameVideoFirstFrame(kVideo, 10000);
  EXPECT_FALSE(frame.isNull());
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString text = dir.filePath(QStringLiteral("not-a-video.avi"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("plain text, no video here");
  file.close();
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(FrameVideoFirstFrame(text, 10000).isNull());
  EXPECT_LT(clock.elapsed(), 9000) << "a file that is no video waited for the whole limit";
}

}  // namespace

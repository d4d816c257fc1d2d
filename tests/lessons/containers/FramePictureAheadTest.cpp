// A container's picture decoded ahead on the thread pool: the frame shows it only while the file
// is still the one decoded, else the file as it is at the show.
#include "FramePosition.h"

#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

void WritePicture(const QString& Path, QSize Size) {
  QImage picture(Size, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(Path, "PNG"));
}

TEST(FramePictureAhead, ShowsTheFileAsItIsAtTheShow) {
  struct Case {
    const char* name;
    bool aheadOfOther;  // the decode was started for another file
    bool replaced;      // the file was written again after the decode read it
    bool removed;       // the file is gone by the show
    QSize shown;
  };
  const Case cases[] = {
      {"unchanged", false, false, false, {40, 30}},
      {"written again after the decode", false, true, false, {60, 20}},
      {"removed after the decode", false, false, true, {0, 0}},
      {"decoded for another file", true, false, false, {40, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    const QString other = dir.filePath("other.png");
    WritePicture(path, {40, 30});
    WritePicture(other, {10, 10});
    TFramePosition frame;
    frame.resize(200, 200);
    frame.DecodePictureAhead(c.aheadOfOther ? other : path);
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
    if (c.replaced) WritePicture(path, {60, 20});
    if (c.removed) {
      ASSERT_TRUE(QFile::remove(path));
    }
    frame.StaticIO.MediaPath = path;
    frame.StaticIO.Kind = 1;
    frame.ShowPosition(false, false, false, true);
    EXPECT_EQ(frame.PictureSize(), c.shown);
    // Taken once: a later show reads the file again.
    WritePicture(path, {24, 12});
    frame.ShowPosition(false, false, false, true);
    EXPECT_EQ(frame.PictureSize(), QSize(24, 12));
  }
}

// A decode nobody takes neither blocks the frame's end nor outlives its results.
TEST(FramePictureAhead, UntakenDecodeIsDropped) {
  QTemporaryDir dir;
  const QString path = dir.filePath("picture.png");
  WritePicture(path, {300, 200});
  for (int i = 0; i < 8; ++i) {
    TFramePosition frame;
    frame.DecodePictureAhead(path);
  }
  TFramePosition frame;
  frame.DecodePictureAhead(path);
  frame.ShowEmptyPosition(true, false);
  WritePicture(path, {30, 20});
  frame.StaticIO.MediaPath = path;
  frame.StaticIO.Kind = 1;
  frame.ShowPosition(false, false, false, true);
  EXPECT_EQ(frame.PictureSize(), QSize(30, 20));
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000));
}

}  // namespace

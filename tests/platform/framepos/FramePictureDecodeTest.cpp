// The pool decode of pictures under many jobs at once: taken, dropped before they run, dropped
// while they run. Built without the rest of the frame layer so that a ThreadSanitizer build of it
// is quick (scripts/test runs it again under ThreadSanitizer, label threads).
#include "FramePictureDecode.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>
#include <vector>

TEST(FramePictureDecode, ManyJobsTakenOrDroppedAtAnyStep) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  std::vector<QString> paths;
  for (int i = 0; i < 4; ++i) {
    QImage picture(120 + i, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    paths.push_back(dir.filePath(QStringLiteral("p%1.png").arg(i)));
    ASSERT_TRUE(picture.save(paths.back()));
  }
  for (int round = 0; round < 5; ++round) {
    std::vector<std::unique_ptr<TFramePictureDecode>> decodes;
    for (int i = 0; i < 32; ++i) decodes.push_back(std::make_unique<TFramePictureDecode>(paths[i % 4]));
    for (int i = 0; i < 32; ++i) {
      if (i % 3 == 0) {
        decodes[std::size_t(i)].reset();  // dropped, whether queued, running or done
        continue;
      }
      const std::optional<QImage> picture = decodes[std::size_t(i)]->Take();
      ASSERT_TRUE(picture.has_value());
      EXPECT_EQ(picture->size(), QSize(120 + i % 4, 80));
      EXPECT_FALSE(decodes[std::size_t(i)]->Take().has_value()) << "taken once";
    }
  }
  QThreadPool::globalInstance()->waitForDone();
}

TEST(FramePictureDecode, AMissingFileGivesNothing) {
  TFramePictureDecode decode(QStringLiteral("/nonexistent/picture.png"));
  EXPECT_FALSE(decode.Take().has_value());
  QThreadPool::globalInstance()->waitForDone();
}

// A picture kept from an earlier decode is given again only while its file is unchanged.
TEST(FramePictureDecode, AKeptPictureFollowsItsFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("kept.png"));
  const auto write = [&](int width, Qt::GlobalColor colour, qint64 secondsBack) {
    QImage picture(width, 40, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsBack), QFileDevice::FileModificationTime));
  };
  const auto take = [&] {
    TFramePictureDecode decode(path);
    const std::optional<QImage> picture = decode.Take();
    return picture ? *picture : QImage();
  };
  write(50, Qt::red, 100);
  EXPECT_EQ(take().size(), QSize(50, 40));
  EXPECT_EQ(take().pixelColor(0, 0), QColor(Qt::red)) << "shown again";
  write(50, Qt::blue, 50);  // same size, newer
  EXPECT_EQ(take().pixelColor(0, 0), QColor(Qt::blue));
  write(70, Qt::green, 50);  // same time, other size
  EXPECT_EQ(take().size(), QSize(70, 40));
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_TRUE(take().isNull()) << "a deleted file is not shown from memory";
}

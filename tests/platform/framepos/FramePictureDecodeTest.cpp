// The pool decode of pictures under many jobs at once: taken, dropped before they run, dropped
// while they run. Built without the rest of the frame layer so that a ThreadSanitizer build of it
// is quick (scripts/test runs it again under ThreadSanitizer, label threads).
#include "FramePictureDecode.h"

#include <gtest/gtest.h>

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

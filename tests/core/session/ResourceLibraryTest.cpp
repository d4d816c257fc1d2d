// The image resource library beside the executable.
#include "ZynModules.h"
#include "ZynPictureFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

TEST(ResourceLibrary, LoadedOnceByNameAndNumberThenFreed) {
  ASSERT_TRUE(ResourceModuleHandle().isEmpty());
  EXPECT_TRUE(LoadResourcePicture("Note").isNull());
  EXPECT_TRUE(LoadResourceModuleFile("/nonexistent/zynSysLBR.rcc").isEmpty());

  const QString handle = LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  ASSERT_FALSE(handle.isEmpty());
  EXPECT_EQ(ResourceModuleHandle(), handle);
  EXPECT_EQ(LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY), handle);

  EXPECT_EQ(LoadResourcePicture("Note").size(), QSize(240, 160));
  // Decoded once and shared by every window that shows it.
  EXPECT_EQ(LoadResourcePicture("Note").cacheKey(), LoadResourcePicture("Note").cacheKey());
  EXPECT_FALSE(LoadResourcePicture("ShadowPlanka").isNull());
  EXPECT_FALSE(LoadResourcePicture(100).isNull());
  EXPECT_TRUE(LoadResourcePicture("NoSuchPicture").isNull());
  const QCursor zoom = LoadResourceCursor("CURSORZOOM");
  EXPECT_EQ(zoom.shape(), Qt::BitmapCursor);
  EXPECT_EQ(zoom.hotSpot(), QPoint(12, 12));
  EXPECT_EQ(LoadResourceCursor("NoSuchCursor").shape(), Qt::ArrowCursor);

  // A picture a window keeps stays whole after the library is freed.
  const QImage kept = LoadResourcePicture("Note");
  const QImage keptCopy = kept.copy();

  // One free unloads it: the second load above did not register the file again.
  EXPECT_TRUE(FreeResourceModule());
  EXPECT_EQ(kept, keptCopy);
  EXPECT_TRUE(ResourceModuleHandle().isEmpty());
  EXPECT_FALSE(QFile::exists(handle + "/pictures/Note.pic"));
  EXPECT_TRUE(LoadResourcePicture("Note").isNull());
  EXPECT_FALSE(FreeResourceModule());
}

TEST(ResourceLibrary, PictureFileRoundTripAndDamage) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30, 128));
  image.setPixel(2, 1, qRgba(255, 0, 0, 255));
  const QByteArray file = ZynPictureFile::Encode(image, QPoint(1, 2));
  QPoint hotSpot;
  const QImage read = ZynPictureFile::Decode(file, &hotSpot);
  EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                              .convertToFormat(QImage::Format_ARGB32));
  EXPECT_EQ(hotSpot, QPoint(1, 2));

  QByteArray badMagic = file;
  badMagic[0] = 'X';
  QByteArray hugeWidth = file;
  const quint32 huge = 1u << 30;
  hugeWidth.replace(4, 4, reinterpret_cast<const char*>(&huge), 4);
  const struct {
    const char* what;
    QByteArray data;
  } damaged[] = {
      {"empty", QByteArray()},
      {"header only", file.left(24)},
      {"one byte short", file.chopped(1)},
      {"one byte long", file + 'x'},
      {"another magic", badMagic},
      {"a width past the limit", hugeWidth},
  };
  for (const auto& c : damaged) EXPECT_TRUE(ZynPictureFile::Decode(c.data).isNull()) << c.what;
}

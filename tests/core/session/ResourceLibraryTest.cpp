// The image resource library beside the executable.
#include "ZynModules.h"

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

  // One free unloads it: the second load above did not register the file again.
  EXPECT_TRUE(FreeResourceModule());
  EXPECT_TRUE(ResourceModuleHandle().isEmpty());
  EXPECT_FALSE(QFile::exists(handle + "/pictures/Note.png"));
  EXPECT_TRUE(LoadResourcePicture("Note").isNull());
  EXPECT_FALSE(FreeResourceModule());
}

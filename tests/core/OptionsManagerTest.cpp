#include "IniFile.h"
#include "TestFiles.h"
#include "ZynVNOptionsManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OptionsManager, MissingFileGivesDefaultsAndWritesThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  TZynVNOptionsManager options(path);
  EXPECT_EQ(options.IPServer, "127.0.0.1");
  EXPECT_EQ(options.ORBPort, 42424);
  EXPECT_EQ(options.CacheMaxSize, 100);
  EXPECT_FALSE(options.FirstRun);
  EXPECT_TRUE(options.CachePath.endsWith("Cache/"));
  EXPECT_TRUE(options.DSCachePath.endsWith("DSCache/"));
  ASSERT_TRUE(QFile::exists(path));

  TIniFile ini(path);
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("SERVER", "IPServer", ""), "127.0.0.1");
  EXPECT_EQ(ini.ReadInteger("Options", "ORBPort", 0), 42424);
}

TEST(OptionsManager, ReadingRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  PutFile(path,
            "[server]\r\nnameserver=LocalHost\r\nIPServer=10.1.2.3\r\n"
            "[OPTIONS]\r\norbport=5000\r\n[Cache]\r\nPath=/var/cache/school\r\n");
  TZynVNOptionsManager options(path);
  EXPECT_EQ(options.NameServer, TZynVNOptionsManager::ComputerName());
  EXPECT_EQ(options.IPServer, "10.1.2.3");
  EXPECT_EQ(options.ORBPort, 5000);
  EXPECT_EQ(options.CachePath, "/var/cache/school/");
  EXPECT_EQ(options.CacheMaxSize, 100);  // missing key
}

TEST(OptionsManager, SchoolNameSavedWithoutTouchingOtherKeys) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  PutFile(path, "[SERVER]\r\nIPServer=10.1.2.3\r\n");
  {
    TZynVNOptionsManager options(path);
    options.SetSchoolName("Гимназия №5\r\n[SERVER]\r\nIPServer=6.6.6.6");
    ASSERT_TRUE(options.Save());
  }
  TZynVNOptionsManager again(path);
  EXPECT_EQ(again.IPServer, "10.1.2.3");
  EXPECT_TRUE(again.SchoolName.startsWith("Гимназия №5"));
}

#include "Codepage.h"
#include "IniFile.h"
#include "TestFiles.h"
#include "ZynVNOptionsManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OptionsManager, MissingFileGivesDefaultsAndWritesThem) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  TZynVNOptionsManager options(path);
  EXPECT_EQ(options.NameServer, TZynVNOptionsManager::ComputerName());
  EXPECT_EQ(options.IPServer, "127.0.0.1");
  EXPECT_EQ(options.ORBPort, 42424);
  EXPECT_EQ(options.CallTimeout, 30000);
  EXPECT_EQ(options.CacheMaxSize, 100);
  EXPECT_FALSE(options.FirstRun);
  // The caches live beside the settings file (for the program: beside the executable).
  EXPECT_EQ(options.CachePath, QDir(dir.path()).absoluteFilePath("Cache") + "/");
  EXPECT_EQ(options.DSCachePath, QDir(dir.path()).absoluteFilePath("DSCache") + "/");
  ASSERT_TRUE(QFile::exists(path));

  TIniFile ini(path);
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("SERVER", "IPServer", ""), "127.0.0.1");
  EXPECT_EQ(ini.ReadInteger("Options", "ORBPort", 0), 42424);
  EXPECT_EQ(ini.ReadInteger("Options", "CallTimeout", 0), 30000);
}

TEST(OptionsManager, ReadingRules) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  PutFile(path,
          "[server]\r\nnameserver=LocalHost\r\nIPServer=10.1.2.3\r\n"
          "[OPTIONS]\r\norbport=5000\r\ncalltimeout=2500\r\n[Cache]\r\nPath=/var/cache/school\r\n");
  TZynVNOptionsManager options(path);
  // "localhost" stands for this computer where it is used; the value itself stays as written.
  EXPECT_EQ(options.NameServer, "LocalHost");
  EXPECT_EQ(options.NameServerHost(), TZynVNOptionsManager::ComputerName());
  EXPECT_EQ(options.IPServer, "10.1.2.3");
  EXPECT_EQ(options.ORBPort, 5000);
  EXPECT_EQ(options.CallTimeout, 2500);
  EXPECT_EQ(options.CachePath, "/var/cache/school/");
  EXPECT_EQ(options.CacheMaxSize, 100);  // missing key

  options.NameServer = "srv";
  EXPECT_EQ(options.NameServerHost(), "srv");
}

// Saving the school name changes the one line that holds it: the rest of the file, its encoding,
// its comments and "localhost" included, stays byte for byte.
TEST(OptionsManager, SchoolNameSaveChangesOnlyItsLine) {
  const QString body = QStringLiteral(
      "; Настройки рабочего места\r\n"
      "[SERVER]\r\n"
      "NameServer=localhost\r\n"
      "IPServer = 10.1.2.3\r\n"
      "\r\n"
      "[Options]\r\n"
      "ORBPort=42424\r\n"
      "CallTimeout=30000\r\n"
      "FirstRun=0\r\n"
      "\r\n"
      "[School]\r\n"
      "%1\r\n"
      "\r\n"
      "[Cache]\r\n"
      "MaxSize=100\r\n"
      "Path=/var/cache/school/\r\n"
      "DSPath=/var/cache/school-ds/\r\n"
      "%2");
  const QString oldName = "Name=Школа №1";
  const QString newName = "Name=Гимназия №5  [SERVER]  IPServer=6.6.6.6";  // line breaks became blanks
  const struct {
    const char* name;
    QByteArray (*encode)(const QString&);
    QString extra;  // a line only UTF-8 can hold
  } cases[] = {
      {"Windows-1251", [](const QString& s) { return ToWin1251(s); }, QString()},
      {"UTF-8", [](const QString& s) { return "\xEF\xBB\xBF" + s.toUtf8(); }, "; 学校 — Zoë 😀\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("Tal_School.ini");
    PutFile(path, c.encode(body.arg(oldName, c.extra)));
    {
      TZynVNOptionsManager options(path);
      options.SetSchoolName("Гимназия №5\r\n[SERVER]\r\nIPServer=6.6.6.6");
      ASSERT_TRUE(options.Save());
    }
    EXPECT_EQ(FileBytes(path), c.encode(body.arg(newName, c.extra)));
  }
}

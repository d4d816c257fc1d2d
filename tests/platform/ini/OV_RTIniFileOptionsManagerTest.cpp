#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "IniFile.h"
#include "TestFiles.h"
#include "OV_RTIniFileOptionsManager.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A few keys of the workstation's settings, loaded the way the application's manager does it.
class TTestOptions : public TOV_RTIniFileOptionsManager {
 public:
  explicit TTestOptions(const QString& fileName) : TOV_RTIniFileOptionsManager(fileName) { Loaded = Load(); }

  QString NameServer;
  QString IPServer;
  int ORBPort = 0;
  bool FirstRun = true;
  bool Loaded = false;
  int Resets = 0;
  bool ResetSaved = false;

 protected:
  void ReadOptions(TIniFile& ini) override {
    NameServer = ini.ReadString("SERVER", "NameServer", "SCHOOL-PC");
    IPServer = ini.ReadString("SERVER", "IPServer", "127.0.0.1");
    ORBPort = ini.ReadInteger("Options", "ORBPort", 42424);
    FirstRun = ini.ReadBool("Options", "FirstRun", false);
  }
  void WriteOptions(TIniFile& ini) override {
    ini.WriteString("SERVER", "NameServer", NameServer);
    ini.WriteString("SERVER", "IPServer", IPServer);
    ini.WriteInteger("Options", "ORBPort", ORBPort);
    ini.WriteBool("Options", "FirstRun", FirstRun);
  }
  bool ResetOptions() override {
    ++Resets;
    ResetSaved = TOV_RTIniFileOptionsManager::ResetOptions();
    return ResetSaved;
  }
};


void ExpectDefaults(const TTestOptions& o) {
  EXPECT_EQ(o.NameServer, "SCHOOL-PC");
  EXPECT_EQ(o.IPServer, "127.0.0.1");
  EXPECT_EQ(o.ORBPort, 42424);
  EXPECT_FALSE(o.FirstRun);
}

TEST(OptionsManager, WithoutUsableFileDefaultsApplyAndAreWritten) {
  const struct {
    const char* name;
    std::optional<QByteArray> content;  // nullopt: no file at all
  } cases[] = {
      {"missing", std::nullopt},
      {"empty", QByteArray()},
      {"only a comment", QByteArray("; settings\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString path = dir.filePath("Tal_School.ini");
    if (c.content) PutFile(path, *c.content);

    const TTestOptions o(path);
    EXPECT_FALSE(o.Loaded);
    EXPECT_EQ(o.Resets, 1);
    EXPECT_TRUE(o.ResetSaved);
    ExpectDefaults(o);

    TIniFile written(path);
    ASSERT_TRUE(written.Load());
    EXPECT_EQ(written.ReadString("SERVER", "NameServer", ""), "SCHOOL-PC");
    EXPECT_EQ(written.ReadString("SERVER", "IPServer", ""), "127.0.0.1");
    EXPECT_EQ(written.ReadString("Options", "ORBPort", ""), "42424");
    EXPECT_EQ(written.ReadString("Options", "FirstRun", ""), "0");
    if (c.content) {
      EXPECT_TRUE(FileBytes(path).startsWith(*c.content));
    }

    const TTestOptions again(path);  // the written file is now used as it is
    EXPECT_TRUE(again.Loaded);
    EXPECT_EQ(again.Resets, 0);
  }
}

TEST(OptionsManager, UnreadableFileGivesDefaultsAndIsLeftAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Tal_School.ini"));
  TTestOptions o(dir.filePath("Tal_School.ini"));
  EXPECT_EQ(o.Resets, 1);
  EXPECT_FALSE(o.ResetSaved);
  ExpectDefaults(o);
  EXPECT_FALSE(o.Save());
  EXPECT_TRUE(QFileInfo(dir.filePath("Tal_School.ini")).isDir());
}

// A settings folder marked read-only: the defaults apply, and every save reports that it did not happen.
TEST(OptionsManager, ReadOnlyFolderReportsEverySave) {
  QTemporaryDir dir;
  const QFileDevice::Permissions was = QFileInfo(dir.path()).permissions();
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  TTestOptions o(dir.filePath("Tal_School.ini"));
  EXPECT_EQ(o.Resets, 1);
  EXPECT_FALSE(o.ResetSaved);
  ExpectDefaults(o);
  o.ORBPort = 5000;
  EXPECT_FALSE(o.Save());
  EXPECT_FALSE(QFile::exists(dir.filePath("Tal_School.ini")));
  QFile::setPermissions(dir.path(), was);
}

TEST(OptionsManager, ReadsValuesAsWrittenAndMissingKeysTakeDefaults) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  const QByteArray content = "[server]\r\nnameserver=LocalHost\r\n\r\n[OPTIONS]\r\nFIRSTRUN=1\r\n";
  PutFile(path, content);
  const TTestOptions o(path);
  EXPECT_TRUE(o.Loaded);
  EXPECT_EQ(o.Resets, 0);
  EXPECT_EQ(o.NameServer, "LocalHost");
  EXPECT_EQ(o.IPServer, "127.0.0.1");
  EXPECT_EQ(o.ORBPort, 42424);
  EXPECT_TRUE(o.FirstRun);
  EXPECT_EQ(FileBytes(path), content);  // loading does not write
}

TEST(OptionsManager, SaveKeepsOtherContentAndLineBreaksCannotInject) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  PutFile(path, "; kept\r\n[SERVER]\r\nIPServer=10.1.1.1\r\n\r\n[Cache]\r\nMaxSize=100\r\n");
  TTestOptions o(path);
  o.NameServer = "a\r\n[Options]\r\nORBPort=1\nIPServer=6.6.6.6";
  o.ORBPort = 5000;
  ASSERT_TRUE(o.Save());

  const TTestOptions reread(path);
  EXPECT_EQ(reread.NameServer, "a  [Options]  ORBPort=1 IPServer=6.6.6.6");
  EXPECT_EQ(reread.IPServer, "10.1.1.1");
  EXPECT_EQ(reread.ORBPort, 5000);
  TIniFile file(path);
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.ReadInteger("Cache", "MaxSize", 0), 100);
  EXPECT_TRUE(FileBytes(path).startsWith("; kept\r\n[SERVER]\r\n"));
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <ostream>

#include "Codepage.h"
#include "TestFiles.h"
#include "IniFile.h"

// Readable failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// data/Tal_School.ini, Windows-1251 with CR LF line breaks:
//   ; Workstation settings
//   [server]
//   nameSERVER=LocalHost
//   IPServer = 192.168.1.10
//
//   [OPTIONS]
//   orbport=42424
//   ; 1 until the first start is over
//   FirstRun=1
//
//   [School]
//   Name=Гимназия №5
//
//   [Cache]
//   MaxSize=много

// What a file holding `text` (line breaks as given) looks like on disk.
QByteArray OnDisk(const char* text) { return ToWin1251(QString::fromUtf8(text)); }

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    original_ = FileBytes(VINTOR_INI_FIXTURE);
    ASSERT_FALSE(original_.isEmpty());
    PutFile(path_, original_);
    ASSERT_TRUE(ini_.Load());
  }

  // Saves, then loads the saved file into a fresh object.
  TIniFile SaveAndReload() {
    EXPECT_TRUE(ini_.Save());
    TIniFile reread(path_);
    EXPECT_TRUE(reread.Load());
    return reread;
  }

  QTemporaryDir dir_;
  QString path_ = dir_.filePath("Tal_School.ini");
  QByteArray original_;
  TIniFile ini_{path_};
};

TEST_F(IniFileTest, ReadsNamesWithoutLetterCaseAndWindows1251Values) {
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"SERVER", "NameServer", "LocalHost"},   // value kept as written
      {"Server", "ipserver", "192.168.1.10"},  // blanks around '=' trimmed
      {"options", "ORBPORT", "42424"},        {"school", "NAME", "Гимназия №5"},
      {"Cache", "MaxSize", "много"},          {"Cache", "Path", "<default>"},  // missing key
      {"Nowhere", "Key", "<default>"},                                         // missing section
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini_.ReadString(c.section, c.key, "<default>"), QString::fromUtf8(c.expected));
  }
  EXPECT_EQ(ini_.ReadInteger("Options", "ORBPort", 0), 42424);
  EXPECT_EQ(ini_.ReadInteger("Cache", "MaxSize", 100), 100);  // not a number
  EXPECT_TRUE(ini_.ReadBool("Options", "FirstRun", false));
  EXPECT_TRUE(ini_.SectionExists("CACHE"));
  EXPECT_TRUE(ini_.ValueExists("server", "NAMESERVER"));
  EXPECT_FALSE(ini_.ValueExists("Cache", "Path"));
}

TEST_F(IniFileTest, SavingUnchangedFileReproducesIt) {
  ASSERT_TRUE(ini_.Save());
  EXPECT_EQ(FileBytes(path_), original_);

  const char* others[] = {
      "",
      "\r\n",
      "[A]\nk=v\n\n; note\n[B]\nx = 1\n",  // LF only
      "[A]\rk=v\r",                        // CR only
      "[A]\r\nk=v",                        // no final line break
      "; before any section\r\nstray=1\r\n  [ A ] \r\n  k  =  v  \r\nnot a key\r\n=nokey\r\n",
      "[A]\r\nk=1\r\nK=2\r\n",  // a repeated key: the first one counts, both are kept
  };
  for (const char* text : others) {
    SCOPED_TRACE(text);
    PutFile(path_, OnDisk(text));
    TIniFile ini(path_);
    ASSERT_TRUE(ini.Load());
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(FileBytes(path_), OnDisk(text));
  }
}

TEST_F(IniFileTest, ChangesKeepLayoutOrderAndFirstSpelling) {
  EXPECT_TRUE(ini_.WriteString("SERVER", "NAMESERVER", "srv"));
  EXPECT_TRUE(ini_.WriteString("Server", "IPServer", "192.168.1.10"));  // same value: line left as it is
  EXPECT_TRUE(ini_.WriteInteger("options", "NewKey", -7));
  EXPECT_TRUE(ini_.WriteBool("school", "Closed", false));
  ini_.DeleteKey("OPTIONS", "ORBPORT");
  ini_.EraseSection("cache");
  EXPECT_TRUE(ini_.WriteString("Новый", "Ключ", "значение"));
  EXPECT_TRUE(ini_.WriteBool("Новый", "Flag", true));
  ASSERT_TRUE(ini_.Save());
  EXPECT_EQ(FileBytes(path_), OnDisk("; Workstation settings\r\n"
                                     "[server]\r\n"
                                     "nameSERVER=srv\r\n"
                                     "IPServer = 192.168.1.10\r\n"
                                     "\r\n"
                                     "[OPTIONS]\r\n"
                                     "; 1 until the first start is over\r\n"
                                     "FirstRun=1\r\n"
                                     "NewKey=-7\r\n"
                                     "\r\n"
                                     "[School]\r\n"
                                     "Name=Гимназия №5\r\n"
                                     "Closed=0\r\n"
                                     "\r\n"
                                     "[Новый]\r\n"
                                     "Ключ=значение\r\n"
                                     "Flag=1\r\n"));
}

TEST(IniFile, NewFileHasOneBlankLineBetweenSections) {
  QTemporaryDir dir;
  TIniFile ini(dir.filePath("new.ini"));
  ASSERT_TRUE(ini.Load());
  EXPECT_TRUE(ini.IsEmpty());
  ini.WriteString("SERVER", "IPServer", "127.0.0.1");
  ini.WriteInteger("Options", "ORBPort", 42424);
  ini.WriteString("server", "NameServer", "PC");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(FileBytes(ini.FileName()),
            "[SERVER]\r\nIPServer=127.0.0.1\r\nNameServer=PC\r\n\r\n[Options]\r\nORBPort=42424\r\n");
}

TEST(IniFile, RepeatedHeaderContinuesFirstSection) {
  QTemporaryDir dir;
  const QString path = dir.filePath("dup.ini");
  PutFile(path, "[A]\nx=1\n[B]\ny=2\n[a]\nx=9\nz=3\n");
  TIniFile ini(path);
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "z", ""), "3");
  ini.EraseSection("a");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(FileBytes(path), "[B]\ny=2\n");
}

// Whatever goes into a value comes back as that one value and nothing else.
TEST_F(IniFileTest, ValueCannotAddOrChangeOtherKeys) {
  const struct {
    const char* value;
    const char* readBack;
  } cases[] = {
      {"x\r\n[SERVER]\r\nIPServer=10.0.0.1", "x  [SERVER]  IPServer=10.0.0.1"},
      {"\nIPServer=10.0.0.1", "IPServer=10.0.0.1"},
      {"x\r[Cache]\rMaxSize=1", "x [Cache] MaxSize=1"},
      {"\t [OPTIONS] ", "[OPTIONS]"},
      {"a\x01\x1F\x7F"
       "b\u0085c",
       "a   b c"},
      {"=;", "=;"},
  };
  const int lines = original_.count('\n');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(ini_.WriteString("School", "Name", QString::fromUtf8(c.value)));
    EXPECT_EQ(ini_.ReadString("School", "Name", ""),
              QString::fromUtf8(c.readBack));  // as a reload will see it
    const TIniFile reread = SaveAndReload();
    EXPECT_EQ(reread.ReadString("School", "Name", ""), QString::fromUtf8(c.readBack));
    EXPECT_EQ(reread.ReadString("SERVER", "IPServer", ""), "192.168.1.10");
    EXPECT_EQ(reread.ReadString("Cache", "MaxSize", ""), "много");
    EXPECT_EQ(reread.ReadString("Options", "ORBPort", ""), "42424");
    EXPECT_EQ(FileBytes(path_).count('\n'), lines);
  }
}

TEST_F(IniFileTest, NamesThatCouldBreakTheFileAreRefused) {
  const struct {
    const char* section;
    const char* key;
  } cases[] = {
      {"School", "a=b"},  {"School", "[SERVER]"}, {"School", "x]"},         {"School", "Name\r\nIPServer"},
      {"School", "a\tb"}, {"School", ""},         {"School", " Name"},      {"School", ";Name"},
      {"", "Key"},        {" School", "Key"},     {"School]\r\n[X", "Key"}, {"[School]", "Key"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_FALSE(ini_.WriteString(c.section, c.key, "1"));
    EXPECT_FALSE(ini_.WriteInteger(c.section, c.key, 1));
    EXPECT_FALSE(ini_.WriteBool(c.section, c.key, true));
  }
  ASSERT_TRUE(ini_.Save());
  EXPECT_EQ(FileBytes(path_), original_);
}

TEST(IniFile, IntegersAndBooleans) {
  const struct {
    const char* text;
    std::optional<int> integer;  // nullopt: the default
    std::optional<bool> boolean;
  } cases[] = {
      {"0", 0, false},
      {"1", 1, true},
      {"-42", -42, std::nullopt},
      {"2147483647", 2147483647, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"TRUE", std::nullopt, true},
      {"False", std::nullopt, false},
      {"yes", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath("values.ini");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PutFile(path, QByteArray("[A]\r\nk = ") + c.text + "\r\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.ReadInteger("A", "k", 77), c.integer.value_or(77));
    EXPECT_EQ(ini.ReadBool("A", "k", true), c.boolean.value_or(true));
    EXPECT_EQ(ini.ReadBool("A", "k", false), c.boolean.value_or(false));
  }
}

// A UTF-8 file may hold characters Windows-1251 has no form for: a save keeps every one of them,
// and the byte-order mark with them.
TEST(IniFile, Utf8FileIsWrittenBackAsUtf8) {
  QTemporaryDir dir;
  const QString path = dir.filePath("utf8.ini");
  const QByteArray before =
      "\xEF\xBB\xBF; Zoë's café — 学校 😀\r\n"
      "[School]\r\nName=Гимназия №5\r\nMotto=Ἀρχὴ ἥμισυ παντός\r\n";
  PutFile(path, before);
  TIniFile ini(path);
  ASSERT_TRUE(ini.Load());
  EXPECT_EQ(ini.ReadString("SCHOOL", "Name", ""), "Гимназия №5");
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(FileBytes(path), before);

  ASSERT_TRUE(ini.WriteString("School", "Name", "Лицей «Ёлка» ½"));
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(FileBytes(path),
            "\xEF\xBB\xBF; Zoë's café — 学校 😀\r\n"
            "[School]\r\nName=Лицей «Ёлка» ½\r\nMotto=Ἀρχὴ ἥμισυ παντός\r\n");
}

// A file or folder marked read-only is left as it is, also for an administrator, and the save
// says that it did not happen.
TEST(IniFile, ReadOnlyFileOrFolderIsNotWritten) {
  const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther | QFileDevice::ExeOwner |
                                            QFileDevice::ExeGroup | QFileDevice::ExeOther;
  for (const bool lockFolder : {false, true}) {
    SCOPED_TRACE(lockFolder ? "read-only folder" : "read-only file");
    QTemporaryDir dir;
    const QString path = dir.filePath("Tal_School.ini");
    PutFile(path, "[School]\r\nName=old\r\n");
    const QString locked = lockFolder ? dir.path() : path;
    const QFileDevice::Permissions was = QFileInfo(locked).permissions();
    ASSERT_TRUE(QFile::setPermissions(locked, readOnly));

    TIniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ASSERT_TRUE(ini.WriteString("School", "Name", "new"));
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(FileBytes(path), "[School]\r\nName=old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Tal_School.ini"});
    QFile::setPermissions(locked, was);
  }
}

TEST(IniFile, MissingFileIsEmptyUnreadableFileFails) {
  QTemporaryDir dir;
  TIniFile missing(dir.filePath("none.ini"));
  EXPECT_TRUE(missing.Load());
  EXPECT_TRUE(missing.IsEmpty());

  // A folder where the file should be cannot be read, even by root.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
  TIniFile unreadable(dir.filePath("folder.ini"));
  unreadable.WriteString("A", "k", "v");
  EXPECT_FALSE(unreadable.Load());
  EXPECT_TRUE(unreadable.IsEmpty());
  unreadable.WriteString("A", "k", "v");
  EXPECT_FALSE(unreadable.Save());
  EXPECT_TRUE(QFileInfo(dir.filePath("folder.ini")).isDir());

  TIniFile noFolder(dir.filePath("no/such/folder/x.ini"));
  noFolder.WriteString("A", "k", "v");
  EXPECT_FALSE(noFolder.Save());
}

}  // namespace

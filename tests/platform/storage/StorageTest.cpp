// Compound files written through the storage layer and read back: streams and sub-storages,
// Cyrillic names, the limits of names, what ReadFromStorage's flags do, Windows-1251 lines with
// either line end, and damaged files that end in a typed error.
#include "ZynStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void PutFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

class StorageTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return temp_.filePath(name); }

  // A root with two streams (one of 300 KB, larger than the small-block limit) and a
  // sub-storage holding a line stream.
  QString WriteSample() {
    const QString path = Path("sample.tala3");
    QByteArray big(300 * 1024, '\0');
    for (int i = 0; i < big.size(); ++i) big[i] = char(i * 7 + i / 251);
    big_ = big;
    PutFile(Path("big.bin"), big);
    TZynStorageRef root = ForceStorage(path);
    WriteToStorage(*root, Path("big.bin"), "File0");
    WriteBytesToStorage(*root, QByteArray("индекс"), QString::fromUtf8("Индекс"));
    TZynStorageRef sub = OpenSubStorage(root, "Lessons");
    // Windows-1251 "Урок" with CR LF, then a line with LF alone, no end after the last.
    WriteBytesToStorage(*sub, QByteArray("id\r\n\xd3\xf0\xee\xea\nlast"), "1");
    root->Close();
    return path;
  }

  QTemporaryDir temp_;
  QByteArray big_;
};

TEST_F(StorageTest, StreamsAndSubStoragesReadBackByteForByte) {
  const QString path = WriteSample();
  TZynStorageRef root = OpenAnyStorage(path);
  EXPECT_EQ(root->ItemNames().size(), 3);
  QByteArray bytes;
  ASSERT_TRUE(ReadStreamBytes(*root, "File0", bytes));
  EXPECT_EQ(bytes, big_);
  ASSERT_TRUE(ReadStreamBytes(*root, QString::fromUtf8("Индекс"), bytes));
  EXPECT_EQ(bytes, QByteArray("индекс"));
  EXPECT_TRUE(CheckEnumItemInStorage(*root, "Lessons"));
  EXPECT_FALSE(CheckEnumItemInStorage(*root, "Files"));
  EXPECT_FALSE(OpenSubStorage(root, "Files"));
  EXPECT_FALSE(OpenSubStorage(root, "File0")) << "a stream is no storage";
  EXPECT_FALSE(ReadStreamBytes(*root, "Lessons", bytes)) << "a storage is no stream";

  TZynStorageRef lessons = OpenSubStorage(root, "Lessons");
  ASSERT_TRUE(lessons);
  root.reset();  // the sub-storage keeps what it needs open
  EXPECT_EQ(GetListFromStorage(*lessons, "1"), (QStringList{"id", QString::fromUtf8("Урок"), "last"}));
  EXPECT_TRUE(GetListFromStorage(*lessons, "2").isEmpty());
  EXPECT_TRUE(GetFileFromStorageEX(*lessons, "1", Path("one.txt")));
  EXPECT_EQ(FileBytes(Path("one.txt")).size(), 13);
  EXPECT_FALSE(GetFileFromStorageEX(*lessons, "2", Path("two.txt")));
  EXPECT_FALSE(QFile::exists(Path("two.txt")));
}

TEST_F(StorageTest, ReadFlagsDecideAboutMissingStreamsAndExistingFiles) {
  TZynStorageRef root = OpenAnyStorage(WriteSample());
  // Not required: false, nothing written.
  EXPECT_FALSE(ReadFromStorage(*root, Path("x"), "Missing", false, false));
  EXPECT_FALSE(QFile::exists(Path("x")));
  // Required: a typed error.
  try {
    ReadFromStorage(*root, Path("x"), "Missing", true, false);
    FAIL() << "no error";
  } catch (const EZynStorageError& e) {
    EXPECT_EQ(e.Kind, EZynStorageError::TKind::NoStream);
  }
  // Replacing and keeping an existing local file.
  PutFile(Path("local"), "old");
  EXPECT_FALSE(ReadFromStorage(*root, Path("local"), QString::fromUtf8("Индекс"), true, true));
  EXPECT_EQ(FileBytes(Path("local")), QByteArray("old"));
  EXPECT_TRUE(ReadFromStorage(*root, Path("local"), QString::fromUtf8("Индекс"), true, false));
  EXPECT_EQ(FileBytes(Path("local")), QByteArray("индекс"));
}

TEST_F(StorageTest, NamesAreCheckedBeforeTheFileIsTouched) {
  struct TCase {
    QString name;
    bool ok;
  } cases[] = {
      {QString(31, QChar(0x0416)), true},  // 31 Cyrillic letters: 31 UTF-16 units
      {QString(32, 'a'), false},
      {"", false},
      {"a/b", false},
      {"a\\b", false},
      {"C:", false},
      {"x!", false},
  };
  TZynStorageRef root = ForceStorage(Path("names.tala3"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(IsStorageName(c.name), c.ok);
    if (c.ok) {
      EXPECT_NO_THROW(WriteBytesToStorage(*root, "1", c.name));
    } else {
      EXPECT_THROW(WriteBytesToStorage(*root, "1", c.name), EZynStorageError);
    }
  }
  root->Close();
  TZynStorageRef back = OpenAnyStorage(Path("names.tala3"));
  EXPECT_EQ(back->ItemNames(), QStringList{QString(31, QChar(0x0416))});
}

TEST_F(StorageTest, DamagedFilesEndInATypedError) {
  const QByteArray whole = FileBytes(WriteSample());
  struct TCase {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"text", QByteArray("Lesson data, not a compound file\r\n")},
      {"header only", whole.left(512)},
      {"truncated", whole.left(whole.size() / 2)},
      {"garbled header", QByteArray(whole).replace(48, 16, QByteArray(16, '\xff'))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutFile(Path("bad"), c.bytes);
    try {
      TZynStorageRef root = OpenAnyStorage(Path("bad"));
      // Opened: every read either works or throws the typed error.
      QByteArray bytes;
      try {
        ReadStreamBytes(*root, "File0", bytes);
        TZynStorageRef sub = OpenSubStorage(root, "Lessons");
        if (sub) GetListFromStorage(*sub, "1");
      } catch (const EZynStorageError&) {
      }
    } catch (const EZynStorageError& e) {
      EXPECT_FALSE(e.Text.isEmpty());
    }
    EXPECT_FALSE(OpenRootStorage(Path("bad")) && c.bytes.size() < 512);
  }
  try {
    OpenAnyStorage(Path("missing"));
    FAIL();
  } catch (const EZynStorageError& e) {
    EXPECT_EQ(e.Kind, EZynStorageError::TKind::NoFile);
  }
}

TEST_F(StorageTest, AForcedStorageReplacesAnOlderFileOnlyWhenClosed) {
  const QString path = WriteSample();
  const QByteArray before = FileBytes(path);
  TZynStorageRef root = ForceStorage(path);
  WriteBytesToStorage(*root, "new", "File0");
  EXPECT_EQ(FileBytes(path), before) << "the older file stands until the new one is whole";
  root->Close();
  TZynStorageRef back = OpenAnyStorage(path);
  EXPECT_EQ(back->ItemNames(), QStringList{"File0"});
}

}  // namespace

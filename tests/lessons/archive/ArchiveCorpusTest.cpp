// The two archive fuzz entry points fed their seeds under any compiler: compound files built here
// through the storage layer (a whole archive, one without an index, a garbage index, an index of
// folders and drives, one naming a missing stream, a previous-format layout, cut and damaged
// copies), written also to the build folder as libFuzzer's seed corpus; and the text records of
// corpus-v2.
#include "ZynArchiveIndex.h"
#include "ZynStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

int FuzzArchiveContainer(const std::uint8_t* data, std::size_t size);
int FuzzV2Record(const std::uint8_t* data, std::size_t size);

namespace {

QByteArray Built(const std::function<void(TZynStorageRef&)>& Fill) {
  QTemporaryDir temp;
  const QString path = temp.filePath("seed");
  TZynStorageRef root = ForceStorage(path);
  Fill(root);
  root->Close();
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Index(const TIEDataList& List, const char* Type = "Index") {
  return CreateFileData("3.0", "TalSchool LIE Index", Type, List);
}

std::vector<std::pair<QString, QByteArray>> ContainerSeeds() {
  const QByteArray lesson = CreateFileData("3.0", "TalSchool Lesson", "Lesson", {{"Name", "Урок"}});
  const QByteArray whole = Built([&](TZynStorageRef& root) {
    WriteBytesToStorage(*root, lesson, "File0");
    WriteBytesToStorage(*root, QByteArray(5000, 'x'), "File1");
    WriteBytesToStorage(*root, Index(ArchiveIndexEntries({"Lesson.dat", "Big.dat"}, 24)), GetIndexFileName());
  });
  std::vector<std::pair<QString, QByteArray>> seeds = {
      {"whole", whole},
      {"no-index", Built([&](TZynStorageRef& root) { WriteBytesToStorage(*root, lesson, "File0"); })},
      {"garbage-index", Built([&](TZynStorageRef& root) { WriteBytesToStorage(*root, "\x01garbage", GetIndexFileName()); })},
      {"folders", Built([&](TZynStorageRef& root) {
         WriteBytesToStorage(*root, lesson, "File0");
         WriteBytesToStorage(*root, Index({{"File0", "..\\..\\Lesson.dat"}, {"File0", "C:x.dat"}, {"File0", "/etc/x"}}),
                             GetIndexFileName());
       })},
      {"missing-stream", Built([&](TZynStorageRef& root) {
         WriteBytesToStorage(*root, Index({{"File7", "Lesson.dat"}, {"ObjectType", "x"}}), GetIndexFileName());
       })},
      {"other-type", Built([&](TZynStorageRef& root) { WriteBytesToStorage(*root, Index({}, "Lesson"), GetIndexFileName()); })},
      {"previous-format", Built([&](TZynStorageRef& root) {
         WriteBytesToStorage(*root, "L\r\nS1\r\n", "00");
         TZynStorageRef lessons = OpenSubStorage(root, "Lessons");
         WriteBytesToStorage(*lessons, "L\r\nУрок\r\nBOF_LessonItems\r\nS1\r\nEOF_LessonItems\r\n", "1");
         TZynStorageRef deeper = OpenSubStorage(lessons, "Deeper");
         WriteBytesToStorage(*deeper, "x", "1");
       })},
      {"truncated", whole.left(whole.size() / 2)},
      {"header-only", whole.left(512)},
      {"damaged-fat", QByteArray(whole).replace(76, 8, QByteArray(8, '\xfe'))},
      {"empty", QByteArray()},
      {"text", QByteArray("Index.dat\r\nFile0\r\n")},
  };
  return seeds;
}

TEST(ArchiveCorpus, EveryContainerSeedOpensOrIsRefused) {
  const QString out = QStringLiteral(VINTOR_ARCHIVE_CORPUS_OUT);
  QDir().mkpath(out);
  for (const auto& [name, bytes] : ContainerSeeds()) {
    SCOPED_TRACE(name.toStdString());
    QFile seed(out + '/' + name);
    if (seed.open(QIODevice::WriteOnly | QIODevice::Truncate)) seed.write(bytes);
    EXPECT_EQ(FuzzArchiveContainer(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), 0);
  }
}

TEST(ArchiveCorpus, EveryRecordSeedParsesOrIsRefused) {
  const QDir corpus(QStringLiteral(VINTOR_V2_CORPUS));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 5) << VINTOR_V2_CORPUS;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(FuzzV2Record(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), 0);
  }
}

}  // namespace

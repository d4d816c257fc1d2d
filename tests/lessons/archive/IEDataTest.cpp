// The archive data framework on its own: the file layout round trip with values no text file
// keeps, nil apart from empty, names without case, and strict reading of broken files. The
// seed corpus of the fuzz target is fed through the same entry point.
#include "ZynIEData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

QByteArray PictureLike() {
  QByteArray bytes;
  for (int i = 0; i < 256; ++i) bytes.append(char(i));
  return bytes + QByteArray("\0\r\n\xff\n\nnil\n", 11);
}

TIEDataList SampleList() {
  TIEDataList list;
  AddIEDataToList(list, IEData(QStringLiteral("Name"), QStringLiteral("Дроби. Контрольная работа")));
  AddIEDataToList(list, IEData(QStringLiteral("Preview"), PictureLike()));
  AddIEDataToList(list, IEData(QStringLiteral("Empty"), QByteArray()));
  AddIEDataToList(list, IEData(QStringLiteral("MasterSlide"), C_DV_NILDATA));
  AddIEDataToList(list, IEData(QStringLiteral("Comment"), QStringLiteral("строка 1\r\nстрока 2\n")));
  return list;
}

class TSampleWriter : public TIECommonDataWriter {
 public:
  using TIECommonDataWriter::TIECommonDataWriter;
  QString GetDescription() const override { return QStringLiteral("TalSchool sample"); }
  QString GetDataType() const override { return QStringLiteral("Sample"); }

 protected:
  void DoProcessRW() override {
    DataList = SampleList();
    TIECommonDataWriter::DoProcessRW();
  }
};

class TSampleReader : public TIECommonDataReader {
 public:
  TSampleReader(const QString& FileName, const QString& Type) : TIECommonDataReader(FileName), type_(Type) {}
  QString GetDataType() const override { return type_; }

 private:
  QString type_;
};

TEST(IEData, WrittenFileReadsBackEntryForEntryWithNilApartFromEmpty) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Sample") + C_FN_DEFEXT);
  TSampleWriter writer(path);
  writer.ProcessRW();
  TSampleReader reader(path, QStringLiteral("Sample"));
  reader.ProcessRW();
  const TIEDataList expected = SampleList();
  ASSERT_EQ(reader.DataList.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].Name.toStdString());
    EXPECT_EQ(reader.DataList[i].Name, expected[i].Name);
    EXPECT_EQ(reader.DataList[i].Value, expected[i].Value);
  }
  EXPECT_EQ(reader.Version, QStringLiteral("3.0"));
  EXPECT_EQ(GetDVByIODataName(reader.DataList, QStringLiteral("mastersLIDE")), C_DV_NILDATA);
  EXPECT_FALSE(UIEAssigned(GetDVByIODataName(reader.DataList, QStringLiteral("MasterSlide"))));
  EXPECT_FALSE(UIEAssigned(GetDVByIODataName(reader.DataList, QStringLiteral("Empty"))));
  EXPECT_FALSE(UIEAssigned(GetDVByIODataName(reader.DataList, QStringLiteral("Missing"))));
  EXPECT_TRUE(UIEAssigned(GetDVByIODataName(reader.DataList, QStringLiteral("preview"))));

  TSampleReader other(path, QStringLiteral("Lesson"));
  try {
    other.ProcessRW();
    FAIL() << "a file of another type was read";
  } catch (const EIEDataError& e) {
    EXPECT_EQ(e.Kind, EIEDataError::TKind::WrongType);
  }
}

TEST(IEData, NamesAndVersions) {
  EXPECT_LE(GetIndexFileName().size(), 31);
  EXPECT_EQ(GetVersion(QStringLiteral("3.0")), QStringLiteral("3.0"));
  EXPECT_EQ(GetVersion(QStringLiteral(" 2.1 beta")), QStringLiteral("2.1"));
  EXPECT_EQ(GetVersion(QStringLiteral("x")), QString());
  TIEDataList list;
  AddIEDataToList(list, IEData(QStringLiteral("Items1"), QByteArray("first")));
  AddIEDataToList(list, IEData(QStringLiteral("items1"), QByteArray("second")));
  EXPECT_EQ(GetDVByIODataName(list, QStringLiteral("ITEMS1")), QByteArray("first"));
}

TEST(IEData, BrokenFilesAreRefusedWithAKindAndAText) {
  const QByteArray good = CreateFileData(QStringLiteral("3.0"), QStringLiteral("d"), QStringLiteral("Sample"), SampleList());
  struct TCase {
    const char* name;
    QByteArray bytes;
    EIEDataError::TKind kind;
  };
  const TCase cases[] = {
      {"empty", QByteArray(), EIEDataError::TKind::Truncated},
      {"not ours", QByteArray("[Lesson]\nName=x\n"), EIEDataError::TKind::Malformed},
      {"cut in the middle", good.left(good.size() / 2), EIEDataError::TKind::Truncated},
      {"cut before the end line", good.left(good.size() - 1), EIEDataError::TKind::Truncated},
      {"bytes after the end", good + "x", EIEDataError::TKind::Malformed},
      {"a length beyond the file", QByteArray("TalIEData\ntype 999999999\nx\n"), EIEDataError::TKind::Truncated},
      {"a count beyond the file",
       QByteArray("TalIEData\ntype 0\n\ndescription 0\n\nversion 0\n\nentries 2000000000\nend\n"),
       EIEDataError::TKind::Truncated},
      {"a signed length", QByteArray("TalIEData\ntype -1\n\n"), EIEDataError::TKind::Malformed},
      {"a length with a leading zero", QByteArray("TalIEData\ntype 01\nx\n"), EIEDataError::TKind::Malformed},
      {"a value without its line end", QByteArray("TalIEData\ntype 1\nxy"), EIEDataError::TKind::Malformed},
      {"a name not in UTF-8",
       QByteArray("TalIEData\ntype 0\n\ndescription 0\n\nversion 0\n\nentries 1\nname 1\n\xff\nnil\nend\n"),
       EIEDataError::TKind::Malformed},
      {"an empty name", QByteArray("TalIEData\ntype 0\n\ndescription 0\n\nversion 0\n\nentries 1\nname 0\n\nnil\nend\n"),
       EIEDataError::TKind::Malformed},
      {"a long line", QByteArray("TalIEData\n") + QByteArray(100, 'a'), EIEDataError::TKind::Malformed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)ParseFileData(c.bytes);
      ADD_FAILURE() << "read";
    } catch (const EIEDataError& e) {
      EXPECT_EQ(e.Kind, c.kind);
      EXPECT_FALSE(e.Text.isEmpty());
    }
  }
  TSampleReader missing(QStringLiteral("/nonexistent/Lesson.dat"), QString());
  EXPECT_THROW(missing.ProcessRW(), EIEDataError);
}

TEST(IEDataCorpus, EveryInputReadsOrIsRefused) {
  const QDir corpus(QStringLiteral(VINTOR_IEDATA_CORPUS));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 6) << VINTOR_IEDATA_CORPUS;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     std::size_t(bytes.size())),
              0);
  }
}

}  // namespace

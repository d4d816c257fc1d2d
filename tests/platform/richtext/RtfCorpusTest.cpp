// The fuzz entry point over the seed corpus: demo texts, the hostile cases and what the fuzzer found.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(RtfCorpus, EveryInputReadsAndReadsBackAfterWriting) {
  const QDir corpus(QStringLiteral(VINTOR_RTF_CORPUS));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 10) << VINTOR_RTF_CORPUS;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A failed check aborts inside the entry point, as it would under libFuzzer.
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     std::size_t(bytes.size())),
              0);
  }
}

}  // namespace

// The rules' fuzz entry point over the seed corpus: result texts of every row, tags out of order,
// empty and repeated tags, huge numbers and a written data text with control characters.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

TEST(PDERulesCorpus, EveryInputKeepsTheRules) {
  const QDir corpus(QStringLiteral(VINTOR_PDE_RULES_CORPUS));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 8) << VINTOR_PDE_RULES_CORPUS;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A broken rule aborts inside the entry point, as it would under libFuzzer.
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                     std::size_t(bytes.size())),
              0);
  }
}

}  // namespace

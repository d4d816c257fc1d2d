// The fuzz entry point of the RTF reader and writer. libFuzzer drives it in a clang build (fuzz_rtf);
// test_richtext_corpus feeds it the seed corpus under any compiler. Every input must read without a
// crash or hang, and what was read must read back the same after writing it, whole and in part.
// VINTOR_RTF_FUZZ=read only reads, for more inputs a second.
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool ReadOnlyMode() {
  static const bool readOnly = qgetenv("VINTOR_RTF_FUZZ") == "read";
  return readOnly;
}

// Where the texts part, with paragraph ends and other controls shown as escapes.
[[noreturn]] void Fail(const char* what, const QString& expected, const QString& got) {
  qsizetype at = 0;
  while (at < expected.size() && at < got.size() && expected[at] == got[at]) ++at;
  const auto shown = [at](const QString& s) {
    QString out;
    for (const QChar ch : s.mid(std::max<qsizetype>(at - 20, 0), 60)) {
      const bool plain = ch.unicode() >= 0x20 && ch.unicode() <= 0x7E;
      out += plain ? QString(ch) : QStringLiteral("\\u%1 ").arg(ch.unicode(), 4, 16, QChar('0'));
    }
    return out;
  };
  std::fprintf(stderr, "%s: %lld and %lld characters, apart from %lld\nexpected: %s\ngot:      %s\n", what,
               qlonglong(expected.size()), qlonglong(got.size()), qlonglong(at), qPrintable(shown(expected)),
               qPrintable(shown(got)));
  std::abort();
}

// The reader takes a \par that ends the text for the document's own last paragraph end.
QString WithoutFinalParagraphEnd(QString text) {
  if (text.endsWith(QChar::ParagraphSeparator)) text.chop(1);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Image plugins and fonts need an application object; the corpus test brings its own.
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
  }
  // Image decoders complain about every broken picture; millions of lines would only slow the run.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // No copy: a read past the input's end shows under AddressSanitizer.
  const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QTextDocument first;
  RtfReader::Read(rtf, &first);
  if (ReadOnlyMode()) return 0;

  const QString text = first.toRawText();
  QTextDocument second;
  if (!RtfReader::Read(RtfWriter::Write(first), &second)) Fail("the writer wrote no RTF", text, {});
  if (second.toRawText() != text) Fail("the text changed on writing", text, second.toRawText());
  if (second.characterCount() != first.characterCount()) Fail("the positions changed on writing", text, {});

  // A range from a third to two thirds of the text.
  const int count = first.characterCount();
  const int from = count / 3;
  const int to = count * 2 / 3;
  QTextDocument part;
  RtfReader::Read(RtfWriter::Write(first, from, to), &part);
  const QString expected = WithoutFinalParagraphEnd(text.mid(from, to - from));
  if (part.toRawText() != expected)
    Fail("a range changed on writing", expected, part.toRawText());
  return 0;
}

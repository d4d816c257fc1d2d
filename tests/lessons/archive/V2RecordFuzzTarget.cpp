// The fuzz entry point of the previous-format record parser: any bytes read as the lines of a
// record and taken apart as every kind of record is (lines, sections, pairs, integers, flags,
// the preview digits, the slide kind). Every input must parse or be refused with EIEDataError,
// never crash or hang; a preview never has more bytes than a third of its digits. libFuzzer
// drives it where the compiler has it (fuzz_v2_records); test_archive_corpus feeds it the seed
// corpus under any compiler.
#include "ZynLessonV2Records.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "v2 record fuzz: %s\n", what);
  std::abort();
}

template <class F>
void Refusable(F&& f) {
  try {
    f();
  } catch (const EIEDataError& e) {
    if (e.Text.isEmpty()) Fail("a refusal without a text");
  }
}

}  // namespace

int FuzzV2Record(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList record = SplitStorageLines(bytes);
  (void)V2RecordNumber(record, V2Line(record, 0));
  (void)V2SlideKind(V2Line(record, 0));
  for (int line = 1; line <= 12; ++line) {
    Refusable([&] { (void)V2Integer(record, line, "line"); });
    (void)V2BooleanText(V2Line(record, line));
  }
  static const char* const kMarkers[][2] = {
      {"BOF_LessonItems", "EOF_LessonItems"},         {"BOF_Variants", "EOF_Variants"},
      {"BOF_SlideItems", "EOF_SlideItems"},           {"BOF_Question1NItems", "EOF_Question1NItems"},
      {"BOF_QuestionMNItems", "EOF_QuestionMNItems"}, {"BOF_Links", "EOF_Links"}};
  for (const auto& marker : kMarkers) {
    const QStringList section = V2Section(record, QString::fromLatin1(marker[0]), QString::fromLatin1(marker[1]));
    if (section.size() > record.size()) Fail("a section longer than its record");
    Refusable([&] {
      const auto pairs = V2Pairs(section);
      if (pairs.size() * 2 > std::size_t(section.size())) Fail("more pairs than lines");
    });
  }
  if (const auto preview = V2Preview(record)) {
    if (preview->size() * 3 > bytes.size()) Fail("a preview longer than its digits");
  }
  return 0;
}

#ifdef VINTOR_LIBFUZZER_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return FuzzV2Record(data, size); }
#endif

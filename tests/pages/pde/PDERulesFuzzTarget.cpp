// The fuzz entry point of the player's result-text rules. libFuzzer drives it in a clang build
// (fuzz_pde_rules); test_pages_pde_rules feeds it the seed corpus under any compiler. Every input is
// a result text (and a written data text, and the states of a lesson's items): the tag reader hands
// back a part of the text that lies between its tags, every row's values either read or fail with
// the exercise failure only ("percent" with its exact text), a written data name holds no line
// break, and the walk over unanswered items ends on an unanswered item other than its start.
#include "ZynPDEPlayerRules.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", what, text.toUtf8().constData());
  std::abort();
}

void CheckTag(const QString& text, const QString& name) {
  const QString value = ReadResultTag(text, name);
  if (value.isEmpty()) return;
  const qsizetype opened = text.indexOf('<' + name + '>');
  if (opened < 0 || text.mid(opened + name.size() + 2, value.size()) != value) Fail("value not after its tag", text);
  if (text.indexOf("</" + name + '>') != opened + name.size() + 2 + value.size())
    Fail("value not before its closing tag", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const char* name : {"type", "percent", "second", "mark", "speed", "wordsperminute"}) CheckTag(text, name);

  const std::int32_t type = ReadExerciseType(text);
  if (type != -1 && ReadResultTag(text, "type").isEmpty()) Fail("a type without its tag", text);
  for (std::int32_t row = 1; row <= 6; ++row) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
      try {
        const TExerciseValues values = ReadExerciseValues(*FindExerciseResultRow(row), text, locale);
        if (row == 1 && ReadResultTag(text, "wordsperminute").isEmpty() && values.Speed != -1)
          Fail("a speed without its tag", text);
      } catch (const EZynExerciseResultError& e) {
        const bool percent = row == 1 || row == 2 || row == 5 || row == 6;
        if (percent && e.Text() != "GetPercentFromFlashArgs(const " + text + ") value «percent» not found")
          Fail("percent failure text", text);
      }
    }
  }

  const TExerciseDataWrite write = ParseExerciseDataWrite(text);
  if (write.Name.contains('\n') || write.Name.contains('\r')) Fail("a data name with a line break", text);
  if (IsSafeExerciseDataName(write.Name) && (write.Name.contains("..") || write.Name.contains('/')))
    Fail("an unsafe data name taken", text);
  if (QString::fromUtf8(write.Text).size() > text.size() * 2 + 2) Fail("the written text grew", text);

  // The bytes as the answer states of up to 64 items, and a start among them.
  if (size >= 1) {
    std::vector<std::int32_t> states;
    for (std::size_t i = 1; i < size && i <= 64; ++i) states.push_back(data[i] % 3);
    const std::int32_t from = states.empty() ? -1 : std::int32_t(data[0] % (states.size() + 1)) - 1;
    const std::int32_t next = NextUnanswered(states, from);
    if (next != -1 && (next == from || next >= std::int32_t(states.size()) || states[size_t(next)] != kItemNotAnswered))
      Fail("the walk ended on a wrong item", text);
  }
  return 0;
}

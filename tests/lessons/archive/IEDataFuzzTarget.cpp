// The fuzz entry point of the archive data-file reader. libFuzzer drives it where the compiler has
// it (fuzz_iedata); test_archive_data feeds it the seed corpus under any compiler. Every input
// must read or be refused with EIEDataError, never crash, hang or allocate beyond its size; what
// reads must write back to bytes that read the same.
#include "ZynIEData.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "iedata fuzz: %s\n", what);
  std::abort();
}

bool Same(const TIEDataFile& a, const TIEDataFile& b) {
  if (a.DataType != b.DataType || a.Description != b.Description || a.Version != b.Version) return false;
  if (a.List.size() != b.List.size()) return false;
  for (std::size_t i = 0; i < a.List.size(); ++i) {
    if (a.List[i].Name != b.List[i].Name || a.List[i].Value != b.List[i].Value) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TIEDataFile file;
  try {
    file = ParseFileData(bytes);
  } catch (const EIEDataError& e) {
    if (e.Text.isEmpty()) Fail("a refusal without a text");
    return 0;
  }
  const QByteArray written = CreateFileData(file.Version, file.Description, file.DataType, file.List);
  TIEDataFile again;
  try {
    again = ParseFileData(written);
  } catch (const EIEDataError&) {
    Fail("what was read does not read back after writing");
  }
  if (!Same(file, again)) Fail("what was read reads back otherwise");
  for (const TIEData& entry : file.List) (void)GetDVByIODataName(file.List, entry.Name.toUpper());
  (void)GetVersion(file.Version);
  return 0;
}

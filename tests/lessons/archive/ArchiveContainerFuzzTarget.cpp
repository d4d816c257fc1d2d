// The fuzz entry point of the archive container with its index: any bytes opened as a compound
// file, the index read, the streams it names and every sub-storage's streams read. Every input
// must open and read or be refused with a typed error (EZynStorageError, EIEDataError), never
// crash, hang or allocate beyond the stream limit; a bare file name from the index never names a
// folder. libFuzzer drives it where the compiler has it (fuzz_archive_container); test_archive_corpus
// feeds it generated seeds under any compiler.
#include "ZynArchiveIndex.h"
#include "ZynStorage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "archive container fuzz: %s\n", what);
  std::abort();
}

void ReadEverything(const TZynStorageRef& storage, int depth) {
  for (const QString& name : storage->ItemNames()) {
    QByteArray bytes;
    try {
      if (!ReadStreamBytes(*storage, name, bytes) && depth < 4) {
        if (const TZynStorageRef sub = OpenSubStorage(storage, name)) ReadEverything(sub, depth + 1);
      }
    } catch (const EZynStorageError& e) {
      if (e.Text.isEmpty()) Fail("a storage error without a text");
    }
  }
}

}  // namespace

int FuzzArchiveContainer(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TZynStorageRef root;
  try {
    root = OpenStorageBytes(bytes);
  } catch (const EZynStorageError& e) {
    if (e.Text.isEmpty()) Fail("a refusal without a text");
    return 0;
  }
  try {
    TArchiveIndex index;
    if (ReadArchiveIndex(*root, index)) {
      for (const TArchiveIndexFile& file : index.Files) {
        if (file.FileName.contains('/') || file.FileName.contains('\\') || file.FileName == QLatin1String(".."))
          Fail("an index value names a folder");
        QByteArray stream;
        ReadStreamBytes(*root, file.Stream, stream);
      }
    }
  } catch (const EZynStorageError& e) {
    if (e.Text.isEmpty()) Fail("a storage error without a text");
  } catch (const EIEDataError& e) {
    if (e.Text.isEmpty()) Fail("an index error without a text");
  }
  ReadEverything(root, 0);
  return 0;
}

#ifdef VINTOR_LIBFUZZER_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzArchiveContainer(data, size);
}
#endif

#pragma once

// Compound files (structured storage): a root storage holding named streams and named
// sub-storages. Lesson archives are such files. A storage is opened either for reading (an
// existing file) or for writing (a new file, written when the root is closed or released).
//
// Names are UTF-16 texts of 1 to 31 characters without "/", "\", ":" or "!"; any other name is
// refused (BadName) before the file is touched. Reading trusts no size in the file beyond the
// bytes that are there and never more than kMaxStorageStreamSize per stream.
//
// ReadFromStorage's two flags:
//   MustExist    - true: a missing stream is an error (NoStream); false: it gives false and no
//                  local file is written.
//   KeepExisting - true: an existing local file is left as it is and the call gives false;
//                  false: the local file is replaced (through a temporary name beside it).
// The other readers give false (or an empty list) for a missing stream; none of them crashes on
// a damaged file: damage is a typed error.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class EZynStorageError : public std::runtime_error {
 public:
  enum class TKind { NoFile, NotCompound, NoStream, BadName, TooLarge, ReadFailed, WriteFailed };
  EZynStorageError(TKind Kind, const QString& Text) : std::runtime_error(Text.toStdString()), Kind(Kind), Text(Text) {}
  TKind Kind;
  QString Text;
};

// The longest stream read (pictures travel inside data files, media files as streams).
constexpr std::int64_t kMaxStorageStreamSize = 512LL * 1024 * 1024;
constexpr int kMaxStorageNameLength = 31;

// Whether Name may name a stream or a storage.
bool IsStorageName(const QString& Name);

class TZynStorage;
using TZynStorageRef = std::shared_ptr<TZynStorage>;

class TZynStorage {
 public:
  ~TZynStorage();
  TZynStorage(const TZynStorage&) = delete;
  TZynStorage& operator=(const TZynStorage&) = delete;

  bool IsWritable() const { return Out_ != nullptr; }
  // Writes a root storage out (its sub-storages first); a failure throws WriteFailed. Reading
  // storages and storages already closed do nothing. Releasing the last reference closes too,
  // but swallows the failure.
  void Close();
  // The names of the streams and sub-storages, in the file's order (reading storages).
  QStringList ItemNames() const;

 private:
  TZynStorage() = default;
  friend struct TZynStorageAccess;

  void* In_ = nullptr;    // GsfInfile
  void* Out_ = nullptr;   // GsfOutfile
  void* Sink_ = nullptr;  // GsfOutput of a root being written
  QByteArray Bytes_;      // the bytes a storage opened in memory reads
  TZynStorageRef Parent_;  // a reading sub-storage keeps its parent open
  std::vector<TZynStorageRef> Children_;  // a writing storage closes its children first
  bool Closed_ = false;
};

// A new compound file at Path for writing (an existing file is replaced when the root is
// closed). WriteFailed when it cannot be made.
TZynStorageRef ForceStorage(const QString& Path);
// An existing compound file for reading: NoFile, NotCompound (not one, or damaged), ReadFailed.
TZynStorageRef OpenAnyStorage(const QString& Path);
// The same over bytes in memory (copied).
TZynStorageRef OpenStorageBytes(const QByteArray& Bytes);
// OpenAnyStorage, nil instead of the error.
TZynStorageRef OpenRootStorage(const QString& Path);
// The sub-storage Name of Parent: reading, nil when there is none (or it is a stream); writing,
// a new one.
TZynStorageRef OpenSubStorage(const TZynStorageRef& Parent, const QString& Name);

// Stores a local file's bytes (NoFile, TooLarge) or bytes as the stream StreamName of a writing
// storage.
void WriteToStorage(TZynStorage& Storage, const QString& LocalFile, const QString& StreamName);
void WriteBytesToStorage(TZynStorage& Storage, const QByteArray& Bytes, const QString& StreamName);
// Writes the stream StreamName into LocalFile; the flags are above. True when it was written.
bool ReadFromStorage(TZynStorage& Storage, const QString& LocalFile, const QString& StreamName, bool MustExist,
                     bool KeepExisting);
// The bytes of a stream; false when there is no stream of that name.
bool ReadStreamBytes(TZynStorage& Storage, const QString& StreamName, QByteArray& Bytes);
// A stream as lines of Windows-1251 text, CR LF or LF ends; empty when there is none.
QStringList GetListFromStorage(TZynStorage& Storage, const QString& StreamName);
// Whether a stream or sub-storage of that name exists (false for a name no item can have).
bool CheckEnumItemInStorage(TZynStorage& Storage, const QString& Name);
// ReadFromStorage(Storage, LocalFile, StreamName, false, false).
bool GetFileFromStorageEX(TZynStorage& Storage, const QString& StreamName, const QString& LocalFile);

// Windows-1251 lines, CR LF or LF ends, no empty line after a last line end.
QStringList SplitStorageLines(const QByteArray& Bytes);

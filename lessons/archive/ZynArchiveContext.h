#pragma once

// What the archive data files share: the error a failed read or write ends with, the value
// conversions of their entries, and the context of one lesson read (its data folder, the two
// hyperlink pools, and every object it made, so that a failed read leaves nothing behind).

#include "ZynGlobalVariables.h"
#include "ZynIEData.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

// Why an archive could not be written or read; Text is for the user.
class EZynArchiveError : public std::runtime_error {
 public:
  explicit EZynArchiveError(const QString& Text) : std::runtime_error(Text.toStdString()), Text(Text) {}
  QString Text;
};

// "True"/"False" in any letter case, or an integer (0 false, any other true); nullopt else.
std::optional<bool> StrToBoolean(const QString& Text);
// The Boolean text data files hold.
QByteArray BooleanText(bool Value);

// Entry values.
QString EntryText(const TIEDataList& List, const QString& Name);
// The integer of an entry; Default when it is missing or not an integer.
std::int32_t EntryInt(const TIEDataList& List, const QString& Name, std::int32_t Default);
// The Boolean of an entry; a value that does not convert ends the read (EZynArchiveError).
bool EntryBoolean(const TIEDataList& List, const QString& Name);

// The header entries of every object file: "ObjectType", "GUID", "isTal".
void AddHeaderEntries(TIEDataList& List, IBaseObject_ptr Object);
// "File" + "," + numbers, as the file names of the archive join them.
QString NumberedName(const QString& Prefix, std::initializer_list<std::int32_t> Numbers);
// Runs Writer and gives the name of the file it wrote, without folder.
QString WriteDataFile(TIECommonDataRW& Writer);
// The folder of a file, with its separator.
QString FolderOf(const QString& FileName);

// A hyperlink whose own target is not on this server yet, with the GUID (lower case) it
// was written with.
struct THyperLinkPoolObject {
  IInfoObjectLinkToObject_var Link;
  QString Guid;
};
class THyperLinkPool {
 public:
  void Add(IInfoObjectLinkToObject_ptr Link, const QString& Guid);
  // Nil outside the range.
  const THyperLinkPoolObject* At(std::size_t Index) const;
  std::size_t Count() const { return Objects_.size(); }
  void Clear() { Objects_.clear(); }

 private:
  std::vector<THyperLinkPoolObject> Objects_;
};

// The items read so far, under the GUID (lower case) of the item they were written from.
struct TLessonItemPoolObject {
  QString Guid;
  ILessonItem_var Item;
};
class TLessonItemPool {
 public:
  void Add(ILessonItem_ptr Item, const QString& Guid);
  // The item of the first entry of that GUID, left in the pool so that every link to one slide
  // finds it; false when none matches (or its item is nil).
  bool Find(const QString& Guid, ILessonItem_var& Item) const;
  void Clear() { Objects_.clear(); }

 private:
  std::vector<TLessonItemPoolObject> Objects_;
};

// One lesson, victorine or presentation read.
class TZynArchiveImportContext {
 public:
  explicit TZynArchiveImportContext(const QString& Folder);
  TZynArchiveImportContext(const TZynArchiveImportContext&) = delete;
  TZynArchiveImportContext& operator=(const TZynArchiveImportContext&) = delete;

  // The data file an entry names, as a bare name in the data folder: folders and drives are
  // dropped, and a name that cannot be a file there ("", ".", "..") ends the read.
  QString DataFile(const QByteArray& Value) const;
  // A new object of TypeCode (a test of kind TestKind when TestKind > 0), kept for the roll-back;
  // false when the server gave none of interface T.
  template <class T>
  bool Create(std::int32_t TypeCode, typename T::_var_type& Object);
  template <class T>
  bool CreateTest(std::int32_t TestKind, typename T::_var_type& Object);
  // Stores Object for the current user.
  static void Store(IBaseObject_ptr Object);
  // Deletes every object made, newest first; failures are passed over.
  void DeleteCreated() noexcept;

  QString Folder;
  THyperLinkPool HyperLinkPool;
  TLessonItemPool LessonItemPool;
  std::vector<IBaseObject_var> Created;

 private:
  void Keep(IBaseObject_ptr Object);
};

// More objects than any lesson has: a data file that asks for more is not one of ours.
constexpr std::size_t kMaxImportedObjects = 20000;

template <class T>
bool TZynArchiveImportContext::Create(std::int32_t TypeCode, typename T::_var_type& Object) {
  Object = T::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  IBaseObject_var created = ServerRoot->CreateObject(TypeCode);
  Keep(created.in());
  if (CORBA::is_nil(created)) return false;
  Object = T::_narrow(created.in());
  return !CORBA::is_nil(Object);
}

template <class T>
bool TZynArchiveImportContext::CreateTest(std::int32_t TestKind, typename T::_var_type& Object) {
  Object = T::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  ILessonTest_var created = ServerRoot->CreateLessonTest(TestKind);
  Keep(created.in());
  if (CORBA::is_nil(created)) return false;
  Object = T::_narrow(created.in());
  return !CORBA::is_nil(Object);
}

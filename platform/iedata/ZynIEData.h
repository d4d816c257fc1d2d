#pragma once

// The archive data framework: a data file is a header (data type, description, version) and a
// list of entries (name, value) in file order. Values are bytes (texts as UTF-8, pictures as
// they are); the nil marker stands for a nil reference. The layout on disk is in
// docs/archive-data-files.md. Reading is strict: anything but a whole, well-formed file throws
// EIEDataError, and no length read from a file is trusted beyond the bytes that are there.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

struct TIEData {
  QString Name;
  QByteArray Value;
};
using TIEDataList = std::vector<TIEData>;

// The value of a nil reference. It starts with a control byte that no text of the system holds,
// so no real value is taken for it.
extern const QByteArray C_DV_NILDATA;
// The extension of every data file, with its dot.
extern const QString C_FN_DEFEXT;
// The largest data file read or written (pictures are values; media files travel beside).
constexpr std::int64_t kMaxIEDataFileSize = 64 * 1024 * 1024;

// Why a data file could not be read or written; Text is for the user (Russian).
class EIEDataError : public std::runtime_error {
 public:
  enum class TKind { NoFile, TooLarge, Truncated, Malformed, WrongType, WriteFailed };
  EIEDataError(TKind Kind, const QString& Text) : std::runtime_error(Text.toStdString()), Kind(Kind), Text(Text) {}
  TKind Kind;
  QString Text;
};

TIEData IEData(const QString& Name, const QByteArray& Value);
TIEData IEData(const QString& Name, const QString& Value);
void AddIEDataToList(TIEDataList& List, const TIEData& Entry);
// The value of the first entry named Name, names compared without regard to case; empty when
// there is none.
QByteArray GetDVByIODataName(const TIEDataList& List, const QString& Name);
// False for an empty value and for the nil marker.
bool UIEAssigned(const QByteArray& Value);
// The whole file for this header and these entries.
QByteArray CreateFileData(const QString& Version, const QString& Description, const QString& DataType,
                          const TIEDataList& List);
// The index's file name (also its stream name in the compound file: at most 31 characters).
QString GetIndexFileName();
// The leading number of a version text ("3.0" of "3.0 beta"); empty when it starts with none.
QString GetVersion(const QString& VersionText);

// A parsed file.
struct TIEDataFile {
  QString DataType;
  QString Description;
  QString Version;
  TIEDataList List;
};
// Parses Bytes; throws EIEDataError (Truncated, Malformed) for anything but a whole file.
TIEDataFile ParseFileData(const QByteArray& Bytes);

// The base of every reader and writer: one file, one run of ProcessRW.
class TIECommonDataRW {
 public:
  explicit TIECommonDataRW(const QString& FileName);
  virtual ~TIECommonDataRW();
  TIECommonDataRW(const TIECommonDataRW&) = delete;
  TIECommonDataRW& operator=(const TIECommonDataRW&) = delete;

  // Runs the whole read or write.
  void ProcessRW();

  virtual QString GetDescription() const;
  virtual QString GetDataVersion() const;
  virtual QString GetDataType() const;

  // The entries read or to be written, in file order.
  TIEDataList DataList;
  // The version text of the file read.
  QString Version;
  QString FileName;

 protected:
  virtual void DoProcessRW() = 0;
  // The file written; FileName unless a writer fixes its own.
  virtual QString GetRealFileName() const;
};

// Reads FileName into DataList. A file whose data type is not GetDataType() (when that is not
// empty) is refused (WrongType).
class TIECommonDataReader : public TIECommonDataRW {
 public:
  using TIECommonDataRW::TIECommonDataRW;

 protected:
  void DoProcessRW() override;
};

// Writes DataList to GetRealFileName() with the class's header.
class TIECommonDataWriter : public TIECommonDataRW {
 public:
  using TIECommonDataRW::TIECommonDataRW;

 protected:
  void DoProcessRW() override;
};

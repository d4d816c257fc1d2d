#pragma once

// The index of a version-3 lesson archive and the work on the container that needs no server:
// reading the index out of a compound file, extracting the streams it names into a folder, and
// the index of an export. The index is a data file (type "Index", description "TalSchool LIE
// Index", version "3.0") of entries "File" + n = a data file's name, one per stream "File" + n,
// and "ObjectType" = the archived object's type code last.

#include "ZynIEData.h"
#include "ZynStorage.h"

#include <QString>

#include <cstdint>
#include <vector>

inline constexpr const char* kArchiveIndexType = "Index";
inline constexpr const char* kArchiveIndexDescription = "TalSchool LIE Index";
inline constexpr const char* kArchiveVersion = "3.0";
// The type an index without a usable "ObjectType" stands for: a lesson.
constexpr std::int32_t kArchiveDefaultType = 20;

struct TArchiveIndexFile {
  QString Stream;    // the entry's name: the stream
  QString FileName;  // the entry's value as a bare file name
};
struct TArchiveIndex {
  std::vector<TArchiveIndexFile> Files;
  std::int32_t ObjectType = kArchiveDefaultType;
};

// The file name an index value stands for in the data folder: the part after the last "\" or
// "/", without a drive ("C:"); empty when that cannot name a file there ("", ".", "..", control
// characters).
QString ArchiveBareFileName(const QString& Value);
// The index's entries in order: "ObjectType" (any letter case) gives the type (20 when it is not
// an integer), every other entry one file. A value that names no file ends the read
// (EIEDataError, Malformed).
TArchiveIndex InterpretArchiveIndex(const TIEDataList& List);
// Whether the archive has an index stream; when it has, reads it (EIEDataError when it is not an
// index) into Index.
bool ReadArchiveIndex(TZynStorage& Storage, TArchiveIndex& Index);
// Writes every file of Index from Storage into Folder (which ends with a separator); a missing
// stream ends it (EZynStorageError, NoStream).
void ExtractArchiveFiles(TZynStorage& Storage, const TArchiveIndex& Index, const QString& Folder);
// The index entries of an export: one "File" + n per file name in order, "ObjectType" last.
TIEDataList ArchiveIndexEntries(const std::vector<QString>& FileNames, std::int32_t ObjectType);

#pragma once

// Lesson archives (".tala3"): a compound file of the data files of one lesson, victorine or
// presentation, streams "File" + n, and the index that names them (ZynArchiveIndex). The
// exporter writes the data files into a private temporary folder and packs it; the importer
// unpacks into one and hands the main data file to the reader of the object's type. A ".tala"
// file, or a compound file without an index, is read by the previous-format import.
//
// Each run works in a temporary folder of its own, made fresh and removed at the end, so no file
// of the user's is touched and two runs never meet. An export is written under a temporary name
// beside the target and renamed into place only when whole.

#include "ZynIEData.h"
#include "ZynStorage.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// The student's refusal ("Импорт объектов данного типа (" + kind + ") не допускается.").
QString ArchiveRefusalText(const QString& KindText);

class TZynLessonExporter : public TIECommonDataWriter {
 public:
  TZynLessonExporter();
  QString GetDescription() const override;
  QString GetDataVersion() const override;
  QString GetDataType() const override;

  // Writes the archive FileName for Object; a failure is thrown (EZynArchiveError) and leaves
  // no archive and any older file of that name as it was.
  void ExportObject(IBaseObject_ptr Object, const QString& FileName);
  // For each file of the data folder: stream "File" + FileCount and its index entry.
  void AddFileStream(const QString& FileName);
  // The "ObjectType" entry; nothing for nil.
  void AddObjectType(IBaseObject_ptr Object);

  std::int32_t FileCount = 0;
  TZynStorageRef Storage;
};

class TZynLessonImporter : public TIECommonDataReader {
 public:
  TZynLessonImporter();
  QString GetDescription() const override;
  QString GetDataVersion() const override;
  QString GetDataType() const override;

  // Reads the archive FileName (either format) into a new server object in ImportedObject. A
  // student is refused lessons, test works and victorines with a warning; any failure deletes
  // what was made and is shown in the error box; ImportedObject is nil then.
  void ImportFile(const QString& FileName);

  TZynStorageRef Storage;
  IBaseObject_var ImportedObject;

 private:
  // Without the splash and the boxes: the refusal's kind text (empty when not refused).
  QString Import(const QString& FileName, const QString& Folder);
};

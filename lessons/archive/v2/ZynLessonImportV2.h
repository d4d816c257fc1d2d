#pragma once

// The import of a previous-format lesson archive (".tala"): a compound file whose sub-storages
// hold one record per exported object (ZynLessonV2Records). A new lesson is built on the server
// with its variants, slides, four kinds of tests, placed objects, information objects with
// their media and sound files, and the information objects' hyperlinks; hyperlinks to slides
// and tests of the same archive are pointed at the new copies at the end.

#include "ZynArchiveContext.h"
#include "ZynStorage.h"

#include <Varnel.hh>

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

// Old ids and the GUIDs of the objects made from them.
class TDEGArray {
 public:
  void Add(const QString& OldId, const QString& NewGuid);
  // The new GUID of the first old id equal to OldId without regard to case.
  std::optional<QString> Find(const QString& OldId) const;

 private:
  QStringList OldIds_;
  QStringList NewGuids_;
};

// Hyperlinks waiting for their targets: target id and link, in the order they were read.
class TLinkingArray {
 public:
  void Add(const QString& TargetId, IInfoObjectLinkToObject_ptr Link);
  std::size_t Count() const { return std::min(TargetIds_.size(), Links_.size()); }
  const QString& TargetId(std::size_t Index) const { return TargetIds_[Index]; }
  IInfoObjectLinkToObject_ptr Link(std::size_t Index) const { return Links_[Index].in(); }

 private:
  std::vector<QString> TargetIds_;
  std::vector<IInfoObjectLinkToObject_var> Links_;
};

// One previous-format import.
class TZynLessonImportV2 {
 public:
  // Folder: where the media and sound files are extracted (with a separator).
  TZynLessonImportV2(TZynStorageRef Root, const QString& MediaFolder);
  // Builds the lesson; a failure deletes every object made and is thrown (EZynArchiveError,
  // EIEDataError, CORBA exceptions).
  ILesson_var Run();

  // The information object of Id, imported (a second call for the same id makes a second one).
  IInfoObject_var ImportInfoObjectV2(const QString& Id);
  // Points every waiting hyperlink at its target, or deletes it when there is none.
  void ResolveInfoObjectLinksV2();

  TDEGArray DEGArray;
  TLinkingArray LinkingArray;

 private:
  QStringList Record(const char* Storage, const QString& Id);
  void ImportItems(const QStringList& Ids, ILesson_ptr Lesson, ILessonVariant_ptr Variant);
  ILessonItem_var ImportSlide(const QStringList& Record);
  ILessonItem_var ImportTest(int Kind, const QStringList& Record);
  ILIObject_var PlacedObject(ILessonItem_ptr Owner, const QString& InfoId, std::optional<std::int32_t> Number);
  void ReadCommon(ILessonItem_ptr Item, const QStringList& Record, int NameLine);
  QString ExtractAndUpload(const QString& FileName);

  TZynStorageRef Root_;
  QString MediaFolder_;
  QStringList Ids_;
  TZynArchiveImportContext Context_;
};

// Reads the previous-format archive FileName into a new lesson. A file that does not exist, is
// not a compound file or holds no lesson, and every failure of the read, is thrown
// (EZynArchiveError) after every object made is deleted; the media files are extracted under
// GetOSEnvironmentPath(0) + "TalSchool/".
void ImportLessonV2(const QString& FileName, ILesson_var& Lesson);

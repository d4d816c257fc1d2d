#pragma once

// The data files of a lesson's structure: the lesson file, one item-list file per item list,
// one file per lesson item (slide, slide pattern, master slide or test) with the test's own
// entries, and the files of text selections and questions. Writers read a server object and
// write its file (and, through the writers they make, every file below it) into one folder;
// readers make new server objects from the files and store them. A lesson read makes one
// import context; when it fails anywhere, every object it made is deleted and the failure is
// thrown as EZynArchiveError, so nothing is left half-imported.

#include "ZynArchiveContext.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// ---- writers ------------------------------------------------------------------------------------

class TZynLessonWriter : public TIECommonDataWriter {
 public:
  // Writes Folder + "Lesson" + the default extension.
  TZynLessonWriter(const QString& Folder, ILesson_ptr Object);

  QString GetDescription() const override { return QStringLiteral("TalSchool lesson"); }
  QString GetDataType() const override { return QStringLiteral("Lesson"); }

 protected:
  void DoProcessRW() override;
  QString GetRealFileName() const override { return Folder_ + QStringLiteral("Lesson") + C_FN_DEFEXT; }
  // "isTestWork" and the item lists.
  virtual void WriteItems();
  virtual void ClearDataList();

  QString Folder_;
  ILesson_var Object_;
};

class TZynLessonItemsWriter : public TIECommonDataWriter {
 public:
  // "LessonItems" + L.
  TZynLessonItemsWriter(const QString& Folder, ILessonItemList_ptr Items, std::int32_t L);

  QString GetDescription() const override { return QStringLiteral("TalSchool lesson items"); }
  QString GetDataType() const override { return QStringLiteral("Lesson items"); }

 protected:
  void DoProcessRW() override;

 private:
  QString Folder_;
  ILessonItemList_var Items_;
  std::int32_t L_;
};

class TZynLessonItemWriter : public TIECommonDataWriter {
 public:
  // The file is named by the item's type: slides and tests "LessonItem" + L + "," + P, a slide
  // pattern "SlidePattern", a master slide "MasterSlide" (both with L and P added when InList,
  // so that two never share a file), any other type L + "," + P.
  TZynLessonItemWriter(const QString& Folder, ILessonItem_ptr Item, std::int32_t L, std::int32_t P,
                       bool InList = true);

  QString GetDescription() const override { return QStringLiteral("TalSchool lesson item"); }
  QString GetDataType() const override { return QStringLiteral("Lesson item"); }

 protected:
  void DoProcessRW() override;

 private:
  void WriteSlide(ILessonSlide_ptr Slide);
  void WriteTest(ILessonTest_ptr Test);
  // Placed-object entries Prefix + 1, 2, ... numbered on from Number; an empty list writes
  // Prefix + 1 nil when EmptyAsNil.
  void WriteObjects(const QString& Prefix, const TLIObjectSeq& Objects, std::int32_t& Number, bool EmptyAsNil);
  QString WriteObject(ILIObject_ptr Object, std::int32_t Number);

  QString Folder_;
  ILessonItem_var Item_;
  std::int32_t L_;
  std::int32_t P_;
  std::int32_t ItemType_ = 0;
};

class TZynSelectTextWriter : public TIECommonDataWriter {
 public:
  TZynSelectTextWriter(const QString& Folder, ISelectText_ptr Selection, std::int32_t L, std::int32_t P,
                       std::int32_t J);
  QString GetDescription() const override { return QStringLiteral("TalSchool SelectText"); }
  QString GetDataType() const override { return QStringLiteral("SelectText"); }

 protected:
  void DoProcessRW() override;

 private:
  ISelectText_var Selection_;
};

class TZynQuestionItemOfTestWriter : public TIECommonDataWriter {
 public:
  // K: the object number of the question's placed object.
  TZynQuestionItemOfTestWriter(const QString& Folder, IQuestionItemOfTest_ptr Question, std::int32_t L,
                               std::int32_t P, std::int32_t J, std::int32_t K);
  QString GetDescription() const override { return QStringLiteral("TalSchool QuestionOfTest"); }
  QString GetDataType() const override { return QStringLiteral("QuestionOfTest"); }

 protected:
  void DoProcessRW() override;

 private:
  QString Folder_;
  IQuestionItemOfTest_var Question_;
  std::int32_t L_, P_, K_;
};

// ---- readers ------------------------------------------------------------------------------------

class TZynLessonReader : public TIECommonDataReader {
 public:
  explicit TZynLessonReader(const QString& FileName);
  ~TZynLessonReader() override;

  QString GetDescription() const override { return QStringLiteral("TalSchool lesson"); }
  QString GetDataType() const override { return QStringLiteral("Lesson"); }

  // The new lesson (nil when none was made).
  ILesson_var NewObject;

 protected:
  void DoProcessRW() override;
  virtual bool CreateTargetObject(ILesson_var& Object);
  virtual void ReadItems(const QString& Folder);

  // Alive only during DoProcessRW: the read's context and the object being read.
  TZynArchiveImportContext* Context_ = nullptr;
  ILesson_var Target_;
};

// A presentation: a lesson made as type 24.
class TZynPresentationReader : public TZynLessonReader {
 public:
  using TZynLessonReader::TZynLessonReader;

 protected:
  bool CreateTargetObject(ILesson_var& Object) override;
};

class TZynLessonItemsReader : public TIECommonDataReader {
 public:
  TZynLessonItemsReader(TZynArchiveImportContext& Context, const QString& FileName, ILesson_ptr Lesson,
                        ILessonVariant_ptr Variant);
  QString GetDescription() const override { return QStringLiteral("TalSchool lesson items"); }
  QString GetDataType() const override { return QStringLiteral("Lesson items"); }

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  ILesson_var Lesson_;
  ILessonVariant_var Variant_;
};

class TZynLessonItemReader : public TIECommonDataReader {
 public:
  // Lesson and Variant may both be nil (a quiz item's lesson item): the item is then stored
  // without owner.
  TZynLessonItemReader(TZynArchiveImportContext& Context, const QString& FileName, ILesson_ptr Lesson,
                       ILessonVariant_ptr Variant);
  QString GetDescription() const override { return QStringLiteral("TalSchool lesson item"); }
  QString GetDataType() const override { return QStringLiteral("Lesson item"); }

  ILessonItem_var NewItem;

 protected:
  void DoProcessRW() override;

 private:
  void ReadCommonFields(ILessonItem_ptr Item);
  void ReadTest();
  TLIObjectSeq ReadObjects(const QString& Prefix, ILessonItem_ptr Owner);

  TZynArchiveImportContext& Context_;
  ILesson_var Lesson_;
  ILessonVariant_var Variant_;
};

class TZynSelectTextReader : public TIECommonDataReader {
 public:
  TZynSelectTextReader(TZynArchiveImportContext& Context, const QString& FileName);
  QString GetDescription() const override { return QStringLiteral("TalSchool SelectText"); }
  QString GetDataType() const override { return QStringLiteral("SelectText"); }

  ISelectText_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
};

class TZynQuestionItemOfTestReader : public TIECommonDataReader {
 public:
  TZynQuestionItemOfTestReader(TZynArchiveImportContext& Context, const QString& FileName, ILessonTest_ptr Test);
  QString GetDescription() const override { return QStringLiteral("TalSchool QuestionOfTest"); }
  QString GetDataType() const override { return QStringLiteral("QuestionOfTest"); }

  IQuestionItemOfTest_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  ILessonTest_var Test_;
};

// The text of a failure of an archive read or write, for the message box.
QString ArchiveFailureText(const std::exception_ptr& Failure);

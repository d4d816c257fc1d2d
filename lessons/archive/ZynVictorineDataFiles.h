#pragma once

// The data files of a victorine: its main file (the lesson file with the victorine type and
// without item lists), the themes list, one file per theme with its items list, and one file
// per quiz item wrapping a lesson item. Themes and quiz items go through the generic object
// lists: a list file whose entries name one data file per element.

#include "ZynLessonDataFiles.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>

// ---- generic lists --------------------------------------------------------------------------------

class TZynObjectListWriter : public TIECommonDataWriter {
 public:
  using TIECommonDataWriter::TIECommonDataWriter;

 protected:
  // Nothing at all is written (no list file) when this is false.
  virtual bool CanWriteItems() { return true; }
  virtual std::int32_t GetItemCount() { return 0; }
  virtual void GetItemFieldName(std::int32_t Index, QString& Name) { Name = QString::number(Index); }
  // Element Index (from 1): its entry, and its file through its writer; a nil element (no
  // writer) gets a nil entry and no file.
  virtual void WriteItem(std::int32_t Index);
  virtual void GetItemFileName(std::int32_t Index, QString& Name) { Name = QString::number(Index); }
  virtual std::unique_ptr<TIECommonDataRW> CreateItemWriter(std::int32_t /*Index*/, const QString& /*FileName*/) {
    return nullptr;
  }
  void DoProcessRW() override;
};

class TZynObjectListReader : public TIECommonDataReader {
 public:
  TZynObjectListReader(TZynArchiveImportContext& Context, const QString& FileName)
      : TIECommonDataReader(FileName), Context_(Context) {}

 protected:
  virtual bool CanReadItems() { return true; }
  virtual void GetItemFieldName(std::int32_t Index, QString& Name) { Name = QString::number(Index); }
  // FileName: the element's data file in the data folder.
  virtual void ReadItem(const QString& /*FileName*/) {}
  // Entries 1, 2, ... until the first missing or nil one.
  void DoProcessRW() override;

  TZynArchiveImportContext& Context_;
};

// ---- victorine ------------------------------------------------------------------------------------

class TZynVictorineWriter : public TZynLessonWriter {
 public:
  TZynVictorineWriter(const QString& Folder, IVictorine_ptr Victorine);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine"); }
  QString GetDataType() const override { return QStringLiteral("Victorine"); }

 protected:
  void DoProcessRW() override;
  void WriteItems() override;
  void ClearDataList() override;

 private:
  IVictorine_var Victorine_;
  bool KeepEntries_ = false;
};

class TZynVictorineReader : public TZynLessonReader {
 public:
  using TZynLessonReader::TZynLessonReader;
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine"); }
  QString GetDataType() const override { return QStringLiteral("Victorine"); }

 protected:
  bool CreateTargetObject(ILesson_var& Object) override;
  // The themes, then the victorine type, stored.
  void ReadItems(const QString& Folder) override;

 private:
  IVictorine_var Victorine_;
};

// 0 "Unknown", 1 "ThemeVictorine", 2 "RandomVictorine", any other "" ; and back (exact texts,
// anything else 0).
QString VictorineTypeText(std::int32_t Type);
std::int32_t VictorineTypeOfText(const QString& Text);
// A day fraction as "TimeOneAnswer" holds it ("." always) and back ("." or ","); nullopt when
// it does not convert.
QByteArray TimeOneAnswerText(double Time);
std::optional<double> ParseTimeOneAnswer(const QString& Text);

// ---- themes ---------------------------------------------------------------------------------------

class TZynVictorineThemesWriter : public TZynObjectListWriter {
 public:
  TZynVictorineThemesWriter(IVictorineThemeItemList_ptr Themes, const QString& FileName);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine themes"); }
  QString GetDataType() const override { return QStringLiteral("Victorine themes"); }

 protected:
  bool CanWriteItems() override { return !CORBA::is_nil(Themes_); }
  std::int32_t GetItemCount() override { return Themes_->GetCount(); }
  void GetItemFieldName(std::int32_t Index, QString& Name) override;
  void GetItemFileName(std::int32_t Index, QString& Name) override;
  std::unique_ptr<TIECommonDataRW> CreateItemWriter(std::int32_t Index, const QString& FileName) override;

 private:
  IVictorineThemeItemList_var Themes_;
};

class TZynVictorineThemesReader : public TZynObjectListReader {
 public:
  TZynVictorineThemesReader(TZynArchiveImportContext& Context, const QString& FileName, IVictorine_ptr Victorine);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine themes"); }
  QString GetDataType() const override { return QStringLiteral("Victorine themes"); }

 protected:
  bool CanReadItems() override { return !CORBA::is_nil(Victorine_); }
  void GetItemFieldName(std::int32_t Index, QString& Name) override;
  void ReadItem(const QString& FileName) override;

 private:
  IVictorine_var Victorine_;
};

class TZynVictorineThemeWriter : public TIECommonDataWriter {
 public:
  TZynVictorineThemeWriter(const QString& FileName, IVictorineThemeItem_ptr Theme);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine theme"); }
  QString GetDataType() const override { return QStringLiteral("Victorine theme"); }

  std::int32_t ThemeNumber = 0;

 protected:
  void DoProcessRW() override;

 private:
  IVictorineThemeItem_var Theme_;
};

class TZynVictorineThemeReader : public TIECommonDataReader {
 public:
  TZynVictorineThemeReader(TZynArchiveImportContext& Context, const QString& FileName, IVictorine_ptr Victorine);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine theme"); }
  QString GetDataType() const override { return QStringLiteral("Victorine theme"); }

  IVictorineThemeItem_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  IVictorine_var Victorine_;
};

// ---- quiz items -----------------------------------------------------------------------------------

class TZynVictorineItemsWriter : public TZynObjectListWriter {
 public:
  TZynVictorineItemsWriter(const QString& FileName, IVictorineItemList_ptr Items);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine Items"); }
  QString GetDataType() const override { return QStringLiteral("Victorine Items"); }

  std::int32_t ThemeNumber = 0;

 protected:
  bool CanWriteItems() override { return !CORBA::is_nil(Items_); }
  std::int32_t GetItemCount() override { return Items_->GetCount(); }
  void GetItemFieldName(std::int32_t Index, QString& Name) override;
  void GetItemFileName(std::int32_t Index, QString& Name) override;
  std::unique_ptr<TIECommonDataRW> CreateItemWriter(std::int32_t Index, const QString& FileName) override;

 private:
  IVictorineItemList_var Items_;
};

class TZynVictorineItemsReader : public TZynObjectListReader {
 public:
  TZynVictorineItemsReader(TZynArchiveImportContext& Context, const QString& FileName, IVictorineThemeItem_ptr Theme);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine Items"); }
  QString GetDataType() const override { return QStringLiteral("Victorine Items"); }

 protected:
  bool CanReadItems() override { return !CORBA::is_nil(Theme_); }
  void GetItemFieldName(std::int32_t Index, QString& Name) override;
  void ReadItem(const QString& FileName) override;

 private:
  IVictorineThemeItem_var Theme_;
};

class TZynVictorineItemWriter : public TIECommonDataWriter {
 public:
  TZynVictorineItemWriter(const QString& FileName, IVictorineItem_ptr Item);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine item"); }
  QString GetDataType() const override { return QStringLiteral("Victorine item"); }

  std::int32_t ItemNumber = 0;
  std::int32_t ThemeNumber = 0;

 protected:
  void DoProcessRW() override;

 private:
  IVictorineItem_var Item_;
};

class TZynVictorineItemReader : public TIECommonDataReader {
 public:
  TZynVictorineItemReader(TZynArchiveImportContext& Context, const QString& FileName, IVictorineThemeItem_ptr Theme);
  QString GetDescription() const override { return QStringLiteral("TalSchool victorine item"); }
  QString GetDataType() const override { return QStringLiteral("Victorine item"); }

  IVictorineItem_var NewObject;

 protected:
  void DoProcessRW() override;

 private:
  TZynArchiveImportContext& Context_;
  IVictorineThemeItem_var Theme_;
};

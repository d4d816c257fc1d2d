#pragma once

#include "lists/ZynDSBaseObjectList.h"

#include "grid/TextDSCell.h"
#include "grid/TextDSRow.h"

#include <Varnel.hh>

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>

// The text a result date shows: "dd.MM.yyyy HH:mm:ss" of the server's day count.
QString PDEResultDateText(double ServerDate);

// A header cell: its rectangle in the fill colour, the caption in bold dark grey.
class TZynDSHeaderCell : public TTextDSCell {
 public:
  using TTextDSCell::TTextDSCell;
  void PrepareFont() override;
  void Paint() override;

  std::uint32_t FillColour = 0xFFFFFF;
  std::uint32_t FrameColour = 0xFFFFFF;
};

// The fixed header of the results list: ColumnCount captioned cells, 27 pixels high; the
// last cell reaches the row's right edge.
class TZynDSPDEHeaderRow : public TTextDSRow {
 public:
  explicit TZynDSPDEHeaderRow(TTextDSGrid* Grid);

  // Gives every header cell the row's frame colour.
  virtual void ApplyFrameColor();
  // Adds cells (with the row's colours) at the end or deletes them from the end until there
  // are ColumnCount.
  virtual void UpdateCellCount();

  void SetColumnCount(int Value);
  // An index outside the cells is ignored.
  void SetColumnCaption(int Index, const QString& Text);
  void SetColumnWidth(int Index, int Width);
  void SetFillColour(std::uint32_t Value);
  TZynDSHeaderCell* HeaderCell(int Index) const;
  int CellCount() const;

  void LayoutCells(int From, int To) override;
  void UpdateHeight() override { SetHeight(27); }
  void Paint() override;

  int ColumnCount = 0;
  std::uint32_t FillColour = 0xFFFFFF;
  std::uint32_t FrameColour = 0xFFFFFF;

 protected:
  void AfterConstruction() override;
};

// Row data of one theory result: the result's lesson name, mark and date, each read from the
// server once. A mark or date of 0 counts as not read yet and is asked again.
class TRDCPDELessonResult : public TRDCBaseObject {
 public:
  TRDCPDELessonResult() : TRDCBaseObject(0, QString()) {}

  // The result narrowed again, and the kept values forgotten.
  void UpdateFromObject() override;
  // The lesson's name, empty for a result without a lesson.
  void GetName(QString& Result) override;
  using TRDCBaseObject::GetName;
  std::int32_t GetMark();
  double GetDate();

  IPDELessonResult_var Result;

 private:
  std::int32_t mark_ = 0;
  double date_ = 0;
  bool nameRead_ = false;
};

// The row number: the header is row 0, so data rows count from 1.
class TZynDSPDENumberCell : public TCustomDSListNumberCell {
 public:
  using TCustomDSListNumberCell::TCustomDSListNumberCell;
  void GetNumberText(QString& Text) override;
  int GetTextLeft() override;
  void PrepareFont() override;
};

// The lesson's name in plain type, 2 pixels in.
class TZynDSPDENameCell : public TCustomDSListNameCell {
 public:
  TZynDSPDENameCell(TCommonDSRow* Row, TCustomRowData* Data);
  void GetNameRect(TDSRect& Rect) override;
  void PrepareFont() override;
};

// The mark, centred.
class TZynDSPDERatingCell : public TTextDSCell {
 public:
  using TTextDSCell::TTextDSCell;
  void GetTextRect(TDSRect& Rect) override;
  void PrepareFont() override;
  void Paint() override;
};

// The date and time.
class TZynDSPDEDateCell : public TTextDSCell {
 public:
  using TTextDSCell::TTextDSCell;
  void PrepareFont() override;
  void Paint() override;
};

// One result: number, lesson, mark and date, in the columns of the header row.
class TZynDSPDELessonResultRow : public TZynDSBaseObjectRow {
 public:
  using TZynDSBaseObjectRow::TZynDSBaseObjectRow;

  virtual void AddRatingCell();
  virtual std::unique_ptr<TCommonDSCell> CreateRatingCell();
  virtual void AddDateCell();
  virtual std::unique_ptr<TCommonDSCell> CreateDateCell();
  // Called when the header row is set; empty here.
  virtual void HeaderRowChanged() {}
  virtual void ApplyRowColor() { Redraw(); }

  void SetHeaderRow(TZynDSPDEHeaderRow* Value);
  TZynDSPDEHeaderRow* GetHeaderRow() const { return HeaderRow; }
  TZynDSPDERatingCell* RatingCell() const { return rating_; }
  TZynDSPDEDateCell* DateCell() const { return date_; }
  TRDCPDELessonResult* ResultData() const;

  void CreateCells() override;
  bool HasDeleteCell() override { return false; }
  bool HasNumberCell() override { return true; }
  bool HasCheckCell() override { return false; }
  bool HasIndentCell() override { return false; }
  std::unique_ptr<TCommonDSCell> CreateNumberCell() override;
  std::unique_ptr<TCommonDSCell> CreateNameCell() override;
  std::uint32_t GetRowColor() override;
  void LayoutCells(int From, int To) override;
  void CellDeleting(TCommonDSGraphic* Item) override;

 protected:
  TZynDSPDEHeaderRow* HeaderRow = nullptr;

 private:
  TZynDSPDERatingCell* rating_ = nullptr;
  TZynDSPDEDateCell* date_ = nullptr;
};

// A user's theory results of one course under a fixed header, the last stored first; results
// of the same user and course stored meanwhile are inserted at the top as their creation is
// notified. Made with MakeGrid; the owner sets ResultsUser, then SetCourse.
class TZynDSPDELessonResultList : public TZynDSBaseObjectList {
  Q_OBJECT
 public:
  explicit TZynDSPDELessonResultList(QWidget* Owner = nullptr);

  // A header row of four captioned columns as row 0.
  virtual void CreateHeaderRow();
  // The four columns' widths from the list's width: 1/20, 12/20, 1/10 and the rest.
  virtual void UpdateHeaderWidths();

  // Shows the course's results; always reloads.
  void SetCourse(IPDELessonsTheme_ptr Course);
  TZynDSPDEHeaderRow* GetHeaderRow() const { return HeaderRow; }
  // The course's ID, read once per SetCourse; 0 without a course.
  std::int32_t CourseID();

  void ClearRows() override;
  void LoadData() override;
  void Refresh() override;
  int GetFirstDataRow() override { return 1; }
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;
  void InitRow(TCommonDSRow* Row) override;
  void NotifyEvent(const TClientNotifyInfo& Info) override;
  void GetNotifyTypes(TNotifyObjectTypeSet& Types) override;
  std::unique_ptr<TRDCBaseObject> CreateRowData(const QString& Name) override;
  void ObjectCreated(const TClientNotifyInfo& Info) override;
  void LayoutRows(int From, int To, bool LayoutCells) override;
  void Resize() override;
  std::uint32_t GetGridColor() const override { return 0xB18256; }

  IUser_var ResultsUser;
  IPDELessonsTheme_var ResultsCourse;
  std::uint32_t HeaderColour = 0xEBEBEB;

 protected:
  void AfterConstruction() override;
  TZynDSPDEHeaderRow* HeaderRow = nullptr;

 private:
  std::int32_t courseId_ = 0;
  bool courseIdRead_ = false;
};

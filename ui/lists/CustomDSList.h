#pragma once

#include "lists/DSGAObject.h"

#include "grid/DSCustomEditableTextDSGrid.h"
#include "files/ZynQuickSort.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

class TCommonDSCell;
class TCommonDSRow;
class TCustomDSListRow;
class TDSRowList;

// The row data of a row of any list (list rows and picture-list rows); nil for other rows.
TCustomRowData* RowDataOf(TCommonDSRow* Row);

// Sorts a list's rows by their data's lower-cased names by exchanging the rows' data: the
// row objects stay where they are.
class TRowsQuickSorter : public TQuickSort {
 public:
  explicit TRowsQuickSorter(TDSRowList* Rows) : Rows(Rows) {}
  // QuickSort over all rows when there are two or more.
  void Sort();

  TDSRowList* Rows;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

// The list grid: one row per data object, built from RowData or added, inserted and deleted
// one at a time, inserted in name order; clicks on names and check boxes become events; a hand
// cursor and hints over clickable names; Up and Down move the current row. Made with MakeGrid.
class TCustomDSList : public TDSCustomEditableTextDSGrid {
  Q_OBJECT
 public:
  explicit TCustomDSList(QWidget* Owner = nullptr);
  ~TCustomDSList() override;

  virtual void SetOnChange(TDSEvent<TCustomDSList*> Event) { OnChange = Event; }
  virtual void GetRowName(TCommonDSRow* Row, QString& Name);
  // Fills RowData (AppendRowData); the base only empties it.
  virtual void LoadData() { ClearData(); }
  virtual void UpdateRowsNameClick();
  virtual void UpdateRowsNameDblClick();
  // LoadData, one AddRow per RowData item inside one update of the rows, Resize.
  virtual void Refresh();
  virtual int GetFirstDataRow() { return 0; }
  virtual std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data);
  virtual void RowCheckChanged(TCommonDSRow* Row) { (void)Row; }
  // CreateRow, InitRow, append; OnChange (also for nil data). The row; nil for nil data.
  virtual TCommonDSRow* AddRow(std::unique_ptr<TCustomRowData> Data);
  // Nothing when Index < 0 or Index > count; else CreateRow, InitRow, insert (append at
  // count), RefreshRows (Index, count - 1), OnChange.
  virtual TCommonDSRow* InsertRow(std::unique_ptr<TCustomRowData> Data, int Index);
  // Nothing for an invalid index; clears the current cell and row when it is current; the row
  // and its data are freed; OnChange.
  virtual void DeleteRow(int Index);
  // -1 for nil, else FindInsertIndexByName of its name.
  virtual int FindInsertIndex(TCustomRowData* Data);
  // The first row from GetFirstDataRow whose lower-cased name is not below Name's; -1 when
  // none (the end). The rows stand in name order (binary search).
  virtual int FindInsertIndexByName(const QString& Name);
  virtual void SetListCursor(Qt::CursorShape Cursor);
  // Only for 0 <= From < To < count: redraws the rows and lays them out.
  virtual void RefreshRows(int From, int To);
  // Hands the list's delete, name-click and name-double-click events to a list row.
  virtual void InitRow(TCommonDSRow* Row);
  // Empties RowData; loaded data that no row took is freed.
  virtual void ClearData();
  virtual void GetCellHint(TCommonDSCell* Cell, QString& Hint);
  virtual std::unique_ptr<TRowsQuickSorter> CreateSorter();
  // Only while SortPending.
  virtual void SortRows();
  // Nothing for nil; inserted at FindInsertIndex (appended for -1); Resize.
  virtual void AddRowSorted(std::unique_ptr<TCustomRowData> Data);

  // The row at Index whose name changed goes to its place in name order among the others
  // (before rows of the same name); only the rows between move (TCommonDSGrid::MoveRow). Its
  // new index; -1 for an invalid one.
  int ResortRow(int Index);

  void DeleteRowAt(int Index) { DeleteRow(Index); }
  void RefreshList() { Refresh(); }
  TCommonDSRow* GetListRow(int Index) const { return GetRow(Index); }
  // The delete picture of a button state (its low seven bits); nil out of range.
  const QImage* GetDeleteBitmap(int State) const;
  void SetOnNameClick(TDSEvent<TCommonDSRow*> Event);
  void SetOnNameDblClick(TDSEvent<TCommonDSRow*> Event);
  // A data object for RowData; the list keeps it until a row takes it (Refresh).
  void AppendRowData(std::unique_ptr<TCustomRowData> Data);
  // The lower-cased name a row sorts by (the data's kept key).
  QByteArray RowNameKey(TCommonDSRow* Row);

  void LayoutRows(int From, int To, bool LayoutCells) override;
  void Resize() override;
  void ArrowKeyDown(int& Key, TDSShiftState Shift) override;
  void CurrentRowChanged() override;
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseMove(TDSShiftState Shift, int X, int Y) override;
  void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  // The grid's clearing, ClearData, OnChange.
  void ClearRows() override;

  TDSGAObjects RowData;
  std::array<QImage, 4> DeleteBitmaps;
  bool SelectOnEmptyClick = true;
  bool SortPending = false;
  bool ShowHint = true;
  // The current row changed: (list, nil); a picture-list row's selection changed: (list, row).
  TDSEvent<TCustomDSList*, TCommonDSRow*> OnRowSelected;
  TDSEvent<TCommonDSRow*> OnRowClick;
  TDSEvent<TCommonDSRow*> OnDeleteRow;
  TDSEvent<TCommonDSRow*> OnNameClick;
  TDSEvent<TCommonDSRow*> OnNameDblClick;
  TDSEvent<TCommonDSRow*> OnCheckRow;
  TDSEvent<TCustomDSList*> OnChange;
  TDSEvent<TCommonDSCell*, QString&> OnGetHint;

 private:
  // The first row from GetFirstDataRow, Skip left out, whose key is not below Key, counted as
  // if Skip were not there; the count of those rows (the end) when none.
  int LowerBoundOfKey(const QByteArray& Key, int Skip);
  // Takes a RowData item back from the list's keeping; nil when the list does not keep it.
  std::unique_ptr<TCustomRowData> TakeLoadedData(TDSGAObject* Data);

  std::vector<std::unique_ptr<TCustomRowData>> loadedData_;
};

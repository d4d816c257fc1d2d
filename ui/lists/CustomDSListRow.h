#pragma once

#include "lists/DSGAObject.h"

#include "grid/TextDSRow.h"

#include <cstdint>
#include <memory>

class TCommonDSCell;
class TCustomDSCheckCell;
class TCustomDSDeleteCell;
class TCustomDSList;
class TCustomDSListNameCell;
class TCustomDSListNumberCell;

// A row of the list grid, 27 pixels high, for one data object it owns: an optional indent,
// the number, an optional check box, the name, the delete button and room for extra cells of
// derived rows. Grey (0x959595) while selected. Made with MakeElement.
class TCustomDSListRow : public TTextDSRow {
 public:
  TCustomDSListRow(TCustomDSList* List, std::unique_ptr<TCustomRowData> Data);
  ~TCustomDSListRow() override;

  // Fires the list's OnCheckRow with the row.
  virtual void DoCheckChanged();
  virtual bool HasDeleteCell() { return true; }
  virtual bool HasIndentCell() { return false; }
  virtual bool HasNumberCell() { return true; }
  virtual bool HasCheckCell() { return false; }
  // Reads the four flags again; the cells stay as they are.
  virtual void UpdateCellFlags();
  // 0x959595 while selected, else the list's colour.
  virtual std::uint32_t GetRowColor();
  virtual int GetIndentWidth() { return 7; }
  virtual void DrawDecoration() {}
  // The bounds inset by 1.
  virtual void GetInnerRect(TDSRect& Rect);
  virtual void CreateCells();
  virtual void CreateExtraCells() {}
  virtual std::unique_ptr<TCommonDSCell> CreateNumberCell();
  // A TCustomDSListNameCell for Data; nil without data.
  virtual std::unique_ptr<TCommonDSCell> CreateNameCell();
  virtual std::unique_ptr<TCommonDSCell> CreateDeleteCell();
  virtual std::unique_ptr<TCommonDSCell> CreateCheckCell();
  virtual void LayoutExtraCells(int& Left, int& Used) { (void)Left, (void)Used; }
  // Indent, number, check, extra and delete cells from x = 0 of the grid (delete at the
  // right edge); Left and Used grow by each.
  virtual void LayoutStandardCells(int& Left, int& Used);
  // The name cell from Left, the row's width less Reserved.
  virtual void LayoutNameCell(int Left, int Reserved);
  virtual void GetBackgroundRect(TDSRect& Rect) { Rect = Bounds(); }
  // Frees Data. Rows that override it call FreeData from their own destructor.
  virtual void FreeData();
  virtual void Redraw() { Draw(); }

  // Takes the data; the name cell shows it.
  void SetData(std::unique_ptr<TCustomRowData> Value);
  // Gives the data up (the row keeps none).
  std::unique_ptr<TCustomRowData> TakeData();
  // The data's name; empty without data.
  QString GetDataName();

  void LayoutCells(int From, int To) override;
  void UpdateHeight() override { SetHeight(27); }
  void Paint() override;

  TCustomDSList* List = nullptr;
  TCustomRowData* Data = nullptr;
  bool HasDelete = false, HasNumber = false, HasCheck = false, HasIndent = false;
  bool NameActionEnabled = true;
  TCommonDSCell* IndentCell = nullptr;
  TCustomDSListNumberCell* NumberCell = nullptr;
  TCustomDSCheckCell* CheckCell = nullptr;
  TCustomDSListNameCell* NameCell = nullptr;
  TCustomDSDeleteCell* DeleteCell = nullptr;
  TDSEvent<TCommonDSRow*> OnDeleteRow;
  TDSEvent<TCommonDSRow*> OnNameClick;
  TDSEvent<TCommonDSRow*> OnNameDblClick;

 protected:
  // Flags, cells, selectable.
  void AfterConstruction() override;
  void SetCellBounds(TCommonDSCell* Cell, int Left, int Width);
  std::unique_ptr<TCustomRowData> data_;
};

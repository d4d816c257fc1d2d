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
//
// The cells are made when first needed (the row painted or hit, a cell asked for), not with
// the row: a list of a hundred thousand rows shows a few dozen, and three cell objects a row
// would be most of its memory and of the time to fill it.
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
  // Reads the four flags again; cells already made stay as they are.
  virtual void UpdateCellFlags();
  // 0x959595 while selected, else the list's colour.
  virtual std::uint32_t GetRowColor();
  virtual int GetIndentWidth() { return 7; }
  virtual void DrawDecoration() {}
  // The bounds inset by 1.
  virtual void GetInnerRect(TDSRect& Rect);
  // Adds the cells the flags ask for to the new Cells (CellList makes it and calls this).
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

  // The cells, made first when the row has none yet; nil when the row has no such cell.
  TCommonDSCell* IndentCell() { return CellList() ? StandardOrNone().Indent : nullptr; }
  TCustomDSListNumberCell* NumberCell() { return CellList() ? StandardOrNone().Number : nullptr; }
  TCustomDSCheckCell* CheckCell() { return CellList() ? StandardOrNone().Check : nullptr; }
  TCustomDSListNameCell* NameCell() { return CellList() ? StandardOrNone().Name : nullptr; }
  TCustomDSDeleteCell* DeleteCell() { return CellList() ? StandardOrNone().Delete : nullptr; }

  // Forgets a standard cell that goes.
  void CellDeleting(TCommonDSGraphic* Item) override;
  void LayoutCells(int From, int To) override;
  void UpdateHeight() override { SetHeight(27); }
  void Paint() override;

  TCustomDSList* List = nullptr;
  TCustomRowData* Data = nullptr;
  bool HasDelete = false, HasNumber = false, HasCheck = false, HasIndent = false;
  bool NameActionEnabled = true;
  TDSEvent<TCommonDSRow*> OnDeleteRow;
  TDSEvent<TCommonDSRow*> OnNameClick;
  TDSEvent<TCommonDSRow*> OnNameDblClick;

 protected:
  // Flags, cells, selectable.
  void AfterConstruction() override;
  void CreateCellsOnDemand() override { CreateCells(); }
  void SetCellBounds(TCommonDSCell* Cell, int Left, int Width);
  std::unique_ptr<TCustomRowData> data_;
  // The standard cells among Cells, each nil while not there. Kept apart from the row and made
  // with the cells: most rows of a long list never make theirs.
  struct TStandardCells {
    TCommonDSCell* Indent = nullptr;
    TCustomDSListNumberCell* Number = nullptr;
    TCustomDSCheckCell* Check = nullptr;
    TCustomDSListNameCell* Name = nullptr;
    TCustomDSDeleteCell* Delete = nullptr;
  };
  // The record, made on first use.
  TStandardCells& Standard();
  // The record; one with no cells while none was made.
  const TStandardCells& StandardOrNone() const;

 private:
  std::unique_ptr<TStandardCells> standard_;
};

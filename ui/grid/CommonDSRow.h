#pragma once

#include "grid/CommonDSGraphic.h"

#include <memory>

class TCommonDSCell;
class TCommonDSGraphicList;
class TCommonDSGrid;
class TDSCellList;

// A row of a grid: owns its cells, lays them out side by side from x = 0 of the grid.
class TCommonDSRow : public TCommonDSGraphic {
 public:
  // With a grid: stores it, takes the grid's bitmap canvas and creates Cells; with
  // CellsOnDemand, Cells stays nil until CellList first asks for it (a row of a long list that
  // is never seen never holds cells).
  explicit TCommonDSRow(TCommonDSGrid* Grid, bool CellsOnDemand = false);
  // Unless the grid itself is going, clears the grid's references to the row and its cells.
  ~TCommonDSRow() override;

  virtual bool IsSelectable() const { return Selectable; }
  virtual int GetRowType() const { return 0; }
  virtual void LayoutCells(int From, int To);
  // Fires OnCellsChanged with the same values, then tells the grid's rows once the row is
  // among them.
  virtual void CellListChanged(TCommonDSGraphicList* Sender, int Index, TCommonDSGraphic* Item, int Operation);
  // The grid calls it before it places the row.
  virtual void UpdateHeight() {}

  void SetSelectable(bool Value) { Selectable = Value; }
  // Moves the row and its cells (child cells too) up or down as they stand (OffsetVert).
  void MoveVert(int Dy);
  void DrawCells(int Mode);
  void DrawCellRange(int From, int To);
  // Every cell that exists is visible.
  bool IsCellVisible(TCommonDSCell* Cell, int) const { return Cell != nullptr; }
  int GetCellLeft(int Index) const;
  int GetScrollingCellsWidth() const;
  int GetScrollingAreaWidth() const;
  // A cell of the row's own list is being deleted: clears the grid's references to it.
  virtual void CellDeleting(TCommonDSGraphic* Item);

  // The cells, made now when the row makes them on demand and has none yet (nil only for a
  // row without a grid). Cells itself stays nil until then.
  TDSCellList* CellList() {
    if (!Cells && cellsOnDemand_) MakeCellsOnDemand();
    return Cells.get();
  }

  // The vertical scroll position the row's bounds (and its cells') read with.
  int AppliedVertOffset() const { return VertOffset(); }

  int HScrollPos = 0;
  bool Selectable = false;

 private:
  // The flags stand beside Selectable, in what would be padding: a grid may hold a hundred
  // thousand rows.
  // Added to the grid's rows (which hear of changes to its cells).
  bool inRowList_ = false;
  // Whether the grid's vertical scroll position applied when the bounds were last set.
  bool scrolls_ = false;
  // Cells are to be made by CellList.
  bool cellsOnDemand_ = false;
  // CreateCellsOnDemand is running.
  bool makingCells_ = false;

 public:
  TDSEvent<TCommonDSGraphicList*, int, TCommonDSGraphic*, int> OnCellsChanged;
  TCommonDSGrid* Grid = nullptr;
  std::unique_ptr<TDSCellList> Cells;

 protected:
  int VertOffset() const override;
  void StoredHeightChanged() override;
  // Fills the new Cells of a row that makes them on demand; nothing here.
  virtual void CreateCellsOnDemand() {}

 private:
  // Cells made late are not a change to the grid: the grid laid the row out without them.
  void MakeCellsOnDemand();

  friend class TCommonDSGrid;
  friend class TDSRowList;
};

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
  // With a grid: stores it, takes the grid's bitmap canvas and creates Cells.
  explicit TCommonDSRow(TCommonDSGrid* Grid);
  // Unless the grid itself is going, clears the grid's references to the row and its cells.
  ~TCommonDSRow() override;

  virtual bool IsSelectable() const { return Selectable; }
  virtual int GetRowType() const { return 0; }
  virtual void LayoutCells(int From, int To);
  // Fires OnCellsChanged with the same values.
  virtual void CellListChanged(TCommonDSGraphicList* Sender, int Index, TCommonDSGraphic* Item, int Operation);
  // The grid calls it before it places the row.
  virtual void UpdateHeight() {}

  void SetSelectable(bool Value) { Selectable = Value; }
  void DrawCells(int Mode);
  void DrawCellRange(int From, int To);
  // Every cell that exists is visible.
  bool IsCellVisible(TCommonDSCell* Cell, int) const { return Cell != nullptr; }
  int GetCellLeft(int Index) const;
  int GetScrollingCellsWidth() const;
  int GetScrollingAreaWidth() const;
  // The cell list's OnDeleteItem: clears the grid's references to a cell being deleted.
  void CellDeleting(TCommonDSGraphic* Item);

  // The vertical scroll position the row's bounds (and its cells') read with.
  int AppliedVertOffset() const { return VertOffset(); }

  int HScrollPos = 0;
  TDSEvent<TCommonDSGraphicList*, int, TCommonDSGraphic*, int> OnCellsChanged;
  bool Selectable = false;
  TCommonDSGrid* Grid = nullptr;
  std::unique_ptr<TDSCellList> Cells;

 protected:
  int VertOffset() const override;
  void StoredHeightChanged() override;

 private:
  friend class TCommonDSGrid;
  // Whether the grid's vertical scroll position applied when the bounds were last set.
  bool scrolls_ = false;
};

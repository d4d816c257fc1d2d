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
  friend class TDSRowList;
  // Added to the grid's rows (which hear of changes to its cells).
  bool inRowList_ = false;
  // Whether the grid's vertical scroll position applied when the bounds were last set.
  bool scrolls_ = false;
};

#pragma once

#include "grid/CommonDSGraphic.h"

#include <QString>

#include <memory>

class TCommonDSRow;
class TDSCellList;

// A cell of a grid row; it may hold child cells of its own.
class TCommonDSCell : public TCommonDSGraphic {
 public:
  // Does nothing more for a nil row; else stores it and takes its canvas.
  explicit TCommonDSCell(TCommonDSRow* Row);
  // Unless the grid itself is going, clears the grid's references to the cell.
  ~TCommonDSCell() override;

  // The child cells; their Row is this cell's row, their OwnerCell this cell. Made on
  // first use (most cells have none).
  TDSCellList* ChildCells();
  bool HasChildCells() const;

  virtual void SetPressed(bool Value) { Pressed = Value; }
  virtual void UpdateLayout() {}
  virtual void DrawChildCells();
  virtual void GetHint(QString& Hint) { Hint.clear(); }
  // Sets Selected and answers true.
  virtual bool Select();
  virtual void Click() {}
  virtual void MouseDown(TDSMouseButton, TDSShiftState, int, int) {}
  virtual void MouseUp(TDSMouseButton, TDSShiftState, int, int) {}
  virtual void MouseMove(TDSShiftState, int, int) {}
  virtual void MouseLeave() {}
  virtual void MouseEnter() {}
  void BoundsChanged() override { UpdateLayout(); }

  // The outermost cell above this one through the owner cells of the lists; nil when this
  // cell is outermost.
  TCommonDSCell* FindOuterCell() const;

  bool Selectable = true;
  TDSCellList* OwnerList = nullptr;
  bool Pressed = false;
  TCommonDSRow* Row = nullptr;

 protected:
  int VertOffset() const override;

 private:
  std::unique_ptr<TDSCellList> childCells_;
};

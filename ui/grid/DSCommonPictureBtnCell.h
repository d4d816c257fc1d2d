#pragma once

#include "grid/DSCommonBmpCell.h"

#include <QPoint>

#include <cstdint>

// A picture button: disabled, down, normal and hot states; ButtonClick on a release inside
// the picture after a press on it.
class TDSCommonPictureBtnCell : public TDSCommonBmpCell {
 public:
  enum TButtonState : std::uint8_t { bsDisabled = 0, bsDown = 1, bsNormal = 2, bsHot = 3 };

  explicit TDSCommonPictureBtnCell(TCommonDSRow* Row);

  // Asks the grid to repaint the cell.
  virtual void StateChanged();
  virtual void UpdateButtonState();
  virtual void SetShiftState(TDSShiftState Value) { ShiftState = Value; }
  virtual void ButtonClick() {}
  void SetButtonState(std::uint8_t Value);

  void SetPressed(bool Value) override;
  void SetEnabled(bool Value) override;
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseMove(TDSShiftState Shift, int X, int Y) override;
  void MouseUp(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;
  void MouseLeave() override;

  TDSShiftState ShiftState = 0;
  std::uint8_t ButtonState = bsDisabled;
  QPoint LastPoint;
  bool MouseIsDown = false;

 private:
  // No mouse position has been handed to the cell yet: a new button is not hot.
  bool pointKnown_ = false;
};

#include "grid/DSCommonPictureBtnCell.h"

#include "grid/CommonDSGrid.h"
#include "grid/CommonDSRow.h"

TDSCommonPictureBtnCell::TDSCommonPictureBtnCell(TCommonDSRow* Row) : TDSCommonBmpCell(Row) {}

void TDSCommonPictureBtnCell::StateChanged() {
  if (Row && Row->Grid) Row->Grid->InvalidateGraphic(this);
}

void TDSCommonPictureBtnCell::SetButtonState(std::uint8_t Value) {
  if (ButtonState == Value) return;
  ButtonState = Value;
  StateChanged();
}

void TDSCommonPictureBtnCell::UpdateButtonState() {
  if (!Enabled) {
    SetButtonState(bsDisabled);
    return;
  }
  TDSRect r;
  GetPictureRect(GetPicture(), r);
  if (pointKnown_ && r.Contains(LastPoint)) SetButtonState(Pressed && (ShiftState & ssLeft) ? bsDown : bsHot);
  else SetButtonState(bsNormal);
}

void TDSCommonPictureBtnCell::SetPressed(bool Value) {
  TDSCommonBmpCell::SetPressed(Value);
  if (MouseIsDown && !Pressed) {
    MouseIsDown = false;
    UpdateButtonState();
  }
}

void TDSCommonPictureBtnCell::SetEnabled(bool Value) {
  TDSCommonBmpCell::SetEnabled(Value);
  UpdateButtonState();
}

void TDSCommonPictureBtnCell::MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) {
  MouseIsDown = true;
  SetShiftState(Shift);
  LastPoint = QPoint(X, Y);
  pointKnown_ = true;
  UpdateButtonState();
  TDSCommonBmpCell::MouseDown(Button, Shift, X, Y);
}

void TDSCommonPictureBtnCell::MouseMove(TDSShiftState Shift, int X, int Y) {
  SetShiftState(Shift);
  LastPoint = QPoint(X, Y);
  pointKnown_ = true;
  UpdateButtonState();
}

void TDSCommonPictureBtnCell::MouseUp(TDSMouseButton, TDSShiftState Shift, int X, int Y) {
  SetShiftState(Shift);
  LastPoint = QPoint(X, Y);
  pointKnown_ = true;
  UpdateButtonState();
  TDSRect r;
  GetPictureRect(GetPicture(), r);
  const bool click = Enabled && MouseIsDown && r.Contains(X, Y);
  // Cleared before the click: a delete button's click frees its own row and this cell.
  MouseIsDown = false;
  if (click) ButtonClick();
}

void TDSCommonPictureBtnCell::MouseLeave() {
  const TDSRect b = Bounds();
  LastPoint = QPoint(b.Left - 10, b.Top - 10);
  SetShiftState(0);
  UpdateButtonState();
}

#pragma once

#include "grid/CommonDSCell.h"

class QImage;

// A cell that draws a picture centred in its bounds.
class TDSCommonBmpCell : public TCommonDSCell {
 public:
  explicit TDSCommonBmpCell(TCommonDSRow* Row);

  virtual void SetEnabled(bool Value) { Enabled = Value; }
  // The picture to draw; nil in the base.
  virtual const QImage* GetPicture() { return nullptr; }
  // Centred in the cell (halves truncated); empty for nil.
  virtual void GetPictureRect(const QImage* Picture, TDSRect& Rect);
  virtual void PictureClick() {}

  void Paint() override;
  // PictureClick when the point lies in the picture rectangle widened one pixel to the
  // right and to the bottom.
  void MouseDown(TDSMouseButton Button, TDSShiftState Shift, int X, int Y) override;

  bool Enabled = false;

 protected:
  void AfterConstruction() override;
};

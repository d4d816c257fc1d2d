#pragma once

#include "RButton.h"

// The slide designer's grip: edge grips are as long as the control's side less 6 pixels and hatched,
// every grip shows a black circle on a white centre square.
class TZynLCRButton : public TRButton {
  Q_OBJECT
 public:
  TZynLCRButton(TCDesigner* Designer, QWidget* Control, int Kind);
  ~TZynLCRButton() override;

  int GetCenterRadius() const override { return 3; }
  void UpdateBounds() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

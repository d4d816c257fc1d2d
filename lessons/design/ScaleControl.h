#pragma once

#include "WACControl.h"

// A control that carries a scale factor (0 until first set).
class TScaleControl : public TWACControl {
  Q_OBJECT
 public:
  explicit TScaleControl(QWidget* parent = nullptr);
  ~TScaleControl() override;

  double Scale() const { return scale_; }
  // Stores a different value and runs ScaleChanged; the same value does nothing.
  void SetScale(double value);

 protected:
  virtual void ScaleChanged() {}

 private:
  double scale_ = 0;
};

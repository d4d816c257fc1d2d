#include "ScaleControl.h"

TScaleControl::TScaleControl(QWidget* parent) : TWACControl(parent) {}

TScaleControl::~TScaleControl() = default;

void TScaleControl::SetScale(double value) {
  if (value == scale_) return;
  scale_ = value;
  ScaleChanged();
}

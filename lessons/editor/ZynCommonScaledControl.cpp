#include "ZynCommonScaledControl.h"

#include <QPalette>

TZynCommonScaledControl::TZynCommonScaledControl(QWidget* Parent) : QFrame(Parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
}

void TZynCommonScaledControl::NotifyScaleChanged() {
  DoScaleChanged();
  if (OnScaleChanged) OnScaleChanged(Scale_);
}

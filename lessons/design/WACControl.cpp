#include "WACControl.h"

TWACControl::TWACControl(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

TWACControl::~TWACControl() = default;

QColor TWACControl::Color() const { return palette().color(QPalette::Window); }

void TWACControl::SetColor(const QColor& color) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, color);
  setPalette(pal);
}

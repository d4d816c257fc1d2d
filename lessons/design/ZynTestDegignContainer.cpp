#include "ZynTestDegignContainer.h"

TZynTestDegignContainer::TZynTestDegignContainer(QWidget* parent) : TControlWithBorders(parent) {
  SetSelectionColor(BgrColor(0x0E81FB));
  SetColor(Qt::white);
}

TZynTestDegignContainer::~TZynTestDegignContainer() = default;

#include "ZynScrollLIIOContainer.h"

TZynScrollLIIOContainer::TZynScrollLIIOContainer(QWidget* Parent) : TZynCommonTLIIOContainer(Parent) {}

TZynScrollLIIOContainer::~TZynScrollLIIOContainer() = default;

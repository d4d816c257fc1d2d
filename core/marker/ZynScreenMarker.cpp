#include "ZynScreenMarker.h"

QWidget* StartScreenMarker(QWidget*, const QPoint&) { return nullptr; }

void PlaceScreenMarker(const QPoint&) {}

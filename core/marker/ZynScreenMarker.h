#pragma once

#include <QPoint>

class QWidget;

// Creates the marker's floating icon (owned by MainForm) at Point and shows it; the toolbar
// and the drawing surface are made hidden. Returns the icon.
QWidget* StartScreenMarker(QWidget* MainForm, const QPoint& Point);
// Moves the icon, and the toolbar with it, to Point; nothing before StartScreenMarker.
void PlaceScreenMarker(const QPoint& Point);

#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;
class TfmScreenBrush;
class TfmSmallIcon;
class TfmToolBar;

// The screen marker: a floating icon near the main window's top right corner, the toolbar that
// opens from it and the full-screen surface on which the user draws over a screenshot. The
// main form owns all three; these hold them while they exist.
extern QPointer<TfmSmallIcon> ScreenMarkerIcon;
extern QPointer<TfmToolBar> ScreenMarkerToolbar;
extern QPointer<TfmScreenBrush> ScreenMarkerSurface;

// Creates the marker's floating icon (owned by MainForm) at Point and shows it; the toolbar
// and the drawing surface are made hidden. Returns the icon; nothing is made without MainForm.
QWidget* StartScreenMarker(QWidget* MainForm, const QPoint& Point);
// Moves the icon, and the toolbar with it, to Point; nothing before StartScreenMarker.
void PlaceScreenMarker(const QPoint& Point);

// The toolbar's bounds for the icon at IconPos (screen coordinates): its pen button lies over
// the icon.
QRect MarkerToolbarBounds(const QPoint& IconPos);

// The window flags of the icon and the toolbar while they are windows of their own.
Qt::WindowFlags MarkerWindowFlags();
// Whether the icon and the toolbar may close: only while the application ends.
bool MarkerMayClose();
// Where a marker window lies on the screen, also while it sits on the surface.
QPoint MarkerScreenPos(const QWidget* Window);
// Moves a marker window so that it lies at ScreenPos on the screen.
void MoveMarkerWindow(QWidget* Window, const QPoint& ScreenPos);
// Puts a marker window (the icon or the toolbar) on Surface as a child, or with Surface nil
// makes it a window of the main form again; it keeps its place on the screen and whether it
// is shown.
void EmbedMarkerWindow(QWidget* Window, QWidget* Surface);
// Shows a marker window in front of its neighbours on the surface (a window of its own comes to
// the front by being shown).
void ShowMarkerWindow(QWidget* Window);
// Turns a window's stay-on-top on or off without hiding it.
void SetStayOnTop(QWidget* Window, bool OnTop);

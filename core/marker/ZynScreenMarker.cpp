#include "ZynScreenMarker.h"

#include "fmScreenBrush.h"
#include "fmSmallIcon.h"
#include "fmToolBar.h"

#include "ZynVNApplication.h"

#include <QCoreApplication>
#include <QRect>
#include <QWindow>

QPointer<TfmSmallIcon> ScreenMarkerIcon;
QPointer<TfmToolBar> ScreenMarkerToolbar;
QPointer<TfmScreenBrush> ScreenMarkerSurface;

namespace {

// The main form the marker windows belong to while they are windows of their own.
QPointer<QWidget>& MarkerOwner() {
  static QPointer<QWidget> owner;
  return owner;
}

constexpr int ToolbarWidth = 305;
constexpr int ToolbarHeight = 27;

}  // namespace

QWidget* StartScreenMarker(QWidget* MainForm, const QPoint& Point) {
  if (!MainForm) return nullptr;
  MarkerOwner() = MainForm;
  // The main form owns the windows: they go with it.
  TfmSmallIcon* icon = MakeForm<TfmSmallIcon>(MainForm).release();
  ScreenMarkerIcon = icon;
  icon->move(Point);
  icon->show();
  ScreenMarkerToolbar = MakeForm<TfmToolBar>(MainForm).release();
  ScreenMarkerSurface = MakeForm<TfmScreenBrush>(MainForm).release();
  return icon;
}

void PlaceScreenMarker(const QPoint& Point) {
  if (!ScreenMarkerIcon || !ScreenMarkerToolbar) return;
  MoveMarkerWindow(ScreenMarkerIcon, Point);
  const QRect bounds = MarkerToolbarBounds(Point);
  ScreenMarkerToolbar->resize(bounds.size());
  MoveMarkerWindow(ScreenMarkerToolbar, bounds.topLeft());
}

QRect MarkerToolbarBounds(const QPoint& IconPos) {
  const int iconWidth = ScreenMarkerIcon ? ScreenMarkerIcon->width() : TfmSmallIcon::IconSize;
  return QRect(IconPos.x() + iconWidth - (ToolbarWidth - 2), IconPos.y() - 2, ToolbarWidth, ToolbarHeight);
}

Qt::WindowFlags MarkerWindowFlags() { return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint; }

bool MarkerMayClose() {
  const TZynVNARMApplication* application = VNApplication();
  return QCoreApplication::closingDown() || (application && application->Terminated());
}

QPoint MarkerScreenPos(const QWidget* Window) {
  if (Window->isWindow() || !Window->parentWidget()) return Window->pos();
  // The surface has no frame: its geometry is its place on the screen.
  return Window->parentWidget()->geometry().topLeft() + Window->pos();
}

void MoveMarkerWindow(QWidget* Window, const QPoint& ScreenPos) {
  if (Window->isWindow() || !Window->parentWidget())
    Window->move(ScreenPos);
  else
    Window->move(ScreenPos - Window->parentWidget()->geometry().topLeft());
}

void EmbedMarkerWindow(QWidget* Window, QWidget* Surface) {
  if (!Window) return;
  const bool embedded = !Window->isWindow();
  if (Surface ? embedded && Window->parentWidget() == Surface : !embedded) return;
  QWidget* owner = Surface ? Surface : MarkerOwner().data();
  if (!Surface && !owner) return;
  const QPoint place = MarkerScreenPos(Window);
  const bool shown = !Window->isHidden();
  if (Surface)
    Window->setParent(Surface, Qt::Widget);
  else
    Window->setParent(owner, MarkerWindowFlags());
  MoveMarkerWindow(Window, place);
  if (shown) ShowMarkerWindow(Window);
}

void ShowMarkerWindow(QWidget* Window) {
  if (!Window) return;
  Window->show();
  if (!Window->isWindow()) Window->raise();
}

void SetStayOnTop(QWidget* Window, bool OnTop) {
  if (!Window || Window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == OnTop) return;
  QWindow* handle = Window->windowHandle();
  if (Window->isVisible() && handle) {
    // Changing the flags the usual way would hide the window and show it again.
    Qt::WindowFlags flags = Window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, OnTop);
    Window->overrideWindowFlags(flags);
    handle->setFlags(flags);
  } else {
    Window->setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
  }
}

#include "grid/CommonWMMouseWheel.h"

#include "grid/CommonDSGrid.h"

#include <QApplication>
#include <QWheelEvent>

namespace {
TCommonWMMouseWheel* instance = nullptr;
}

TCommonWMMouseWheel::TCommonWMMouseWheel(QObject* Owner) : QObject(Owner) {}

TCommonWMMouseWheel* TCommonWMMouseWheel::Instance() {
  if (!instance && QCoreApplication::instance()) {
    instance = new TCommonWMMouseWheel(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instance);
    QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
  }
  return instance;
}

TCommonDSGrid* TCommonWMMouseWheel::WheelTarget() { return instance ? instance->target_.data() : nullptr; }

void TCommonWMMouseWheel::SetWheelTarget(TCommonDSGrid* Grid) {
  if (TCommonWMMouseWheel* self = Instance()) {
    if (self->target_ != Grid) self->pendingDelta_ = 0;
    self->target_ = Grid;
  }
}

bool TCommonWMMouseWheel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Wheel) return AppMessage(Watched, Event);
  return QObject::eventFilter(Watched, Event);
}

bool TCommonWMMouseWheel::AppMessage(QObject* Watched, QEvent* Event) {
  TCommonDSGrid* grid = target_.data();
  auto* widget = qobject_cast<QWidget*>(Watched);
  // Only events on the grid or one of its own children (bars, editor) are the grid's.
  if (!grid || !widget || !(widget == grid || grid->isAncestorOf(widget))) return false;
  auto* wheel = static_cast<QWheelEvent*>(Event);
  pendingDelta_ += wheel->angleDelta().y();
  const unsigned keys = WheelKeysOf(wheel->buttons(), wheel->modifiers());
  while (pendingDelta_ >= 120 || pendingDelta_ <= -120) {
    const int notch = pendingDelta_ > 0 ? 120 : -120;
    pendingDelta_ -= notch;
    QPointer<TCommonDSGrid> alive(grid);
    grid->MouseWheel(notch, keys);
    if (!alive) break;
  }
  Event->accept();
  return true;
}

#pragma once

#include <QObject>
#include <QPointer>

class TCommonDSGrid;

// Routes the application's wheel events to the grid under the mouse (WheelTarget, set when
// the mouse enters a grid, cleared when it leaves). The grid takes the event: a notch
// scrolls it once and neither its bars nor a parent scroll as well. One notch (120 units)
// is one step; smaller touchpad deltas add up to a notch first.
class TCommonWMMouseWheel : public QObject {
  Q_OBJECT
 public:
  // The one instance, made on first use as a child of the application.
  static TCommonWMMouseWheel* Instance();

  static TCommonDSGrid* WheelTarget();
  static void SetWheelTarget(TCommonDSGrid* Grid);

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  explicit TCommonWMMouseWheel(QObject* Owner);
  bool AppMessage(QObject* Watched, QEvent* Event);

  QPointer<TCommonDSGrid> target_;
  int pendingDelta_ = 0;
};

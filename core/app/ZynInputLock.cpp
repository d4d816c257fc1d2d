#include "ZynInputLock.h"

#include <QApplication>
#include <QWidget>

const void* InputLockOwner = nullptr;
TInputLockCallback InputLockCallback;

void LockInput() {
  if (!InputLockCallback) return;
  InputLockCallback(true, ikAll);
  if (!QApplication::activeWindow()) return;
  // What the mouse had started would otherwise wait for a release that is dropped.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    if (!popup->close()) break;
  }
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

void UnlockInput() {
  if (InputLockCallback) InputLockCallback(false, ikAll);
}

#pragma once

#include <QPointer>
#include <QWidget>

// Suspends a window's drawing for a scope and resumes it, also when the scope is left by an
// exception; the window then repaints once. Nesting keeps the outer state.
class TWindowUpdateGuard {
 public:
  explicit TWindowUpdateGuard(QWidget* Window) : window_(Window) {
    if (window_) {
      wasEnabled_ = window_->updatesEnabled();
      window_->setUpdatesEnabled(false);
    }
  }
  ~TWindowUpdateGuard() {
    if (window_ && wasEnabled_) window_->setUpdatesEnabled(true);
  }
  TWindowUpdateGuard(const TWindowUpdateGuard&) = delete;
  TWindowUpdateGuard& operator=(const TWindowUpdateGuard&) = delete;

 private:
  QPointer<QWidget> window_;
  bool wasEnabled_ = false;
};

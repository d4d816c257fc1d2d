#pragma once

// For tests that link the program's forms: counts the shows of its waiting splash.
#include "ZynWaitingSplash.h"
#include "frmZynWaitingSplashV3.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

// Shows of the program's waiting splash while it lives.
class TSplashShows : public QObject {
 public:
  TSplashShows() { qApp->installEventFilter(this); }
  ~TSplashShows() override { qApp->removeEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show && Watched == static_cast<QObject*>(WaitingSplash())) ++Count;
    return false;
  }
};

#pragma once

#include "ZynCustomNavigatorOfLesson.h"

// The navigator of the lesson windows: the strip as the host places it on its form, with the
// scroll bar, the selection, delete and paste events and the colour it sets.
class TZynNavigatorOfLesson : public TZynCustomNavigatorOfLesson {
  Q_OBJECT
 public:
  explicit TZynNavigatorOfLesson(QWidget* Owner) : TZynCustomNavigatorOfLesson(Owner) {
    setObjectName(QStringLiteral("ZynNavigatorOfLesson"));
  }
};

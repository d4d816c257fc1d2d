#pragma once

#include "ZynCommonWindow.h"

#include <cstdint>

class QLabel;
class QTimer;

// The close countdown: says why the program is about to end and counts the seconds down;
// at zero the program ends. The user cannot close it.
class TfmWarning : public TZynCommonWindow {
  Q_OBJECT
 public:
  TfmWarning();

  // One tick of the countdown (every second).
  void Timer1Timer();

  QLabel* lbMessage;
  QLabel* lbCloseTime;
  QTimer* Timer1;
  std::int32_t Remaining = 0;

 protected:
  bool CloseQuery() override { return false; }
};

// Shows a countdown window with Text that ends the program after Seconds; false (and nothing
// shown) when Seconds is not above 0.
bool ShowCloseCountdown(const QString& Text, std::int32_t Seconds);
// The countdown windows open now (they live until the end of the run).
QList<TfmWarning*> CloseCountdownWindows();
// Frees every warning window; the end of the run does it too.
void FreeWarningWindows();

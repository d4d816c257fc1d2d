#pragma once

#include "fmCommonZynFPFullScreen.h"

// The screen-sized full-screen form of interactive objects and media: a dialog-bordered window
// covering the whole screen whose frame plays what an ordinary frame only previews (ShowFull).
class TfrmZynFPFullScreen : public TfmCommonZynFPFullScreen {
  Q_OBJECT
 public:
  explicit TfrmZynFPFullScreen(QWidget* Owner = nullptr);

  void PreparePosition() override;
};

#pragma once

#include "fmCommonZynFPFullScreen.h"

// The full-screen form of pictures, texts and the other kinds that are not media: the whole
// screen, the frame fitted into it.
class TTalSchoolFullScreenForm : public TfmCommonZynFPFullScreen {
  Q_OBJECT
 public:
  explicit TTalSchoolFullScreenForm(QWidget* Owner = nullptr) : TfmCommonZynFPFullScreen(Owner) {}
};

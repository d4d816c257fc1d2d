#pragma once

#include "fmZynCommonDLGWindowWithImage.h"

// The dialog with a side picture at a fixed 640 x 480, its container 620 x 410.
class TfmZynCommonDLGWindowWithImageMini : public TfmZynCommonDLGWindowWithImage {
  Q_OBJECT
 public:
  explicit TfmZynCommonDLGWindowWithImageMini(QWidget* Owner = nullptr);

  // The library's "imgGradientForMini".
  void LoadSideImage(QImage& Bitmap) override;
};

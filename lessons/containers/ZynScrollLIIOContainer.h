#pragma once

#include "ZynCommonTLIIOContainer.h"

// The test part used inside the answer item containers of the answer boxes.
class TZynScrollLIIOContainer : public TZynCommonTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynScrollLIIOContainer(QWidget* Parent = nullptr);
  ~TZynScrollLIIOContainer() override;
};

#pragma once

#include "frmZynLCLIIOContainerControl.h"

// The answer-variant boxes' palette: the container palette unchanged.
class TfrmZynLCLILiteContainerControl : public TfrmZynLCLIIOContainerControl {
  Q_OBJECT
 public:
  using TfrmZynLCLIIOContainerControl::TfrmZynLCLIIOContainerControl;
};

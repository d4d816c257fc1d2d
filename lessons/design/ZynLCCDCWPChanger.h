#pragma once

#include "CDCWPChanger.h"

// The slide designer's per-window changer: only information-object containers may be designed, so
// nothing else on a slide can be moved or resized.
class TZynLCCDCWPChanger : public TCDCWPChanger {
  Q_OBJECT
 public:
  TZynLCCDCWPChanger(QWidget* Control, TCDesigner* Designer, TZynLCCDCWPChanger* ParentChanger);
  ~TZynLCCDCWPChanger() override;

  bool AcceptControl(QWidget* Control) const override;
  std::unique_ptr<TCDCWPChanger> CreateChildChanger(QWidget* Child) override;

  // Whether the control is an information-object container.
  static bool IsIOContainer(const QWidget* Control);
};

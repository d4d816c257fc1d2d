#include "ZynLCCDesigner.h"

#include "ZynLCCDCWPChanger.h"
#include "ZynLCRButton.h"

TZynLCCDesigner::TZynLCCDesigner(QWidget* Owner) : TCDesigner(Owner) {}
TZynLCCDesigner::~TZynLCCDesigner() = default;
TRButton* TZynLCCDesigner::CreateRButton(QWidget* Control, int Kind) { return new TZynLCRButton(this, Control, Kind); }
std::unique_ptr<TCDCWPChanger> TZynLCCDesigner::CreateWPChanger(QWidget* Control) {
  return std::make_unique<TZynLCCDCWPChanger>(Control, this, nullptr);
}

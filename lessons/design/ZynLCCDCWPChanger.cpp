#include "ZynLCCDCWPChanger.h"

#include "ZynCommonLIIOContainer.h"

TZynLCCDCWPChanger::TZynLCCDCWPChanger(QWidget* Control, TCDesigner* Designer, TZynLCCDCWPChanger* ParentChanger)
    : TCDCWPChanger(Control, Designer, ParentChanger) {}

TZynLCCDCWPChanger::~TZynLCCDCWPChanger() = default;

bool TZynLCCDCWPChanger::AcceptControl(QWidget* Control) const { return IsIOContainer(Control); }

std::unique_ptr<TCDCWPChanger> TZynLCCDCWPChanger::CreateChildChanger(QWidget* Child) {
  return std::make_unique<TZynLCCDCWPChanger>(Child, Designer(), this);
}

bool TZynLCCDCWPChanger::IsIOContainer(const QWidget* Control) {
  return dynamic_cast<const TZynCommonLIIOContainer*>(Control) != nullptr;
}

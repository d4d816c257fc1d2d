#pragma once

#include "CDesigner.h"

// The slide designer of the item editor: its grips are TZynLCRButton and its changers
// TZynLCCDCWPChanger (only information-object containers get grips).
class TZynLCCDesigner : public TCDesigner {
  Q_OBJECT
 public:
  explicit TZynLCCDesigner(QWidget* Owner);
  ~TZynLCCDesigner() override;

 protected:
  TRButton* CreateRButton(QWidget* Control, int Kind) override;
  std::unique_ptr<TCDCWPChanger> CreateWPChanger(QWidget* Control) override;
};

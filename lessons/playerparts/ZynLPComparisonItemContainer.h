#pragma once

#include "ZynLCComparisonItemContainer.h"

#include <QString>

// A pair of the matching test in the player: both parts stay selectable and take the focus on a
// click; a right part marked for an exchange shows a coloured frame. LeftItem and RightItem are
// what the answer check reads.
class TZynLPComparisonItemContainer : public TZynLCComparisonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLPComparisonItemContainer(QWidget* Parent = nullptr);
  ~TZynLPComparisonItemContainer() override;

  QString GetCaption() const override;
  bool IsPlayerMode() const override { return true; }
  bool ShowsBorder() const override { return false; }
  void SetupParts() override;

 protected:
  TZynCommonTLIIOContainer* NewLeftPart() override;
  TZynCommonTLIIOContainer* NewRightPart() override;
  // No side picture.
  void CreateBitmap() override {}
};

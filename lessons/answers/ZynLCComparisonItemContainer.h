#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include <QPointer>

// A pair of the matching test: the left item and its right partner side by side. Marked shows
// the right part selected (the first pair of a pending exchange).
class TZynLCComparisonItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLCComparisonItemContainer(QWidget* Parent = nullptr);
  ~TZynLCComparisonItemContainer() override;

  // A click on the right part (after the container's own click).
  TItemEvent OnRightClick;

  bool Marked() const { return marked_; }
  // Stores the flag and shows it as the right part's selection.
  void SetMarked(bool Value);

  TZynVRLLessonItemPtr LeftItem;
  TZynVRLLessonItemPtr RightItem;
  TZynScrollLIIOContainer* LeftPart() const { return leftPart_; }
  TZynScrollLIIOContainer* RightPart() const { return rightPart_; }
  // Frees the right part; the next SetupParts makes it again for RightItem.
  void FreeRightPart();

  TZynLCFramePosition* GetFramePosition() const override;
  QRect GetMainPartRect() const override;
  // 84 design units high.
  QSize CalcPreferredSize(int Width, int Height, double X) override;

 protected:
  void CreateParts() override;
  virtual void CreateLeftPart();
  virtual void CreateRightPart();
  void RightPartClick();
  void SelectedChanged() override;

 private:
  bool marked_ = false;
  QPointer<TZynScrollLIIOContainer> leftPart_;
  QPointer<TZynScrollLIIOContainer> rightPart_;
};

#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include "ZynCommonTLIIOContainer.h"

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
  // Scroll parts here; the player's row makes parts of its own kind.
  TZynCommonTLIIOContainer* LeftPart() const { return leftPart_; }
  TZynCommonTLIIOContainer* RightPart() const { return rightPart_; }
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
  // The parts with their settings, made once each.
  virtual TZynCommonTLIIOContainer* NewLeftPart();
  virtual TZynCommonTLIIOContainer* NewRightPart();
  void RightPartClick();
  void SelectedChanged() override;

 private:
  bool marked_ = false;
  QPointer<TZynCommonTLIIOContainer> leftPart_;
  QPointer<TZynCommonTLIIOContainer> rightPart_;
};

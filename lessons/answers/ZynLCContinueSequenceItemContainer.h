#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include "WACControl.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPointer>


// An item of the continue-the-sequence test: the eye on the left hides the item from the student
// ("Eye1" shown, "Eye2" hidden); in view type 2 the item's number stands in a strip at its bottom.
class TZynLCContinueSequenceItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLCContinueSequenceItemContainer(QWidget* Parent = nullptr);
  ~TZynLCContinueSequenceItemContainer() override;

  bool Hidden() const { return hidden_; }
  // A change is stored, shown on the eye (constructor only) and reported.
  void SetHidden(bool Value);
  TItemEvent OnHiddenChange;

  TZynVRLLessonItem* Item() const { return item_.get(); }
  const TZynVRLLessonItemPtr& ItemPtr() const { return item_; }
  void SetItem(TZynVRLLessonItemPtr Item) { item_ = std::move(Item); }

  TWACControl* MarkArea() const { return markArea_; }
  QLabel* EyeImage() const { return eyeImage_; }
  TZynScrollLIIOContainer* ItemPart() const { return itemPart_; }
  const QImage& Eye1() const { return eye1_; }
  const QImage& Eye2() const { return eye2_; }

  // The number strip (view type 2), else empty, in client coordinates.
  QRect GetNumberStrip() const;

  TZynLCFramePosition* GetFramePosition() const override;
  QRect GetMainPartRect() const override;
  // 84 design units high.
  QSize CalcPreferredSize(int Width, int Height, double X) override;

 protected:
  void CreateParts() override;
  virtual void CreateMarkArea();
  virtual void CreateItemPart();
  virtual void CreateMarkImage();
  virtual QColor GetNumberColor() const { return Qt::black; }
  void NumberChanged() override;
  void SelectedChanged() override;

  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool hidden_ = false;
  QPointer<TWACControl> markArea_;
  QPointer<QLabel> eyeImage_;
  QImage eye1_;
  QImage eye2_;
  TZynVRLLessonItemPtr item_;
  QPointer<TZynScrollLIIOContainer> itemPart_;
};

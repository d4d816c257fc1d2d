#pragma once

#include "ZynLCLTCommonItemContainer.h"

#include "ZynCommonTLIIOContainer.h"

#include <QPointer>

// An item of the sort-the-sequence test: one part over the whole client rectangle.
class TZynLCSortSequenceItemContainer : public TZynLCLTCommonItemContainer {
  Q_OBJECT
 public:
  explicit TZynLCSortSequenceItemContainer(QWidget* Parent = nullptr);
  ~TZynLCSortSequenceItemContainer() override;

  TZynVRLLessonItem* Item() const { return item_.get(); }
  const TZynVRLLessonItemPtr& ItemPtr() const { return item_; }
  void SetItem(TZynVRLLessonItemPtr Item) { item_ = std::move(Item); }
  // A scroll part here; the player's row makes a part of its own kind.
  TZynCommonTLIIOContainer* ItemPart() const { return itemPart_; }

  TZynLCFramePosition* GetFramePosition() const override;
  QRect GetMainPartRect() const override;
  // 84 design units high.
  QSize CalcPreferredSize(int Width, int Height, double X) override;

 protected:
  void CreateParts() override;
  virtual void CreateItemPart();
  // The part with its settings, made once.
  virtual TZynCommonTLIIOContainer* NewItemPart();
  // The part's bounds in client coordinates: the whole client rectangle.
  virtual QRect ItemPartRect() const { return ClientRect(); }
  void SelectedChanged() override;

 private:
  TZynVRLLessonItemPtr item_;
  QPointer<TZynCommonTLIIOContainer> itemPart_;
};

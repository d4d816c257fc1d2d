#include "ZynLCSortSequenceItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynScrollLIIOContainer.h"

namespace {

constexpr int DesignHeight = 84;

}  // namespace

TZynLCSortSequenceItemContainer::TZynLCSortSequenceItemContainer(QWidget* Parent)
    : TZynLCLTCommonItemContainer(Parent) {}

TZynLCSortSequenceItemContainer::~TZynLCSortSequenceItemContainer() = default;

TZynLCFramePosition* TZynLCSortSequenceItemContainer::GetFramePosition() const {
  return itemPart_ ? itemPart_->FramePosition() : nullptr;
}

QRect TZynLCSortSequenceItemContainer::GetMainPartRect() const {
  return itemPart_ ? itemPart_->geometry().translated(-contentsRect().topLeft())
                   : TZynLCLTCommonItemContainer::GetMainPartRect();
}

QSize TZynLCSortSequenceItemContainer::CalcPreferredSize(int Width, int /*Height*/, double X) {
  const int height = RoundHalfEven(DesignHeight * X);
  if (IsPlayerMode()) return ContentPreferredSize(Width, height, X);
  return QSize(Width, height);
}

void TZynLCSortSequenceItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  CreateItemPart();
}

void TZynLCSortSequenceItemContainer::CreateItemPart() {
  if (!itemPart_) itemPart_ = NewItemPart();
  itemPart_->SetShowBorder(ShowsBorder());
  SetClientBounds(itemPart_, ItemPartRect());
}

TZynCommonTLIIOContainer* TZynLCSortSequenceItemContainer::NewItemPart() {
  TZynScrollLIIOContainer* part = MakePart(item_);
  part->SetBorderColor(BgrColor(8243569));
  part->SetShadowColor(BgrColor(14929592));
  part->SetCornerColor(BgrColor(11591852));
  part->SetShowBitmap(false);
  return part;
}

void TZynLCSortSequenceItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  if (itemPart_) itemPart_->SetSelected(Selected());
  NotifySelectedChange();
}

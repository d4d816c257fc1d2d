#include "ZynLCComparisonItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynScrollLIIOContainer.h"

namespace {

constexpr int ComparisonDesignHeight = 84;

}  // namespace

TZynLCComparisonItemContainer::TZynLCComparisonItemContainer(QWidget* Parent) : TZynLCLTCommonItemContainer(Parent) {
  SetBorderInset(2);
}

TZynLCComparisonItemContainer::~TZynLCComparisonItemContainer() = default;

void TZynLCComparisonItemContainer::SetMarked(bool Value) {
  marked_ = Value;
  if (rightPart_) rightPart_->SetSelected(Value);
}

void TZynLCComparisonItemContainer::FreeRightPart() {
  delete rightPart_.data();
  rightPart_ = nullptr;
}

TZynLCFramePosition* TZynLCComparisonItemContainer::GetFramePosition() const {
  return leftPart_ ? leftPart_->FramePosition() : nullptr;
}

QRect TZynLCComparisonItemContainer::GetMainPartRect() const {
  return leftPart_ ? leftPart_->geometry().translated(-contentsRect().topLeft())
                   : TZynLCLTCommonItemContainer::GetMainPartRect();
}

QSize TZynLCComparisonItemContainer::CalcPreferredSize(int Width, int /*Height*/, double X) {
  const int height = RoundHalfEven(ComparisonDesignHeight * X);
  if (IsPlayerMode()) return ContentPreferredSize(Width, height, X);
  return QSize(Width, height);
}

void TZynLCComparisonItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  CreateLeftPart();
  CreateRightPart();
}

void TZynLCComparisonItemContainer::CreateLeftPart() {
  if (!leftPart_) leftPart_ = NewLeftPart();
  const QRect client = ClientRect();
  SetClientBounds(leftPart_, ComparisonLeftRect(client.width(), client.height(), Scale()));
}

void TZynLCComparisonItemContainer::CreateRightPart() {
  if (!rightPart_) {
    rightPart_ = NewRightPart();
    rightPart_->SetSelected(marked_);
  }
  const QRect client = ClientRect();
  SetClientBounds(rightPart_, ComparisonRightRect(client.width(), client.height(), Scale()));
}

TZynCommonTLIIOContainer* TZynLCComparisonItemContainer::NewLeftPart() {
  TZynScrollLIIOContainer* part = MakePart(LeftItem);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(13550547));
  return part;
}

TZynCommonTLIIOContainer* TZynLCComparisonItemContainer::NewRightPart() {
  TZynScrollLIIOContainer* part = CreateScrollIOContainer(this, SkinData(), RightItem);
  // Its colour stays as made; the rest as every part.
  part->TextColor = Color();
  part->SetSelectionColor(BgrColor(11776808));
  part->SetShowBorder(true);
  part->SetShadow(false);
  part->SetShowEditButtons(true);
  part->SetAnswerItem(true);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(13550547));
  part->OnClick = [this](TZynCommonLIIOContainer*) { RightPartClick(); };
  return part;
}

void TZynLCComparisonItemContainer::RightPartClick() {
  ChildClick();
  if (OnRightClick) OnRightClick(this);
}

void TZynLCComparisonItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
  if (Selected() && rightPart_ && !rightPart_->Selected() && leftPart_) leftPart_->SetSelected(true);
  NotifySelectedChange();
}

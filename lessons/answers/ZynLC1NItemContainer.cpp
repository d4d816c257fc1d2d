#include "ZynLC1NItemContainer.h"

#include "AnswerGeometry.h"

#include "ZynScrollLIIOContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include <QMouseEvent>

namespace {

constexpr int OneOfNDesignHeight = 62;

}  // namespace

TZynLC1NItemContainer::TZynLC1NItemContainer(QWidget* Parent, bool SingleChoice)
    : TZynLCLTCommonItemContainer(Parent), singleChoice_(SingleChoice) {}

TZynLC1NItemContainer::~TZynLC1NItemContainer() = default;

void TZynLC1NItemContainer::SetItem(TZynVRLLessonItemPtr Item) {
  item_ = std::move(Item);
  UpdateMarkerEnabled();
}

void TZynLC1NItemContainer::SetMarked(bool Value) {
  if (Value == marked_) return;
  marked_ = Value;
  if (marker_) {
    const bool reports = MarkerReports;
    MarkerReports = false;
    marker_->SetChecked(Value);
    MarkerReports = reports;
  }
  if (OnMarkChange) OnMarkChange(this);
}

void TZynLC1NItemContainer::UpdateMarkerEnabled() {
  if (!marker_) return;
  marker_->setEnabled(AnswerEditable(Mode(), item_ != nullptr, item_ && item_->IsTal));
}

TZynLCFramePosition* TZynLC1NItemContainer::GetFramePosition() const {
  return itemPart_ ? itemPart_->FramePosition() : nullptr;
}

QRect TZynLC1NItemContainer::GetMainPartRect() const {
  return itemPart_ ? itemPart_->geometry().translated(-contentsRect().topLeft())
                   : TZynLCLTCommonItemContainer::GetMainPartRect();
}

QSize TZynLC1NItemContainer::CalcPreferredSize(int Width, int /*Height*/, double X) {
  const int height = RoundHalfEven(OneOfNDesignHeight * X);
  if (IsPlayerMode()) return ContentPreferredSize(Width, height, X);
  return QSize(Width, height);
}

void TZynLC1NItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  LayoutMarkArea();
  CreateItemPart();
  CreateMarker();
  UpdateMarkerEnabled();
}

void TZynLC1NItemContainer::LayoutMarkArea() {
  if (!markArea_) {
    markArea_ = new TWACControl(this);
    markArea_->SetColor(Color());
    markArea_->installEventFilter(this);
    markArea_->show();
  }
  AlignParts();
}

void TZynLC1NItemContainer::CreateItemPart() {
  if (!itemPart_) {
    itemPart_ = MakePart(item_);
    itemPart_->TextColor = Color();
    itemPart_->SetColor(Color());
    itemPart_->SetShowBorder(false);
    itemPart_->show();
  }
  AlignParts();
}

void TZynLC1NItemContainer::CreateMarker() {
  if (!markArea_) return;
  if (!marker_) {
    marker_ = new TTalCRButton(markArea_, singleChoice_, IsPlayerMode());
    const int side = ChoiceMarkerSize(IsPlayerMode());
    marker_->resize(side, side);
    marker_->SetChecked(marked_);
    marker_->OnChange = [this](TTalCRButton*) { MarkerChanged(); };
    marker_->OnClick = [this](TTalCRButton*) { Click(); };
    marker_->show();
  }
  AlignParts();
}

void TZynLC1NItemContainer::MarkerChanged() {
  if (!MarkerReports || !marker_) return;
  SetMarked(marker_->Checked());
  Click();
}

void TZynLC1NItemContainer::AlignParts() {
  const QRect client = ClientRect();
  int strip = 0;
  if (markArea_) {
    strip = std::min(ChoiceMarkStripWidth(width(), Scale(), IsPlayerMode()), client.width());
    SetClientBounds(markArea_, QRect(0, 0, strip, client.height()));
    if (marker_)
      marker_->move((markArea_->width() - marker_->width()) / 2, (markArea_->height() - marker_->height()) / 2);
  }
  if (itemPart_) SetClientBounds(itemPart_, RectFromEdges(strip, 0, client.width(), client.height()));
}

void TZynLC1NItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
  if (Selected() && itemPart_) itemPart_->SetSelected(true);
  NotifySelectedChange();
}

void TZynLC1NItemContainer::resizeEvent(QResizeEvent* event) {
  TZynLCLTCommonItemContainer::resizeEvent(event);
  AlignParts();
}

bool TZynLC1NItemContainer::eventFilter(QObject* Watched, QEvent* Event) {
  if (markArea_ && Watched == markArea_ && Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    ChildClick();
    return true;
  }
  return TZynLCLTCommonItemContainer::eventFilter(Watched, Event);
}

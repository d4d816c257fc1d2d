#include "ZynLTAItemContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include <QBoxLayout>
#include <QEvent>

#include <cmath>

namespace {

constexpr int MarkerSize = 10;
constexpr double StripShare = 0.08;

int RoundHalfEven(double Value) { return int(std::nearbyint(Value)); }

}  // namespace

TZynLTAItemContainer::TZynLTAItemContainer(QWidget* Parent, TMarkerKind MarkerKind)
    : TZynCommonTLIIOContainer(Parent), markerKind_(MarkerKind) {}

TZynLTAItemContainer::~TZynLTAItemContainer() = default;

void TZynLTAItemContainer::SetChecked(bool Value) {
  if (checked_ == Value) return;
  checked_ = Value;
  if (marker_) {
    updating_ = true;
    marker_->SetChecked(Value);
    updating_ = false;
  }
  if (OnCheckedChange) OnCheckedChange(this);
}

void TZynLTAItemContainer::CreateFramePosition() {
  TZynCommonTLIIOContainer::CreateFramePosition();
  if (strip_) return;
  // The strip goes left of the frame position, which fills the rest of the content panel.
  strip_ = new TWACControl(ContentPanel());
  strip_->SetColor(Color());
  strip_->installEventFilter(this);
  marker_ = new TTalCRButton(strip_, markerKind_ == TMarkerKind::Radio, IsPlayerMode());
  marker_->resize(MarkerSize, MarkerSize);
  updating_ = true;
  marker_->SetChecked(checked_);
  updating_ = false;
  marker_->OnClick = [this](TTalCRButton*) { Click(); };
  marker_->OnChange = [this](TTalCRButton*) { MarkerChanged(); };
  static_cast<QBoxLayout*>(ContentPanel()->layout())->insertWidget(0, strip_);
  LayoutMarker();
}

void TZynLTAItemContainer::LayoutInsertButtons() {
  TZynCommonTLIIOContainer::LayoutInsertButtons();
  LayoutMarker();
}

void TZynLTAItemContainer::LayoutMarker() {
  if (!strip_) return;
  const int stripWidth = RoundHalfEven(width() * StripShare);
  if (strip_->minimumWidth() != stripWidth || strip_->maximumWidth() != stripWidth) strip_->setFixedWidth(stripWidth);
  const int stripHeight = strip_->height();
  marker_->move(RoundHalfEven((stripWidth - marker_->width()) / 2.0), RoundHalfEven((stripHeight - marker_->height()) / 2.0));
}

void TZynLTAItemContainer::MarkerChanged() {
  if (updating_) return;
  SetChecked(marker_->Checked());
  Click();
}

// The content panel's layout sizes the strip; the marker follows.
bool TZynLTAItemContainer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == strip_ && event->type() == QEvent::Resize) LayoutMarker();
  return TZynCommonTLIIOContainer::eventFilter(watched, event);
}

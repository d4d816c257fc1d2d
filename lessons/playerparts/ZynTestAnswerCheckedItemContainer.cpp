#include "ZynTestAnswerCheckedItemContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

namespace {

constexpr int MarkerOffset = 3;
constexpr int MarkerSide = 10;

}  // namespace

// Made with its header: without it the marker would have no place to be seen and clicked.
TZynTestAnswerCheckedItemContainer::TZynTestAnswerCheckedItemContainer(QWidget* Owner, bool Radio)
    : TZynTestAnswerIOContainer(Owner, true), radio_(Radio) {}

TZynTestAnswerCheckedItemContainer::~TZynTestAnswerCheckedItemContainer() = default;

QString TZynTestAnswerCheckedItemContainer::GetCaption() const { return QStringLiteral("   Вариант ответа"); }

void TZynTestAnswerCheckedItemContainer::SetChecked(bool State) {
  if (State == checked_) return;
  checked_ = State;
  // The marker shows every change; its own report is not taken back as a new one.
  if (marker_ && marker_->Checked() != State) {
    const bool reports = MarkerReports;
    MarkerReports = false;
    marker_->SetChecked(State);
    MarkerReports = reports;
  }
  if (OnCheckedChange) OnCheckedChange(parent(), this);
}

void TZynTestAnswerCheckedItemContainer::CreateFramePosition() {
  TZynTestAnswerIOContainer::CreateFramePosition();
  CreateMarker();
}

void TZynTestAnswerCheckedItemContainer::CreateMarker() {
  if (marker_ || !HeaderControl()) return;
  marker_ = new TTalCRButton(HeaderControl(), radio_, false);
  marker_->setGeometry(MarkerOffset, MarkerOffset, MarkerSide, MarkerSide);
  marker_->SetChecked(checked_);
  marker_->OnChange = [this](TTalCRButton*) { MarkerChanged(); };
  marker_->OnClick = [this](TTalCRButton*) { Click(); };
  marker_->show();
}

void TZynTestAnswerCheckedItemContainer::MarkerChanged() {
  if (!MarkerReports || !marker_) return;
  SetChecked(marker_->Checked());
  Click();
}

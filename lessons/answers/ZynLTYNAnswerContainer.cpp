#include "ZynLTYNAnswerContainer.h"

#include "AnswerGeometry.h"
#include "ZynShownAnswerLook.h"

#include "ZynModules.h"

TCommonYNAnswerContainer::TCommonYNAnswerContainer(QWidget* Parent) : TScaleControl(Parent) {}

TCommonYNAnswerContainer::~TCommonYNAnswerContainer() = default;

void TCommonYNAnswerContainer::SetAnswerMode(std::uint8_t Value) {
  Mode = Value;
  if (Mode == 2) KeepFullContrastWhenDisabled(this);
}

void TCommonYNAnswerContainer::DoAnswerChange() {
  if (OnAnswerChange) OnAnswerChange(this);
}

TZynLTCommonYNAnswerContainer::TZynLTCommonYNAnswerContainer(QWidget* Parent) : TCommonYNAnswerContainer(Parent) {}

TZynLTCommonYNAnswerContainer::~TZynLTCommonYNAnswerContainer() = default;

void TZynLTCommonYNAnswerContainer::SetAnswer(bool Value) {
  if (Value == Answer()) return;
  StoreAnswer(Value);
  DoAnswerChange();
}

void TZynLTCommonYNAnswerContainer::resizeEvent(QResizeEvent* event) {
  TCommonYNAnswerContainer::resizeEvent(event);
  LayoutControls();
}

TZynPlayerRadioButton::TZynPlayerRadioButton(TZynLTYNAnswerContainer* Container, const QString& Caption)
    : TZynTransparentCheckBox(Container), container_(Container) {
  setText(Caption);
  setChecked(false);
  TZynPlayerRadioButton::LoadCheckBitmaps();
}

TZynPlayerRadioButton::~TZynPlayerRadioButton() = default;

// Shares the container's pictures; nothing of its own to free.
void TZynPlayerRadioButton::LoadCheckBitmaps() {
  CheckedBitmap = container_->CheckedBitmap();
  UncheckedBitmap = container_->UncheckedBitmap();
}

TZynLTYNAnswerContainer::TZynLTYNAnswerContainer(QWidget* Parent) : TZynLTCommonYNAnswerContainer(Parent) {
  TZynLTYNAnswerContainer::CreateControls();
  StoreAnswer(true);
}

TZynLTYNAnswerContainer::~TZynLTYNAnswerContainer() = default;

void TZynLTYNAnswerContainer::CreateControls() {
  if (yesButton_) return;
  checkedBitmap_ = LoadResourcePicture(QStringLiteral("LP_CB_RADIO_CHECKED"));
  uncheckedBitmap_ = LoadResourcePicture(QStringLiteral("LP_CB_RADIO_UNCHECKED"));
  const auto make = [this](const QString& caption) {
    auto* button = new TZynPlayerRadioButton(this, caption);
    button->resize(52, button->sizeHint().height());
    connect(button, &QAbstractButton::clicked, this, [this, button] { RadioClicked(button); });
    return button;
  };
  yesButton_ = make(QStringLiteral("Да"));
  noButton_ = make(QStringLiteral("Нет"));
}

void TZynLTYNAnswerContainer::SetAnswer(bool Value) {
  StoreAnswer(Value);
  DoAnswerChange();
}

void TZynLTYNAnswerContainer::LayoutControls() {
  if (!yesButton_ || !noButton_) return;
  const TYesNoRects r = YesNoRadioRects(width(), height(), yesButton_->height(), noButton_->height());
  yesButton_->setGeometry(r.Yes);
  noButton_->setGeometry(r.No);
}

void TZynLTYNAnswerContainer::UpdateRadios() {
  if (!yesButton_ || !noButton_) return;
  yesButton_->setChecked(Answer());
  noButton_->setChecked(!Answer());
}

void TZynLTYNAnswerContainer::RadioClicked(TZynPlayerRadioButton* Button) {
  SetAnswer(Button == yesButton_);
  UpdateRadios();
  Answered = true;
}

#include "ZynLTISCPContainer.h"

#include "AnswerGeometry.h"

#include "ZynPictureButton.h"

TZynCommonInterSelectContainer::TZynCommonInterSelectContainer(QWidget* Parent) : TScaleControl(Parent) {}

TZynCommonInterSelectContainer::~TZynCommonInterSelectContainer() = default;

void TZynCommonInterSelectContainer::InitButtons() { CreateButtons(); }

void TZynCommonInterSelectContainer::resizeEvent(QResizeEvent* event) {
  TScaleControl::resizeEvent(event);
  LayoutButtons();
}

TZynLTISCPContainer::TZynLTISCPContainer(QWidget* Parent) : TZynCommonInterSelectContainer(Parent) {
  SetColor(Qt::white);
}

TZynLTISCPContainer::~TZynLTISCPContainer() = default;

void TZynLTISCPContainer::CreateButtons() {
  if (setButton_) return;
  const auto make = [this](const QString& picture, TEvent TZynCommonInterSelectContainer::*event) {
    auto* button = new TZynPictureButton(picture, this);
    button->resize(button->sizeHint());
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QAbstractButton::clicked, this, [this, event] {
      if (this->*event) (this->*event)(this);
    });
    button->show();
    return button;
  };
  setButton_ = make(QStringLiteral("BtnSetSelection"), &TZynCommonInterSelectContainer::OnSetSelection);
  clearButton_ = make(QStringLiteral("BtnClearSelection"), &TZynCommonInterSelectContainer::OnClearSelection);
  LayoutButtons();
}

void TZynLTISCPContainer::LayoutButtons() {
  if (!setButton_ || !clearButton_) return;
  const TSelectionButtonRects r = SelectionButtonRects(width(), height(), setButton_->size(), clearButton_->size());
  setButton_->setGeometry(r.Set);
  clearButton_->setGeometry(r.Clear);
}

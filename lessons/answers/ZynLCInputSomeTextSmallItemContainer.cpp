#include "ZynLCInputSomeTextSmallItemContainer.h"

#include "AnswerGeometry.h"
#include "ZynLTSTAnswerContainer.h"

#include "ZynScrollLIIOContainer.h"

#include <QLineEdit>

TZynLCInputSomeTextSmallItemContainer::TZynLCInputSomeTextSmallItemContainer(QWidget* Parent)
    : TZynLCLTCommonItemContainer(Parent) {}

TZynLCInputSomeTextSmallItemContainer::~TZynLCInputSomeTextSmallItemContainer() = default;

TZynLCFramePosition* TZynLCInputSomeTextSmallItemContainer::GetFramePosition() const {
  return questionPart_ ? questionPart_->FramePosition() : nullptr;
}

QRect TZynLCInputSomeTextSmallItemContainer::GetMainPartRect() const {
  return questionArea_ ? questionArea_->geometry().translated(-contentsRect().topLeft())
                       : TZynLCLTCommonItemContainer::GetMainPartRect();
}

void TZynLCInputSomeTextSmallItemContainer::CreateParts() {
  TZynLCLTCommonItemContainer::CreateParts();
  CreateQuestionPart();
  CreateAnswerPart();
  LayoutParts();
}

void TZynLCInputSomeTextSmallItemContainer::CreateQuestionPart() {
  if (questionArea_) return;
  questionArea_ = new TZynLTInputSomeTextSmallQuestionContainer(this);
  questionArea_->show();
  TZynScrollLIIOContainer* part =
      CreateScrollIOContainer(questionArea_, SkinData(), QuestionItem ? QuestionItem->QuestionItem : nullptr);
  part->SetColor(Color());
  part->TextColor = Color();
  part->SetSelectionColor(BgrColor(11776808));
  part->SetShadow(false);
  part->SetShowEditButtons(true);
  part->SetAnswerItem(true);
  part->SetBorderColor(BgrColor(11639732));
  part->SetShadowColor(BgrColor(14929592));
  part->SetCornerColor(BgrColor(13550547));
  part->OnClick = [this](TZynCommonLIIOContainer*) { ChildClick(); };
  questionPart_ = part;
}

void TZynLCInputSomeTextSmallItemContainer::CreateAnswerPart() {
  if (answerPart_ || !QuestionItem) return;
  answerPart_ = NewAnswerPart();
  answerPart_->SetAnswerMode(Mode());
  answerPart_->SetQuestionItem(QuestionItem);
  answerPart_->OnClick = [this](QObject*) { ChildClick(); };
  answerPart_->SetText(QuestionItem->AnswerText);
  answerPart_->show();
}

TZynLTInputSomeTextSmallAnswerContainer* TZynLCInputSomeTextSmallItemContainer::NewAnswerPart() {
  return new TZynLTInputSomeTextSmallAnswerContainer(this);
}

void TZynLCInputSomeTextSmallItemContainer::LayoutParts() {
  if (!questionArea_ || !answerPart_) return;
  const bool vertical = ViewType() == 1;
  questionArea_->SetShowBorder(!vertical);
  questionArea_->SetBitmapSide(vertical ? 0 : 1);
  if (vertical) questionArea_->SetBorderInset(5);
  answerPart_->SetShowBorder(!vertical);
  answerPart_->SetBitmapSide(vertical ? 0 : 1);
  if (questionPart_) {
    questionPart_->SetShowBorder(vertical);
    if (!vertical) questionPart_->SetShowBitmap(false);
  }
  QLineEdit* edit = answerPart_->Edit();
  if (vertical && edit) edit->resize(edit->width(), 30);
  const QRect client = ClientRect();
  const TInputSomeTextLayout layout =
      InputSomeTextLayout(ViewType(), client.width(), client.height(), Scale(), questionArea_->contentsMargins(),
                          answerPart_->contentsMargins(), edit ? edit->height() : 0);
  SetClientBounds(questionArea_, layout.Area);
  if (questionPart_) questionPart_->setGeometry(layout.QuestionPart.translated(questionArea_->contentsRect().topLeft()));
  SetClientBounds(answerPart_, layout.AnswerPart);
  if (edit) edit->setGeometry(layout.Edit.translated(answerPart_->contentsRect().topLeft()));
}

void TZynLCInputSomeTextSmallItemContainer::ViewTypeChanged() { SetShowBorder(ViewType() == 1); }

void TZynLCInputSomeTextSmallItemContainer::SelectedChanged() {
  TZynTestDegignContainer::SelectedChanged();
  NotifySelectedChange();
  if (questionPart_) questionPart_->SetSelected(Selected());
}

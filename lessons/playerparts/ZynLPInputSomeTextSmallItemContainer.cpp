#include "ZynLPInputSomeTextSmallItemContainer.h"

#include "ZynPlayerAnswerContainers.h"

#include "ZynScrollLIIOContainer.h"

TZynLPInputSomeTextSmallItemContainer::TZynLPInputSomeTextSmallItemContainer(QWidget* Parent)
    : TZynLCInputSomeTextSmallItemContainer(Parent) {}

TZynLPInputSomeTextSmallItemContainer::~TZynLPInputSomeTextSmallItemContainer() = default;

QString TZynLPInputSomeTextSmallItemContainer::GetCaption() const { return QStringLiteral("Вариант ответа"); }

TZynLTVInputSomeTextSmallAnswerContainer* TZynLPInputSomeTextSmallItemContainer::PlayerAnswerPart() const {
  return qobject_cast<TZynLTVInputSomeTextSmallAnswerContainer*>(AnswerPart());
}

QString TZynLPInputSomeTextSmallItemContainer::GetTypedText() const {
  return AnswerPart() ? AnswerPart()->Text() : QString();
}

void TZynLPInputSomeTextSmallItemContainer::CommitEdit() {
  if (AnswerPart()) AnswerPart()->CommitEdit();
}

void TZynLPInputSomeTextSmallItemContainer::CreateQuestionPart() {
  const bool made = QuestionPart() != nullptr;
  TZynLCInputSomeTextSmallItemContainer::CreateQuestionPart();
  if (!made && QuestionPart()) {
    QuestionPart()->SetFocusOnClick(true);
    QuestionPart()->SetInsertAllowed(false);
  }
}

// The base makes the part through NewAnswerPart and gives it the question item's answer, which
// the player's part clears again in mode 1.
void TZynLPInputSomeTextSmallItemContainer::CreateAnswerPart() {
  TZynLCInputSomeTextSmallItemContainer::CreateAnswerPart();
}

TZynLTInputSomeTextSmallAnswerContainer* TZynLPInputSomeTextSmallItemContainer::NewAnswerPart() {
  return new TZynLTVInputSomeTextSmallAnswerContainer(this);
}

void TZynLPInputSomeTextSmallItemContainer::LayoutParts() {
  TZynLCInputSomeTextSmallItemContainer::LayoutParts();
}

#include "ZynPlayerAnswerContainers.h"

#include <QLineEdit>

namespace {

// The student answers from an empty edit; the other modes show the expected answer.
QString ShownText(std::uint8_t Mode, const QString& Text) { return Mode == 1 ? QString() : Text; }

}  // namespace

TZynLTSTVAnswerContainer::TZynLTSTVAnswerContainer(QWidget* Owner) : TZynLTSTAnswerContainer(Owner) {}

TZynLTSTVAnswerContainer::~TZynLTSTVAnswerContainer() = default;

void TZynLTSTVAnswerContainer::SetText(const QString& Text) {
  TZynLTSTAnswerContainer::SetText(ShownText(Mode(), Text));
}

void TZynLTSTVAnswerContainer::EditChanged() {
  if (!Edit()) return;
  const QString typed = Edit()->text();
  if (typed == Text()) return;
  SetStoredText(typed);
  if (OnChange) OnChange(Edit());
}

TZynLTVInputSomeTextSmallAnswerContainer::TZynLTVInputSomeTextSmallAnswerContainer(QWidget* OwnerRow)
    : TZynLTInputSomeTextSmallAnswerContainer(OwnerRow) {
  InitEdit();
}

TZynLTVInputSomeTextSmallAnswerContainer::~TZynLTVInputSomeTextSmallAnswerContainer() = default;

void TZynLTVInputSomeTextSmallAnswerContainer::SetText(const QString& Text) {
  TZynLTInputSomeTextSmallAnswerContainer::SetText(ShownText(Mode(), Text));
}

void TZynLTVInputSomeTextSmallAnswerContainer::EditChanged() {
  if (!QuestionItem() || !Edit()) return;
  SetStoredText(Edit()->text());
  if (OnChange) OnChange(Edit());
  Answered = true;
}

TZynPlayerYNAnswerContainer::TZynPlayerYNAnswerContainer(QWidget* Owner) : TZynLTYNAnswerContainer(Owner) {}

TZynPlayerYNAnswerContainer::~TZynPlayerYNAnswerContainer() = default;

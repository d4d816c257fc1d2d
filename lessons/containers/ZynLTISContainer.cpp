#include "ZynLTISContainer.h"

#include "ZynVRLLessonTests.h"

#include "RichEditTal.h"

#include <QApplication>
#include <QPalette>

TZynLTISContainer::TZynLTISContainer(QWidget* Parent) : TZynInfoObjectTLIIOContainer(Parent) {}

TZynLTISContainer::~TZynLTISContainer() = default;

bool TZynLTISContainer::CanEditSelections() const {
  return (Mode == 0 && Item() && !Item()->IsTal) || Mode == 1;
}

void TZynLTISContainer::LoadContent() {
  TZynInfoObjectTLIIOContainer::LoadContent();
  TRichEditTal* edit = RichEdit();
  if (!edit) return;
  edit->ClearMarkedRanges();
  ShowSelections();
  if (Mode == 2) edit->setReadOnly(true);
}

void TZynLTISContainer::ShowSelections() {
  TRichEditTal* edit = RichEdit();
  if (!edit) return;
  edit->ClearMarkedRanges();
  for (const TZynTextSelection& range : Selections) edit->AddMarkedRange(range.first, range.second);
  edit->ShowMarkedRanges(Qt::white, HighlightColor);
}

namespace {

TZynTextSelections ReadSelections(const TRichEditTal& Edit) {
  TZynTextSelections out;
  for (const auto& range : Edit.MarkedRanges()) out.emplace_back(range.first, range.second);
  return out;
}

}  // namespace

void TZynLTISContainer::AddSelection() {
  TRichEditTal* edit = RichEdit();
  if (!edit || !CanEditSelections()) return;
  // The palette's highlight colour stands in for the active window caption's.
  const QColor mark = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  const QTextCursor cursor = edit->textCursor();
  edit->AddMarkedRange(cursor.selectionStart(), cursor.selectionEnd());
  edit->ShowMarkedRanges(Qt::white, mark);
  Selections = ReadSelections(*edit);
  if (TestModel) TestModel->ChangeFlags |= TestChangeAnswers;
}

void TZynLTISContainer::ClearSelection() {
  TRichEditTal* edit = RichEdit();
  if (!edit || !CanEditSelections()) return;
  const bool hadMarks = !ReadSelections(*edit).empty() || !Selections.empty();
  edit->HideMarkedRanges();
  edit->ClearMarkedRanges();
  Selections = ReadSelections(*edit);
  // The answers are saved only when marked changed, so clearing them must mark it too.
  if (hadMarks && TestModel) TestModel->ChangeFlags |= TestChangeAnswers;
}

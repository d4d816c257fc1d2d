#include "ZynLCAnswerChecks.h"

#include <algorithm>
#include <tuple>

QString LowerAnswerText(const QString& Text) { return Text.toLower(); }

QString TrimAnswerText(const QString& Text) {
  qsizetype begin = 0;
  qsizetype end = Text.size();
  while (begin < end && Text.at(begin).unicode() <= 0x20) ++begin;
  while (end > begin && Text.at(end - 1).unicode() <= 0x20) --end;
  return Text.mid(begin, end - begin);
}

bool SameAnswerText(const QString& Typed, const QString& Expected) {
  return TrimAnswerText(LowerAnswerText(Typed)) == TrimAnswerText(LowerAnswerText(Expected));
}

bool CompareStringCI(const QString& A, const QString& B) { return LowerAnswerText(A) == LowerAnswerText(B); }

bool CheckYesNoAnswer(const TYesNoAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasControl || !Check.Answered) return false;
  return Check.StoredYes == Check.GivenYes;
}

bool CheckOneOfManyAnswer(const TOneOfManyAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasBox) return false;
  const bool selected = Check.SelectedIndex >= 0 && Check.SelectedIndex < static_cast<int>(Check.Numbers.size());
  const std::int32_t number = selected ? Check.Numbers[static_cast<std::size_t>(Check.SelectedIndex)] : -1;
  return number == Check.StoredAnswer;
}

bool CheckManyOfManyAnswer(const TManyOfManyAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasBox || Check.StoredNumbers.empty()) return false;
  // The box is filled from the model's items in order; a box that shows others cannot be judged.
  if (Check.Marks.size() != Check.StoredNumbers.size()) return false;
  for (std::size_t i = 0; i < Check.Marks.size(); ++i)
    if (static_cast<std::int64_t>(Check.Marks[i]) * Check.StoredNumbers[i] < 0) return false;
  return true;
}

bool CheckTextInputAnswer(const TTextInputAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasControl) return false;
  return SameAnswerText(Check.Typed, Check.Stored);
}

bool CheckMatchingAnswer(const TMatchingAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasBox || Check.Rows.empty()) return false;
  return std::all_of(Check.Rows.begin(), Check.Rows.end(),
                     [](const TMatchingRow& row) { return row.Complete && row.LeftNumber == row.RightNumber; });
}

bool CheckContinueSequenceRows(const std::vector<TSequenceRow>& Rows) {
  bool result = false;
  for (const TSequenceRow& row : Rows) {
    if (row.Reserved >= 0) continue;
    if (!SameAnswerText(row.Typed, row.Expected)) return false;
    result = true;
  }
  return result;
}

bool CheckContinueSequenceAnswer(const TContinueSequenceAnswerCheck& Check) {
  return Check.HasBox && CheckContinueSequenceRows(Check.Rows);
}

bool CheckClassificationAnswer(const TClassificationAnswerCheck& Check) {
  if (!Check.HasBox || Check.Rows.empty()) return false;
  return std::all_of(Check.Rows.begin(), Check.Rows.end(), [](const TClassificationRow& row) {
    return row.HasClass && row.ClassNumber == row.ItemNumber;
  });
}

bool CheckSortSequenceAnswer(const TSortSequenceAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasBox || Check.Numbers.empty()) return false;
  for (std::size_t i = 0; i < Check.Numbers.size(); ++i)
    if (Check.Numbers[i] != static_cast<std::int32_t>(i)) return false;
  return true;
}

void SortSelectionRanges(TVRLSelectTextList& Ranges) {
  std::sort(Ranges.begin(), Ranges.end(), [](const TVRLSelectText& A, const TVRLSelectText& B) {
    return std::tie(A.BeginSelection, A.EndSelection) < std::tie(B.BeginSelection, B.EndSelection);
  });
}

bool CheckTextSelectionAnswer(const TTextSelectionAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasSelectionTask) return false;
  TVRLSelectTextList given = Check.Given;
  TVRLSelectTextList stored = Check.Stored;
  SortSelectionRanges(given);
  SortSelectionRanges(stored);
  return given == stored;
}

bool CheckMultipleTextAnswer(const TMultipleTextAnswerCheck& Check) {
  if (!Check.HasModel || !Check.HasBox || Check.Rows.empty()) return false;
  return std::all_of(Check.Rows.begin(), Check.Rows.end(), [](const TMultipleTextRow& row) {
    return row.HasQuestionItem && CompareStringCI(row.Typed, row.Expected);
  });
}

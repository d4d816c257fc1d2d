#pragma once

#include "ZynVRLLessonTests.h"

#include <QString>

#include <cstdint>
#include <vector>

// The answer checks of the ten test kinds on plain values, without a screen: each player loader
// reads its box or control into one of these records and asks its kind's check. A missing part
// (no model, no box or control) is a flag, so that its rule can be tested as well.

// ---- text rules

// Unicode lower case (Cyrillic included, "Ё" to "ё").
QString LowerAnswerText(const QString& Text);
// Without the leading and trailing characters up to U+0020 (blanks and control characters);
// other spaces (U+00A0) stay.
QString TrimAnswerText(const QString& Text);
// Equal after lowering the case and trimming both.
bool SameAnswerText(const QString& Typed, const QString& Expected);
// Equal without regard to case, nothing trimmed.
bool CompareStringCI(const QString& A, const QString& B);

// ---- kind 1, yes/no
struct TYesNoAnswerCheck {
  bool HasModel = false;
  bool HasControl = false;
  bool StoredYes = false;  // the model's answer
  bool Answered = false;   // the student clicked a mark
  bool GivenYes = false;   // the control's current answer
};
bool CheckYesNoAnswer(const TYesNoAnswerCheck& Check);

// ---- kind 2, one of many
struct TOneOfManyAnswerCheck {
  bool HasModel = false;
  bool HasBox = false;
  std::int32_t StoredAnswer = 0;      // the Number of the right answer
  std::vector<std::int32_t> Numbers;  // the box's items' Number, in box order
  int SelectedIndex = -1;             // -1: nothing selected
};
// Nothing selected takes -1, so a stored -1 with nothing selected is correct.
bool CheckOneOfManyAnswer(const TOneOfManyAnswerCheck& Check);

// ---- kind 3, many of many
struct TManyOfManyAnswerCheck {
  bool HasModel = false;
  bool HasBox = false;
  std::vector<std::int32_t> StoredNumbers;  // the model's answer items' Number: sign = right/wrong
  std::vector<std::int32_t> Marks;          // the box's AnswerValue per item: 1 checked, -1 not
};
// Every mark times its stored number is not negative (a stored 0 is never wrong); false without
// answer items or when the box does not show exactly the model's items.
bool CheckManyOfManyAnswer(const TManyOfManyAnswerCheck& Check);

// ---- kind 4, text input
struct TTextInputAnswerCheck {
  bool HasModel = false;
  bool HasControl = false;
  QString Stored;  // the model's AnswerText
  QString Typed;   // the control's text
};
bool CheckTextInputAnswer(const TTextInputAnswerCheck& Check);

// ---- kind 5, matching
struct TMatchingRow {
  std::int32_t LeftNumber = 0;
  std::int32_t RightNumber = 0;
  bool Complete = true;  // both items stand in the row
};
struct TMatchingAnswerCheck {
  bool HasModel = false;
  bool HasBox = false;
  std::vector<TMatchingRow> Rows;
};
bool CheckMatchingAnswer(const TMatchingAnswerCheck& Check);

// ---- kind 6, continue the sequence
struct TSequenceRow {
  std::int32_t Reserved = 0;  // below 0: hidden, the student types it
  QString Typed;
  QString Expected;
};
struct TContinueSequenceAnswerCheck {
  bool HasBox = false;
  std::vector<TSequenceRow> Rows;
};
// Every hidden row typed as expected (SameAnswerText); false when no row is hidden.
bool CheckContinueSequenceRows(const std::vector<TSequenceRow>& Rows);
bool CheckContinueSequenceAnswer(const TContinueSequenceAnswerCheck& Check);

// ---- kind 7, classification
struct TClassificationRow {
  bool HasClass = false;  // a class is chosen in the row's list
  std::int32_t ClassNumber = 0;
  std::int32_t ItemNumber = 0;
};
struct TClassificationAnswerCheck {
  bool HasBox = false;
  std::vector<TClassificationRow> Rows;
};
bool CheckClassificationAnswer(const TClassificationAnswerCheck& Check);

// ---- kind 8, sort the sequence
struct TSortSequenceAnswerCheck {
  bool HasModel = false;
  bool HasBox = false;
  std::vector<std::int32_t> Numbers;  // the items' Number in the order shown
};
bool CheckSortSequenceAnswer(const TSortSequenceAnswerCheck& Check);

// ---- kind 9, text selection
// Orders ranges by begin, then by end, so that equal begins never depend on the incoming order.
void SortSelectionRanges(TVRLSelectTextList& Ranges);
struct TTextSelectionAnswerCheck {
  bool HasModel = false;
  bool HasSelectionTask = false;  // the task is a selection part
  TVRLSelectTextList Given;       // the task's marked ranges
  TVRLSelectTextList Stored;      // the model's Selections
};
bool CheckTextSelectionAnswer(const TTextSelectionAnswerCheck& Check);

// ---- kind 10, multiple text input
struct TMultipleTextRow {
  bool HasQuestionItem = false;
  QString Typed;
  QString Expected;  // the question item's AnswerText
};
struct TMultipleTextAnswerCheck {
  bool HasModel = false;
  bool HasBox = false;
  std::vector<TMultipleTextRow> Rows;
};
// Every row equal by CompareStringCI (no trimming).
bool CheckMultipleTextAnswer(const TMultipleTextAnswerCheck& Check);

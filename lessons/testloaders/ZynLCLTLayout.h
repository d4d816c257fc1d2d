#pragma once

#include <Varnel.hh>

#include <QRect>

#include <cstdint>
#include <functional>

// Where the parts of a test stand on the scaled slide: the rectangle arithmetic of the
// constructor and player loaders, without widgets. Design rectangles are scaled by truncating
// each side; the block of parts is centred vertically in the editor's client height (halves
// rounded toward zero) and keeps its horizontal places.

// A part's preferred height for a width and a height limit (the container answers it).
using TPartHeightFunc = std::function<int(int Width, int MaxHeight)>;

// The most a question may grow to its text outside the constructor.
constexpr int kMaxQuestionHeight = 500;

// Kinds with an answer box below the question (matching, sequences, classification, multiple
// text input). The question grows to its text only when QuestionHeight is given (modes 1 and
// 2, a text question); the box takes its own height only when BoxHeight is given (modes 1 and
// 2, a box on the editor): it is asked for the box's width and the height left below the
// question.
struct TItemPartsInput {
  TRect QuestionRect{0, 0, 0, 0};
  TRect BoxRect{0, 0, 0, 0};
  double Scale = 1;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool HasQuestion = false;
  bool HasBox = false;
  TPartHeightFunc QuestionHeight;
  TPartHeightFunc BoxHeight;
};
struct TItemPartsLayout {
  QRect Question;
  QRect Box;
};
TItemPartsLayout LayoutTestItemParts(const TItemPartsInput& Input);

// Kinds with one answer control under the task (yes/no, text input, text selection). The task
// takes its preferred height (TaskHeight, at most its designed height); with MoveAnswer the
// answer control follows the task, without it (text selection) it keeps its scaled top.
struct TItemPartsWithTaskInput {
  TRect QuestionRect{0, 0, 0, 0};
  TRect TaskRect{0, 0, 0, 0};
  TRect AnswerRect{0, 0, 0, 0};
  double Scale = 1;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool HasQuestion = false;
  bool HasTask = false;
  bool HasAnswer = false;
  bool MoveAnswer = true;
  TPartHeightFunc QuestionHeight;
  TPartHeightFunc TaskHeight;
};
struct TItemPartsWithTaskLayout {
  QRect Question;
  QRect Task;
  QRect Answer;
};
TItemPartsWithTaskLayout LayoutTestItemPartsWithTask(const TItemPartsWithTaskInput& Input);

// One of many and many of many: question, task and answer box by the view type. View type 2
// stacks the three; the others put the task and the box side by side under the question, the
// box centred horizontally when there is no task.
struct TChoicePartsInput {
  std::int32_t ViewType = 0;
  TRect QuestionRect{0, 0, 0, 0};
  TRect TaskRect{0, 0, 0, 0};
  TRect BoxRect{0, 0, 0, 0};
  double Scale = 1;
  int ClientWidth = 0;
  int ClientHeight = 0;
  bool HasQuestion = false;
  bool HasTask = false;
  bool HasBox = false;
  TPartHeightFunc QuestionHeight;
  TPartHeightFunc TaskHeight;
};
struct TChoicePartsLayout {
  QRect Question;
  QRect Task;
  QRect Box;
};
TChoicePartsLayout ArrangeChoiceParts(const TChoicePartsInput& Input);

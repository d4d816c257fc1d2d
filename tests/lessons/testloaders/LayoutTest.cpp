// Where the constructor and player loaders put a test's parts: the three layout routines as
// tables, without widgets.
#include "ZynLCLTLayout.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QRect& Rect, std::ostream* Out) {
  *Out << "(" << Rect.x() << ", " << Rect.y() << " " << Rect.width() << " x " << Rect.height() << ")";
}

namespace {

// The design rectangles of the test models.
constexpr TRect kQuestion{44, 39, 757, 108};
constexpr TRect kListBox{45, 118, 757, 457};
constexpr TRect kYesNoTask{44, 118, 757, 402};
constexpr TRect kYesNoAnswer{44, 412, 757, 461};
constexpr TRect kTextTask{44, 118, 757, 393};
constexpr TRect kTextAnswer{44, 403, 757, 457};
constexpr TRect kSelectTask{44, 118, 757, 420};
constexpr TRect kSelectAnswer{44, 427, 757, 457};
constexpr TRect kSideTask{44, 118, 390, 343};
constexpr TRect kRightBox{416, 118, 757, 457};
constexpr TRect kWideTask{44, 118, 757, 330};
constexpr TRect kBelowBox{44, 350, 757, 457};

// A part that wants Height whatever it is asked.
TPartHeightFunc Wants(int Height) {
  return [Height](int, int) { return Height; };
}

TEST(TestLayout, AnswerBoxBelowTheQuestion) {
  int boxRoom = -1;
  const TPartHeightFunc boxTakesUpTo200 = [&boxRoom](int, int room) {
    boxRoom = room;
    return std::min(room, 200);
  };
  const struct {
    const char* name;
    double scale;
    int clientHeight;
    bool question;
    TPartHeightFunc questionHeight;
    TPartHeightFunc boxHeight;
    QRect q, b;
    int room;  // the height the box was offered, -1 when not asked
  } cases[] = {
      // The constructor keeps the designed heights and centres the block.
      {"constructor", 1, 500, true, {}, {}, QRect(44, 41, 713, 69), QRect(45, 120, 712, 339), -1},
      {"twice as large", 2, 1000, true, {}, {}, QRect(88, 82, 1426, 138), QRect(90, 240, 1424, 678), -1},
      // Sides truncated at the scale: the gap is 78 - 71.
      {"odd scale", 0.665, 333, true, {}, {}, QRect(29, 27, 474, 46), QRect(29, 80, 474, 225), -1},
      {"no question", 1, 500, false, {}, {}, QRect(44, 39, 713, 69), QRect(45, 80, 712, 339), -1},
      // Outside the constructor the question grows to its text and the box fills what is left.
      {"player", 1, 500, true, Wants(150), boxTakesUpTo200, QRect(44, 70, 713, 150), QRect(45, 230, 712, 200), 301},
      {"shorter text keeps the design", 1, 500, true, Wants(30), {}, QRect(44, 41, 713, 69), QRect(45, 120, 712, 339),
       -1},
      // Growth stops at 500; no room left below gives the box no height.
      {"capped", 1, 500, true, Wants(900), boxTakesUpTo200, QRect(44, -5, 713, 500), QRect(45, 505, 712, 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxRoom = -1;
    TItemPartsInput in;
    in.QuestionRect = kQuestion;
    in.BoxRect = kListBox;
    in.Scale = c.scale;
    in.ClientWidth = static_cast<int>(800 * c.scale);
    in.ClientHeight = c.clientHeight;
    in.HasQuestion = c.question;
    in.HasBox = true;
    in.QuestionHeight = c.questionHeight;
    in.BoxHeight = c.boxHeight;
    const TItemPartsLayout out = LayoutTestItemParts(in);
    if (c.question) {
      EXPECT_EQ(out.Question, c.q);
    }
    EXPECT_EQ(out.Box, c.b);
    EXPECT_EQ(boxRoom, c.room);
  }
}

TEST(TestLayout, SingleAnswerControlUnderTheTask) {
  const struct {
    const char* name;
    TRect task, answer;
    bool question, moveAnswer;
    TPartHeightFunc questionHeight, taskHeight;
    QRect q, t, a;
  } cases[] = {
      // Yes/no as designed is already centred.
      {"yes/no", kYesNoTask, kYesNoAnswer, true, true, {}, Wants(284), QRect(44, 39, 713, 69), QRect(44, 118, 713, 284),
       QRect(44, 412, 713, 49)},
      {"text input", kTextTask, kTextAnswer, true, true, {}, Wants(275), QRect(44, 41, 713, 69),
       QRect(44, 120, 713, 275), QRect(44, 405, 713, 54)},
      // A shorter task pulls the answer up; the block is centred again.
      {"short task", kYesNoTask, kYesNoAnswer, true, true, {}, Wants(200), QRect(44, 81, 713, 69),
       QRect(44, 160, 713, 200), QRect(44, 370, 713, 49)},
      // A task never grows above its design.
      {"tall task", kTextTask, kTextAnswer, true, true, {}, Wants(900), QRect(44, 41, 713, 69),
       QRect(44, 120, 713, 275), QRect(44, 405, 713, 54)},
      {"no question", kTextTask, kTextAnswer, false, true, {}, Wants(275), QRect(), QRect(44, 80, 713, 275),
       QRect(44, 365, 713, 54)},
      // Text selection: question and task centred, the buttons stay where they were designed.
      {"selection buttons stay", kSelectTask, kSelectAnswer, true, false, {}, Wants(302), QRect(44, 41, 713, 69),
       QRect(44, 120, 713, 302), QRect(44, 427, 713, 30)},
      {"selection with a grown question", kSelectTask, kSelectAnswer, true, false, Wants(169), Wants(302),
       QRect(44, -9, 713, 169), QRect(44, 170, 713, 302), QRect(44, 427, 713, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TItemPartsWithTaskInput in;
    in.QuestionRect = kQuestion;
    in.TaskRect = c.task;
    in.AnswerRect = c.answer;
    in.ClientWidth = 800;
    in.ClientHeight = 500;
    in.HasQuestion = c.question;
    in.HasTask = in.HasAnswer = true;
    in.MoveAnswer = c.moveAnswer;
    in.QuestionHeight = c.questionHeight;
    in.TaskHeight = c.taskHeight;
    const TItemPartsWithTaskLayout out = LayoutTestItemPartsWithTask(in);
    if (c.question) {
      EXPECT_EQ(out.Question, c.q);
    }
    EXPECT_EQ(out.Task, c.t);
    EXPECT_EQ(out.Answer, c.a);
  }
}

TEST(TestLayout, ChoiceTestsByViewType) {
  const struct {
    const char* name;
    int viewType;
    bool task;
    TPartHeightFunc taskHeight;
    QRect q, t, b;
  } cases[] = {
      // Task and box side by side under the question.
      {"beside", 1, true, Wants(225), QRect(44, 41, 713, 69), QRect(44, 120, 346, 225), QRect(416, 120, 341, 339)},
      {"beside, view 0", 0, true, Wants(225), QRect(44, 41, 713, 69), QRect(44, 120, 346, 225),
       QRect(416, 120, 341, 339)},
      // Without a task the box is centred in the editor's width.
      {"beside, no task", 1, false, {}, QRect(44, 41, 713, 69), QRect(), QRect(229, 120, 341, 339)},
      // Stacked: question, task, box.
      {"stacked", 2, true, Wants(212), QRect(44, 41, 713, 69), QRect(44, 120, 713, 212), QRect(44, 352, 713, 107)},
      {"stacked, short task", 2, true, Wants(100), QRect(44, 97, 713, 69), QRect(44, 176, 713, 100),
       QRect(44, 296, 713, 107)},
      {"stacked, no task", 2, false, {}, QRect(44, 152, 713, 69), QRect(), QRect(44, 241, 713, 107)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TChoicePartsInput in;
    in.ViewType = c.viewType;
    in.QuestionRect = kQuestion;
    in.TaskRect = c.viewType == 2 ? kWideTask : kSideTask;
    in.BoxRect = c.viewType == 2 ? kBelowBox : kRightBox;
    in.ClientWidth = 800;
    in.ClientHeight = 500;
    in.HasQuestion = in.HasBox = true;
    in.HasTask = c.task;
    in.TaskHeight = c.taskHeight;
    const TChoicePartsLayout out = ArrangeChoiceParts(in);
    EXPECT_EQ(out.Question, c.q);
    if (c.task) {
      EXPECT_EQ(out.Task, c.t);
    }
    EXPECT_EQ(out.Box, c.b);
  }
}

}  // namespace

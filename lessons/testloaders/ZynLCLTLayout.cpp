#include "ZynLCLTLayout.h"

#include <algorithm>
#include <cmath>

namespace {

struct TTestEdges {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Height() const { return Bottom - Top; }
  int Width() const { return Right - Left; }
  void MoveTo(int NewTop) {
    Bottom = NewTop + Height();
    Top = NewTop;
  }
  QRect ToRect() const { return QRect(Left, Top, Width(), Height()); }
};

// As the editor scales design rectangles: each side multiplied and truncated.
TTestEdges Scaled(const TRect& Rect, double Scale) {
  const auto trunc = [Scale](CORBA::Long value) { return static_cast<int>(std::trunc(value * Scale)); };
  return TTestEdges{trunc(Rect.Left), trunc(Rect.Top), trunc(Rect.Right), trunc(Rect.Bottom)};
}

// A part never gets a negative height.
int NotNegative(int Value) { return std::max(Value, 0); }

// The question grows to its text, never above kMaxQuestionHeight.
void GrowQuestion(TTestEdges& Q, const TPartHeightFunc& Preferred) {
  if (!Preferred) return;
  const int height = std::min(Preferred(Q.Width(), kMaxQuestionHeight), kMaxQuestionHeight);
  if (height > Q.Height()) Q.Bottom = Q.Top + height;
}

// The task takes its preferred height, at most its designed one.
void FitTask(TTestEdges& T, const TPartHeightFunc& Preferred) {
  if (!Preferred) return;
  T.Bottom = T.Top + NotNegative(std::min(Preferred(T.Width(), T.Height()), NotNegative(T.Height())));
}

int CentredTestTop(int ClientHeight, int Used) { return (ClientHeight - Used) / 2; }

}  // namespace

TItemPartsLayout LayoutTestItemParts(const TItemPartsInput& In) {
  TTestEdges q = Scaled(In.QuestionRect, In.Scale);
  TTestEdges b = Scaled(In.BoxRect, In.Scale);
  const int gap = In.HasQuestion && In.HasBox ? b.Top - q.Bottom : 0;
  if (In.HasQuestion) GrowQuestion(q, In.QuestionHeight);
  if (In.HasBox && In.BoxHeight) {
    const int room = NotNegative(In.ClientHeight - gap - (In.HasQuestion ? q.Bottom : 0));
    b.Bottom = b.Top + NotNegative(In.BoxHeight(b.Width(), room));
  }
  const int used = (In.HasQuestion ? q.Height() : 0) + (In.HasBox ? b.Height() : 0) + gap;
  const int top = CentredTestTop(In.ClientHeight, used);
  if (In.HasQuestion) q.MoveTo(top);
  if (In.HasBox) b.MoveTo(In.HasQuestion ? q.Bottom + gap : top);
  return {q.ToRect(), b.ToRect()};
}

TItemPartsWithTaskLayout LayoutTestItemPartsWithTask(const TItemPartsWithTaskInput& In) {
  TTestEdges q = Scaled(In.QuestionRect, In.Scale);
  TTestEdges t = Scaled(In.TaskRect, In.Scale);
  TTestEdges a = Scaled(In.AnswerRect, In.Scale);
  const int gap1 = In.HasQuestion && In.HasTask ? t.Top - q.Bottom : 0;
  const int gap2 = In.HasAnswer && (In.HasQuestion || In.HasTask) ? a.Top - t.Bottom : 0;
  if (In.HasQuestion) GrowQuestion(q, In.QuestionHeight);
  if (In.HasTask) FitTask(t, In.TaskHeight);
  const int used = (In.HasQuestion ? q.Height() : 0) + (In.HasTask ? t.Height() : 0) +
                   (In.HasAnswer ? a.Height() : 0) + gap1 + gap2;
  int next = CentredTestTop(In.ClientHeight, used);
  if (In.HasQuestion) {
    q.MoveTo(next);
    next = q.Bottom + gap1;
  }
  if (In.HasTask) {
    t.MoveTo(next);
    next = t.Bottom;
  }
  if (In.HasAnswer && In.MoveAnswer) a.MoveTo(next + gap2);
  return {q.ToRect(), t.ToRect(), a.ToRect()};
}

TChoicePartsLayout ArrangeChoiceParts(const TChoicePartsInput& In) {
  TTestEdges q = Scaled(In.QuestionRect, In.Scale);
  TTestEdges t = Scaled(In.TaskRect, In.Scale);
  TTestEdges b = Scaled(In.BoxRect, In.Scale);
  const bool stacked = In.ViewType == 2;
  const int gap1 = In.HasQuestion && In.HasTask ? t.Top - q.Bottom : 0;
  int gapB = 0;
  if (stacked && (In.HasQuestion || In.HasTask))
    gapB = b.Top - t.Bottom;
  else if (!stacked && In.HasQuestion)
    gapB = b.Top - q.Bottom;
  if (In.HasQuestion) GrowQuestion(q, In.QuestionHeight);
  if (In.HasTask) FitTask(t, In.TaskHeight);
  const int qh = In.HasQuestion ? q.Height() : 0;
  const int th = In.HasTask ? t.Height() : 0;
  const int bh = In.HasBox ? b.Height() : 0;
  const int used = stacked ? qh + gap1 + th + gapB + bh : qh + gapB + bh;
  const int top = CentredTestTop(In.ClientHeight, used);
  int below = top;  // the question's bottom, or the top without a question
  if (In.HasQuestion) {
    q.MoveTo(top);
    below = q.Bottom;
  }
  if (In.HasTask) t.MoveTo(In.HasQuestion ? below + gap1 : below);
  if (In.HasBox) {
    b.MoveTo((stacked && In.HasTask ? t.Bottom : below) + gapB);
    if (!stacked && !In.HasTask) {
      const int width = b.Width();
      b.Left = (In.ClientWidth - width) / 2;
      b.Right = b.Left + width;
    }
  }
  return {q.ToRect(), t.ToRect(), b.ToRect()};
}

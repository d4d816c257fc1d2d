#include "ZynLCLTParts.h"

#include "ZynLCLTCommonLoader.h"
#include "ZynLCLIEditor.h"

#include "ZynCommonTLIIOContainer.h"
#include "ScaleControl.h"

#include "FrameDisplay.h"

#include <QWidget>

namespace {

bool HoldsText(const TZynVRLLessonItem* Item) {
  return Item && FrameDisplayOf(Item->StaticIO.MediaPath, Item->StaticIO.Kind) == TFrameDisplay::Text;
}

TPartHeightFunc PreferredHeight(TZynCommonLIIOContainer* Container, double Scale) {
  auto* part = qobject_cast<TZynCommonTLIIOContainer*>(Container);
  if (!part) return {};
  return [part, Scale](int Width, int MaxHeight) { return part->CalcPreferredSize(Width, MaxHeight, Scale).height(); };
}

}  // namespace

TPartHeightFunc QuestionGrowth(TZynLCLTCommonLoader& Loader) {
  TZynCommonLIIOContainer* question = Loader.QuestionContainer;
  if (!question || Loader.Mode == 0 || !HoldsText(question->Item())) return {};
  return PreferredHeight(question, Loader.Scale);
}

TPartHeightFunc TaskFit(TZynLCLTCommonLoader& Loader) { return PreferredHeight(Loader.TaskContainer, Loader.Scale); }

void PlacePart(QWidget* Part, double Scale, const QRect& Bounds) {
  if (!Part) return;
  if (auto* scaled = qobject_cast<TScaleControl*>(Part)) scaled->SetScale(Scale);
  Part->setGeometry(Bounds);
}

void LayoutSingleAnswerTest(TZynLCLTCommonLoader& Loader, TZynVRLLessonTestYNST* Model, QWidget* AnswerControl,
                            bool MoveAnswer) {
  if (!Model) return;
  TItemPartsWithTaskInput in;
  in.QuestionRect = Model->GetQuestionRect();
  in.TaskRect = Model->GetTaskRect();
  in.AnswerRect = Model->GetAnswerRect();
  in.Scale = Loader.Scale;
  in.ClientWidth = Loader.Editor.width();
  in.ClientHeight = Loader.Editor.height();
  in.HasQuestion = !Loader.QuestionContainer.isNull();
  in.HasTask = !Loader.TaskContainer.isNull();
  in.HasAnswer = AnswerControl != nullptr;
  in.MoveAnswer = MoveAnswer;
  in.QuestionHeight = QuestionGrowth(Loader);
  in.TaskHeight = TaskFit(Loader);
  const TItemPartsWithTaskLayout out = LayoutTestItemPartsWithTask(in);
  PlacePart(Loader.QuestionContainer, Loader.Scale, out.Question);
  PlacePart(Loader.TaskContainer, Loader.Scale, out.Task);
  PlacePart(AnswerControl, Loader.Scale, out.Answer);
}

void WriteItemNumber(TZynVRLLessonItem& Item, std::int32_t Value) {
  if (CORBA::is_nil(Item.LIObject)) return;
  if (Item.LIObject->GetNumber() != Value) Item.ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  Item.LIObject->SetNumber(Value);
}

void WriteItemReserved(TZynVRLLessonItem& Item, std::int32_t Value) {
  if (CORBA::is_nil(Item.LIObject)) return;
  if (Item.LIObject->GetReserved() != Value) Item.ChangeFlags |= TZynVRLLessonItem::ChangeOther;
  Item.LIObject->SetReserved(Value);
}

TLIObjectSeq PlacedObjects(const TZynVRLLessonItems& Items) {
  TLIObjectSeq objects;
  for (const TZynVRLLessonItemPtr& item : Items) {
    if (!item || CORBA::is_nil(item->LIObject)) continue;
    const CORBA::ULong at = objects.length();
    objects.length(at + 1);
    objects[at] = ILIObject::_duplicate(item->LIObject.in());
  }
  return objects;
}

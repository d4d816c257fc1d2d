#include "ZynLCLTBoxParts.h"

#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"
#include "ZynLCLTCommonLoader.h"

#include "ZynLCCommonLessonTestItemsBox.h"

void FillAnswerBox(TZynLCLTCommonLoader& Loader, TZynLCCommonLessonTestItemsBox* Box, TZynVRLCommonLessonTest* Model) {
  if (!Box) return;
  Box->setParent(&Loader.Editor);
  Box->SetSkinData(Loader.Editor.SkinData());
  Box->SetTestModel(Model);
  Box->SetScale(Loader.Scale);
  Box->AttachEditor(&Loader.Editor);
  Box->show();
  Box->CreateScrollArea();
  Box->Load();
}

void LayoutAnswerBoxTest(TZynLCLTCommonLoader& Loader, TZynLCCommonLessonTestItemsBox* Box) {
  TZynVRLCommonLessonTest* model = Loader.TestModel.get();
  if (!model) return;
  TItemPartsInput in;
  in.QuestionRect = model->GetQuestionRect();
  in.BoxRect = model->GetAnswerBoxRect();
  in.Scale = Loader.Scale;
  in.ClientWidth = Loader.Editor.width();
  in.ClientHeight = Loader.Editor.height();
  in.HasQuestion = !Loader.QuestionContainer.isNull();
  in.HasBox = Box != nullptr;
  in.QuestionHeight = QuestionGrowth(Loader);
  if (Box && Box->Mode() != 0 && Box->parentWidget()) {
    const double scale = Loader.Scale;
    in.BoxHeight = [Box, scale](int Width, int Height) {
      Box->SetScale(scale);
      return Box->AdjustBoxSize(Width, Height, scale).height();
    };
  }
  const TItemPartsLayout out = LayoutTestItemParts(in);
  PlacePart(Loader.QuestionContainer, Loader.Scale, out.Question);
  if (!Box) return;
  Box->SetScale(Loader.Scale);
  // The box lays its items out when it is resized; with unchanged bounds it is told to.
  if (Box->geometry() == out.Box)
    Box->Relayout();
  else
    Box->setGeometry(out.Box);
}

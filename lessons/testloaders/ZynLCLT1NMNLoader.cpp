#include "ZynLCLT1NMNLoader.h"

#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"

#include "TalCRButton.h"
#include "ZynScrollLIIOContainer.h"

#include "ZynLC1NItemContainer.h"
#include "ZynLCTestItemsBoxes.h"

namespace {

bool ListChanged(const TZynVRLLessonST& Model) {
  return Model.ChangeFlags & (TestChangeItemInserted | TestChangeItemRemoved);
}

}  // namespace

void TZynLCLT1NMNLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  ChoiceModel = AsModel<TZynVRLCommonLessonTest1NMN>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLT1NMNLoader::CreateAnswerPart() {
  if (!HasChoiceBox() || !ChoiceModel) return;
  AnswerBox = CreateChoiceBox(&Editor, Editor.SkinData(), RightAnswerNumber(), ChoiceModel, IsSingleChoice(), &Editor,
                              Scale);
}

TZynLC1NMNTestItemsBox* TZynLCLT1NMNLoader::CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin,
                                                             std::int32_t RightAnswer, TZynVRLCommonLessonTest* Model,
                                                             bool SingleChoice, TZynLCLIEditor* Editor,
                                                             double Scale) {
  auto* box = new TZynLC1NMNTestItemsBox(Owner);
  box->setParent(Editor);
  box->SetSkinData(Skin);
  box->SetTestModel(Model);
  box->SetRightAnswerNumber(RightAnswer);
  box->SetScale(Scale);
  box->AttachEditor(Editor);
  box->show();
  box->SetSingleChoice(SingleChoice);
  box->CreateScrollArea();
  box->Load();
  return box;
}

void TZynLCLT1NMNLoader::LayoutTest() {
  if (ChoiceModel) ArrangeParts(ChoiceModel->GetViewType());
}

void TZynLCLT1NMNLoader::ArrangeParts(std::int32_t ViewType) {
  if (!ChoiceModel) return;
  TChoicePartsInput in;
  in.ViewType = ViewType;
  in.QuestionRect = ChoiceModel->GetQuestionRect();
  in.TaskRect = ChoiceModel->GetTaskRect();
  in.BoxRect = ChoiceModel->GetAnswerBoxRect();
  in.Scale = Scale;
  in.ClientWidth = Editor.width();
  in.ClientHeight = Editor.height();
  in.HasQuestion = !QuestionContainer.isNull();
  in.HasTask = !TaskContainer.isNull();
  in.HasBox = !AnswerBox.isNull();
  in.QuestionHeight = QuestionGrowth(*this);
  in.TaskHeight = TaskFit(*this);
  const TChoicePartsLayout out = ArrangeChoiceParts(in);
  PlacePart(QuestionContainer, Scale, out.Question);
  PlacePart(TaskContainer, Scale, out.Task);
  PlacePart(AnswerBox, Scale, out.Box);
}

// One of many.

const TZynLCLTLoaderClass& TZynLCLT1NLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLT1NLoader, TZynVRLLessonTest1N>(2, false);
  return record;
}

void TZynLCLT1NLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsTest1NModel(Model);
  TZynLCLT1NMNLoader::CreateTestContainers(Model);
}

std::int32_t TZynLCLT1NLoader::RightAnswerNumber() { return KindModel ? KindModel->Answer : 0; }

void TZynLCLT1NLoader::Save() {
  if (KindModel && AnswerBox && !CORBA::is_nil(KindModel->TypedTest)) {
    KindModel->Answer = AnswerBox->GetRightAnswerNumber();
    KindModel->AnswerItems = AnswerBox->GetItems();
    for (const TZynVRLLessonItemPtr& item : KindModel->AnswerItems) {
      if (!item || CORBA::is_nil(item->LIObject)) continue;
      item->ChangeFlags |= TZynVRLLessonItem::ChangeOther;
      item->LIObject->SetNumber(item->Number);
    }
    if (ListChanged(*KindModel)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->AnswerItems));
      TestDataStaged = true;
    }
    if (KindModel->ChangeFlags & TestChangeAnswers) {
      KindModel->TypedTest->SetAnswer(KindModel->Answer);
      TestDataStaged = true;
    }
  }
  TZynLCLT1NMNLoader::Save();
}

// Many of many.

const TZynLCLTLoaderClass& TZynLCLTMNLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTMNLoader, TZynVRLLessonTestMN>(3, false);
  return record;
}

void TZynLCLTMNLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsTestMNModel(Model);
  TZynLCLT1NMNLoader::CreateTestContainers(Model);
}

void TZynLCLTMNLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->AnswerItems = AnswerBox->GetItems();
    for (TZynLCLTCommonItemContainer* row : AnswerBox->Items()) {
      auto* choice = qobject_cast<TZynLC1NItemContainer*>(row);
      if (!choice || !choice->Item()) continue;
      // The number is the written mark: the server shows the new value only after the commit.
      WriteItemNumber(*choice->Item(), choice->AnswerValue);
      choice->Item()->Number = choice->AnswerValue;
    }
    if (ListChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->AnswerItems));
      TestDataStaged = true;
    }
  }
  TZynLCLT1NMNLoader::Save();
}

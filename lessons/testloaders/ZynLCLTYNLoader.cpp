#include "ZynLCLTYNLoader.h"

#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"

#include "ZynLTYNAnswerContainer.h"

#include "ZynGlobalVariables.h"

const TZynLCLTLoaderClass& TZynLCLTYNLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTYNLoader, TZynVRLLessonTestYN>(1, false);
  return record;
}

void TZynLCLTYNLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsTestYNModel(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  AnswerControl = CreateAnswerControl();
}

TZynLTYNAnswerContainer* TZynLCLTYNLoader::CreateAnswerControl() {
  if (!KindModel) return nullptr;
  auto* control = new TZynLTYNAnswerContainer(&Editor);
  control->SetColor(Qt::white);
  control->SetScale(Scale);
  control->SetAnswerMode(Mode);
  control->SetTestModel(KindModel);
  if (CORBA::is_nil(KindModel->TypedTest)) {
    control->SetAnswer(true);
  } else {
    const CORBA::Long answer = KindModel->TypedTest->GetAnswer();
    if (answer == -1 || answer == 0)
      control->SetAnswer(false);
    else if (answer == 1)
      control->SetAnswer(true);
  }
  if (Mode == 0 || Mode == 2) control->UpdateRadios();
  control->show();
  return control;
}

void TZynLCLTYNLoader::Save() {
  if (KindModel && AnswerControl && !CORBA::is_nil(KindModel->TypedTest)) {
    KindModel->Answer = AnswerControl->Answer();
    KindModel->TypedTest->SetAnswer(KindModel->Answer ? 1 : -1);
    TestDataStaged = true;
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTYNLoader::LayoutTest() { LayoutSingleAnswerTest(*this, KindModel, AnswerControl, true); }

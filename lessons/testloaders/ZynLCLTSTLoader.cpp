#include "ZynLCLTSTLoader.h"

#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"

#include "ZynLTSTAnswerContainer.h"

const TZynLCLTLoaderClass& TZynLCLTSTLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTSTLoader, TZynVRLLessonTestST>(4, false);
  return record;
}

void TZynLCLTSTLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsTestSTModel(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTSTLoader::CreateAnswerPart() { AnswerControl = CreateAnswerControl(); }

TZynLTSTAnswerContainer* TZynLCLTSTLoader::CreateAnswerControl() {
  if (!KindModel) return nullptr;
  auto* control = new TZynLTSTAnswerContainer(&Editor);
  control->SetScale(Scale);
  control->SetAnswerMode(Mode);
  control->SetTestModel(KindModel);
  control->SetText(KindModel->AnswerText);
  control->show();
  return control;
}

void TZynLCLTSTLoader::Save() {
  // The click on the save button no longer takes the focus from the edit: what was typed is
  // committed here.
  if (AnswerControl) AnswerControl->CommitEdit();
  if (KindModel && AnswerControl && !CORBA::is_nil(KindModel->TypedTest)) {
    KindModel->AnswerText = AnswerControl->GetText();
    KindModel->TypedTest->SetAnswer(KindModel->AnswerText.toUtf8().constData());
    TestDataStaged = true;
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTSTLoader::LayoutTest() { LayoutSingleAnswerTest(*this, KindModel, AnswerControl, true); }

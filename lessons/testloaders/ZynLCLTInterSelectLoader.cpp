#include "ZynLCLTInterSelectLoader.h"

#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"

#include "ZynLTISCPContainer.h"

#include "ZynLTISContainer.h"
#include "ZynQuestionTLIIOContainer.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

namespace {

TVRLSelectTextList ModelSelections(const TZynTextSelections& Ranges) {
  TVRLSelectTextList list;
  for (const TZynTextSelection& range : Ranges) list.push_back({range.first, range.second});
  return list;
}

TZynTextSelections PartSelections(const TVRLSelectTextList& List) {
  TZynTextSelections ranges;
  for (const TVRLSelectText& selection : List) ranges.emplace_back(selection.BeginSelection, selection.EndSelection);
  return ranges;
}

}  // namespace

const TZynLCLTLoaderClass& TZynLCLTInterSelectLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTInterSelectLoader, TZynVRLLessonTestInterSelect>(9, false);
  return record;
}

void TZynLCLTInterSelectLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestInterSelect>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  AnswerControl = CreateAnswerControl(Model, SelectionTask(), Editor.SkinData(), Scale);
}

TZynCommonLIIOContainer* TZynLCLTInterSelectLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                       int ContainerType,
                                                                       const TZynVRLLessonItemPtr& Item) {
  if (ContainerType != 2) return TZynLCLTCommonLoader::CreateIOContainer(Owner, Skin, ContainerType, Item);
  auto* task = new TZynLTISContainer(Owner);
  task->NoDScroll = true;
  task->Mode = Mode;
  SetupItemContainer(task, Owner, Skin, Item);
  task->SetSelectionColor(QColor(0x28, 0xB3, 0xB3));
  task->TestModel = TestModel.get();
  if (Mode != 1 && KindModel) task->Selections = PartSelections(KindModel->Selections);
  return task;
}

TZynLTISContainer* TZynLCLTInterSelectLoader::SelectionTask() const {
  return qobject_cast<TZynLTISContainer*>(TaskContainer.data());
}

TZynLTISCPContainer* TZynLCLTInterSelectLoader::CreateAnswerControl(TZynVRLCommonLessonTest* Model,
                                                                    TZynLTISContainer* Task,
                                                                    const TZynSkinData* /*Skin*/, double Scale) {
  if (!Model) return nullptr;
  auto* control = new TZynLTISCPContainer(&Editor);
  control->SetScale(Scale);
  control->InitButtons();
  if (Task) {
    const QPointer<TZynLTISContainer> task(Task);
    control->OnSetSelection = [task](QObject*) {
      if (task) task->AddSelection();
    };
    control->OnClearSelection = [task](QObject*) {
      if (task) task->ClearSelection();
    };
  }
  control->show();
  return control;
}

void TZynLCLTInterSelectLoader::Save() {
  TZynLTISContainer* task = SelectionTask();
  if (KindModel && task) {
    const TVRLSelectTextList selections = ModelSelections(task->Selections);
    // Marked ranges that were cleared leave no answers-changed bit: the lists are compared too.
    const bool changed = (KindModel->ChangeFlags & TestChangeAnswers) || selections != KindModel->Selections;
    if (changed) {
      KindModel->Selections = selections;
      if (!CORBA::is_nil(KindModel->TypedTest)) {
        TSelectTextSeq objects;
        for (const TVRLSelectText& selection : selections) {
          ISelectText_var object;
          if (!IntfTo<ISelectText>(IBaseObject_var(ServerRoot->CreateObject(60)).in(), object)) continue;
          object->SetBeginSelection(selection.BeginSelection);
          object->SetEndSelection(selection.EndSelection);
          object->Update(CurrentUser);
          const CORBA::ULong at = objects.length();
          objects.length(at + 1);
          objects[at] = object._retn();
        }
        KindModel->TypedTest->SetItems(objects);
        TestDataStaged = true;
      }
    }
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTInterSelectLoader::LayoutTest() { LayoutSingleAnswerTest(*this, KindModel, AnswerControl, false); }

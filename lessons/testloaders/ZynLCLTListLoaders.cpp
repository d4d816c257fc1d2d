#include "ZynLCLTListLoaders.h"

#include "ZynLCLTBoxParts.h"
#include "ZynLCLTParts.h"

#include "ZynLCLIEditor.h"

#include "TalCRButton.h"
#include "ZynScrollLIIOContainer.h"

#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLTSTAnswerContainer.h"

#include "ZynLCTestItemsBoxes.h"

#include "ZynGlobalVariables.h"

#include <QLineEdit>

namespace {

bool ListModelChanged(const TZynVRLLessonST& Model) {
  return Model.ChangeFlags & (TestChangeItemInserted | TestChangeItemRemoved);
}

void WriteNumbersAndReserved(const TZynVRLLessonItems& Items) {
  for (const TZynVRLLessonItemPtr& item : Items) {
    if (!item) continue;
    WriteItemNumber(*item, item->Number);
    WriteItemReserved(*item, item->Reserved);
  }
}

}  // namespace

// Matching.

const TZynLCLTLoaderClass& TZynLCLTComparisonLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTComparisonLoader, TZynVRLLessonTestComparison>(5, false);
  return record;
}

void TZynLCLTComparisonLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestComparison>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTComparisonLoader::CreateAnswerPart() { AnswerBox = CreateAnswerBox(); }

TZynLCComparisonTestItemsBox* TZynLCLTComparisonLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLCComparisonTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLCLTComparisonLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->Items = AnswerBox->GetLeftItems();
    KindModel->ComparableItems = AnswerBox->GetRightItems();
    WriteNumbersAndReserved(KindModel->Items);
    WriteNumbersAndReserved(KindModel->ComparableItems);
    if (ListModelChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->Items));
      KindModel->TypedTest->SetComparableItems(PlacedObjects(KindModel->ComparableItems));
      TestDataStaged = true;
    }
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTComparisonLoader::LayoutTest() { LayoutAnswerBoxTest(*this, AnswerBox); }

// Continue the sequence.

const TZynLCLTLoaderClass& TZynLCLTContinueSequenceLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTContinueSequenceLoader, TZynVRLLessonTestContinueSequence>(6, false);
  return record;
}

void TZynLCLTContinueSequenceLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestContinueSequence>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTContinueSequenceLoader::CreateAnswerPart() { AnswerBox = CreateAnswerBox(); }

TZynLCContinueSequenceTestItemsBox* TZynLCLTContinueSequenceLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLCContinueSequenceTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLCLTContinueSequenceLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->Items = AnswerBox->GetItems();
    WriteNumbersAndReserved(KindModel->Items);
    if (ListModelChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->Items));
      TestDataStaged = true;
    }
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTContinueSequenceLoader::LayoutTest() { LayoutAnswerBoxTest(*this, AnswerBox); }

// Classification.

const TZynLCLTLoaderClass& TZynLCLTClassificationLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTClassificationLoader, TZynVRLLessonTestClassification>(7, false);
  return record;
}

void TZynLCLTClassificationLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestClassification>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTClassificationLoader::CreateAnswerPart() { AnswerBox = CreateAnswerBox(); }

TZynLCClassificationTestItemsBox* TZynLCLTClassificationLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLCClassificationTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLCLTClassificationLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->Items = AnswerBox->GetClassItems();
    KindModel->ComparableItems = AnswerBox->GetMemberItems();
    // The classes' renumbering marks nothing: the numbers that differ from the server's mark
    // their items here.
    WriteNumbersAndReserved(KindModel->Items);
    WriteNumbersAndReserved(KindModel->ComparableItems);
    if (ListModelChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->Items));
      KindModel->TypedTest->SetComparableItems(PlacedObjects(KindModel->ComparableItems));
      TestDataStaged = true;
    }
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTClassificationLoader::LayoutTest() { LayoutAnswerBoxTest(*this, AnswerBox); }

// Sort the sequence.

const TZynLCLTLoaderClass& TZynLCLTSortSequenceLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTSortSequenceLoader, TZynVRLLessonTestSortSequence>(8, false);
  return record;
}

void TZynLCLTSortSequenceLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestSortSequence>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTSortSequenceLoader::CreateAnswerPart() { AnswerBox = CreateAnswerBox(); }

TZynLCSortSequenceTestItemsBox* TZynLCLTSortSequenceLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLCSortSequenceTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLCLTSortSequenceLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->Items = AnswerBox->GetItems();
    std::int32_t position = 0;
    for (const TZynVRLLessonItemPtr& item : KindModel->Items) {
      if (!item || CORBA::is_nil(item->LIObject)) continue;
      WriteItemNumber(*item, position);
      item->Number = position++;
    }
    if (ListModelChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      KindModel->TypedTest->SetItems(PlacedObjects(KindModel->Items));
      TestDataStaged = true;
    }
  }
  TZynLCLTCommonLoader::Save();
}

void TZynLCLTSortSequenceLoader::LayoutTest() { LayoutAnswerBoxTest(*this, AnswerBox); }

// Multiple text input.

const TZynLCLTLoaderClass& TZynLCLTInputSomeTextSmallLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTInputSomeTextSmallLoader, TZynVRLLessonTestInputSomeTextSmall>(10, false);
  return record;
}

void TZynLCLTInputSomeTextSmallLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  KindModel = AsModel<TZynVRLLessonTestInputSomeTextSmall>(Model);
  TZynLCLTCommonLoader::CreateTestContainers(Model);
  CreateAnswerPart();
}

void TZynLCLTInputSomeTextSmallLoader::CreateAnswerPart() { AnswerBox = CreateAnswerBox(); }

TZynLCInputSomeTextSmallTestItemsBox* TZynLCLTInputSomeTextSmallLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLCInputSomeTextSmallTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLCLTInputSomeTextSmallLoader::Save() {
  if (KindModel && AnswerBox) {
    KindModel->QuestionItems = AnswerBox->GetQuestionItems();
    // Only an edit whose text differs from its line's answer is pending: a line marks itself
    // changed on every commit, and an unchanged test must leave its lines alone.
    for (TZynLCLTCommonItemContainer* row : AnswerBox->Items()) {
      auto* line = qobject_cast<TZynLCInputSomeTextSmallItemContainer*>(row);
      TZynLTInputSomeTextSmallAnswerContainer* answer = line ? line->AnswerPart() : nullptr;
      if (answer && answer->Edit() && answer->Edit()->text() != answer->Text()) answer->CommitEdit();
    }
    if (ListModelChanged(*KindModel) && !CORBA::is_nil(KindModel->TypedTest)) {
      TQuestionItemOfTestSeq objects;
      for (const TZynVRLQuestionItemOfTestPtr& item : KindModel->QuestionItems) {
        if (!item || CORBA::is_nil(item->QuestionObject)) continue;
        const CORBA::ULong at = objects.length();
        objects.length(at + 1);
        objects[at] = IQuestionItemOfTest::_duplicate(item->QuestionObject.in());
      }
      KindModel->TypedTest->SetQuestionOfItems(objects);
      TestDataStaged = true;
    }
  }
  TZynLCLTCommonLoader::Save();
  if (KindModel)
    for (const TZynVRLQuestionItemOfTestPtr& item : KindModel->QuestionItems) SaveQuestionItem(item.get());
}

void TZynLCLTInputSomeTextSmallLoader::SaveQuestionItem(TZynVRLQuestionItemOfTest* Item) {
  if (!Item) return;
  if (Item->Flags != 0 && !CORBA::is_nil(Item->QuestionObject)) {
    IQuestionItemOfTest_ptr object = Item->QuestionObject.in();
    const std::uint8_t flags = Item->Flags;
    if (flags & TZynVRLQuestionItemOfTest::FlagNew) {
      if (CORBA::is_nil(Item->OwnerTest)) Item->SetOwnerTest(TestObject.in());
      object->SetQuestion(Item->QuestionItem ? Item->QuestionItem->LIObject.in() : ILIObject::_nil());
    }
    if (flags & (TZynVRLQuestionItemOfTest::FlagNew | TZynVRLQuestionItemOfTest::FlagNumberChanged))
      object->SetNumber(Item->Number);
    if (flags & (TZynVRLQuestionItemOfTest::FlagNew | TZynVRLQuestionItemOfTest::FlagAnswerChanged))
      object->SetAnswer(Item->AnswerText.toUtf8().constData());
    object->Update(CurrentUser);
  }
  Item->Flags = 0;
}

void TZynLCLTInputSomeTextSmallLoader::LayoutTest() { LayoutAnswerBoxTest(*this, AnswerBox); }

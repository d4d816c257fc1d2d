#include "ZynLCLTVLoaders.h"

#include "ZynLCLTBoxParts.h"

#include "ZynLCLIEditor.h"

#include "ZynPlayerAnswerContainers.h"
#include "ZynPlayerTLIIOContainers.h"

#include "ZynLPTestItemsBoxes.h"

#include "ZynLTISCPContainer.h"
#include "ZynLTISContainer.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// The selection colour of test parts, as the constructor's.
const QColor kTestSelectionColor(0x28, 0xB3, 0xB3);

template <class TBox>
TBox* PlayerBox(QObject* Box) {
  return qobject_cast<TBox*>(Box);
}

bool TestItemShown(const std::shared_ptr<TZynVRLCommonLessonTest>& Model, bool Task) {
  if (!Model) return false;
  return ItemShowsInfoObject(Task ? Model->TaskItem : Model->QuestionItem);
}

}  // namespace

bool ItemShowsInfoObject(const TZynVRLLessonItemPtr& Item) {
  if (!Item || CORBA::is_nil(Item->LIObject)) return false;
  IInfoObject_var info = Item->LIObject->GetInfoObject();
  return !CORBA::is_nil(info);
}

TZynCommonLIIOContainer* CreatePlayerIOContainer(TZynLCLTCommonLoader& Loader, QWidget* Owner,
                                                 const TZynSkinData* Skin, int ContainerType,
                                                 const TZynVRLLessonItemPtr& Item, bool ShowBorder,
                                                 bool KeepEditButtons) {
  TZynCommonTLIIOContainer* container = nullptr;
  switch (ContainerType) {
    case 1:
      container = new TZynPlayerQuestionTLIIOContainer(Owner);
      break;
    case 2:
      container = new TZynPlayerInfoObjectTLIIOContainer(Owner);
      break;
    default:
      container = new TZynCommonTLIIOContainer(Owner);
      break;
  }
  container->NoDScroll = true;
  if (ShowBorder) container->SetShowBorder(true);
  container->Mode = Loader.Mode;
  TZynLCLICommonLoader::SetupItemContainer(container, Owner, Skin, Item);
  container->SetSelectionColor(kTestSelectionColor);
  if (!KeepEditButtons && (!Item || CORBA::is_nil(Item->LIObject))) container->SetShowEditButtons(false);
  return container;
}

// ---- kind 2, one of many

const TZynLCLTLoaderClass& TZynLCLTV1NLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTV1NLoader, TZynVRLLessonTest1N>(2, true);
  return record;
}

bool TZynLCLTV1NLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }
bool TZynLCLTV1NLoader::NeedsTaskContainer() { return TestItemShown(TestModel, true); }

TZynCommonLIIOContainer* TZynLCLTV1NLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                              int ContainerType, const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

namespace {

TZynLC1NMNTestItemsBox* MakePlayerChoiceBox(QWidget* Owner, const TZynSkinData* Skin, std::int32_t RightAnswer,
                                            TZynVRLCommonLessonTest* Model, bool SingleChoice,
                                            TZynLCLIEditor* Editor, double Scale) {
  auto* box = new TZynLP1NMNTestItemsBox(Owner);
  box->setParent(Editor);
  box->SetSkinData(Skin);
  box->SetTestModel(Model);
  box->SetRightAnswerNumber(RightAnswer);
  box->SetScale(Scale);
  box->AttachEditor(Editor);
  box->show();
  box->SetSingleChoice(SingleChoice);
  box->CreateScrollArea();
  if (SingleChoice) box->SelectedIndex = -1;
  box->Load();
  return box;
}

}  // namespace

TZynLC1NMNTestItemsBox* TZynLCLTV1NLoader::CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin,
                                                           std::int32_t RightAnswer, TZynVRLCommonLessonTest* Model,
                                                           bool SingleChoice, TZynLCLIEditor* Editor, double Scale) {
  return MakePlayerChoiceBox(Owner, Skin, RightAnswer, Model, SingleChoice, Editor, Scale);
}

TOneOfManyAnswerCheck TZynLCLTV1NLoader::ReadAnswer() {
  TOneOfManyAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (KindModel) check.StoredAnswer = KindModel->Answer;
  if (auto* box = PlayerBox<TZynLP1NMNTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    check.Numbers = box->GetItemNumbers();
    check.SelectedIndex = box->SelectedIndex;
  }
  return check;
}

bool TZynLCLTV1NLoader::IsAnswerCorrect() { return CheckOneOfManyAnswer(ReadAnswer()); }

// ---- kind 3, many of many

const TZynLCLTLoaderClass& TZynLCLTVMNLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTVMNLoader, TZynVRLLessonTestMN>(3, true);
  return record;
}

bool TZynLCLTVMNLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }
bool TZynLCLTVMNLoader::NeedsTaskContainer() { return TestItemShown(TestModel, true); }

TZynCommonLIIOContainer* TZynLCLTVMNLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                              int ContainerType, const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item, false, true);
}

TZynLC1NMNTestItemsBox* TZynLCLTVMNLoader::CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin,
                                                           std::int32_t RightAnswer, TZynVRLCommonLessonTest* Model,
                                                           bool SingleChoice, TZynLCLIEditor* Editor, double Scale) {
  return MakePlayerChoiceBox(Owner, Skin, RightAnswer, Model, SingleChoice, Editor, Scale);
}

TManyOfManyAnswerCheck TZynLCLTVMNLoader::ReadAnswer() {
  TManyOfManyAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (KindModel)
    for (const TZynVRLLessonItemPtr& item : KindModel->AnswerItems) check.StoredNumbers.push_back(item ? item->Number : 0);
  if (auto* box = PlayerBox<TZynLP1NMNTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    check.Marks = box->GetAnswerValues();
  }
  return check;
}

bool TZynLCLTVMNLoader::IsAnswerCorrect() { return CheckManyOfManyAnswer(ReadAnswer()); }

// ---- kind 1, yes/no

const TZynLCLTLoaderClass& TZynLCLTVYNLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTVYNLoader, TZynVRLLessonTestYN>(1, true);
  return record;
}

bool TZynLCLTVYNLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }
bool TZynLCLTVYNLoader::NeedsTaskContainer() { return TestItemShown(TestModel, true); }

TZynCommonLIIOContainer* TZynLCLTVYNLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                              int ContainerType, const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLTYNAnswerContainer* TZynLCLTVYNLoader::CreateAnswerControl() {
  if (!KindModel) return nullptr;
  auto* control = new TZynPlayerYNAnswerContainer(&Editor);
  control->SetColor(Qt::white);
  control->SetScale(Scale);
  control->SetAnswerMode(Mode);
  control->SetTestModel(KindModel);
  // The student starts from the wrong answer, so that an answer left as it is never counts; the
  // other modes show the stored one.
  if (CORBA::is_nil(KindModel->TypedTest))
    control->SetAnswer(false);
  else
    control->SetAnswer(Mode == 1 ? !KindModel->Answer : KindModel->Answer);
  control->Answered = false;
  if (Mode == 0 || Mode == 2) control->UpdateRadios();
  // The answer shown in mode 2 is not to be changed.
  if (Mode == 2) control->setEnabled(false);
  control->show();
  return control;
}

TYesNoAnswerCheck TZynLCLTVYNLoader::ReadAnswer() {
  TYesNoAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (KindModel) check.StoredYes = KindModel->Answer;
  if (AnswerControl) {
    check.HasControl = true;
    check.Answered = AnswerControl->Answered;
    check.GivenYes = AnswerControl->Answer();
  }
  return check;
}

bool TZynLCLTVYNLoader::IsAnswerCorrect() { return CheckYesNoAnswer(ReadAnswer()); }

// ---- kind 4, text input

const TZynLCLTLoaderClass& TZynLCLTVSTLoader::Class() {
  static const TZynLCLTLoaderClass record = MakeLoaderClass<TZynLCLTVSTLoader, TZynVRLLessonTestST>(4, true);
  return record;
}

bool TZynLCLTVSTLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }
bool TZynLCLTVSTLoader::NeedsTaskContainer() { return TestItemShown(TestModel, true); }

TZynCommonLIIOContainer* TZynLCLTVSTLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                              int ContainerType, const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLTSTAnswerContainer* TZynLCLTVSTLoader::CreateAnswerControl() {
  if (!KindModel) return nullptr;
  auto* control = new TZynLTSTVAnswerContainer(&Editor);
  control->SetScale(Scale);
  control->SetAnswerMode(Mode);
  control->SetTestModel(KindModel);
  control->InitEdit();
  control->SetText(KindModel->AnswerText);
  control->show();
  return control;
}

void TZynLCLTVSTLoader::CommitAnswers() {
  if (AnswerControl && Mode == 1) AnswerControl->CommitEdit();
}

TTextInputAnswerCheck TZynLCLTVSTLoader::ReadAnswer() {
  TTextInputAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (KindModel) check.Stored = KindModel->AnswerText;
  if (AnswerControl) {
    check.HasControl = true;
    check.Typed = AnswerControl->GetText();
  }
  return check;
}

bool TZynLCLTVSTLoader::IsAnswerCorrect() { return CheckTextInputAnswer(ReadAnswer()); }

// ---- kind 5, matching

const TZynLCLTLoaderClass& TZynLCLTVComparisonLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTVComparisonLoader, TZynVRLLessonTestComparison>(5, true);
  return record;
}

bool TZynLCLTVComparisonLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }

TZynCommonLIIOContainer* TZynLCLTVComparisonLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                      int ContainerType,
                                                                      const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLCComparisonTestItemsBox* TZynLCLTVComparisonLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLPComparisonTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

TMatchingAnswerCheck TZynLCLTVComparisonLoader::ReadAnswer() {
  TMatchingAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (auto* box = PlayerBox<TZynLPComparisonTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    const TZynVRLLessonItems left = box->GetLeftItems();
    const TZynVRLLessonItems right = box->GetRightItems();
    const std::size_t rows = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < rows; ++i) {
      const TZynVRLLessonItemPtr l = i < left.size() ? left[i] : nullptr;
      const TZynVRLLessonItemPtr r = i < right.size() ? right[i] : nullptr;
      check.Rows.push_back({l ? l->Number : 0, r ? r->Number : 0, l && r});
    }
  }
  return check;
}

bool TZynLCLTVComparisonLoader::IsAnswerCorrect() { return CheckMatchingAnswer(ReadAnswer()); }

// ---- kind 7, classification

const TZynLCLTLoaderClass& TZynLCLTVClassificationLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLCLTVClassificationLoader, TZynVRLLessonTestClassification>(7, true);
  return record;
}

bool TZynLCLTVClassificationLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }

TZynCommonLIIOContainer* TZynLCLTVClassificationLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                          int ContainerType,
                                                                          const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item, true);
}

TZynLCClassificationTestItemsBox* TZynLCLTVClassificationLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLPClassificationTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

TClassificationAnswerCheck TZynLCLTVClassificationLoader::ReadAnswer() {
  TClassificationAnswerCheck check;
  if (auto* box = PlayerBox<TZynLPClassificationTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    const TZynVRLLessonItems members = box->GetMemberItems();
    const TZynVRLLessonItems chosen = box->GetChosenClasses();
    for (std::size_t i = 0; i < members.size(); ++i) {
      const TZynVRLLessonItemPtr& member = members[i];
      const TZynVRLLessonItemPtr cls = i < chosen.size() ? chosen[i] : nullptr;
      check.Rows.push_back({cls && member, cls ? cls->Number : 0, member ? member->Number : 0});
    }
  }
  return check;
}

bool TZynLCLTVClassificationLoader::IsAnswerCorrect() { return CheckClassificationAnswer(ReadAnswer()); }

// ---- kind 8, sort the sequence

const TZynLCLTLoaderClass& TZynLPLTVSortSequenceLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLPLTVSortSequenceLoader, TZynVRLLessonTestSortSequence>(8, true);
  return record;
}

bool TZynLPLTVSortSequenceLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }

TZynCommonLIIOContainer* TZynLPLTVSortSequenceLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                        int ContainerType,
                                                                        const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLCSortSequenceTestItemsBox* TZynLPLTVSortSequenceLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLPSortSequenceTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

TSortSequenceAnswerCheck TZynLPLTVSortSequenceLoader::ReadAnswer() {
  TSortSequenceAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (auto* box = PlayerBox<TZynLPSortSequenceTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    // An item without a model item can stand at no right position.
    for (const TZynVRLLessonItemPtr& item : box->GetItems()) check.Numbers.push_back(item ? item->Number : -1);
  }
  return check;
}

bool TZynLPLTVSortSequenceLoader::IsAnswerCorrect() { return CheckSortSequenceAnswer(ReadAnswer()); }

// ---- kind 6, continue the sequence

const TZynLCLTLoaderClass& TZynLPLTVContinueSequenceLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLPLTVContinueSequenceLoader, TZynVRLLessonTestContinueSequence>(6, true);
  return record;
}

bool TZynLPLTVContinueSequenceLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }

TZynCommonLIIOContainer* TZynLPLTVContinueSequenceLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                            int ContainerType,
                                                                            const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLCContinueSequenceTestItemsBox* TZynLPLTVContinueSequenceLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLPContinueSequenceTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

TContinueSequenceAnswerCheck TZynLPLTVContinueSequenceLoader::ReadAnswer() {
  TContinueSequenceAnswerCheck check;
  if (auto* box = PlayerBox<TZynLPContinueSequenceTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    check.Rows = box->GetSequenceRows();
  }
  return check;
}

bool TZynLPLTVContinueSequenceLoader::IsAnswerCorrect() { return CheckContinueSequenceAnswer(ReadAnswer()); }

// ---- kind 9, text selection

const TZynLCLTLoaderClass& TZynLPLTVInnerSelectLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLPLTVInnerSelectLoader, TZynVRLLessonTestInterSelect>(9, true);
  return record;
}

bool TZynLPLTVInnerSelectLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }
bool TZynLPLTVInnerSelectLoader::NeedsTaskContainer() { return TestItemShown(TestModel, true); }

void TZynLPLTVInnerSelectLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  TZynLCLTInterSelectLoader::CreateTestContainers(Model);
  if (TZynLTISContainer* task = SelectionTask()) task->TestModel = nullptr;
  // With the answers shown nothing can be marked or cleared.
  if (AnswerControl && Mode != 1) AnswerControl->setEnabled(false);
}

TTextSelectionAnswerCheck TZynLPLTVInnerSelectLoader::ReadAnswer() {
  TTextSelectionAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (KindModel) check.Stored = KindModel->Selections;
  if (TZynLTISContainer* task = SelectionTask()) {
    check.HasSelectionTask = true;
    for (const TZynTextSelection& range : task->Selections) check.Given.push_back({range.first, range.second});
  }
  return check;
}

bool TZynLPLTVInnerSelectLoader::IsAnswerCorrect() { return CheckTextSelectionAnswer(ReadAnswer()); }

// ---- kind 10, multiple text input

const TZynLCLTLoaderClass& TZynLPLTVInputSomeTextSmallLoader::Class() {
  static const TZynLCLTLoaderClass record =
      MakeLoaderClass<TZynLPLTVInputSomeTextSmallLoader, TZynVRLLessonTestInputSomeTextSmall>(10, true);
  return record;
}

bool TZynLPLTVInputSomeTextSmallLoader::NeedsQuestionContainer() { return TestItemShown(TestModel, false); }

TZynCommonLIIOContainer* TZynLPLTVInputSomeTextSmallLoader::CreateIOContainer(QWidget* Owner,
                                                                              const TZynSkinData* Skin,
                                                                              int ContainerType,
                                                                              const TZynVRLLessonItemPtr& Item) {
  return CreatePlayerIOContainer(*this, Owner, Skin, ContainerType, Item);
}

TZynLCInputSomeTextSmallTestItemsBox* TZynLPLTVInputSomeTextSmallLoader::CreateAnswerBox() {
  if (!KindModel) return nullptr;
  auto* box = new TZynLPInputSomeTextSmallTestItemsBox(&Editor);
  FillAnswerBox(*this, box, KindModel);
  return box;
}

void TZynLPLTVInputSomeTextSmallLoader::CommitAnswers() {
  if (Mode != 1) return;
  if (auto* box = PlayerBox<TZynLPInputSomeTextSmallTestItemsBox>(AnswerBox.data())) box->CommitTypedAnswers();
}

TMultipleTextAnswerCheck TZynLPLTVInputSomeTextSmallLoader::ReadAnswer() {
  TMultipleTextAnswerCheck check;
  check.HasModel = KindModel != nullptr;
  if (auto* box = PlayerBox<TZynLPInputSomeTextSmallTestItemsBox>(AnswerBox.data())) {
    check.HasBox = true;
    const TZynVRLQuestionItemOfTestItems items = box->GetQuestionItems();
    const QStringList typed = box->GetTypedTexts();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const TZynVRLQuestionItemOfTestPtr& item = items[i];
      const QString text = static_cast<qsizetype>(i) < typed.size() ? typed.at(static_cast<qsizetype>(i)) : QString();
      check.Rows.push_back({item != nullptr, text, item ? item->AnswerText : QString()});
    }
  }
  return check;
}

bool TZynLPLTVInputSomeTextSmallLoader::IsAnswerCorrect() { return CheckMultipleTextAnswer(ReadAnswer()); }

#include "ZynVRLLessonTests.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

namespace {

constexpr TRect kQuestionRect{44, 39, 757, 108};
constexpr TRect kTaskRect{44, 118, 390, 343};
constexpr TRect kWideTaskRect{44, 118, 757, 330};       // kinds 2 and 3 in view type 2
constexpr TRect kSingleAnswerTaskRect{44, 118, 757, 420};
constexpr TRect kYesNoTaskRect{44, 118, 757, 402};
constexpr TRect kTextTaskRect{44, 118, 757, 393};
constexpr TRect kAnswerRect{44, 437, 757, 457};
constexpr TRect kSelectAnswerRect{44, 427, 757, 457};
constexpr TRect kYesNoAnswerRect{44, 412, 757, 461};
constexpr TRect kTextAnswerRect{44, 403, 757, 457};
constexpr TRect kAnswerBoxBelowRect{44, 350, 757, 457};  // kinds 2 and 3 in view type 2
constexpr TRect kAnswerBoxRightRect{416, 118, 757, 457};
constexpr TRect kListAnswerBoxRect{45, 118, 757, 457};   // kinds 5 to 8 and 10

template <class TTyped>
typename TTyped::_var_type Narrow(ILessonTest_ptr Object) {
  typename TTyped::_var_type typed;
  IntfTo<TTyped>(Object, typed);
  return typed;
}

// Items with Number (and, when asked, Reserved) from the objects, rectangles left empty.
TZynVRLLessonItems NumberedItems(const TLIObjectSeq& Objects, bool WithReserved) {
  TZynVRLLessonItems items;
  for (CORBA::ULong i = 0; i < Objects.length(); ++i) {
    ILIObject_ptr object = Objects[i].in();
    auto item = std::make_shared<TZynVRLLessonItem>();
    item->SetLIObject(object);
    if (!CORBA::is_nil(object)) {
      item->Number = object->GetNumber();
      if (WithReserved) item->Reserved = object->GetReserved();
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

// The common test.

TZynVRLCommonLessonTest::TZynVRLCommonLessonTest(ILessonTest_ptr TestObject)
    : TestObject(ILessonTest::_duplicate(TestObject)) {}

void TZynVRLCommonLessonTest::Init() {
  ViewTypeRead = false;
  InitState();
  ReadTest();
}

std::int32_t TZynVRLCommonLessonTest::GetID() { return KeyOf(TestObject); }

void TZynVRLCommonLessonTest::InitState() {
  IsTal = !CORBA::is_nil(TestObject) && TestObject->GetIsTal();
  ServerID = 0;
}

TZynVRLLessonItemPtr TZynVRLCommonLessonTest::NewItem(const TRect& Rect, ILIObject_ptr Object) {
  auto item = std::make_shared<TZynVRLLessonItem>();
  item->Position = Rect;
  item->SetLIObject(Object);
  return item;
}

void TZynVRLCommonLessonTest::ReadTest() {
  ILIObject_var question;
  ILIObject_var task;
  if (!CORBA::is_nil(TestObject)) {
    const TDoubleLIObject_var pair = TestObject->GetQuestionPair();
    question = pair->Question;
    task = pair->Task;
  }
  QuestionItem = NewItem(GetQuestionRect(), question);
  TaskItem = NewItem(GetTaskRect(), task);
}

void TZynVRLCommonLessonTest::ReadQuestionOnly() {
  ILIObject_var question;
  if (!CORBA::is_nil(TestObject)) question = TestObject->GetQuestion();
  QuestionItem = NewItem(GetQuestionRect(), question);
}

void TZynVRLCommonLessonTest::ClearTest() {
  QuestionItem.reset();
  TaskItem.reset();
}

TRect TZynVRLCommonLessonTest::GetQuestionRect() { return kQuestionRect; }

TRect TZynVRLCommonLessonTest::GetTaskRect() { return kTaskRect; }

std::int32_t TZynVRLCommonLessonTest::GetViewType() {
  if (!ViewTypeRead) {
    ViewType = CORBA::is_nil(TestObject) ? 0 : TestObject->GetTestTypeView();
    ViewTypeRead = true;
  }
  return ViewType;
}

void TZynVRLCommonLessonTest::SetViewType(std::int32_t Value) {
  ViewType = Value;
  ViewTypeRead = true;
}

std::int32_t TZynVRLCommonLessonTest::GetServerID() {
  if (ServerID == 0 && !CORBA::is_nil(TestObject)) ServerID = TestObject->GetID();
  return ServerID;
}

// One of many, many of many.

TRect TZynVRLCommonLessonTest1NMN::GetTaskRect() { return GetViewType() == 2 ? kWideTaskRect : kTaskRect; }

TRect TZynVRLCommonLessonTest1NMN::GetAnswerBoxRect() {
  return GetViewType() == 2 ? kAnswerBoxBelowRect : kAnswerBoxRightRect;
}

TRect TZynVRLCommonLessonTest1NMN::AnswerItemRect(int Index) { return TRect{10, 110 * Index, 356, 110 * Index + 67}; }

void TZynVRLCommonLessonTest1NMN::ClearTest() {
  while (!AnswerItems.empty()) AnswerItems.pop_back();
  TZynVRLCommonLessonTest::ClearTest();
}

void TZynVRLCommonLessonTest1NMN::GetItemLists(TZynVRLLessonItemLists& Lists) { Lists = {AnswerItems}; }

void TZynVRLCommonLessonTest1NMN::SetItemLists(const TZynVRLLessonItemLists& Lists) {
  AnswerItems = Lists.empty() ? TZynVRLLessonItems() : Lists.front();
}

void TZynVRLCommonLessonTest1NMN::ReadAnswerItems(const TLIObjectSeq& Objects) {
  AnswerItems.clear();
  for (CORBA::ULong i = 0; i < Objects.length(); ++i) {
    ILIObject_ptr object = Objects[i].in();
    auto item = NewItem(AnswerItemRect(static_cast<int>(i)), object);
    if (!CORBA::is_nil(object)) item->Number = object->GetNumber();
    AnswerItems.push_back(std::move(item));
  }
}

TZynVRLLessonTest1N::TZynVRLLessonTest1N(ILessonTest_ptr TestObject)
    : TZynVRLCommonLessonTest1NMN(TestObject), TypedTest(Narrow<ILessonTestType1N>(TestObject)) {}

void TZynVRLLessonTest1N::ReadTest() {
  TZynVRLCommonLessonTest::ReadTest();
  AnswerItems.clear();
  if (CORBA::is_nil(TypedTest)) return;
  Answer = TypedTest->GetAnswer();
  TLIObjectSeq_var items = TypedTest->GetItems();
  ReadAnswerItems(items.in());
}

TZynVRLLessonTestMN::TZynVRLLessonTestMN(ILessonTest_ptr TestObject)
    : TZynVRLCommonLessonTest1NMN(TestObject), TypedTest(Narrow<ILessonTestTypeMN>(TestObject)) {}

void TZynVRLLessonTestMN::ReadTest() {
  TZynVRLCommonLessonTest::ReadTest();
  AnswerItems.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TLIObjectSeq_var items = TypedTest->GetItems();
  ReadAnswerItems(items.in());
}

// Single-answer kinds.

TRect TZynVRLLessonTestYNST::GetTaskRect() { return kSingleAnswerTaskRect; }

TRect TZynVRLLessonTestYNST::GetAnswerRect() { return kAnswerRect; }

TZynVRLLessonTestYN::TZynVRLLessonTestYN(ILessonTest_ptr TestObject)
    : TZynVRLLessonTestYNST(TestObject), TypedTest(Narrow<ILessonTestTypeYesNo>(TestObject)) {}

void TZynVRLLessonTestYN::Init() {
  // Only 1 is "yes"; -1, 0 and anything else are "no".
  Answer = !CORBA::is_nil(TypedTest) && TypedTest->GetAnswer() == 1;
  TZynVRLLessonTestYNST::Init();
}

TRect TZynVRLLessonTestYN::GetTaskRect() { return kYesNoTaskRect; }

TRect TZynVRLLessonTestYN::GetAnswerRect() { return kYesNoAnswerRect; }

TZynVRLLessonTestST::TZynVRLLessonTestST(ILessonTest_ptr TestObject)
    : TZynVRLLessonTestYNST(TestObject), TypedTest(Narrow<ILessonTestTypeInputTextSmall>(TestObject)) {}

TRect TZynVRLLessonTestST::GetTaskRect() { return kTextTaskRect; }

TRect TZynVRLLessonTestST::GetAnswerRect() { return kTextAnswerRect; }

void TZynVRLLessonTestST::ReadTest() {
  TZynVRLCommonLessonTest::ReadTest();
  if (CORBA::is_nil(TypedTest)) return;
  const CORBA::String_var answer = TypedTest->GetAnswer();
  AnswerText = QString::fromUtf8(answer.in());
}

TZynVRLLessonTestInterSelect::TZynVRLLessonTestInterSelect(ILessonTest_ptr TestObject)
    : TZynVRLLessonTestYNST(TestObject), TypedTest(Narrow<ILessonTestTypeInterSelect>(TestObject)) {}

TRect TZynVRLLessonTestInterSelect::GetAnswerRect() { return kSelectAnswerRect; }

void TZynVRLLessonTestInterSelect::ReadTest() {
  TZynVRLCommonLessonTest::ReadTest();
  Selections.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TSelectTextSeq_var items = TypedTest->GetItems();
  for (CORBA::ULong i = 0; i < items->length(); ++i) {
    ISelectText_ptr selection = items[i].in();
    if (CORBA::is_nil(selection)) continue;
    Selections.push_back({selection->GetBeginSelection(), selection->GetEndSelection()});
  }
}

void TZynVRLLessonTestInterSelect::ClearTest() {
  TZynVRLCommonLessonTest::ClearTest();
  Selections.clear();
}

// Matching and classification.

TRect TZynVRLLessonTestClassificationComparison::GetAnswerBoxRect() { return kListAnswerBoxRect; }

void TZynVRLLessonTestClassificationComparison::ClearTest() {
  QuestionItem.reset();
  Items.clear();
  ComparableItems.clear();
}

void TZynVRLLessonTestClassificationComparison::GetItemLists(TZynVRLLessonItemLists& Lists) {
  Lists = {Items, ComparableItems};
}

void TZynVRLLessonTestClassificationComparison::SetItemLists(const TZynVRLLessonItemLists& Lists) {
  Items = Lists.size() > 0 ? Lists[0] : TZynVRLLessonItems();
  ComparableItems = Lists.size() > 1 ? Lists[1] : TZynVRLLessonItems();
}

void TZynVRLLessonTestClassificationComparison::ReadPairs(const TLIObjectSeq& ItemObjects,
                                                         const TLIObjectSeq& ComparableObjects) {
  Items = NumberedItems(ItemObjects, true);
  ComparableItems = NumberedItems(ComparableObjects, true);
}

TZynVRLLessonTestClassification::TZynVRLLessonTestClassification(ILessonTest_ptr TestObject)
    : TZynVRLLessonTestClassificationComparison(TestObject),
      TypedTest(Narrow<ILessonTestTypeClassification>(TestObject)) {}

void TZynVRLLessonTestClassification::ReadTest() {
  ReadQuestionOnly();
  Items.clear();
  ComparableItems.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TLIObjectSeq_var items = TypedTest->GetItems();
  TLIObjectSeq_var comparable = TypedTest->GetComparableItems();
  ReadPairs(items.in(), comparable.in());
}

TZynVRLLessonTestComparison::TZynVRLLessonTestComparison(ILessonTest_ptr TestObject)
    : TZynVRLLessonTestClassificationComparison(TestObject), TypedTest(Narrow<ILessonTestTypeComparison>(TestObject)) {}

void TZynVRLLessonTestComparison::ReadTest() {
  ReadQuestionOnly();
  Items.clear();
  ComparableItems.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TLIObjectSeq_var items = TypedTest->GetItems();
  TLIObjectSeq_var comparable = TypedTest->GetComparableItems();
  ReadPairs(items.in(), comparable.in());
}

// Sequences.

TZynVRLLessonTestContinueSequence::TZynVRLLessonTestContinueSequence(ILessonTest_ptr TestObject)
    : TZynVRLCommonLessonTest(TestObject), TypedTest(Narrow<ILessonTestTypeContinueSequence>(TestObject)) {}

TRect TZynVRLLessonTestContinueSequence::GetAnswerBoxRect() { return kListAnswerBoxRect; }

void TZynVRLLessonTestContinueSequence::ReadTest() {
  ReadQuestionOnly();
  Items.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TLIObjectSeq_var items = TypedTest->GetItems();
  Items = NumberedItems(items.in(), true);
}

void TZynVRLLessonTestContinueSequence::ClearTest() {
  QuestionItem.reset();
  Items.clear();
}

void TZynVRLLessonTestContinueSequence::GetItemLists(TZynVRLLessonItemLists& Lists) { Lists = {Items}; }

void TZynVRLLessonTestContinueSequence::SetItemLists(const TZynVRLLessonItemLists& Lists) {
  Items = Lists.empty() ? TZynVRLLessonItems() : Lists.front();
}

TZynVRLLessonTestSortSequence::TZynVRLLessonTestSortSequence(ILessonTest_ptr TestObject)
    : TZynVRLCommonLessonTest(TestObject), TypedTest(Narrow<ILessonTestTypeSortSequence>(TestObject)) {}

TRect TZynVRLLessonTestSortSequence::GetAnswerBoxRect() { return kListAnswerBoxRect; }

void TZynVRLLessonTestSortSequence::ReadTest() {
  ReadQuestionOnly();
  Items.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TLIObjectSeq_var items = TypedTest->GetItems();
  Items = NumberedItems(items.in(), false);
}

void TZynVRLLessonTestSortSequence::ClearTest() {
  QuestionItem.reset();
  Items.clear();
}

void TZynVRLLessonTestSortSequence::GetItemLists(TZynVRLLessonItemLists& Lists) { Lists = {Items}; }

void TZynVRLLessonTestSortSequence::SetItemLists(const TZynVRLLessonItemLists& Lists) {
  Items = Lists.empty() ? TZynVRLLessonItems() : Lists.front();
}

// Multiple text input.

void TZynVRLQuestionItemOfTest::SetObject(IQuestionItemOfTest_ptr Object) {
  QuestionObject = IQuestionItemOfTest::_duplicate(Object);
  if (CORBA::is_nil(QuestionObject)) {
    Number = -1;
    IsTal = false;
    AnswerText.clear();
    QuestionItem.reset();
    OwnerTest = ILessonTest::_nil();
    return;
  }
  Number = QuestionObject->GetNumber();
  IsTal = QuestionObject->GetIsTal();
  const CORBA::String_var answer = QuestionObject->GetAnswer();
  AnswerText = QString::fromUtf8(answer.in());
  const ILIObject_var question = QuestionObject->GetQuestion();
  QuestionItem = std::make_shared<TZynVRLLessonItem>();
  QuestionItem->Position = QuestionRect;
  QuestionItem->SetLIObject(question);
  OwnerTest = QuestionObject->GetTest();
}

void TZynVRLQuestionItemOfTest::SetOwnerTest(ILessonTest_ptr Test) {
  OwnerTest = ILessonTest::_duplicate(Test);
  if (!CORBA::is_nil(QuestionObject)) QuestionObject->SetTest(Test);
}

bool IsQuestionItemChanged(const TZynVRLQuestionItemOfTest* Item) { return Item && Item->Flags != 0; }

TZynVRLQuestionItemOfTestPtr NewQuestionItem() {
  if (CORBA::is_nil(ServerRoot)) return nullptr;
  IQuestionItemOfTest_var question;
  ILIObject_var placed;
  {
    const IBaseObject_var created = ServerRoot->CreateObject(102);
    if (!IntfToQuestionItemOfTest(created, question)) return nullptr;
  }
  {
    const IBaseObject_var created = ServerRoot->CreateObject(58);
    if (!IntfToLIObject(created, placed)) return nullptr;
  }
  auto item = std::make_shared<TZynVRLQuestionItemOfTest>();
  item->Number = 0;
  item->IsNew = true;
  item->SetObject(question);
  item->AnswerText.clear();
  placed->Update(CurrentUser);
  item->QuestionItem = std::make_shared<TZynVRLLessonItem>();
  item->QuestionItem->SetLIObject(placed);
  item->QuestionItem->Number = 0;
  item->QuestionItem->StaticIOValid = true;
  item->QuestionItem->SetChangeFlags(TZynVRLLessonItem::ChangeAttach);
  item->SetFlags(TZynVRLQuestionItemOfTest::FlagNew);
  return item;
}

void TZynVRLQuestionItemOfTestSorter::Sort() {
  if (Items.size() > 1) QuickSort(0, static_cast<int>(Items.size()) - 1);
}

int TZynVRLQuestionItemOfTestSorter::Compare(int I, int J) {
  // Compared, never subtracted: a difference of two numbers can overflow.
  const std::int32_t a = Items[I]->Number;
  const std::int32_t b = Items[J]->Number;
  if (a < b) return -1;
  if (a > b) return 1;
  return 0;
}

void TZynVRLQuestionItemOfTestSorter::Swap(int I, int J) { std::swap(Items[I], Items[J]); }

TZynVRLLessonTestInputSomeTextSmall::TZynVRLLessonTestInputSomeTextSmall(ILessonTest_ptr TestObject)
    : TZynVRLCommonLessonTest(TestObject), TypedTest(Narrow<ILessonTestTypeInputSomeTextSmall>(TestObject)) {}

TRect TZynVRLLessonTestInputSomeTextSmall::GetAnswerBoxRect() { return kListAnswerBoxRect; }

void TZynVRLLessonTestInputSomeTextSmall::ReadTest() {
  ReadQuestionOnly();
  QuestionItems.clear();
  if (CORBA::is_nil(TypedTest)) return;
  TQuestionItemOfTestSeq_var objects = TypedTest->GetQuestionOfItems();
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    IQuestionItemOfTest_ptr object = objects[i].in();
    if (CORBA::is_nil(object)) continue;
    auto item = std::make_shared<TZynVRLQuestionItemOfTest>();
    item->SetObject(object);
    // Numbered by position among the questions there are, whatever the server stores.
    item->Number = static_cast<std::int32_t>(QuestionItems.size());
    QuestionItems.push_back(std::move(item));
  }
}

void TZynVRLLessonTestInputSomeTextSmall::ClearTest() {
  QuestionItem.reset();
  QuestionItems.clear();
}

std::shared_ptr<TZynVRLCommonLessonTest> CreateTestModelOfKind(std::int32_t Kind, ILessonTest_ptr TestObject) {
  switch (Kind) {
    case 1: return MakeTestModel<TZynVRLLessonTestYN>(TestObject);
    case 2: return MakeTestModel<TZynVRLLessonTest1N>(TestObject);
    case 3: return MakeTestModel<TZynVRLLessonTestMN>(TestObject);
    case 4: return MakeTestModel<TZynVRLLessonTestST>(TestObject);
    case 5: return MakeTestModel<TZynVRLLessonTestComparison>(TestObject);
    case 6: return MakeTestModel<TZynVRLLessonTestContinueSequence>(TestObject);
    case 7: return MakeTestModel<TZynVRLLessonTestClassification>(TestObject);
    case 8: return MakeTestModel<TZynVRLLessonTestSortSequence>(TestObject);
    case 9: return MakeTestModel<TZynVRLLessonTestInterSelect>(TestObject);
    case 10: return MakeTestModel<TZynVRLLessonTestInputSomeTextSmall>(TestObject);
    default: return MakeTestModel<TZynVRLCommonLessonTest>(TestObject);
  }
}

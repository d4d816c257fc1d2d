#pragma once

#include <Varnel.hh>

#include "ZynQuickSort.h"
#include "ZynVRLLessonST.h"

#include <cstdint>
#include <memory>
#include <vector>

// The models of the ten test kinds. Each reads the test's question and task objects and its
// answer data from the server into lesson items and plain values, at the default rectangles
// of the 800 x 500 design space. A model is made through MakeTestModel (the constructor keeps
// the object; Init reads it, so that the reading runs in the most derived class).

// Change bits of a test model's ChangeFlags.
constexpr std::uint8_t TestChangeItemInserted = 0x01;
constexpr std::uint8_t TestChangeItemRemoved = 0x02;
constexpr std::uint8_t TestChangeAnswers = 0x04;
constexpr std::uint8_t TestChangeViewType = 0x08;

class TZynVRLCommonLessonTest : public TZynVRLLessonST {
 public:
  ~TZynVRLCommonLessonTest() override = default;

  std::int32_t GetID() override;

  // Kind code (column "Kind"; 0 in the base).
  virtual std::int32_t GetTestKind() { return 0; }
  virtual void ReadTest();
  virtual void ClearTest();
  virtual void InitState();
  virtual TRect GetQuestionRect();
  virtual TRect GetTaskRect();
  // Where the kind's answer box stands; an empty rectangle for kinds without one.
  virtual TRect GetAnswerBoxRect() { return TRect{0, 0, 0, 0}; }
  std::int32_t GetKindCode() { return GetTestKind(); }

  // Read from the server on first use (0 without an object).
  std::int32_t GetViewType();
  // A local change; the caller also sets TestChangeViewType.
  void SetViewType(std::int32_t Value);
  std::int32_t GetServerID();

  ILessonTest_var TestObject;
  TZynVRLLessonItemPtr QuestionItem;
  TZynVRLLessonItemPtr TaskItem;
  bool IsTal = false;
  std::int32_t ServerID = 0;
  std::int32_t ViewType = 0;
  bool ViewTypeRead = false;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);

  explicit TZynVRLCommonLessonTest(ILessonTest_ptr TestObject);
  // The second phase of construction: InitState, then ReadTest.
  virtual void Init();
  // A new item at Rect attached to Object (nil: an empty item).
  static TZynVRLLessonItemPtr NewItem(const TRect& Rect, ILIObject_ptr Object);
  // The question item alone, at the question rectangle (kinds without a task object).
  void ReadQuestionOnly();
};

// Builds a test model of class T and reads it.
template <class T>
std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject) {
  std::shared_ptr<T> model(new T(TestObject));
  model->Init();
  return model;
}

// Kinds 2 and 3: answer items at (10, 110 i, 356, 110 i + 67).
class TZynVRLCommonLessonTest1NMN : public TZynVRLCommonLessonTest {
 public:
  TRect GetTaskRect() override;
  TRect GetAnswerBoxRect() override;
  void ClearTest() override;
  void GetItemLists(TZynVRLLessonItemLists& Lists) override;
  void SetItemLists(const TZynVRLLessonItemLists& Lists) override;
  static TRect AnswerItemRect(int Index);

  TZynVRLLessonItems AnswerItems;

 protected:
  using TZynVRLCommonLessonTest::TZynVRLCommonLessonTest;
  void ReadAnswerItems(const TLIObjectSeq& Objects);
};

class TZynVRLLessonTest1N : public TZynVRLCommonLessonTest1NMN {
 public:
  std::int32_t GetTestKind() override { return 2; }
  void ReadTest() override;
  ILessonTestType1N_var TypedTest;
  std::int32_t Answer = 0;  // the number of the right answer item

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTest1N(ILessonTest_ptr TestObject);
};

class TZynVRLLessonTestMN : public TZynVRLCommonLessonTest1NMN {
 public:
  std::int32_t GetTestKind() override { return 3; }
  void ReadTest() override;
  ILessonTestTypeMN_var TypedTest;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestMN(ILessonTest_ptr TestObject);
};

// Kinds with one answer control under the task (1, 4, 9).
class TZynVRLLessonTestYNST : public TZynVRLCommonLessonTest {
 public:
  TRect GetTaskRect() override;
  virtual TRect GetAnswerRect();

 protected:
  using TZynVRLCommonLessonTest::TZynVRLCommonLessonTest;
};

class TZynVRLLessonTestYN : public TZynVRLLessonTestYNST {
 public:
  std::int32_t GetTestKind() override { return 1; }
  TRect GetTaskRect() override;
  TRect GetAnswerRect() override;
  bool Answer = false;  // the right answer is "yes"
  ILessonTestTypeYesNo_var TypedTest;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestYN(ILessonTest_ptr TestObject);
  void Init() override;
};

class TZynVRLLessonTestST : public TZynVRLLessonTestYNST {
 public:
  std::int32_t GetTestKind() override { return 4; }
  TRect GetTaskRect() override;
  TRect GetAnswerRect() override;
  void ReadTest() override;
  QString AnswerText;
  ILessonTestTypeInputTextSmall_var TypedTest;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestST(ILessonTest_ptr TestObject);
};

// One stored selection, in character positions of the task's text.
struct TVRLSelectText {
  std::int32_t BeginSelection = 0;
  std::int32_t EndSelection = 0;
  bool operator==(const TVRLSelectText&) const = default;
};
using TVRLSelectTextList = std::vector<TVRLSelectText>;

class TZynVRLLessonTestInterSelect : public TZynVRLLessonTestYNST {
 public:
  std::int32_t GetTestKind() override { return 9; }
  TRect GetAnswerRect() override;
  void ReadTest() override;
  void ClearTest() override;
  ILessonTestTypeInterSelect_var TypedTest;
  TVRLSelectTextList Selections;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestInterSelect(ILessonTest_ptr TestObject);
};

// Kinds 5 and 7: items and comparable items, each with Number and Reserved.
class TZynVRLLessonTestClassificationComparison : public TZynVRLCommonLessonTest {
 public:
  TRect GetAnswerBoxRect() override;
  void ClearTest() override;
  void GetItemLists(TZynVRLLessonItemLists& Lists) override;
  void SetItemLists(const TZynVRLLessonItemLists& Lists) override;
  TZynVRLLessonItems Items;
  TZynVRLLessonItems ComparableItems;

 protected:
  using TZynVRLCommonLessonTest::TZynVRLCommonLessonTest;
  void ReadPairs(const TLIObjectSeq& ItemObjects, const TLIObjectSeq& ComparableObjects);
};

class TZynVRLLessonTestClassification : public TZynVRLLessonTestClassificationComparison {
 public:
  std::int32_t GetTestKind() override { return 7; }
  void ReadTest() override;
  ILessonTestTypeClassification_var TypedTest;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestClassification(ILessonTest_ptr TestObject);
};

class TZynVRLLessonTestComparison : public TZynVRLLessonTestClassificationComparison {
 public:
  std::int32_t GetTestKind() override { return 5; }
  void ReadTest() override;
  ILessonTestTypeComparison_var TypedTest;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestComparison(ILessonTest_ptr TestObject);
};

class TZynVRLLessonTestContinueSequence : public TZynVRLCommonLessonTest {
 public:
  std::int32_t GetTestKind() override { return 6; }
  TRect GetAnswerBoxRect() override;
  void ReadTest() override;
  void ClearTest() override;
  void GetItemLists(TZynVRLLessonItemLists& Lists) override;
  void SetItemLists(const TZynVRLLessonItemLists& Lists) override;
  ILessonTestTypeContinueSequence_var TypedTest;
  TZynVRLLessonItems Items;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestContinueSequence(ILessonTest_ptr TestObject);
};

class TZynVRLLessonTestSortSequence : public TZynVRLCommonLessonTest {
 public:
  std::int32_t GetTestKind() override { return 8; }
  TRect GetAnswerBoxRect() override;
  void ReadTest() override;
  void ClearTest() override;
  void GetItemLists(TZynVRLLessonItemLists& Lists) override;
  void SetItemLists(const TZynVRLLessonItemLists& Lists) override;
  ILessonTestTypeSortSequence_var TypedTest;
  TZynVRLLessonItems Items;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestSortSequence(ILessonTest_ptr TestObject);
};

// One question of the multiple text-input test (server type 102).
class TZynVRLQuestionItemOfTest {
 public:
  static constexpr std::uint8_t FlagNew = 0x01;
  static constexpr std::uint8_t FlagNumberChanged = 0x02;
  static constexpr std::uint8_t FlagAnswerChanged = 0x10;

  // Reads the question item (server calls); nil clears it.
  void SetObject(IQuestionItemOfTest_ptr Object);
  void SetFlags(std::uint8_t Value) { Flags = Value; }
  // Keeps the test and tells the server object about it.
  void SetOwnerTest(ILessonTest_ptr Test);

  std::int32_t Number = -1;
  bool IsNew = false;
  std::uint8_t Flags = 0;
  bool IsTal = false;
  IQuestionItemOfTest_var QuestionObject;
  QString AnswerText;
  TZynVRLLessonItemPtr QuestionItem;
  TRect QuestionRect{0, 0, 0, 0};
  ILessonTest_var OwnerTest;
};

using TZynVRLQuestionItemOfTestPtr = std::shared_ptr<TZynVRLQuestionItemOfTest>;
using TZynVRLQuestionItemOfTestItems = std::vector<TZynVRLQuestionItemOfTestPtr>;

bool IsQuestionItemChanged(const TZynVRLQuestionItemOfTest* Item);
// A new question item with new server objects (its placed object committed), or nullptr.
TZynVRLQuestionItemOfTestPtr NewQuestionItem();

// Orders question items by Number, ascending.
class TZynVRLQuestionItemOfTestSorter : public TQuickSort {
 public:
  explicit TZynVRLQuestionItemOfTestSorter(TZynVRLQuestionItemOfTestItems& Items) : Items(Items) {}
  void Sort();
  TZynVRLQuestionItemOfTestItems& Items;

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;
};

class TZynVRLLessonTestInputSomeTextSmall : public TZynVRLCommonLessonTest {
 public:
  std::int32_t GetTestKind() override { return 10; }
  TRect GetAnswerBoxRect() override;
  void ReadTest() override;
  void ClearTest() override;
  ILessonTestTypeInputSomeTextSmall_var TypedTest;
  TZynVRLQuestionItemOfTestItems QuestionItems;

 protected:
  template <class T>
  friend std::shared_ptr<T> MakeTestModel(ILessonTest_ptr TestObject);
  explicit TZynVRLLessonTestInputSomeTextSmall(ILessonTest_ptr TestObject);
};

// The model of a test of that kind (1..10; any other kind: the base model). The loader
// registry's model classes answer this once they exist.
std::shared_ptr<TZynVRLCommonLessonTest> CreateTestModelOfKind(std::int32_t Kind, ILessonTest_ptr TestObject);

// Checked casts; nullptr for a model of another class.
template <class T>
T* AsModel(TZynVRLLessonST* Model) {
  return dynamic_cast<T*>(Model);
}
inline TZynVRLCommonLessonTest* AsTestModel(TZynVRLLessonST* Model) {
  return AsModel<TZynVRLCommonLessonTest>(Model);
}
inline TZynVRLLessonTest1N* AsTest1NModel(TZynVRLLessonST* Model) { return AsModel<TZynVRLLessonTest1N>(Model); }
inline TZynVRLLessonTestMN* AsTestMNModel(TZynVRLLessonST* Model) { return AsModel<TZynVRLLessonTestMN>(Model); }
inline TZynVRLLessonTestYN* AsTestYNModel(TZynVRLLessonST* Model) { return AsModel<TZynVRLLessonTestYN>(Model); }
inline TZynVRLLessonTestST* AsTestSTModel(TZynVRLLessonST* Model) { return AsModel<TZynVRLLessonTestST>(Model); }

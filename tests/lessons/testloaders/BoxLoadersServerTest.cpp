// The constructor's loaders of the kinds with an answer-variant box against the development
// server and its demo tests (widgets offscreen): the answer changed in the box, saved, and the
// model built again from the server.
#include "LoadersServerFixture.h"

#include "ZynLCLT1NMNLoader.h"
#include "ZynLCLTListLoaders.h"

#include "ZynLC1NItemContainer.h"
#include "ZynLCContinueSequenceItemContainer.h"
#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLTSTAnswerContainer.h"

#include "ZynLCTestItemsBoxes.h"

#include "frmZynLCLIIOContainerControl.h"
#include "frmZynLCLILiteContainerControl.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Items of the fractions lesson and of the speech lesson.
constexpr int kOneOfMany = 8, kManyOfMany = 9, kContinue = 11, kSort = 12;
constexpr int kMatching = 1, kClassification = 2, kMultipleText = 4;

std::vector<CORBA::Long> Numbers(const TZynVRLLessonItems& Items) {
  std::vector<CORBA::Long> numbers;
  for (const auto& item : Items) numbers.push_back(item->LIObject->GetNumber());
  return numbers;
}

std::vector<CORBA::Long> Reserved(const TZynVRLLessonItems& Items) {
  std::vector<CORBA::Long> values;
  for (const auto& item : Items) values.push_back(item->LIObject->GetReserved());
  return values;
}

using BoxLoadersServerTest = LoadersServerTest;

TEST_F(BoxLoadersServerTest, OneOfManyStoresTheNewRightAnswerAndANewVariant) {
  ILessonTest_var test = Test(items_, kOneOfMany);
  auto* loader = Open<TZynLCLT1NLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLC1NMNTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 5);
  EXPECT_EQ(box->GetRightAnswerNumber(), 2);
  // The fourth variant marked right.
  qobject_cast<TZynLC1NItemContainer*>(box->Items()[3])->SetMarked(true);
  Save();
  auto model = Reread<TZynVRLLessonTest1N>(test);
  EXPECT_EQ(model->Answer, 4);
  EXPECT_EQ(Numbers(model->AnswerItems), (std::vector<CORBA::Long>{1, 2, 3, 4, 5}));

  // A variant added after the first gets the free number 6 and is stored in the list.
  box->SelectItem(box->Items()[0]);
  box->InsertAfterSelected(editor_->Palette());
  ASSERT_EQ(box->ItemCount(), 6);
  Save();
  model = Reread<TZynVRLLessonTest1N>(test);
  EXPECT_EQ(Numbers(model->AnswerItems), (std::vector<CORBA::Long>{1, 6, 2, 3, 4, 5}));
  EXPECT_EQ(model->Answer, 4);
}

TEST_F(BoxLoadersServerTest, ManyOfManyStoresEachMarkAsTheNumber) {
  ILessonTest_var test = Test(items_, kManyOfMany);
  auto* loader = Open<TZynLCLTMNLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLC1NMNTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 4);
  qobject_cast<TZynLC1NItemContainer*>(box->Items()[2])->SetMarked(false);  // 2/3 is not 1/2
  Save();
  const auto model = Reread<TZynVRLLessonTestMN>(test);
  ASSERT_EQ(model->AnswerItems.size(), 4u);
  EXPECT_GE(model->AnswerItems[0]->Number, 0);
  EXPECT_EQ(model->AnswerItems[2]->Number, -1);
  EXPECT_GE(model->AnswerItems[3]->Number, 0);
}

TEST_F(BoxLoadersServerTest, MatchingStoresThePairsLeft) {
  ILessonTest_var test = Test(speech_, kMatching);
  auto* loader = Open<TZynLCLTComparisonLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLCComparisonTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 3);
  box->SelectItem(box->Items()[0]);
  box->RemoveSelected(editor_->Palette());
  ASSERT_EQ(box->ItemCount(), 2);
  Save();
  const auto model = Reread<TZynVRLLessonTestComparison>(test);
  ASSERT_EQ(model->Items.size(), 2u);
  ASSERT_EQ(model->ComparableItems.size(), 2u);
  // Pairs renumbered from 0, left and right sharing the number.
  EXPECT_EQ(Numbers(model->Items), (std::vector<CORBA::Long>{0, 1}));
  EXPECT_EQ(Numbers(model->ComparableItems), (std::vector<CORBA::Long>{0, 1}));
}

TEST_F(BoxLoadersServerTest, ContinueTheSequenceStoresHiddenItems) {
  ILessonTest_var test = Test(items_, kContinue);
  auto* loader = Open<TZynLCLTContinueSequenceLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLCContinueSequenceTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 4);
  qobject_cast<TZynLCContinueSequenceItemContainer*>(box->Items()[1])->SetHidden(true);
  Save();
  const auto model = Reread<TZynVRLLessonTestContinueSequence>(test);
  ASSERT_EQ(model->Items.size(), 4u);
  EXPECT_EQ(model->Items[1]->Reserved, -1);
  EXPECT_GE(model->Items[0]->Reserved, 0);
}

TEST_F(BoxLoadersServerTest, ClassificationStoresTheRenumberedClassesAndTheirMembers) {
  ILessonTest_var test = Test(speech_, kClassification);
  auto* loader = Open<TZynLCLTClassificationLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLCClassificationTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 2);
  // The first class goes with its members; the second becomes class 0 without a change flag of
  // the box: the save finds that its numbers differ from the server's.
  box->SelectItem(box->Items()[0]);
  box->RemoveSelected(box->ItemPalette());
  ASSERT_EQ(box->ItemCount(), 1);
  Save();
  const auto model = Reread<TZynVRLLessonTestClassification>(test);
  ASSERT_EQ(model->Items.size(), 1u);
  EXPECT_EQ(Numbers(model->Items), (std::vector<CORBA::Long>{0}));
  EXPECT_EQ(Numbers(model->ComparableItems), (std::vector<CORBA::Long>{0, 0}));
  EXPECT_EQ(Reserved(model->Items), (std::vector<CORBA::Long>{2}));
}

TEST_F(BoxLoadersServerTest, SortTheSequenceStoresTheConstructorsOrderFromZero) {
  ILessonTest_var test = Test(items_, kSort);
  auto* loader = Open<TZynLCLTSortSequenceLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLCSortSequenceTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 4);
  const TZynVRLLessonItems shown = box->GetItems();
  // Stored as 1, 2, 3, 4: an unchanged save already writes the positions.
  Save();
  auto model = Reread<TZynVRLLessonTestSortSequence>(test);
  EXPECT_EQ(Numbers(model->Items), (std::vector<CORBA::Long>{0, 1, 2, 3}));
  // Saved again: the numbers are the server's already, nothing is committed.
  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);

  box->SelectItem(box->Items()[0]);
  box->RemoveSelected(editor_->Palette());
  Save();
  model = Reread<TZynVRLLessonTestSortSequence>(test);
  ASSERT_EQ(model->Items.size(), 3u);
  EXPECT_EQ(Numbers(model->Items), (std::vector<CORBA::Long>{0, 1, 2}));
  EXPECT_TRUE(model->Items[0]->LIObject->_is_equivalent(shown[1]->LIObject.in()));
}

TEST_F(BoxLoadersServerTest, MultipleTextInputTouchesOnlyChangedQuestionItems) {
  ILessonTest_var test = Test(speech_, kMultipleText);
  auto* loader = Open<TZynLCLTInputSomeTextSmallLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLCInputSomeTextSmallTestItemsBox* box = loader->AnswerBox;
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->ItemCount(), 3);
  const char* setters[] = {"IQuestionItemOfTest.SetNumber", "IQuestionItemOfTest.SetAnswer",
                           "IQuestionItemOfTest.SetQuestion", "IQuestionItemOfTest.SetTest",
                           "ILessonTestTypeInputSomeTextSmall.SetQuestionOfItems"};
  control_->ResetCallCounts();
  Save();
  for (const char* setter : setters) EXPECT_EQ(Calls(setter), 0) << setter;
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);

  // Typed in the second line without leaving it: only that line's answer is written (flag 0x10).
  auto* line = qobject_cast<TZynLCInputSomeTextSmallItemContainer*>(box->Items()[1]);
  ASSERT_NE(line, nullptr);
  QLineEdit* edit = line->AnswerPart()->Edit();
  edit->setFocus();
  edit->selectAll();
  edit->insert(QStringLiteral("глагол, начальная форма"));  // typed, not committed
  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetAnswer"), 1);
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetNumber"), 0);
  auto model = Reread<TZynVRLLessonTestInputSomeTextSmall>(test);
  ASSERT_EQ(model->QuestionItems.size(), 3u);
  const auto answerOf = [&](const TZynVRLQuestionItemOfTestPtr& item) {
    return QString::fromUtf8(CORBA::String_var(item->QuestionObject->GetAnswer()).in());
  };
  const QString typed = QStringLiteral("глагол, начальная форма");
  EXPECT_EQ(std::count_if(model->QuestionItems.begin(), model->QuestionItems.end(),
                          [&](const auto& item) { return answerOf(item) == typed; }),
            1);

  // Leaving the line commits it again, and every commit of a line marks it changed: that write
  // is done here, so that the next step counts the new line's alone.
  edit->clearFocus();
  Save();

  // A new line after the first: stored new (test, question, number, answer), the lines after it
  // renumbered (flag 2), the list stored with it in second place.
  box->SelectItem(box->Items()[0]);
  box->InsertAfterSelected(editor_->Palette());
  ASSERT_EQ(box->ItemCount(), 4);
  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("ILessonTestTypeInputSomeTextSmall.SetQuestionOfItems"), 1);
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetTest"), 1);
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetQuestion"), 1);
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetNumber"), 3);  // the new line and the two after it
  EXPECT_EQ(Calls("IQuestionItemOfTest.SetAnswer"), 1);
  model = Reread<TZynVRLLessonTestInputSomeTextSmall>(test);
  ASSERT_EQ(model->QuestionItems.size(), 4u);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(model->QuestionItems[i]->QuestionObject->GetNumber(), i) << i;
  IQuestionItemOfTest_ptr added = model->QuestionItems[1]->QuestionObject.in();
  EXPECT_TRUE(ILessonTest_var(added->GetTest())->_is_equivalent(test));
  EXPECT_FALSE(CORBA::is_nil(ILIObject_var(added->GetQuestion())));
  EXPECT_TRUE(answerOf(model->QuestionItems[1]).isEmpty());
}

}  // namespace

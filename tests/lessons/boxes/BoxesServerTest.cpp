// The constructor's answer-variant boxes on the item editor over the development server's demo
// tests (widgets offscreen): the box is set up as the loaders do, from the demo test's model.
#include "EditorServerFixture.h"

#include "ZynLCScrollBox.h"
#include "ZynLCTestItemsBoxes.h"

#include "TalCRButton.h"
#include "ZynLC1NItemContainer.h"
#include "ZynLCClassificationItemContainer.h"
#include "ZynLCComparisonItemContainer.h"
#include "ZynLCContinueSequenceItemContainer.h"
#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLCSortSequenceItemContainer.h"
#include "ZynLTSTAnswerContainer.h"
#include "ZynScrollLIIOContainer.h"

#include "frmZynLCLILiteContainerControl.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {


constexpr std::uint8_t kAdd = TfrmZynLCLIIOContainerControl::pbAddAnswerVariant;
constexpr std::uint8_t kDelete = TfrmZynLCLIIOContainerControl::pbDeleteAnswerVariant;

class BoxesServerTest : public EditorServerTest {
 protected:
  // The first test of that kind in the lesson, and its model.
  std::shared_ptr<TZynVRLCommonLessonTest> ModelOf(const char* Lesson, std::int32_t Kind) {
    ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(Lesson)))->GetLessonItems();
    for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
      ILessonTest_var test = ILessonTest::_narrow(ILessonItem_var(items->GetLessonItem(i)));
      if (!CORBA::is_nil(test) && test->GetLessonTestType() == Kind) return CreateTestModelOfKind(Kind, test);
    }
    ADD_FAILURE() << "no test of kind " << Kind;
    return nullptr;
  }

  // Set up in the loaders' order, on the editor.
  template <class Box>
  Box* MakeBox(TZynVRLCommonLessonTest* Model, const std::function<void(Box*)>& BeforeScale = nullptr) {
    auto* box = new Box(editor_);
    box->SetSkinData(GetSkinData());
    box->SetTestModel(Model);
    if (BeforeScale) BeforeScale(box);
    box->SetScale(1.0);
    box->AttachEditor(editor_);
    box->setGeometry(10, 20, 600, 460);
    box->show();
    box->CreateScrollArea();
    box->Load();
    QApplication::processEvents();
    return box;
  }

  template <class Row>
  static Row* RowAt(TZynLCCommonLessonTestItemsBox* Box, int I) {
    return qobject_cast<Row*>(Box->Items().at(static_cast<std::size_t>(I)));
  }
};

TEST_F(BoxesServerTest, OneOfManyOffersAtMostTenVariants) {
  auto model = ModelOf(kFractions, 2);
  ASSERT_TRUE(model);
  auto* box = MakeBox<TZynLC1NMNTestItemsBox>(model.get(), [&](TZynLC1NMNTestItemsBox* b) {
    b->SetRightAnswerNumber(AsTest1NModel(model.get())->Answer);
    b->SetSingleChoice(true);
  });
  ASSERT_EQ(box->ItemCount(), 5);
  box->Items()[1]->Click();
  EXPECT_EQ(editor_->AnswerVariantMask(), kAdd | kDelete);
  // Through the editor's palette, as the teacher adds them.
  while (box->ItemCount() < 10) editor_->Palette()->btnAddAnswerVariant->click();
  EXPECT_EQ(editor_->AnswerVariantMask(), kDelete);
  EXPECT_EQ(box->GetEditorPaletteButtons(), kDelete);
  // Numbers 1..5 were taken: the new ones are 6..10, each right after the selected row.
  std::vector<std::int32_t> numbers;
  for (const TZynVRLLessonItemPtr& item : box->GetItems()) numbers.push_back(item->Number);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 10, 9, 8, 7, 6, 3, 4, 5}));
  EXPECT_EQ(AsTest1NModel(model.get())->AnswerItems, box->GetItems());
  EXPECT_TRUE(model->ChangeFlags & TestChangeItemInserted);
  EXPECT_TRUE(box->GetItems()[2]->ChangeFlags & TZynVRLLessonItem::ChangeAttach);

  editor_->Palette()->btnDeleteAnswerVariant->click();
  EXPECT_EQ(box->ItemCount(), 9);
  EXPECT_EQ(editor_->AnswerVariantMask(), kAdd | kDelete);
  EXPECT_EQ(AsTest1NModel(model.get())->AnswerItems, box->GetItems());
  // The row before the removed one is selected; number 2 is free again and goes to the next variant.
  EXPECT_EQ(box->IndexOfItem(box->SelectedItem()), 0);
  editor_->Palette()->btnAddAnswerVariant->click();
  EXPECT_EQ(box->GetItems()[1]->Number, 2);
}

TEST_F(BoxesServerTest, TheRadioMarksTheRightAnswer) {
  auto model = ModelOf(kFractions, 2);
  ASSERT_TRUE(model);
  const std::int32_t answer = AsTest1NModel(model.get())->Answer;
  auto* box = MakeBox<TZynLC1NMNTestItemsBox>(model.get(), [&](TZynLC1NMNTestItemsBox* b) {
    b->SetRightAnswerNumber(answer);
  });
  model->ChangeFlags = 0;
  const auto marked = [box] {
    std::vector<int> result;
    for (int i = 0; i < box->ItemCount(); ++i)
      if (RowAt<TZynLC1NItemContainer>(box, i)->Marked()) result.push_back(i);
    return result;
  };
  ASSERT_EQ(marked(), std::vector<int>{answer - 1});
  TZynLC1NItemContainer* right = RowAt<TZynLC1NItemContainer>(box, answer - 1);
  ASSERT_TRUE(right->Marker()->isEnabled());
  ASSERT_TRUE(right->Marker()->Checked());

  // The marked radio again: still the right answer.
  QTest::mouseClick(right->Marker(), Qt::LeftButton);
  EXPECT_EQ(marked(), std::vector<int>{answer - 1});
  EXPECT_TRUE(right->Marker()->Checked());
  EXPECT_EQ(box->GetRightAnswerNumber(), answer);

  // Another radio moves the right answer and marks the answers changed.
  TZynLC1NItemContainer* other = RowAt<TZynLC1NItemContainer>(box, 3);
  QTest::mouseClick(other->Marker(), Qt::LeftButton);
  EXPECT_EQ(marked(), std::vector<int>{3});
  EXPECT_FALSE(right->Marker()->Checked());
  EXPECT_EQ(box->GetRightAnswerNumber(), other->Item()->Number);
  EXPECT_TRUE(model->ChangeFlags & TestChangeAnswers);
  EXPECT_TRUE(other->Item()->ChangeFlags & TZynVRLLessonItem::ChangeOther);
  EXPECT_EQ(box->SelectedItem(), other);

  // Removing the right item leaves no right answer; no new item gets number 0.
  model->ChangeFlags = 0;
  box->RemoveSelected(editor_->Palette());
  EXPECT_EQ(box->GetRightAnswerNumber(), 0);
  EXPECT_TRUE(model->ChangeFlags & TestChangeAnswers);
  EXPECT_TRUE(model->ChangeFlags & TestChangeItemRemoved);
  box->InsertAfterSelected(editor_->Palette());
  for (const TZynVRLLessonItemPtr& item : box->GetItems()) EXPECT_GT(item->Number, 0);
}

TEST_F(BoxesServerTest, ManyOfManyMarksEachRightVariantAndANewOneIsWrong) {
  auto model = ModelOf(kFractions, 3);
  ASSERT_TRUE(model);
  auto* box = MakeBox<TZynLC1NMNTestItemsBox>(model.get(), [](TZynLC1NMNTestItemsBox* b) { b->SetSingleChoice(false); });
  ASSERT_GT(box->ItemCount(), 1);
  for (int i = 0; i < box->ItemCount(); ++i) {
    TZynLC1NItemContainer* row = RowAt<TZynLC1NItemContainer>(box, i);
    SCOPED_TRACE(i);
    EXPECT_FALSE(row->Marker()->Radio());
    EXPECT_EQ(row->Marked(), row->Item()->Number >= 0);
  }
  box->Items()[0]->Click();
  box->InsertAfterSelected(editor_->Palette());
  TZynLC1NItemContainer* added = RowAt<TZynLC1NItemContainer>(box, 1);
  EXPECT_EQ(added->Item()->Number, -1);
  EXPECT_FALSE(added->Marked());
  // A check of it makes it right; the model's answers changed.
  model->ChangeFlags = 0;
  QTest::mouseClick(added->Marker(), Qt::LeftButton);
  EXPECT_TRUE(added->Marked());
  EXPECT_EQ(added->AnswerValue, 1);
  EXPECT_TRUE(model->ChangeFlags & TestChangeAnswers);
}

TEST_F(BoxesServerTest, MatchingShowsOnlyCompletePairs) {
  auto model = ModelOf(kSpeech, 5);
  ASSERT_TRUE(model);
  auto* pairs = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
  ASSERT_EQ(pairs->Items.size(), 3u);
  ASSERT_EQ(pairs->ComparableItems.size(), 3u);
  // The third right item now belongs to no left item, and the third left item has no partner.
  const std::int32_t orphanLeft = pairs->Items[2]->Number;
  for (const TZynVRLLessonItemPtr& right : pairs->ComparableItems)
    if (right->Number == orphanLeft) right->Number = 99;
  auto* box = MakeBox<TZynLCComparisonTestItemsBox>(model.get());
  ASSERT_EQ(box->ItemCount(), 2);
  const TZynVRLLessonItems left = box->GetLeftItems();
  const TZynVRLLessonItems right = box->GetRightItems();
  for (std::size_t i = 0; i < left.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(left[i]->Number, right[i]->Number);
    EXPECT_NE(left[i]->Number, orphanLeft);
    EXPECT_NE(right[i]->Number, 99);
  }
  // A new pair shares its position, left 1 and right -1.
  box->Items()[0]->Click();
  box->InsertAfterSelected(editor_->Palette());
  ASSERT_EQ(box->ItemCount(), 3);
  auto* added = RowAt<TZynLCComparisonItemContainer>(box, 1);
  EXPECT_EQ(added->LeftItem->Number, 1);
  EXPECT_EQ(added->RightItem->Number, 1);
  EXPECT_EQ(added->LeftItem->Reserved, 1);
  EXPECT_EQ(added->RightItem->Reserved, -1);
  EXPECT_EQ(RowAt<TZynLCComparisonItemContainer>(box, 2)->RightItem->Number, 2);
}

TEST_F(BoxesServerTest, ExchangedRightItemsArriveLaterAndNotAfterTheBox) {
  auto model = ModelOf(kSpeech, 5);
  ASSERT_TRUE(model);
  auto* box = MakeBox<TZynLCComparisonTestItemsBox>(model.get());
  box->PairExchange = true;
  ASSERT_EQ(box->ItemCount(), 3);
  auto* first = RowAt<TZynLCComparisonItemContainer>(box, 0);
  auto* third = RowAt<TZynLCComparisonItemContainer>(box, 2);
  const TZynVRLLessonItemPtr firstRight = first->RightItem;
  const TZynVRLLessonItemPtr thirdRight = third->RightItem;
  box->RightPartClicked(first);
  EXPECT_TRUE(first->Marked());
  box->RightPartClicked(third);
  EXPECT_FALSE(first->Marked());
  EXPECT_EQ(box->MarkedPair(), nullptr);
  // Queued: nothing exchanged yet.
  EXPECT_EQ(first->RightItem, firstRight);
  QApplication::processEvents();
  EXPECT_EQ(first->RightItem, thirdRight);
  EXPECT_EQ(third->RightItem, firstRight);
  ASSERT_NE(first->RightPart(), nullptr);
  EXPECT_EQ(first->RightPart()->Item(), thirdRight.get());

  // A box gone before the call runs: the call is dropped.
  box->RightPartClicked(first);
  box->RightPartClicked(third);
  delete box;
  // Runs nothing on the freed box (the address sanitizer build would see it).
  QApplication::processEvents();
}

TEST_F(BoxesServerTest, AMemberGoesOnlyWhileItsClassHasMore) {
  auto model = ModelOf(kSpeech, 7);
  ASSERT_TRUE(model);
  auto* classes = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
  // Members carry the number of their class.
  ASSERT_GE(classes->Items.size(), 2u);
  for (std::size_t i = 0; i < classes->ComparableItems.size(); ++i)
    classes->ComparableItems[i]->Number = classes->Items[i % 2]->Number;
  auto* box = MakeBox<TZynLCClassificationTestItemsBox>(model.get());
  ASSERT_EQ(box->ItemCount(), 2);
  auto* row = RowAt<TZynLCClassificationItemContainer>(box, 0);
  ASSERT_EQ(row->Members.size(), 2u);
  ASSERT_EQ(row->MemberParts().size(), 2u);
  // A selected class shows the box's own palette (on the editor, which shows nothing here).
  EXPECT_TRUE(box->ItemPalette()->isHidden());
  row->Click();
  EXPECT_FALSE(box->ItemPalette()->isHidden());
  // The selected member: the editor's selected part.
  editor_->SelectContainer(row->MemberParts()[1]);
  EXPECT_EQ(box->IndexOfSelectedMember(), 1);
  EXPECT_EQ(box->GetEditorPaletteButtons(), kAdd | kDelete);
  model->ChangeFlags = 0;
  box->RemoveSelected(editor_->Palette());
  EXPECT_EQ(row->Members.size(), 1u);
  EXPECT_EQ(row->MemberParts().size(), 1u);
  EXPECT_EQ(editor_->SelectedContainer(), nullptr);
  EXPECT_TRUE(model->ChangeFlags & TestChangeItemRemoved);
  EXPECT_EQ(editor_->AnswerVariantMask(), kAdd);
  // The last member stays.
  editor_->SelectContainer(row->MemberParts()[0]);
  EXPECT_EQ(box->GetEditorPaletteButtons(), kAdd);
  box->RemoveSelected(editor_->Palette());
  EXPECT_EQ(row->Members.size(), 1u);
  // A member after the selected one, numbered with its class.
  editor_->SelectContainer(row->MemberParts()[0]);
  box->InsertAfterSelected(editor_->Palette());
  ASSERT_EQ(row->Members.size(), 2u);
  EXPECT_EQ(row->Members[1]->Reserved, -1);
  EXPECT_EQ(row->Members[1]->Number, 0);
  EXPECT_EQ(box->GetEditorPaletteButtons(), kAdd | kDelete);
  // The box's own palette adds a class after the selected one, with two members.
  box->ItemPalette()->btnAddAnswerVariant->click();
  ASSERT_EQ(box->ItemCount(), 3);
  auto* added = RowAt<TZynLCClassificationItemContainer>(box, 1);
  EXPECT_EQ(added->ClassItem->Reserved, 1);
  EXPECT_EQ(added->Members.size(), 2u);
  EXPECT_EQ(box->GetMemberItems().size(), classes->ComparableItems.size() - 1 + 1 + 2);
  for (int i = 0; i < box->ItemCount(); ++i) {
    auto* r = RowAt<TZynLCClassificationItemContainer>(box, i);
    SCOPED_TRACE(i);
    EXPECT_EQ(r->ClassItem->Number, i);
    for (const TZynVRLLessonItemPtr& member : r->Members) EXPECT_EQ(member->Number, i);
  }
}

TEST_F(BoxesServerTest, SequencesRenumberWhatMovedAndTheEyeHides) {
  auto sortModel = ModelOf(kFractions, 8);
  ASSERT_TRUE(sortModel);
  auto* sort = MakeBox<TZynLCSortSequenceTestItemsBox>(sortModel.get());
  const int count = sort->ItemCount();
  ASSERT_GT(count, 2);
  // The load marks nothing; laid out again (as the loader does), the numbers are positions.
  for (const TZynVRLLessonItemPtr& item : sort->GetItems()) EXPECT_EQ(item->ChangeFlags, 0);
  sort->Relayout();
  for (int i = 0; i < count; ++i) EXPECT_EQ(sort->GetItems()[static_cast<std::size_t>(i)]->Number, i);
  // Once they are, another layout marks nothing.
  for (const TZynVRLLessonItemPtr& item : sort->GetItems()) item->ChangeFlags = 0;
  sort->Relayout();
  for (const TZynVRLLessonItemPtr& item : sort->GetItems()) EXPECT_EQ(item->ChangeFlags, 0);
  sort->Items()[0]->Click();
  sort->InsertAfterSelected(editor_->Palette());
  const TZynVRLLessonItems items = sort->GetItems();
  ASSERT_EQ(static_cast<int>(items.size()), count + 1);
  for (int i = 0; i <= count; ++i) EXPECT_EQ(items[static_cast<std::size_t>(i)]->Number, i);
  EXPECT_EQ(items[0]->ChangeFlags, 0);
  EXPECT_TRUE(items[1]->ChangeFlags & TZynVRLLessonItem::ChangeAttach);
  EXPECT_TRUE(items[2]->ChangeFlags & TZynVRLLessonItem::ChangeOther);

  auto seqModel = ModelOf(kFractions, 6);
  ASSERT_TRUE(seqModel);
  auto* seq = MakeBox<TZynLCContinueSequenceTestItemsBox>(seqModel.get());
  ASSERT_GT(seq->ItemCount(), 1);
  seqModel->ChangeFlags = 0;
  auto* row = RowAt<TZynLCContinueSequenceItemContainer>(seq, 0);
  ASSERT_FALSE(row->Hidden());
  row->SetHidden(true);
  EXPECT_EQ(row->Item()->Reserved, -1);
  EXPECT_TRUE(seqModel->ChangeFlags & TestChangeAnswers);
  row->SetHidden(false);
  EXPECT_EQ(row->Item()->Reserved, 0);
  // Removed, selected or not: the model knows.
  seqModel->ChangeFlags = 0;
  seq->Items()[1]->Click();
  seq->RemoveSelected(editor_->Palette());
  EXPECT_TRUE(seqModel->ChangeFlags & TestChangeItemRemoved);
  EXPECT_EQ(seq->SelectedItem(), seq->Items()[0]);
}

TEST_F(BoxesServerTest, MultipleTextInputLinesFollowTheirQuestionItems) {
  auto model = ModelOf(kSpeech, 10);
  ASSERT_TRUE(model);
  auto* box = MakeBox<TZynLCInputSomeTextSmallTestItemsBox>(model.get());
  EXPECT_FALSE(box->ShowBorder());
  const TZynVRLQuestionItemOfTestItems questions = box->GetQuestionItems();
  ASSERT_EQ(questions.size(), 3u);
  // In the order of their numbers; laid out again, numbered by position.
  for (std::size_t i = 1; i < questions.size(); ++i) EXPECT_LT(questions[i - 1]->Number, questions[i]->Number);
  box->Relayout();
  for (std::size_t i = 0; i < questions.size(); ++i) EXPECT_EQ(questions[i]->Number, static_cast<int>(i));
  for (const TZynVRLQuestionItemOfTestPtr& question : questions) question->Flags = 0;
  box->Relayout();
  for (const TZynVRLQuestionItemOfTestPtr& question : questions) EXPECT_EQ(question->Flags, 0);
  box->Items()[1]->Click();
  box->InsertAfterSelected(editor_->Palette());
  const TZynVRLQuestionItemOfTestItems after = box->GetQuestionItems();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2]->Number, 2);
  EXPECT_TRUE(after[2]->Flags & TZynVRLQuestionItemOfTest::FlagNew);
  EXPECT_TRUE(after[3]->Flags & TZynVRLQuestionItemOfTest::FlagNumberChanged);
  EXPECT_EQ(after[0]->Flags, 0);
  EXPECT_TRUE(model->ChangeFlags & TestChangeItemInserted);
}

TEST_F(BoxesServerTest, ABoxLeavesTheEditorWithoutItsHandlers) {
  auto model = ModelOf(kFractions, 8);
  ASSERT_TRUE(model);
  QPointer<TZynLCSortSequenceTestItemsBox> box = MakeBox<TZynLCSortSequenceTestItemsBox>(model.get());
  box->Items()[0]->Click();
  delete box.data();
  // The editor's buttons no longer reach the box.
  editor_->Palette()->btnAddAnswerVariant->click();
  editor_->Palette()->btnDeleteAnswerVariant->click();
  // A box still on the editor goes with it.
  MakeBox<TZynLCSortSequenceTestItemsBox>(model.get());
  host_.reset();
}

}  // namespace

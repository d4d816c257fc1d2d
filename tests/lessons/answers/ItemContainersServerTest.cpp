// The answer controls and item containers over the demo tests of the development server: parts
// for the stored items, the stored answers shown, and supplied content that cannot be marked.
#include "ZynLC1NItemContainer.h"
#include "ZynLCInputSomeTextSmallItemContainer.h"
#include "ZynLTSTAnswerContainer.h"

#include "ZynScrollLIIOContainer.h"

#include "TalCRButton.h"

#include "ZynVRLLessonTests.h"

#include "FormsTestSupport.h"
#include "LessonSession.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class ItemContainersServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    LoadFormResources();
    Attach();
    if (HasFatalFailure()) return;
    host_ = std::make_unique<QWidget>();
    host_->resize(800, 600);
    host_->show();
  }
  void TearDown() override {
    host_.reset();
    Detach();
  }

  // The model of the first test of the kind in the lesson.
  std::shared_ptr<TZynVRLCommonLessonTest> DemoTest(const char* lessonGuid, std::int32_t kind) {
    ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(lessonGuid)));
    EXPECT_FALSE(CORBA::is_nil(lesson)) << lessonGuid;
    if (CORBA::is_nil(lesson)) return nullptr;
    ILessonItemList_var items = lesson->GetLessonItems();
    for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
      ILessonItem_var item = items->GetLessonItem(i);
      ILessonTest_var test;
      if (IntfToLessonTest(item.in(), test) && test->GetLessonTestType() == kind)
        return CreateTestModelOfKind(kind, test.in());
    }
    ADD_FAILURE() << "no test of kind " << kind;
    return nullptr;
  }

  std::unique_ptr<QWidget> host_;
};

// A line per stored question: its question part shows the question's placed object at the
// item's rectangle, its edit the stored answer, which the author may change.
TEST_F(ItemContainersServerTest, MultipleTextLinesShowTheStoredQuestions) {
  auto model = std::dynamic_pointer_cast<TZynVRLLessonTestInputSomeTextSmall>(DemoTest(kSpeech, 10));
  ASSERT_NE(model, nullptr);
  ASSERT_FALSE(model->QuestionItems.empty());
  std::vector<std::unique_ptr<TZynLCInputSomeTextSmallItemContainer>> lines;
  for (const TZynVRLQuestionItemOfTestPtr& question : model->QuestionItems) {
    SCOPED_TRACE(question->Number);
    ASSERT_NE(question->QuestionItem, nullptr);
    ASSERT_FALSE(CORBA::is_nil(question->QuestionItem->LIObject));
    auto line = std::make_unique<TZynLCInputSomeTextSmallItemContainer>(host_.get());
    line->SetScale(1.0);
    line->SetMode(0);
    line->QuestionItem = question;
    line->SetViewType(model->GetViewType());
    line->setGeometry(0, 0, 600, 120);
    line->show();
    line->SetupParts();

    TZynScrollLIIOContainer* part = line->QuestionPart();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Item(), question->QuestionItem.get());
    IInfoObject_var stored = question->QuestionItem->LIObject->GetInfoObject();
    ASSERT_FALSE(CORBA::is_nil(part->IOObject()));
    EXPECT_EQ(part->GetObjectTag(), stored->GetObjectKey());
    const TRect& position = question->QuestionItem->Position;
    EXPECT_EQ(part->DesignRect.Left, position.Left);
    EXPECT_EQ(part->DesignRect.Top, position.Top);
    EXPECT_EQ(part->DesignRect.Right, position.Right);
    EXPECT_EQ(part->DesignRect.Bottom, position.Bottom);
    EXPECT_TRUE(part->AnswerItem());

    auto* answer = line->AnswerPart();
    ASSERT_NE(answer, nullptr);
    EXPECT_FALSE(question->AnswerText.isEmpty());
    EXPECT_EQ(answer->Edit()->text(), question->AnswerText);
    EXPECT_FALSE(answer->Edit()->isReadOnly());
    EXPECT_EQ(question->Flags, 0);
    answer->CommitEdit();
    EXPECT_EQ(question->Flags, TZynVRLQuestionItemOfTest::FlagAnswerChanged);
    lines.push_back(std::move(line));
  }
}

// The stored text answer, editable by its author; a commit marks the answers changed.
TEST_F(ItemContainersServerTest, TextAnswerOfTheStoredTest) {
  auto model = std::dynamic_pointer_cast<TZynVRLLessonTestST>(DemoTest(kFractions, 4));
  ASSERT_NE(model, nullptr);
  TZynLTSTAnswerContainer answer(host_.get());
  answer.SetAnswerMode(0);
  answer.SetTestModel(model.get());
  answer.SetText(model->AnswerText);
  EXPECT_FALSE(model->AnswerText.isEmpty());
  EXPECT_EQ(answer.Edit()->text(), model->AnswerText);
  EXPECT_FALSE(answer.Edit()->isReadOnly());
  answer.Edit()->setText(model->AnswerText + QStringLiteral("!"));
  answer.CommitEdit();
  EXPECT_EQ(answer.GetText(), model->AnswerText + QStringLiteral("!"));
  EXPECT_TRUE(model->ChangeFlags & TestChangeAnswers);
}

// The author marks the right variant of own tests only; the student marks any.
TEST_F(ItemContainersServerTest, SuppliedVariantsCannotBeMarkedRight) {
  struct Case {
    const char* lesson;
    std::uint8_t mode;
    bool enabled;
  };
  const Case cases[] = {{kFractions, 0, true}, {kZones, 0, false}, {kZones, 1, true}, {kFractions, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lesson << " mode " << int(c.mode));
    auto model = std::dynamic_pointer_cast<TZynVRLLessonTest1N>(DemoTest(c.lesson, 2));
    ASSERT_NE(model, nullptr);
    ASSERT_FALSE(model->AnswerItems.empty());
    for (const TZynVRLLessonItemPtr& item : model->AnswerItems) {
      TZynLC1NItemContainer row(host_.get(), true);
      row.SetScale(1.0);
      row.SetMode(c.mode);
      row.SetItem(item);
      row.setGeometry(0, 0, 400, 62);
      row.SetupParts();
      ASSERT_NE(row.Marker(), nullptr);
      EXPECT_EQ(row.Marker()->isEnabled(), c.enabled);
      EXPECT_EQ(row.ItemPart()->Item(), item.get());
    }
  }
}

}  // namespace

// The player's containers over the demo tests of the development server: the question and the
// task cannot be selected or edited and take the focus on a click; a hidden sequence item is an
// edit, empty for the student and showing the expected text otherwise; the models stay unchanged.
#include "ZynLPContinueSequenceItemContainer.h"
#include "ZynPlayerAnswerContainers.h"
#include "ZynPlayerTLIIOContainers.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCUtils.h"
#include "ZynVRLLessonTests.h"

#include "LessonSession.h"
#include "FormsTestSupport.h"
#include "RichEditTal.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr const char* kLessons[] = {
    "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}", "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}",
    "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B03}", "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B04}",
    "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}"};

class PlayerPartsServerTest : public TLessonSessionTest {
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

  // The model of the first demo test of the kind.
  template <class T>
  std::shared_ptr<T> DemoTest(std::int32_t kind) {
    for (const char* guid : kLessons) {
      ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(guid)));
      if (CORBA::is_nil(lesson)) continue;
      ILessonItemList_var items = lesson->GetLessonItems();
      for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
        ILessonItem_var item = items->GetLessonItem(i);
        ILessonTest_var test;
        if (IntfToLessonTest(item.in(), test) && test->GetLessonTestType() == kind)
          return std::dynamic_pointer_cast<T>(CreateTestModelOfKind(kind, test.in()));
      }
    }
    ADD_FAILURE() << "no test of kind " << kind;
    return nullptr;
  }

  std::unique_ptr<QWidget> host_;
};

// Neither selected nor editable; a click into the text gives the container the focus (the
// task container is shown with the question's text: the demo tests have no task object).
TEST_F(PlayerPartsServerTest, QuestionAndTaskAreReadOnlyAndTakeTheFocus) {
  auto model = DemoTest<TZynVRLLessonTestContinueSequence>(6);
  ASSERT_NE(model, nullptr);
  host_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
  TZynPlayerQuestionTLIIOContainer question(host_.get());
  TZynPlayerInfoObjectTLIIOContainer task(host_.get());
  const std::pair<TZynCommonTLIIOContainer*, TZynVRLLessonItemPtr> parts[] = {{&question, model->QuestionItem},
                                                                              {&task, model->QuestionItem}};
  for (const auto& [part, item] : parts) {
    SCOPED_TRACE(part->GetCaption().toStdString());
    ASSERT_NE(item, nullptr);
    TZynLCLICommonLoader::SetupItemContainer(part, host_.get(), nullptr, item);
    part->Mode = 1;
    part->SetScale(1.0);
    part->setGeometry(10, 10, 500, 150);
    part->LoadContent();
    TRichEditTal* edit = part->RichEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(part->Selected());
    EXPECT_EQ(QApplication::focusWidget(), part);
  }
}

// Mode 2: the expected text in a disabled edit; mode 1: an empty enabled edit, read as typed.
TEST_F(PlayerPartsServerTest, HiddenSequenceItem) {
  auto model = DemoTest<TZynVRLLessonTestContinueSequence>(6);
  ASSERT_NE(model, nullptr);
  // The row is told that its item is hidden, as the box does for the items stored so.
  ASSERT_FALSE(model->Items.empty());
  const TZynVRLLessonItemPtr hidden = model->Items.back();
  IInfoObject_var info = hidden->LIObject->GetInfoObject();
  QString expected;
  ASSERT_TRUE(GetInfoObjectPlainText(info.in(), expected));
  ASSERT_FALSE(expected.isEmpty());
  const std::int32_t number = hidden->Number;
  for (const std::uint8_t mode : {2, 1}) {
    SCOPED_TRACE(int(mode));
    TZynLPContinueSequenceItemContainer row(host_.get());
    row.SetScale(1.0);
    row.SetMode(mode);
    row.SetItem(hidden);
    row.SetHidden(true);
    row.setGeometry(0, 0, 400, 84);
    row.show();
    row.SetupParts();
    ASSERT_NE(row.AnswerEdit(), nullptr);
    EXPECT_EQ(row.ItemPart(), nullptr);
    EXPECT_EQ(row.MarkArea(), nullptr);
    EXPECT_EQ(row.GetExpectedText(), expected);
    // The expected text is shown read-only, in full colour.
    EXPECT_EQ(row.AnswerEdit()->isReadOnly(), mode != 1);
    EXPECT_TRUE(row.AnswerEdit()->isEnabled());
    EXPECT_EQ(row.GetTypedText(), mode == 1 ? QString() : expected);
    if (mode == 1) {
      QTest::keyClicks(row.AnswerEdit(), "abc");
      EXPECT_EQ(row.GetTypedText(), QStringLiteral("abc"));
    }
  }
  EXPECT_EQ(hidden->Number, number);
  EXPECT_EQ(hidden->ChangeFlags, 0u);
  EXPECT_EQ(model->ChangeFlags, 0u);
}

// The student's commit of the typed answer leaves the test model unchanged.
TEST_F(PlayerPartsServerTest, TypedAnswerLeavesTheModel) {
  auto model = DemoTest<TZynVRLLessonTestST>(4);
  ASSERT_NE(model, nullptr);
  const QString stored = model->AnswerText;
  ASSERT_FALSE(stored.isEmpty());
  TZynLTSTVAnswerContainer answer(host_.get());
  answer.SetAnswerMode(1);
  answer.SetTestModel(model.get());
  answer.InitEdit();
  answer.SetText(model->AnswerText);
  EXPECT_EQ(answer.Edit()->text(), QString());
  answer.Edit()->setText(stored + QStringLiteral("!"));
  answer.CommitEdit();
  EXPECT_EQ(answer.Text(), stored + QStringLiteral("!"));
  EXPECT_EQ(model->AnswerText, stored);
  EXPECT_EQ(model->ChangeFlags, 0u);
}

}  // namespace

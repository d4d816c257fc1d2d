// The player's containers without a server: the design rectangle of a simple part, parts that
// stay selectable, the checked answer's marker, the sort row's number strip, the class list of a
// classification row and typed answers that count only once committed.
#include "ZynLPClassificationItemContainer.h"
#include "ZynLPSortSequenceItemContainer.h"
#include "ZynLPInputSomeTextSmallItemContainer.h"
#include "ZynPlayerAnswerContainers.h"
#include "ZynPlayerTLIIOContainers.h"
#include "ZynTestAnswerCheckedItemContainer.h"
#include "ZynTestSimpleIOContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include "ZynVRLLessonTests.h"

#include "FormsTestSupport.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

TZynVRLLessonItemPtr NewItem(std::int32_t Number = 0) {
  auto item = std::make_shared<TZynVRLLessonItem>();
  item->Number = Number;
  return item;
}

class PlayerPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    host_.resize(800, 600);
    host_.show();
  }
  QWidget host_;
};

// Positioned without its own scale the factor is 1.0; the height follows the content panel.
TEST_F(PlayerPartsTest, DesignRectWithoutOwnScale) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header);
    TZynTestAnswerIOContainer part(&host_, header);
    part.DesignRect = TRect{44, 118, 390, 343};
    part.ApplyItemRect(true, false);
    EXPECT_EQ(part.geometry(), QRect(0, 0, 100, 30)) << "nothing before a scale";
    part.CreateFramePosition();
    part.ContentPanel()->resize(200, 57);
    part.SetScale(1.5);
    part.ApplyItemRect(true, false);
    EXPECT_EQ(part.GetTopMargin(), header ? 17 : 2);
    EXPECT_EQ(part.x(), 44);
    EXPECT_EQ(part.y(), 118);
    EXPECT_EQ(part.x() + part.width(), 390);
    EXPECT_EQ(part.height(), 57 + part.GetTopMargin() + 2);
    EXPECT_TRUE(part.ReadOnly());
    EXPECT_FALSE(part.InsertAllowed());
    EXPECT_TRUE(part.FocusOnClick());
  }
  TZynTestSimpleIOContainer simple(&host_, true);
  EXPECT_EQ(simple.GetTopMargin(), 19);
  EXPECT_EQ(simple.GetCaption(), QString());
}

TEST_F(PlayerPartsTest, PartsOfRowsStaySelectable) {
  TZynPlayerAlwaysCanSelectedTLIIOContainer part(&host_);
  EXPECT_TRUE(part.Selectable());
  EXPECT_TRUE(part.ReadOnly());
  EXPECT_FALSE(part.InsertAllowed());
  part.SetSelectable(false);
  EXPECT_TRUE(part.Selectable());
  part.SetSelected(true);
  EXPECT_TRUE(part.Selected());

  TZynPlayerQuestionTLIIOContainer question(&host_);
  TZynPlayerInfoObjectTLIIOContainer task(&host_);
  for (TZynCommonTLIIOContainer* c : {static_cast<TZynCommonTLIIOContainer*>(&question),
                                      static_cast<TZynCommonTLIIOContainer*>(&task)}) {
    EXPECT_FALSE(c->Selectable());
    EXPECT_TRUE(c->ReadOnly());
    EXPECT_FALSE(c->InsertAllowed());
    c->SetSelected(true);
    EXPECT_FALSE(c->Selected());
  }
  EXPECT_EQ(question.GetCaption(), QStringLiteral("Вопрос"));
  EXPECT_EQ(task.GetCaption(), QStringLiteral("Задание"));
}

// The marker sits at (3, 3) in the 15-pixel header; a click toggles Checked once per click.
TEST_F(PlayerPartsTest, CheckedAnswerMarkerInItsHeader) {
  for (const bool radio : {false, true}) {
    SCOPED_TRACE(radio);
    TZynTestAnswerCheckedItemContainer answer(&host_, radio);
    EXPECT_EQ(answer.GetCaption(), QStringLiteral("   Вариант ответа"));
    answer.setGeometry(10, 10, 300, 120);
    answer.show();
    answer.CreateFramePosition();
    ASSERT_NE(answer.HeaderControl(), nullptr);
    ASSERT_NE(answer.Marker(), nullptr);
    EXPECT_EQ(answer.HeaderHeight(), 15);
    EXPECT_EQ(answer.HeaderControl()->geometry(), QRect(1, 1, 298, 16));
    EXPECT_EQ(answer.Marker()->parentWidget(), answer.HeaderControl());
    EXPECT_EQ(answer.Marker()->geometry(), QRect(3, 3, 10, 10));
    EXPECT_TRUE(answer.Marker()->isVisible());
    // The content panel starts below the header.
    EXPECT_EQ(answer.layout()->contentsMargins(), QMargins(2, 17, 2, 2));

    int changes = 0;
    answer.OnCheckedChange = [&](QObject* owner, TZynTestAnswerCheckedItemContainer* sender) {
      EXPECT_EQ(owner, &host_);
      EXPECT_EQ(sender, &answer);
      ++changes;
    };
    QTest::mouseClick(answer.Marker(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(answer.Checked());
    EXPECT_TRUE(answer.Marker()->Checked());
    EXPECT_EQ(changes, 1);
    QTest::mouseClick(answer.Marker(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(answer.Checked());
    EXPECT_EQ(changes, 2);
    // Set from outside: the marker shows it too.
    answer.SetChecked(true);
    EXPECT_TRUE(answer.Marker()->Checked());
    EXPECT_EQ(changes, 3);
  }
}

// The number strip and the number's font follow the scale; the part stands beside the strip.
TEST_F(PlayerPartsTest, SortRowNumberStrip) {
  TZynLPSortSequenceItemContainer row(&host_);
  row.SetScale(1.5);
  row.SetMode(1);
  row.SetItem(NewItem());
  row.SetShowBorder(false);
  row.setGeometry(0, 0, 400, 120);
  row.show();
  row.SetupParts();
  EXPECT_EQ(row.GetNumberWidth(), 45);
  EXPECT_EQ(row.NumberFont().pointSize(), 30);
  EXPECT_EQ(row.NumberFont().family(), QStringLiteral("MS Sans Serif"));
  ASSERT_NE(row.ItemPart(), nullptr);
  EXPECT_EQ(row.ItemPart()->geometry().left() - row.contentsRect().left(), 45);
  EXPECT_EQ(row.ItemPart()->geometry().right(), row.contentsRect().right());
  EXPECT_NE(dynamic_cast<TZynPlayerAlwaysCanSelectedTLIIOContainer*>(row.ItemPart()), nullptr);
  row.ItemPart()->SetSelectable(false);
  EXPECT_TRUE(row.ItemPart()->Selectable());
  EXPECT_TRUE(row.IsPlayerMode());
  EXPECT_EQ(row.GetCaption(), QStringLiteral("Вариант ответа"));
}

// Mode 1 starts with nothing chosen; mode 2 shows the member's class in a disabled list; fewer
// names than classes offer only as many entries.
TEST_F(PlayerPartsTest, ClassificationClassList) {
  struct Case {
    std::uint8_t mode;
    int names;
    int entries;
    int chosen;  // entry, -1 none
    bool enabled;
  };
  const Case cases[] = {{1, 3, 3, -1, true}, {2, 3, 3, 1, false}, {1, 2, 2, -1, true}, {2, 1, 1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " names " << c.names);
    TZynLPClassificationItemContainer row(&host_);
    row.SetScale(1.0);
    row.SetMode(c.mode);
    row.setGeometry(0, 0, 500, 90);
    row.show();
    row.ClassItem = NewItem(2);
    row.Members = {NewItem(1), NewItem(2), NewItem(3)};
    const QStringList names{QStringLiteral("Звери"), QStringLiteral("Птицы"), QStringLiteral("Рыбы")};
    row.ClassNames = names.mid(0, c.names);
    row.SetupParts();
    ASSERT_NE(row.ClassList(), nullptr);
    ASSERT_NE(row.MemberPart(), nullptr);
    EXPECT_EQ(row.MemberPart()->Item(), row.ClassItem.get());
    EXPECT_EQ(row.ClassList()->count(), c.entries);
    EXPECT_EQ(row.ClassList()->currentIndex(), c.chosen);
    EXPECT_EQ(row.ClassList()->isEnabled(), c.enabled);
    EXPECT_EQ(row.GetChosenClass(), c.chosen < 0 ? nullptr : row.Members[std::size_t(c.chosen)]);
    if (c.mode == 1) {
      row.ClassList()->setCurrentIndex(c.entries - 1);
      EXPECT_EQ(row.GetChosenClass(), row.Members[std::size_t(c.entries - 1)]);
      // The box sets its rows up again on every resize: the choice stays.
      row.SetupParts();
      EXPECT_EQ(row.GetChosenClass(), row.Members[std::size_t(c.entries - 1)]);
    }
    // The member on the left half, the list on the right.
    EXPECT_LT(row.MemberPart()->geometry().right(), row.ListArea()->geometry().left());
  }
}

// Mode 1 clears the expected answer; typed text is the answer only once committed; the question
// item is never written.
TEST_F(PlayerPartsTest, TypedAnswerCountsOnceCommitted) {
  const QString expected = QStringLiteral("слово");
  TZynLTSTVAnswerContainer answer(&host_);
  answer.SetAnswerMode(1);
  answer.InitEdit();
  answer.SetText(expected);
  EXPECT_EQ(answer.Text(), QString());
  EXPECT_EQ(answer.Edit()->text(), QString());
  EXPECT_FALSE(answer.Edit()->isReadOnly());
  int changes = 0;
  answer.OnChange = [&](QObject*) { ++changes; };
  answer.Edit()->setText(QStringLiteral("Слово"));
  EXPECT_EQ(answer.Text(), QString());
  answer.CommitEdit();
  EXPECT_EQ(answer.Text(), QStringLiteral("Слово"));
  EXPECT_EQ(changes, 1);

  TZynLTSTVAnswerContainer shown(&host_);
  shown.SetAnswerMode(2);
  shown.SetText(expected);
  EXPECT_EQ(shown.Edit()->text(), expected);
  EXPECT_EQ(shown.Text(), expected);
  EXPECT_TRUE(shown.Edit()->isReadOnly());

  for (const std::uint8_t mode : {1, 2}) {
    SCOPED_TRACE(int(mode));
    auto question = std::make_shared<TZynVRLQuestionItemOfTest>();
    question->QuestionItem = NewItem();
    question->AnswerText = QStringLiteral("кот");
    TZynLPInputSomeTextSmallItemContainer line(&host_);
    line.SetScale(1.0);
    line.SetMode(mode);
    line.QuestionItem = question;
    line.setGeometry(0, 0, 500, 90);
    line.show();
    line.SetupParts();
    ASSERT_NE(line.PlayerAnswerPart(), nullptr);
    QLineEdit* edit = line.PlayerAnswerPart()->Edit();
    EXPECT_EQ(edit->text(), mode == 1 ? QString() : question->AnswerText);
    EXPECT_EQ(edit->isReadOnly(), mode != 1);
    if (mode == 1) {
      edit->setText(QStringLiteral("Кот"));
      EXPECT_EQ(line.GetTypedText(), QString());
      EXPECT_FALSE(line.PlayerAnswerPart()->Answered);
      line.CommitEdit();
      EXPECT_EQ(line.GetTypedText(), QStringLiteral("Кот"));
      EXPECT_TRUE(line.PlayerAnswerPart()->Answered);
    }
    EXPECT_EQ(question->AnswerText, QStringLiteral("кот"));
    EXPECT_EQ(question->Flags, 0);
  }
}

}  // namespace

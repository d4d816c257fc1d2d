// The answer controls on the offscreen platform: who may edit, committing and restoring a typed
// answer, the yes/no marks and the selection buttons.
#include "ZynLTISCPContainer.h"
#include "ZynLTSTAnswerContainer.h"
#include "ZynLTYNAnswerContainer.h"

#include "ZynVRLLessonTests.h"

#include "FormsTestSupport.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class AnswerControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    host_.resize(600, 400);
    host_.show();
    // Something else to take the focus from an edit.
    other_ = new QLineEdit(&host_);
    other_->setGeometry(0, 0, 100, 20);
    other_->show();
    host_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
  }
  static std::shared_ptr<TZynVRLCommonLessonTest> TextModel() {
    return CreateTestModelOfKind(4, ILessonTest::_nil());
  }
  // Types into the edit as a user would: focus, select all, the keys (Latin letters only: the
  // test library's key table has no others).
  static void Type(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
  }
  void LeaveEdit() {
    other_->setFocus();
    QApplication::processEvents();
  }

  QWidget host_;
  QLineEdit* other_ = nullptr;
};

// The edit is read-only unless the mode and the answer's owner allow a change; the kind-10 line
// asks its question item, not the test model.
TEST_F(AnswerControlsTest, EditIsReadOnlyUnlessAllowed) {
  struct Case {
    std::uint8_t mode;
    bool owner;
    bool supplied;
    bool editable;
  };
  const Case cases[] = {
      {0, true, false, true}, {0, true, true, false}, {0, false, false, false}, {1, true, true, true},
      {1, false, false, true}, {2, true, false, false},
  };
  auto model = TextModel();
  auto question = std::make_shared<TZynVRLQuestionItemOfTest>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " owner " << c.owner << " supplied " << c.supplied);
    model->IsTal = c.supplied;
    question->IsTal = c.supplied;

    TZynLTSTAnswerContainer answer(&host_);
    answer.SetAnswerMode(c.mode);
    answer.SetTestModel(c.owner ? model.get() : nullptr);
    EXPECT_EQ(answer.CanEdit(), c.editable);
    EXPECT_EQ(answer.Edit()->isReadOnly(), !c.editable);

    TZynLTInputSomeTextSmallAnswerContainer line(&host_);
    // A test model makes no difference to the line.
    line.SetTestModel(model.get());
    line.SetAnswerMode(c.mode);
    line.SetQuestionItem(c.owner ? question : nullptr);
    EXPECT_EQ(line.CanEdit(), c.editable);
    EXPECT_EQ(line.Edit()->isReadOnly(), !c.editable);
  }
}

// The text answer: bordered in green with its side picture; the edit centred, a tenth in.
TEST_F(AnswerControlsTest, TextAnswerLook) {
  TZynLTSTAnswerContainer answer(&host_);
  EXPECT_TRUE(answer.ShowBorder());
  EXPECT_TRUE(answer.Shadow());
  EXPECT_FALSE(answer.Selectable());
  EXPECT_EQ(answer.BorderColor(), BgrColor(0x7DC971));
  ASSERT_NE(answer.Bitmap(), nullptr);
  EXPECT_EQ(*answer.Bitmap(), LoadResourcePicture(QStringLiteral("TestAnswer")));
  EXPECT_FALSE(answer.Bitmap()->isNull());
  answer.setGeometry(10, 30, 300, 100);
  answer.show();
  const QRect client = answer.contentsRect();
  const QRect edit = answer.Edit()->geometry();
  EXPECT_EQ(edit.left() - client.left(), qRound(client.width() * 0.1));
  EXPECT_EQ(client.right() - edit.right(), edit.left() - client.left());
  EXPECT_EQ(edit.height(), 20);
  EXPECT_LE(std::abs((edit.top() - client.top()) - (client.bottom() - edit.bottom())), 1);
}

// Esc puts the stored answer back; Enter and leaving the edit commit; the same text again
// commits nothing; the answers-changed bit joins the model's other bits.
TEST_F(AnswerControlsTest, TextAnswerCommitsAndRestores) {
  auto model = TextModel();
  model->ChangeFlags = TestChangeItemInserted;
  TZynLTSTAnswerContainer answer(&host_);
  answer.setGeometry(10, 30, 300, 60);
  answer.show();
  answer.SetTestModel(model.get());
  answer.SetText(QStringLiteral("кот"));
  int changes = 0;
  QObject* sender = nullptr;
  answer.OnChange = [&](QObject* s) {
    ++changes;
    sender = s;
  };

  Type(answer.Edit(), "dog");
  QTest::keyClick(answer.Edit(), Qt::Key_Escape);
  EXPECT_EQ(answer.Edit()->text(), QStringLiteral("кот"));
  LeaveEdit();
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(answer.Answered);
  EXPECT_EQ(model->ChangeFlags, TestChangeItemInserted);

  Type(answer.Edit(), "dog");
  LeaveEdit();
  EXPECT_EQ(answer.Text(), QStringLiteral("dog"));
  EXPECT_EQ(answer.GetText(), QStringLiteral("dog"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sender, answer.Edit());
  EXPECT_TRUE(answer.Answered);
  EXPECT_EQ(model->ChangeFlags, TestChangeItemInserted | TestChangeAnswers);

  // The same text again, and then only the case changed.
  model->ChangeFlags = 0;
  answer.Edit()->setFocus();
  QTest::keyClick(answer.Edit(), Qt::Key_Return);
  LeaveEdit();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(model->ChangeFlags, 0);
  Type(answer.Edit(), "Dog");
  QTest::keyClick(answer.Edit(), Qt::Key_Return);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(answer.Text(), QStringLiteral("Dog"));
  EXPECT_EQ(model->ChangeFlags, TestChangeAnswers);

  // The loaders commit what is still being typed.
  Type(answer.Edit(), "hedgehog");
  answer.CommitEdit();
  EXPECT_EQ(answer.Text(), QStringLiteral("hedgehog"));
  EXPECT_EQ(changes, 3);
}

// Without a test model nothing is committed, not even a different text.
TEST_F(AnswerControlsTest, TextAnswerWithoutModelCommitsNothing) {
  TZynLTSTAnswerContainer answer(&host_);
  answer.SetAnswerMode(1);
  answer.show();
  int changes = 0;
  answer.OnChange = [&](QObject*) { ++changes; };
  Type(answer.Edit(), "x");
  answer.CommitEdit();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(answer.Text().isEmpty());
}

// A line of kind 10 is marked changed on every commit, the same text included, and keeps the
// item's other flags; Esc restores as on the text answer.
TEST_F(AnswerControlsTest, QuestionLineMarksEveryCommit) {
  auto question = std::make_shared<TZynVRLQuestionItemOfTest>();
  question->AnswerText = QStringLiteral("два");
  question->Flags = TZynVRLQuestionItemOfTest::FlagNumberChanged;
  TZynLTInputSomeTextSmallAnswerContainer line(&host_);
  line.setGeometry(10, 30, 300, 60);
  line.Edit()->setGeometry(30, 10, 200, 20);
  line.show();
  line.SetQuestionItem(question);
  line.SetText(question->AnswerText);
  ASSERT_NE(line.Bitmap(), nullptr);
  EXPECT_FALSE(line.Bitmap()->isNull());
  // The line's container places the edit: a resize leaves it alone.
  line.resize(320, 70);
  EXPECT_EQ(line.Edit()->geometry(), QRect(30, 10, 200, 20));
  int changes = 0;
  line.OnChange = [&](QObject*) { ++changes; };

  Type(line.Edit(), "tri");
  QTest::keyClick(line.Edit(), Qt::Key_Escape);
  EXPECT_EQ(line.Edit()->text(), QStringLiteral("два"));

  line.Edit()->setFocus();
  LeaveEdit();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(question->Flags, TZynVRLQuestionItemOfTest::FlagNumberChanged | TZynVRLQuestionItemOfTest::FlagAnswerChanged);
  EXPECT_TRUE(line.Answered);

  question->Flags = 0;
  Type(line.Edit(), "tri");
  QTest::keyClick(line.Edit(), Qt::Key_Return);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(question->AnswerText, QStringLiteral("tri"));
  EXPECT_EQ(line.Text(), QStringLiteral("tri"));
  EXPECT_EQ(question->Flags, TZynVRLQuestionItemOfTest::FlagAnswerChanged);
}

TEST_F(AnswerControlsTest, QuestionFrameLook) {
  TZynLTInputSomeTextSmallQuestionContainer frame(&host_);
  EXPECT_EQ(frame.BorderColor(), BgrColor(0xB19BB4));
  EXPECT_TRUE(frame.Shadow());
  EXPECT_FALSE(frame.Selectable());
  ASSERT_NE(frame.Bitmap(), nullptr);
  EXPECT_EQ(*frame.Bitmap(), LoadResourcePicture(QStringLiteral("TestTask")));
}

// No mark shows until the loader asks; a click on "Нет" answers no and checks only "Нет"; a
// click on the checked mark keeps it checked.
TEST_F(AnswerControlsTest, YesNoMarks) {
  TZynLTYNAnswerContainer yn(&host_);
  yn.setGeometry(10, 30, 300, 100);
  yn.show();
  TZynPlayerRadioButton* yes = yn.YesButton();
  TZynPlayerRadioButton* no = yn.NoButton();
  EXPECT_EQ(yes->text(), QStringLiteral("Да"));
  EXPECT_EQ(no->text(), QStringLiteral("Нет"));
  EXPECT_TRUE(yn.Answer());
  EXPECT_FALSE(yes->isChecked());
  EXPECT_FALSE(no->isChecked());
  // The marks start at the middle, "Нет" 5 below "Да".
  EXPECT_EQ(yes->x(), 150);
  EXPECT_EQ(no->x(), 150);
  EXPECT_EQ(no->y(), yes->y() + yes->height() + 5);
  EXPECT_EQ(yes->width(), 52);
  // The buttons draw the container's pictures.
  EXPECT_FALSE(yn.CheckedBitmap().isNull());
  EXPECT_EQ(yes->CheckedBitmap.cacheKey(), yn.CheckedBitmap().cacheKey());
  EXPECT_EQ(no->UncheckedBitmap.cacheKey(), yn.UncheckedBitmap().cacheKey());

  yn.UpdateRadios();
  EXPECT_TRUE(yes->isChecked());
  EXPECT_FALSE(no->isChecked());

  int reports = 0;
  yn.OnAnswerChange = [&](TCommonYNAnswerContainer*) { ++reports; };
  QTest::mouseClick(no, Qt::LeftButton);
  EXPECT_FALSE(yn.Answer());
  EXPECT_FALSE(yes->isChecked());
  EXPECT_TRUE(no->isChecked());
  EXPECT_TRUE(yn.Answered);
  EXPECT_EQ(reports, 1);

  QTest::mouseClick(no, Qt::LeftButton);
  EXPECT_FALSE(yn.Answer());
  EXPECT_TRUE(no->isChecked());
  EXPECT_FALSE(yes->isChecked());

  QTest::mouseClick(yes, Qt::LeftButton);
  EXPECT_TRUE(yn.Answer());
  EXPECT_TRUE(yes->isChecked());
  EXPECT_FALSE(no->isChecked());
}

// The darkest grey level (0 black, 255 white) a mark draws in its caption, right of its picture.
int CaptionDarkestGrey(TZynPlayerRadioButton* Mark) {
  QStyleOptionButton option;
  option.initFrom(Mark);
  option.text = Mark->text();
  const QRect indicator = Mark->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, Mark);
  QRect caption = Mark->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, Mark) & Mark->rect();
  const int pictureRight = indicator.x() + (indicator.width() + Mark->CheckedBitmap.width()) / 2;
  caption.setLeft(std::max(caption.left(), pictureRight + 1));
  // The mark draws no background of its own: the window is grabbed under it.
  QWidget* window = Mark->window();
  const QImage image = window->grab(QRect(Mark->mapTo(window, caption.topLeft()), caption.size())).toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// With the right answer shown (mode 2) the loader disables the control: "Да" and "Нет" are still
// drawn as dark as those the student can click, not pale, and a click changes nothing.
TEST_F(AnswerControlsTest, ShownYesNoAnswerIsReadOnlyInFullContrast) {
  const auto make = [this](std::uint8_t Mode, bool Enabled, int Top) {
    auto yn = std::make_unique<TZynLTYNAnswerContainer>(&host_);
    yn->setGeometry(10, Top, 300, 100);
    yn->SetAnswerMode(Mode);
    yn->SetAnswer(true);
    yn->UpdateRadios();
    yn->setEnabled(Enabled);
    yn->show();
    return yn;
  };
  const auto usable = make(1, true, 30);
  const auto pale = make(1, false, 140);
  const auto shown = make(2, false, 250);
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Да" : "Нет");
    const auto mark = [yes](TZynLTYNAnswerContainer* Yn) { return yes ? Yn->YesButton() : Yn->NoButton(); };
    EXPECT_LE(CaptionDarkestGrey(mark(shown.get())), CaptionDarkestGrey(mark(usable.get())) + 16);
    EXPECT_GT(CaptionDarkestGrey(mark(pale.get())), CaptionDarkestGrey(mark(usable.get())) + 16)
        << "the reference of a pale caption";
  }
  QTest::mouseClick(shown->NoButton(), Qt::LeftButton);
  EXPECT_TRUE(shown->Answer());
  EXPECT_FALSE(shown->Answered);
  EXPECT_TRUE(shown->YesButton()->isChecked());
}

// The common yes/no base reports only a change; the yes/no answer reports every setting.
TEST_F(AnswerControlsTest, YesNoAnswerReports) {
  TZynLTCommonYNAnswerContainer common(&host_);
  int reports = 0;
  common.OnAnswerChange = [&](TCommonYNAnswerContainer*) { ++reports; };
  common.SetAnswer(false);
  common.SetAnswer(true);
  common.SetAnswer(true);
  EXPECT_EQ(reports, 1);

  TZynLTYNAnswerContainer yn(&host_);
  yn.OnAnswerChange = [&](TCommonYNAnswerContainer*) { ++reports; };
  yn.SetAnswer(true);
  yn.SetAnswer(true);
  EXPECT_EQ(reports, 3);
  // Only a click answers.
  EXPECT_FALSE(yn.Answered);
}

// The two picture buttons at the right edge raise their events with the control as sender.
TEST_F(AnswerControlsTest, SelectionButtons) {
  TZynLTISCPContainer buttons(&host_);
  EXPECT_EQ(buttons.SetButton(), nullptr);
  buttons.InitButtons();
  buttons.setGeometry(10, 30, 300, 40);
  buttons.show();
  TZynPictureButton* set = buttons.SetButton();
  TZynPictureButton* clear = buttons.ClearButton();
  ASSERT_NE(set, nullptr);
  ASSERT_NE(clear, nullptr);
  EXPECT_EQ(set->PictureName(), QStringLiteral("BtnSetSelection"));
  EXPECT_EQ(clear->PictureName(), QStringLiteral("BtnClearSelection"));
  EXPECT_FALSE(set->Picture().isNull());
  EXPECT_FALSE(clear->Picture().isNull());
  EXPECT_EQ(clear->geometry().right(), 299);
  EXPECT_EQ(set->geometry().right() + 1 + 3, clear->x());
  EXPECT_EQ(set->y(), (40 - set->height()) / 2);

  std::vector<std::pair<char, QObject*>> events;
  buttons.OnSetSelection = [&](QObject* sender) { events.emplace_back('s', sender); };
  buttons.OnClearSelection = [&](QObject* sender) { events.emplace_back('c', sender); };
  QTest::mouseClick(set, Qt::LeftButton);
  QTest::mouseClick(clear, Qt::LeftButton);
  QTest::mouseClick(set, Qt::LeftButton);
  const std::vector<std::pair<char, QObject*>> expected = {{'s', &buttons}, {'c', &buttons}, {'s', &buttons}};
  EXPECT_EQ(events, expected);
}

}  // namespace

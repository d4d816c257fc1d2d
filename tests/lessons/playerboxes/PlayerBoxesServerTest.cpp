// The player's answer boxes on the item editor over the development server's demo tests (widgets
// offscreen): set up as the loaders do, in mode 1 (the student answers) and mode 2 (the answers
// shown). The model must come out of every test as it went in.
#include "EditorServerFixture.h"

#include "ZynLCBoxRules.h"
#include "ZynLPTestItemsBoxes.h"

#include "TalCRButton.h"
#include "ZynLP1NItemContainer.h"
#include "ZynLPClassificationItemContainer.h"
#include "ZynLPComparisonItemContainer.h"
#include "ZynLPContinueSequenceItemContainer.h"
#include "ZynLPInputSomeTextSmallItemContainer.h"
#include "ZynLPSortSequenceItemContainer.h"
#include "ZynPlayerAnswerContainers.h"
#include "ZynScrollLIIOContainer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <ostream>
#include <tuple>

namespace {


// Puts a scripted draw in the shuffle's place for its lifetime.
class TScriptedDraw {
 public:
  explicit TScriptedDraw(TShuffleDraw Draw) : saved_(ShuffleDraw()) { ShuffleDraw() = std::move(Draw); }
  ~TScriptedDraw() { ShuffleDraw() = saved_; }

 private:
  TShuffleDraw saved_;
};
// The darkest grey level a widget draws (0 black, 255 white).
int DarkestGrey(QWidget* Widget) {
  const QImage image = Widget->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

// Always the highest partner the draw may give.
int DrawLast(int Bound) { return Bound - 1; }

// What the player may not change: every item's number, reserved value and change bits, the
// question items' number, flags and answer, and the model's change flags.
using TItemState = std::tuple<std::int32_t, std::int32_t, int>;
struct TModelState {
  int ModelFlags = 0;
  std::vector<TItemState> Items;
  std::vector<std::tuple<std::int32_t, int, QString>> Questions;
  bool operator==(const TModelState&) const = default;
};
void PrintTo(const TModelState& State, std::ostream* Out) {
  *Out << "flags " << State.ModelFlags << "; items";
  for (const auto& [number, reserved, flags] : State.Items) *Out << " (" << number << ' ' << reserved << ' ' << flags << ')';
  *Out << "; questions";
  for (const auto& [number, flags, answer] : State.Questions)
    *Out << " (" << number << ' ' << flags << ' ' << answer.toStdString() << ')';
}
TModelState StateOf(TZynVRLCommonLessonTest* Model) {
  TModelState state;
  state.ModelFlags = Model->ChangeFlags;
  TZynVRLLessonItemLists lists;
  Model->GetItemLists(lists);
  for (const TZynVRLLessonItems& list : lists)
    for (const TZynVRLLessonItemPtr& item : list)
      if (item) state.Items.emplace_back(item->Number, item->Reserved, item->ChangeFlags);
  if (auto* text = AsModel<TZynVRLLessonTestInputSomeTextSmall>(Model))
    for (const TZynVRLQuestionItemOfTestPtr& question : text->QuestionItems)
      state.Questions.emplace_back(question->Number, question->Flags, question->AnswerText);
  return state;
}

class PlayerBoxesServerTest : public EditorServerTest {
 protected:
  std::shared_ptr<TZynVRLCommonLessonTest> ModelOf(const char* Lesson, std::int32_t Kind) {
    ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(Lesson)))->GetLessonItems();
    for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
      ILessonTest_var test = ILessonTest::_narrow(ILessonItem_var(items->GetLessonItem(i)));
      if (!CORBA::is_nil(test) && test->GetLessonTestType() == Kind) return CreateTestModelOfKind(Kind, test);
    }
    ADD_FAILURE() << "no test of kind " << Kind;
    return nullptr;
  }

  // Set up in the loaders' order on an editor in Mode.
  template <class Box>
  Box* MakeBox(TZynVRLCommonLessonTest* Model, std::uint8_t Mode, const std::function<void(Box*)>& BeforeScale = nullptr) {
    editor_->Mode = Mode;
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
    // Laid out again, as the loaders do once the test is placed.
    box->Relayout();
    QApplication::processEvents();
    return box;
  }

  template <class Row>
  static Row* RowAt(TZynLCCommonLessonTestItemsBox* Box, int I) {
    return qobject_cast<Row*>(Box->Items().at(static_cast<std::size_t>(I)));
  }
  // A click on a row where none of its parts is.
  static void ClickRow(TZynLCLTCommonItemContainer* Row) { QTest::mouseClick(Row, Qt::LeftButton, {}, QPoint(4, 4)); }
  static std::vector<std::int32_t> Numbers(const TZynVRLLessonItems& Items) {
    std::vector<std::int32_t> numbers;
    for (const TZynVRLLessonItemPtr& item : Items) numbers.push_back(item ? item->Number : -100);
    return numbers;
  }
};

TEST_F(PlayerBoxesServerTest, OneAndManyOfManyStartUnansweredAndTakeTheStudentsMarks) {
  auto one = ModelOf(kFractions, 2);
  ASSERT_TRUE(one);
  const TModelState before = StateOf(one.get());
  auto* box = MakeBox<TZynLP1NMNTestItemsBox>(one.get(), 1, [&](TZynLP1NMNTestItemsBox* b) {
    b->SetRightAnswerNumber(AsTest1NModel(one.get())->Answer);
    b->SetSingleChoice(true);
  });
  ASSERT_EQ(box->ItemCount(), 5);
  EXPECT_EQ(box->SelectedIndex, -1);
  EXPECT_EQ(box->GetItemNumbers(), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
  for (int i = 0; i < box->ItemCount(); ++i) EXPECT_FALSE(RowAt<TZynLP1NItemContainer>(box, i)->Marked()) << i;
  // A mark chosen, then again (it stays), then another.
  auto* third = RowAt<TZynLP1NItemContainer>(box, 2);
  ASSERT_TRUE(third->Marker()->isEnabled());
  QTest::mouseClick(third->Marker(), Qt::LeftButton);
  QTest::mouseClick(third->Marker(), Qt::LeftButton);
  EXPECT_EQ(box->SelectedIndex, 2);
  EXPECT_TRUE(third->Marked());
  QTest::mouseClick(RowAt<TZynLP1NItemContainer>(box, 4)->Marker(), Qt::LeftButton);
  EXPECT_EQ(box->SelectedIndex, 4);
  EXPECT_FALSE(third->Marked());
  EXPECT_EQ(StateOf(one.get()), before);
  EXPECT_EQ(box->ItemPalette(), nullptr);

  auto many = ModelOf(kFractions, 3);
  ASSERT_TRUE(many);
  const TModelState manyBefore = StateOf(many.get());
  auto* checks = MakeBox<TZynLP1NMNTestItemsBox>(many.get(), 1, [](TZynLP1NMNTestItemsBox* b) { b->SetSingleChoice(false); });
  ASSERT_GT(checks->ItemCount(), 1);
  EXPECT_EQ(checks->GetAnswerValues(), std::vector<std::int32_t>(static_cast<std::size_t>(checks->ItemCount()), -1));
  auto* first = RowAt<TZynLP1NItemContainer>(checks, 0);
  QTest::mouseClick(first->Marker(), Qt::LeftButton);
  EXPECT_EQ(checks->GetAnswerValues().front(), 1);
  QTest::mouseClick(first->Marker(), Qt::LeftButton);
  EXPECT_EQ(checks->GetAnswerValues().front(), -1);
  EXPECT_EQ(StateOf(many.get()), manyBefore);
}

TEST_F(PlayerBoxesServerTest, MatchingShufflesTheRightItemsAndTwoClicksExchangeThem) {
  auto model = ModelOf(kSpeech, 5);
  ASSERT_TRUE(model);
  const TModelState before = StateOf(model.get());
  const TScriptedDraw draw(DrawLast);
  auto* box = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 1);
  ASSERT_EQ(box->ItemCount(), 3);
  EXPECT_TRUE(box->PairExchange);
  // The left items in order; the right ones as the draw put them (every partner position 1):
  // 2, 3, 1.
  EXPECT_EQ(Numbers(box->GetLeftItems()), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(Numbers(box->GetRightItems()), (std::vector<std::int32_t>{2, 3, 1}));
  // The same draw gives the same order again.
  auto* again = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 1);
  EXPECT_EQ(again->GetRightItems(), box->GetRightItems());
  delete again;

  // Two clicks on right parts: the exchange arrives queued.
  box->PairAt(0)->RightPart()->Click();
  EXPECT_TRUE(box->PairAt(0)->Marked());
  box->PairAt(1)->RightPart()->Click();
  EXPECT_EQ(box->MarkedPair(), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(Numbers(box->GetRightItems()), (std::vector<std::int32_t>{3, 2, 1}));
  ASSERT_NE(box->PairAt(0)->RightPart(), nullptr);
  EXPECT_EQ(box->PairAt(0)->RightPart()->Item(), box->GetRightItems()[0].get());
  EXPECT_NE(box->PairAt(0)->RightPart()->FramePosition(), nullptr);
  EXPECT_EQ(StateOf(model.get()), before);

  // One pair: nothing to shuffle, and its right part clicked twice stays marked.
  auto* pairs = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
  pairs->Items.resize(1);
  pairs->ComparableItems.resize(1);
  auto* single = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 1);
  ASSERT_EQ(single->ItemCount(), 1);
  const TZynVRLLessonItemPtr right = single->PairAt(0)->RightItem;
  EXPECT_EQ(right, pairs->ComparableItems[0]);
  EXPECT_EQ(single->PairAt(0)->LeftItem, pairs->Items[0]);
  single->PairAt(0)->RightPart()->Click();
  single->PairAt(0)->RightPart()->Click();
  QApplication::processEvents();
  EXPECT_TRUE(single->PairAt(0)->Marked());
  EXPECT_EQ(single->PairAt(0)->RightItem, right);
}

// The player pairs by position, not by Number: a right item whose number no left item carries
// is shown, and two right items with one number are both shown, each once.
TEST_F(PlayerBoxesServerTest, MatchingShowsEveryRightItemWhateverItsNumber) {
  auto model = ModelOf(kSpeech, 5);
  ASSERT_TRUE(model);
  auto* pairs = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
  ASSERT_EQ(pairs->Items.size(), 3u);
  ASSERT_EQ(pairs->ComparableItems.size(), 3u);
  pairs->ComparableItems[0]->Number = 9;
  pairs->ComparableItems[1]->Number = 7;
  pairs->ComparableItems[2]->Number = 7;
  const TZynVRLLessonItems rights = pairs->ComparableItems;
  const TModelState before = StateOf(model.get());
  const auto shownOnce = [&](TZynLPComparisonTestItemsBox* Box) {
    TZynVRLLessonItems shown = Box->GetRightItems();
    ASSERT_EQ(shown.size(), rights.size());
    for (const TZynVRLLessonItemPtr& right : rights)
      EXPECT_EQ(std::count(shown.begin(), shown.end(), right), 1) << right->Number;
    for (int i = 0; i < Box->ItemCount(); ++i) {
      ASSERT_NE(Box->PairAt(i)->RightPart(), nullptr);
      EXPECT_EQ(Box->PairAt(i)->RightPart()->Item(), shown[static_cast<std::size_t>(i)].get()) << i;
    }
  };
  {
    SCOPED_TRACE("shown with the answers: right items by Number");
    auto* box = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 2);
    ASSERT_EQ(box->ItemCount(), 3);
    EXPECT_EQ(Numbers(box->GetLeftItems()), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Numbers(box->GetRightItems()), (std::vector<std::int32_t>{7, 7, 9}));
    shownOnce(box);
  }
  {
    SCOPED_TRACE("answered: right items shuffled, then paired by position");
    const TScriptedDraw draw(DrawLast);
    auto* box = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 1);
    ASSERT_EQ(box->ItemCount(), 3);
    // Stored 9, 7, 7; every partner position 1.
    EXPECT_EQ(Numbers(box->GetRightItems()), (std::vector<std::int32_t>{7, 7, 9}));
    EXPECT_EQ(box->GetRightItems()[0], rights[1]);
    EXPECT_EQ(box->GetRightItems()[1], rights[2]);
    shownOnce(box);
  }
  {
    SCOPED_TRACE("lists of different lengths: one row per position present in both");
    pairs->ComparableItems.resize(2);
    auto* box = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 2);
    ASSERT_EQ(box->ItemCount(), 2);
    EXPECT_EQ(Numbers(box->GetLeftItems()), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Numbers(box->GetRightItems()), (std::vector<std::int32_t>{7, 9}));
    pairs->ComparableItems = rights;
  }
  EXPECT_EQ(StateOf(model.get()), before);

  // The constructor keeps pairing by Number: none of these right items has a left partner.
  auto* constructorBox = MakeBox<TZynLCComparisonTestItemsBox>(model.get(), 0);
  EXPECT_EQ(constructorBox->ItemCount(), 0);
}

TEST_F(PlayerBoxesServerTest, SortNumbersRunFromOneAfterEachExchange) {
  auto model = ModelOf(kFractions, 8);
  ASSERT_TRUE(model);
  const TModelState before = StateOf(model.get());
  const TScriptedDraw draw(DrawLast);
  auto* box = MakeBox<TZynLPSortSequenceTestItemsBox>(model.get(), 1);
  ASSERT_EQ(box->ItemCount(), 4);
  EXPECT_TRUE(box->ExchangeMode);
  EXPECT_EQ(Numbers(box->GetItems()), (std::vector<std::int32_t>{2, 0, 3, 1}));
  ClickRow(box->Items()[0]);
  ClickRow(box->Items()[3]);
  EXPECT_EQ(Numbers(box->GetItems()), (std::vector<std::int32_t>{1, 0, 3, 2}));
  // The shown number is the position from 1.
  for (int i = 0; i < box->ItemCount(); ++i) EXPECT_EQ(box->Items()[static_cast<std::size_t>(i)]->ItemIndex(), i);
  EXPECT_EQ(box->SelectedItem(), nullptr);
  EXPECT_EQ(StateOf(model.get()), before);
}

TEST_F(PlayerBoxesServerTest, ClassificationListsOnlyClassesThatShowSomething) {
  auto model = ModelOf(kSpeech, 7);
  ASSERT_TRUE(model);
  auto* classes = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
  ASSERT_EQ(classes->Items.size(), 2u);
  ASSERT_EQ(classes->ComparableItems.size(), 4u);
  auto* box = MakeBox<TZynLPClassificationTestItemsBox>(model.get(), 1);
  ASSERT_EQ(box->ItemCount(), 4);
  EXPECT_EQ(box->GetClassNames(), (QStringList{"Существительные", "Глаголы"}));
  for (int i = 0; i < box->ItemCount(); ++i) {
    auto* row = RowAt<TZynLPClassificationItemContainer>(box, i);
    SCOPED_TRACE(i);
    EXPECT_EQ(row->ClassList()->count(), 2);
    EXPECT_EQ(row->ClassList()->currentIndex(), -1);
    EXPECT_TRUE(row->ClassList()->isEnabled());
  }
  EXPECT_EQ(box->GetChosenClasses(), TZynVRLLessonItems(4));
  auto* row = RowAt<TZynLPClassificationItemContainer>(box, 1);
  row->ClassList()->setCurrentIndex(1);
  EXPECT_EQ(box->GetChosenClasses()[1], classes->Items[1]);
  EXPECT_EQ(box->GetMemberItems()[1], row->MemberItem());

  // A class without a placed object is not offered, and its members get no row.
  const std::int32_t dropped = classes->Items[0]->Number;
  classes->Items[0]->LIObject = ILIObject::_nil();
  const TModelState before = StateOf(model.get());
  auto* fewer = MakeBox<TZynLPClassificationTestItemsBox>(model.get(), 1);
  EXPECT_EQ(fewer->GetClassItems(), TZynVRLLessonItems{classes->Items[1]});
  ASSERT_EQ(fewer->ItemCount(), 2);
  for (const TZynVRLLessonItemPtr& member : fewer->GetMemberItems()) EXPECT_NE(member->Number, dropped);
  EXPECT_EQ(RowAt<TZynLPClassificationItemContainer>(fewer, 0)->ClassList()->count(), 1);
  EXPECT_EQ(StateOf(model.get()), before);
}

TEST_F(PlayerBoxesServerTest, ContinueTheSequenceIgnoresCaseAndOuterBlanks) {
  auto model = ModelOf(kFractions, 6);
  ASSERT_TRUE(model);
  auto* sequence = AsModel<TZynVRLLessonTestContinueSequence>(model.get());
  // Nothing hidden: never right.
  auto* none = MakeBox<TZynLPContinueSequenceTestItemsBox>(model.get(), 1);
  ASSERT_EQ(none->ItemCount(), 4);
  EXPECT_FALSE(none->CheckContinueSequenceAnswer());
  delete none;

  sequence->Items.back()->Reserved = -1;
  const TModelState before = StateOf(model.get());
  auto* box = MakeBox<TZynLPContinueSequenceTestItemsBox>(model.get(), 1);
  auto* hidden = RowAt<TZynLPContinueSequenceItemContainer>(box, 3);
  ASSERT_NE(hidden->AnswerEdit(), nullptr);
  EXPECT_EQ(hidden->GetExpectedText(), "1/16");
  EXPECT_TRUE(hidden->AnswerEdit()->text().isEmpty());
  EXPECT_TRUE(hidden->AnswerEdit()->isEnabled());
  EXPECT_EQ(RowAt<TZynLPContinueSequenceItemContainer>(box, 0)->AnswerEdit(), nullptr);
  EXPECT_FALSE(box->CheckContinueSequenceAnswer());
  struct Case {
    const char* Expected;
    const char* Typed;
    bool Right;
  };
  for (const Case& c : {Case{"1/16", " 1/16  ", true}, Case{"1/16", "1/15", false}, Case{"1/16", "1 / 16", false},
                        Case{"Ёлка", "ЁЛКА  ", true}, Case{"ёлка", "елка", false}}) {
    SCOPED_TRACE(c.Typed);
    hidden->ExpectedText = QString::fromUtf8(c.Expected);
    // As typed (the test library types only ASCII keys).
    hidden->AnswerEdit()->clear();
    hidden->AnswerEdit()->insert(QString::fromUtf8(c.Typed));
    EXPECT_EQ(box->CheckContinueSequenceAnswer(), c.Right);
  }
  EXPECT_EQ(StateOf(model.get()), before);
}

TEST_F(PlayerBoxesServerTest, MultipleTextLinesStartEmptyAndCommitWhatWasTyped) {
  auto model = ModelOf(kSpeech, 10);
  ASSERT_TRUE(model);
  const TModelState before = StateOf(model.get());
  auto* box = MakeBox<TZynLPInputSomeTextSmallTestItemsBox>(model.get(), 1);
  ASSERT_EQ(box->ItemCount(), 3);
  EXPECT_EQ(box->GetTypedTexts(), (QStringList{"", "", ""}));
  auto* line = RowAt<TZynLPInputSomeTextSmallItemContainer>(box, 1);
  ASSERT_NE(line->PlayerAnswerPart(), nullptr);
  QLineEdit* edit = line->PlayerAnswerPart()->Edit();
  ASSERT_TRUE(edit->isEnabled());
  EXPECT_TRUE(edit->text().isEmpty());
  edit->setFocus();
  edit->insert("глагол");
  // Typed but not confirmed: not yet the answer, until the rows are committed.
  EXPECT_EQ(box->GetTypedTexts()[1], "");
  box->CommitTypedAnswers();
  EXPECT_EQ(box->GetTypedTexts(), (QStringList{"", "глагол", ""}));
  EXPECT_EQ(StateOf(model.get()), before);
}

TEST_F(PlayerBoxesServerTest, ModeTwoShowsTheRightAnswersDisabledAndLeavesTheModelAlone) {
  {
    auto model = ModelOf(kFractions, 2);
    ASSERT_TRUE(model);
    const TModelState before = StateOf(model.get());
    const std::int32_t answer = AsTest1NModel(model.get())->Answer;
    auto* box = MakeBox<TZynLP1NMNTestItemsBox>(model.get(), 2, [&](TZynLP1NMNTestItemsBox* b) {
      b->SetRightAnswerNumber(answer);
      b->SetSingleChoice(true);
    });
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    for (int i = 0; i < box->ItemCount(); ++i) {
      auto* row = RowAt<TZynLP1NItemContainer>(box, i);
      EXPECT_EQ(row->Marked(), row->Item()->Number == answer) << i;
      EXPECT_FALSE(row->Marker()->isEnabled()) << i;
    }
    QTest::mouseClick(RowAt<TZynLP1NItemContainer>(box, 0)->Marker(), Qt::LeftButton);
    EXPECT_EQ(StateOf(model.get()), before);
  }
  {
    auto model = ModelOf(kSpeech, 5);
    ASSERT_TRUE(model);
    const TModelState before = StateOf(model.get());
    const TScriptedDraw draw(DrawLast);
    auto* box = MakeBox<TZynLPComparisonTestItemsBox>(model.get(), 2);
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    EXPECT_FALSE(box->PairExchange);
    EXPECT_EQ(Numbers(box->GetRightItems()), Numbers(box->GetLeftItems()));
    box->PairAt(0)->RightPart()->Click();
    box->PairAt(1)->RightPart()->Click();
    QApplication::processEvents();
    EXPECT_EQ(Numbers(box->GetRightItems()), Numbers(box->GetLeftItems()));
    EXPECT_EQ(StateOf(model.get()), before);
  }
  {
    auto model = ModelOf(kFractions, 8);
    ASSERT_TRUE(model);
    const TModelState before = StateOf(model.get());
    const TScriptedDraw draw(DrawLast);
    auto* box = MakeBox<TZynLPSortSequenceTestItemsBox>(model.get(), 2);
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    EXPECT_FALSE(box->ExchangeMode);
    EXPECT_EQ(Numbers(box->GetItems()), (std::vector<std::int32_t>{0, 1, 2, 3}));
    ClickRow(box->Items()[0]);
    ClickRow(box->Items()[1]);
    EXPECT_EQ(Numbers(box->GetItems()), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(StateOf(model.get()), before);
  }
  {
    auto model = ModelOf(kSpeech, 7);
    ASSERT_TRUE(model);
    const TModelState before = StateOf(model.get());
    auto* box = MakeBox<TZynLPClassificationTestItemsBox>(model.get(), 2);
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    ASSERT_EQ(box->ItemCount(), 4);
    for (int i = 0; i < box->ItemCount(); ++i) {
      auto* row = RowAt<TZynLPClassificationItemContainer>(box, i);
      SCOPED_TRACE(i);
      ASSERT_TRUE(row->GetChosenClass());
      EXPECT_EQ(row->GetChosenClass()->Number, row->MemberItem()->Number);
      EXPECT_FALSE(row->ClassList()->isEnabled());
      // Read-only, yet as dark as a list the student could use.
      QComboBox usable(row->ClassList()->parentWidget());
      usable.addItem(row->ClassList()->currentText());
      usable.setGeometry(row->ClassList()->geometry());
      QComboBox pale(row->ClassList()->parentWidget());
      pale.addItem(row->ClassList()->currentText());
      pale.setGeometry(row->ClassList()->geometry());
      pale.setEnabled(false);
      EXPECT_LE(DarkestGrey(row->ClassList()), DarkestGrey(&usable) + 16);
      EXPECT_GT(DarkestGrey(&pale), DarkestGrey(&usable) + 16) << "the reference of a pale list";
    }
    ClickRow(box->Items()[0]);
    EXPECT_EQ(StateOf(model.get()), before);
  }
  {
    auto model = ModelOf(kFractions, 6);
    ASSERT_TRUE(model);
    AsModel<TZynVRLLessonTestContinueSequence>(model.get())->Items.back()->Reserved = -1;
    const TModelState before = StateOf(model.get());
    auto* box = MakeBox<TZynLPContinueSequenceTestItemsBox>(model.get(), 2);
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    auto* hidden = RowAt<TZynLPContinueSequenceItemContainer>(box, box->ItemCount() - 1);
    ASSERT_NE(hidden->AnswerEdit(), nullptr);
    EXPECT_EQ(hidden->AnswerEdit()->text(), "1/16");
    // Read-only, not disabled: the skin greys disabled edits.
    EXPECT_TRUE(hidden->AnswerEdit()->isReadOnly());
    EXPECT_TRUE(hidden->AnswerEdit()->isEnabled());
    ClickRow(hidden);
    EXPECT_EQ(StateOf(model.get()), before);
  }
  {
    auto model = ModelOf(kSpeech, 10);
    ASSERT_TRUE(model);
    const TModelState before = StateOf(model.get());
    auto* box = MakeBox<TZynLPInputSomeTextSmallTestItemsBox>(model.get(), 2);
    // Gone before its model: a later paint of the editor must not reach it.
    const std::unique_ptr<QWidget> boxOwner(box);
    const TZynVRLQuestionItemOfTestItems questions = box->GetQuestionItems();
    ASSERT_EQ(questions.size(), 3u);
    for (int i = 0; i < box->ItemCount(); ++i) {
      QLineEdit* edit = RowAt<TZynLPInputSomeTextSmallItemContainer>(box, i)->PlayerAnswerPart()->Edit();
      SCOPED_TRACE(i);
      EXPECT_EQ(edit->text(), questions[static_cast<std::size_t>(i)]->AnswerText);
      EXPECT_FALSE(edit->isEnabled() && !edit->isReadOnly());
    }
    box->CommitTypedAnswers();
    ClickRow(box->Items()[0]);
    EXPECT_EQ(StateOf(model.get()), before);
  }
}

}  // namespace

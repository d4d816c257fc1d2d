// The viewer over the development server's demo lessons (widgets offscreen): its fitting and its
// choice of loader, then each of the ten demo tests answered by mouse and keys in mode 1 and shown
// with its answers in mode 2. The shared model must come out of every test without change flags.
#include "ViewerServerFixture.h"

#include "ZynLCLSVLoader.h"

#include "ZynLPTestItemsBoxes.h"

#include "TalCRButton.h"
#include "ZynLP1NItemContainer.h"
#include "ZynLPClassificationItemContainer.h"
#include "ZynLPComparisonItemContainer.h"
#include "ZynLPContinueSequenceItemContainer.h"
#include "ZynLPInputSomeTextSmallItemContainer.h"
#include "ZynLPSortSequenceItemContainer.h"
#include "ZynLTISCPContainer.h"
#include "ZynLTISContainer.h"
#include "ZynPictureButton.h"
#include "ZynPlayerAnswerContainers.h"

#include "RichEditTal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTextCursor>

#include <algorithm>

namespace {

template <class Row>
Row* RowAt(TZynLCCommonLessonTestItemsBox* Box, int I) {
  return qobject_cast<Row*>(Box->Items().at(static_cast<std::size_t>(I)));
}
// A click where none of a row's or part's children is.
void ClickCorner(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, QPoint(4, 4)); }
// A click on a check box's mark, at its left.
void ClickMark(QAbstractButton* Button) {
  QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(6, Button->height() / 2));
}
// The right part of pair I clicked, then that of pair J: the exchange arrives queued.
void ExchangePairs(TZynLPComparisonTestItemsBox* Box, int I, int J) {
  ClickCorner(Box->PairAt(I)->RightPart());
  ClickCorner(Box->PairAt(J)->RightPart());
  QApplication::processEvents();
}
// Key presses that carry Text one character at a time, Cyrillic included.
void TypeText(QWidget* Widget, const QString& Text) {
  for (const QChar ch : Text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(Widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(Widget, &release);
  }
}
// Types into an edit as the student does, after clicking into it; nothing confirms it.
void TypeInto(QLineEdit* Edit, const QString& Text) {
  QTest::mouseClick(Edit, Qt::LeftButton);
  Edit->selectAll();
  QTest::keyClick(Edit, Qt::Key_Delete);
  TypeText(Edit, Text);
}

TEST_F(ViewerServerTest, PlayerLoadersFollowTheConstructorOnesInTheirOrder) {
  const std::vector<const TZynLCLTLoaderClass*> classes = TestLoaderRegistry().Classes();
  ASSERT_EQ(classes.size(), 20u);
  std::vector<std::int32_t> constructor, player;
  for (std::size_t i = 0; i < classes.size(); ++i) {
    (i < 10 ? constructor : player).push_back(classes[i]->TestKind);
    EXPECT_EQ(classes[i]->Viewer, i >= 10) << i;
  }
  EXPECT_EQ(constructor, (std::vector<std::int32_t>{2, 3, 1, 4, 5, 7, 6, 9, 8, 10}));
  EXPECT_EQ(player, (std::vector<std::int32_t>{2, 3, 1, 4, 5, 7, 8, 6, 9, 10}));
}

TEST_F(ViewerServerTest, FitsItsHostAndChoosesTheLoaderByType) {
  EXPECT_EQ(viewer_->geometry(), QRect(4, 4, 800, 500));
  EXPECT_EQ(viewer_->Mode, 1);
  EXPECT_FALSE(viewer_->ConstructorFlag);
  EXPECT_FALSE(viewer_->Editable());
  viewerHost_->resize(1008, 508);
  viewer_->AlignToHost();
  EXPECT_EQ(viewer_->geometry(), QRect(104, 4, 800, 500));
  EXPECT_DOUBLE_EQ(viewer_->Scale(), 1.0);
  viewerHost_->resize(408, 8);
  viewer_->AlignToHost();
  EXPECT_EQ(viewer_->geometry(), QRect(203, 3, 2, 1));
  viewerHost_->resize(808, 508);
  viewer_->AlignToHost();

  // A master slide (object type 27) in the lesson's list is shown as a slide; nothing answers.
  viewer_->SetItem(ItemAt(kMaster));
  ASSERT_NE(dynamic_cast<TZynLCLSVLoader*>(viewer_->Loader()), nullptr);
  {
    std::vector<TZynCommonLIIOContainer*> shown;
    TZynLCLIEditor::CollectIOContainers(viewer_, shown);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](TZynCommonLIIOContainer* c) { return !CORBA::is_nil(c->IOObject()); }));
  }
  EXPECT_FALSE(viewer_->CheckAnswer());

  // A slide: its containers only show.
  viewer_->SetItem(ItemAt(kSlide));
  ASSERT_NE(dynamic_cast<TZynLCLSVLoader*>(viewer_->Loader()), nullptr);
  std::vector<TZynCommonLIIOContainer*> containers;
  TZynLCLIEditor::CollectIOContainers(viewer_, containers);
  ASSERT_EQ(containers.size(), 3u);
  for (TZynCommonLIIOContainer* container : containers) {
    EXPECT_FALSE(container->Selectable());
    EXPECT_FALSE(container->InsertAllowed());
    EXPECT_TRUE(container->FocusOnClick());
    EXPECT_TRUE(container->ReadOnly());
  }
  EXPECT_FALSE(viewer_->CheckAnswer());

  // A test: the registry's player class, in player mode; the constructor keeps its own.
  viewer_->SetItem(ItemAt(kYesNo));
  EXPECT_NE(Loader<TZynLCLTVYNLoader>(), nullptr);
  EXPECT_EQ(TestLoaderRegistry().Mode.load(), 1);
  editor_->SetItem(ItemAt(kYesNo));
  EXPECT_EQ(dynamic_cast<TZynLCLTVYNLoader*>(editor_->Loader()), nullptr);
  EXPECT_NE(dynamic_cast<TZynLCLTYNLoader*>(editor_->Loader()), nullptr);
}

TEST_F(ViewerServerTest, PaintsWhiteThenItsHandler) {
  int painted = 0;
  viewer_->OnPaint = [&painted](TZynLCLIViewer*, QPainter& Painter) {
    ++painted;
    Painter.fillRect(QRect(0, 0, 10, 10), Qt::red);
  };
  viewerHost_->setStyleSheet(QStringLiteral("background: blue"));
  const QImage picture = viewer_->grab().toImage();
  EXPECT_GT(painted, 0);
  EXPECT_EQ(picture.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(picture.pixelColor(400, 250), QColor(Qt::white));
}

TEST_F(ViewerServerTest, CentringMovesTheBlockOfPartsInsideTheViewer) {
  viewer_->SetItem(ILessonItem::_nil());
  auto* a = new QWidget(viewer_);
  auto* b = new QWidget(viewer_);
  a->setGeometry(10, 20, 100, 100);
  b->setGeometry(200, 100, 100, 120);
  a->show();
  b->show();
  viewer_->CenterContent();
  // The block 20..220 stands in the middle of 500: 150..350.
  EXPECT_EQ(a->geometry(), QRect(10, 150, 100, 100));
  EXPECT_EQ(b->geometry(), QRect(200, 230, 100, 120));
  // A block reaching outside stays where it is.
  b->setGeometry(200, 450, 100, 100);
  viewer_->CenterContent();
  EXPECT_EQ(a->geometry(), QRect(10, 150, 100, 100));
  EXPECT_EQ(b->geometry(), QRect(200, 450, 100, 100));
}

TEST_F(ViewerServerTest, YesNoCountsOnlyAClickedAnswer) {
  TZynVRLCommonLessonTest* model = Show(1, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTVYNLoader>();
  ASSERT_TRUE(loader && loader->AnswerControl);
  auto* control = qobject_cast<TZynPlayerYNAnswerContainer*>(loader->AnswerControl.data());
  ASSERT_TRUE(control);
  const bool yes = loader->KindModel->Answer;
  // It holds the wrong answer, unclicked and unmarked.
  EXPECT_EQ(control->Answer(), !yes);
  EXPECT_FALSE(control->YesButton()->isChecked());
  EXPECT_FALSE(control->NoButton()->isChecked());
  EXPECT_FALSE(viewer_->CheckAnswer());
  // The answer shown, clicked: wrong.
  ClickMark(yes ? control->NoButton() : control->YesButton());
  EXPECT_TRUE(control->Answered);
  EXPECT_FALSE(viewer_->CheckAnswer());
  ClickMark(yes ? control->YesButton() : control->NoButton());
  EXPECT_TRUE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, OneOfManyStartsWithNothingSelected) {
  TZynVRLCommonLessonTest* model = Show(2, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTV1NLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLP1NMNTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->SelectedIndex, -1);
  EXPECT_FALSE(viewer_->CheckAnswer());
  int right = -1;
  for (int i = 0; i < box->ItemCount(); ++i)
    if (RowAt<TZynLP1NItemContainer>(box, i)->Item()->Number == loader->KindModel->Answer) right = i;
  ASSERT_GE(right, 0);
  QTest::mouseClick(RowAt<TZynLP1NItemContainer>(box, (right + 1) % box->ItemCount())->Marker(), Qt::LeftButton);
  EXPECT_FALSE(viewer_->CheckAnswer());
  QTest::mouseClick(RowAt<TZynLP1NItemContainer>(box, right)->Marker(), Qt::LeftButton);
  EXPECT_TRUE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, ManyOfManyWantsEveryRightMarkAndNoWrongOne) {
  TZynVRLCommonLessonTest* model = Show(3, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTVMNLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLP1NMNTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  ASSERT_GT(box->ItemCount(), 1);
  // The demo stores every variant as right: none marked is wrong.
  EXPECT_FALSE(viewer_->CheckAnswer());
  for (int i = 0; i < box->ItemCount(); ++i) {
    auto* row = RowAt<TZynLP1NItemContainer>(box, i);
    if (row->Item()->Number > 0) QTest::mouseClick(row->Marker(), Qt::LeftButton);
  }
  EXPECT_TRUE(viewer_->CheckAnswer());
  // A right one taken back.
  QTest::mouseClick(RowAt<TZynLP1NItemContainer>(box, 0)->Marker(), Qt::LeftButton);
  EXPECT_FALSE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, TextInputChecksWhatWasTypedEvenUnconfirmed) {
  TZynVRLCommonLessonTest* model = Show(4, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTVSTLoader>();
  ASSERT_TRUE(loader && loader->AnswerControl && loader->AnswerControl->Edit());
  QLineEdit* edit = loader->AnswerControl->Edit();
  const QString stored = loader->KindModel->AnswerText;
  ASSERT_FALSE(stored.isEmpty());
  // The student starts from an empty edit.
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_FALSE(viewer_->CheckAnswer());
  TypeInto(edit, QStringLiteral("1/3"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_FALSE(viewer_->CheckAnswer());
  // Typed with blanks and not confirmed.
  TypeInto(edit, QStringLiteral("  ") + stored.toUpper() + QStringLiteral(" "));
  EXPECT_TRUE(viewer_->CheckAnswer());
  EXPECT_EQ(loader->KindModel->AnswerText, stored);
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, MatchingIsRightOnceEveryPairStandsTogether) {
  TZynVRLCommonLessonTest* model = Show(5, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTVComparisonLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLPComparisonTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  ASSERT_EQ(box->ItemCount(), 3);
  if (viewer_->CheckAnswer()) ExchangePairs(box, 0, 1);
  EXPECT_FALSE(viewer_->CheckAnswer());
  // Each row in turn takes its partner by two clicks.
  for (int i = 0; i < box->ItemCount(); ++i) {
    const std::int32_t left = box->PairAt(i)->LeftItem->Number;
    if (box->PairAt(i)->RightItem->Number == left) continue;
    for (int j = i + 1; j < box->ItemCount(); ++j)
      if (box->PairAt(j)->RightItem->Number == left) {
        ExchangePairs(box, i, j);
        break;
      }
    EXPECT_EQ(box->PairAt(i)->RightItem->Number, left) << i;
  }
  EXPECT_TRUE(viewer_->CheckAnswer());
  ExchangePairs(box, 1, 2);
  EXPECT_FALSE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, OnePairMatchingExchangesNothing) {
  ILessonTest_var test = DemoTest(5);
  auto* pairs = AsModel<TZynVRLLessonTestComparison>(PoolModel(test).get());
  pairs->Items.resize(1);
  // The player pairs by position: the left item's partner is the one right item.
  std::erase_if(pairs->ComparableItems, [&](const TZynVRLLessonItemPtr& Right) {
    return !Right || Right->Number != pairs->Items[0]->Number;
  });
  ASSERT_EQ(pairs->ComparableItems.size(), 1u);
  viewer_->SetItem(test);
  auto* box = viewer_->findChild<TZynLPComparisonTestItemsBox*>();
  ASSERT_TRUE(box);
  ASSERT_EQ(box->ItemCount(), 1);
  const TZynVRLLessonItemPtr right = box->PairAt(0)->RightItem;
  EXPECT_TRUE(viewer_->CheckAnswer());
  ExchangePairs(box, 0, 0);
  EXPECT_EQ(box->PairAt(0)->RightItem, right);
  EXPECT_TRUE(viewer_->CheckAnswer());
}

TEST_F(ViewerServerTest, ContinueTheSequenceChecksTheHiddenItemAsTyped) {
  TZynVRLCommonLessonTest* model = Show(6, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLPLTVContinueSequenceLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLPContinueSequenceTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  auto* hidden = RowAt<TZynLPContinueSequenceItemContainer>(box, box->ItemCount() - 1);
  ASSERT_TRUE(hidden && hidden->AnswerEdit());
  EXPECT_TRUE(hidden->AnswerEdit()->text().isEmpty());
  EXPECT_FALSE(viewer_->CheckAnswer());
  TypeInto(hidden->AnswerEdit(), QStringLiteral("1/15"));
  EXPECT_FALSE(viewer_->CheckAnswer());
  TypeInto(hidden->AnswerEdit(), hidden->GetExpectedText() + QStringLiteral("  "));
  EXPECT_TRUE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, ClassificationListsStartEmptyAndTakeTheChosenClasses) {
  TZynVRLCommonLessonTest* model = Show(7, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLCLTVClassificationLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLPClassificationTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  ASSERT_EQ(box->ItemCount(), 4);
  for (int i = 0; i < box->ItemCount(); ++i)
    EXPECT_EQ(RowAt<TZynLPClassificationItemContainer>(box, i)->ClassList()->currentIndex(), -1) << i;
  EXPECT_FALSE(viewer_->CheckAnswer());
  // Each row's class chosen by the arrow keys in its list; the first row first wrongly.
  const TZynVRLLessonItems classes = box->GetClassItems();
  const auto choose = [](QComboBox* List, int Index) {
    List->setFocus();
    for (int n = 0; n <= List->count() && List->currentIndex() != Index; ++n)
      QTest::keyClick(List, List->currentIndex() < Index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(List->currentIndex(), Index);
  };
  for (int i = 0; i < box->ItemCount(); ++i) {
    auto* row = RowAt<TZynLPClassificationItemContainer>(box, i);
    int right = -1;
    for (std::size_t c = 0; c < classes.size(); ++c)
      if (classes[c]->Number == row->MemberItem()->Number) right = static_cast<int>(c);
    ASSERT_GE(right, 0) << i;
    choose(row->ClassList(), i == 0 ? 1 - right : right);
  }
  EXPECT_FALSE(viewer_->CheckAnswer());
  auto* first = RowAt<TZynLPClassificationItemContainer>(box, 0);
  choose(first->ClassList(), 1 - first->ClassList()->currentIndex());
  EXPECT_TRUE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, ClassesWithoutAnInformationObjectAreNotListed) {
  ILessonTest_var test = DemoTest(7);
  auto* classes = AsModel<TZynVRLLessonTestClassification>(PoolModel(test).get());
  ASSERT_EQ(classes->Items.size(), 2u);
  const std::int32_t dropped = classes->Items[0]->Number;
  classes->Items[0]->LIObject = ILIObject::_nil();
  viewer_->SetItem(test);
  auto* box = viewer_->findChild<TZynLPClassificationTestItemsBox*>();
  ASSERT_TRUE(box);
  ASSERT_EQ(box->ItemCount(), 2);
  for (int i = 0; i < box->ItemCount(); ++i) {
    auto* row = RowAt<TZynLPClassificationItemContainer>(box, i);
    EXPECT_NE(row->MemberItem()->Number, dropped);
    ASSERT_EQ(row->ClassList()->count(), 1);
    row->ClassList()->setFocus();
    QTest::keyClick(row->ClassList(), Qt::Key_Down);
  }
  // The members of the listed class placed: the rows shown are all there is to answer.
  EXPECT_TRUE(viewer_->CheckAnswer());
}

TEST_F(ViewerServerTest, SortTheSequenceByExchangesNumbersRunFromOne) {
  TZynVRLCommonLessonTest* model = Show(8, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLPLTVSortSequenceLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLPSortSequenceTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  ASSERT_EQ(box->ItemCount(), 4);
  const auto exchange = [box](int I, int J) {
    ClickCorner(box->Items()[static_cast<std::size_t>(I)]);
    ClickCorner(box->Items()[static_cast<std::size_t>(J)]);
    QApplication::processEvents();
    for (int k = 0; k < box->ItemCount(); ++k) EXPECT_EQ(box->Items()[static_cast<std::size_t>(k)]->ItemIndex(), k);
  };
  if (viewer_->CheckAnswer()) exchange(0, 1);
  EXPECT_FALSE(viewer_->CheckAnswer());
  // Selection sort by two clicks each.
  for (int i = 0; i < box->ItemCount(); ++i) {
    const TZynVRLLessonItems items = box->GetItems();
    if (items[static_cast<std::size_t>(i)]->Number == i) continue;
    for (int j = i + 1; j < box->ItemCount(); ++j)
      if (items[static_cast<std::size_t>(j)]->Number == i) {
        exchange(i, j);
        break;
      }
    EXPECT_EQ(box->GetItems()[static_cast<std::size_t>(i)]->Number, i);
  }
  EXPECT_TRUE(viewer_->CheckAnswer());
  exchange(2, 3);
  EXPECT_FALSE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, TextSelectionIsRightWithTheStoredRangesInAnyOrder) {
  TZynVRLCommonLessonTest* model = Show(9, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLPLTVInnerSelectLoader>();
  ASSERT_TRUE(loader && loader->AnswerControl);
  TZynLTISContainer* task = loader->SelectionTask();
  ASSERT_TRUE(task && task->RichEdit());
  const TVRLSelectTextList stored = loader->KindModel->Selections;
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_TRUE(task->Selections.empty());
  EXPECT_FALSE(viewer_->CheckAnswer());
  // The ranges marked the other way round: the last first.
  const auto mark = [&](const TVRLSelectText& Range) {
    QTextCursor cursor = task->RichEdit()->textCursor();
    cursor.setPosition(Range.BeginSelection);
    cursor.setPosition(Range.EndSelection, QTextCursor::KeepAnchor);
    task->RichEdit()->setTextCursor(cursor);
    QTest::mouseClick(loader->AnswerControl->SetButton(), Qt::LeftButton);
  };
  mark(stored[1]);
  EXPECT_FALSE(viewer_->CheckAnswer());
  mark(stored[0]);
  EXPECT_TRUE(viewer_->CheckAnswer());
  // One more range is one too many; clearing takes them all.
  mark({0, 3});
  EXPECT_FALSE(viewer_->CheckAnswer());
  QTest::mouseClick(loader->AnswerControl->ClearButton(), Qt::LeftButton);
  EXPECT_TRUE(task->Selections.empty());
  EXPECT_FALSE(viewer_->CheckAnswer());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

TEST_F(ViewerServerTest, MultipleTextTakesUnconfirmedLinesWithoutTrimming) {
  TZynVRLCommonLessonTest* model = Show(10, 1);
  ASSERT_TRUE(model);
  auto* loader = Loader<TZynLPLTVInputSomeTextSmallLoader>();
  ASSERT_TRUE(loader);
  auto* box = qobject_cast<TZynLPInputSomeTextSmallTestItemsBox*>(loader->AnswerBox.data());
  ASSERT_TRUE(box);
  const TZynVRLQuestionItemOfTestItems questions = box->GetQuestionItems();
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_FALSE(viewer_->CheckAnswer());
  const auto edit = [box](int I) { return RowAt<TZynLPInputSomeTextSmallItemContainer>(box, I)->PlayerAnswerPart()->Edit(); };
  for (int i = 0; i < box->ItemCount(); ++i) {
    EXPECT_TRUE(edit(i)->text().isEmpty()) << i;
    // Case does not matter; the last line with a leading blank.
    const QString answer = questions[static_cast<std::size_t>(i)]->AnswerText;
    TypeInto(edit(i), i == 0 ? answer.toUpper() : i == 2 ? QStringLiteral(" ") + answer : answer);
  }
  EXPECT_FALSE(viewer_->CheckAnswer());
  TypeInto(edit(2), questions[2]->AnswerText);
  EXPECT_TRUE(viewer_->CheckAnswer());
  for (std::size_t i = 0; i < questions.size(); ++i) EXPECT_FALSE(questions[i]->AnswerText.isEmpty());
  EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
}

// Mode 2: each test shows its right answers, the student's controls are disabled, and the model
// keeps no change flag (clicks included).
TEST_F(ViewerServerTest, ModeTwoShowsTheRightAnswersUnchangeable) {
  for (const TDemoTest& demo : kDemoTests) {
    SCOPED_TRACE(demo.Kind);
    TZynVRLCommonLessonTest* model = Show(demo.Kind, 2);
    ASSERT_TRUE(model);
    ASSERT_NE(viewer_->TestLoader(), nullptr);
    EXPECT_TRUE(TestLoaderRegistry().FindLoaderClass(demo.Kind)->Viewer);
    switch (demo.Kind) {
      case 1: {
        auto* control = Loader<TZynLCLTVYNLoader>()->AnswerControl.data();
        ASSERT_TRUE(control);
        EXPECT_EQ(control->YesButton()->isChecked(), AsTestYNModel(model)->Answer);
        EXPECT_EQ(control->NoButton()->isChecked(), !AsTestYNModel(model)->Answer);
        EXPECT_FALSE(control->isEnabled());
        break;
      }
      case 2:
      case 3: {
        auto* box = viewer_->findChild<TZynLP1NMNTestItemsBox*>();
        ASSERT_TRUE(box);
        for (int i = 0; i < box->ItemCount(); ++i) {
          auto* row = RowAt<TZynLP1NItemContainer>(box, i);
          const bool right = demo.Kind == 2 ? row->Item()->Number == AsTest1NModel(model)->Answer : row->Item()->Number > 0;
          EXPECT_EQ(row->Marked(), right) << i;
          EXPECT_FALSE(row->Marker()->isEnabled()) << i;
          QTest::mouseClick(row->Marker(), Qt::LeftButton);
        }
        break;
      }
      case 4: {
        QLineEdit* edit = Loader<TZynLCLTVSTLoader>()->AnswerControl->Edit();
        EXPECT_EQ(edit->text(), AsTestSTModel(model)->AnswerText);
        EXPECT_TRUE(edit->isReadOnly() || !edit->isEnabled());
        QTest::keyClicks(edit, "x");
        EXPECT_EQ(edit->text(), AsTestSTModel(model)->AnswerText);
        break;
      }
      case 5: {
        auto* box = viewer_->findChild<TZynLPComparisonTestItemsBox*>();
        ASSERT_TRUE(box);
        for (int i = 0; i < box->ItemCount(); ++i)
          EXPECT_EQ(box->PairAt(i)->RightItem->Number, box->PairAt(i)->LeftItem->Number) << i;
        ExchangePairs(box, 0, 1);
        EXPECT_EQ(box->PairAt(0)->RightItem->Number, box->PairAt(0)->LeftItem->Number);
        EXPECT_TRUE(viewer_->CheckAnswer());
        break;
      }
      case 6: {
        auto* box = viewer_->findChild<TZynLPContinueSequenceTestItemsBox*>();
        ASSERT_TRUE(box);
        auto* hidden = RowAt<TZynLPContinueSequenceItemContainer>(box, box->ItemCount() - 1);
        ASSERT_TRUE(hidden->AnswerEdit());
        EXPECT_EQ(hidden->AnswerEdit()->text(), hidden->GetExpectedText());
        EXPECT_TRUE(hidden->AnswerEdit()->isReadOnly());
        break;
      }
      case 7: {
        auto* box = viewer_->findChild<TZynLPClassificationTestItemsBox*>();
        ASSERT_TRUE(box);
        for (int i = 0; i < box->ItemCount(); ++i) {
          auto* row = RowAt<TZynLPClassificationItemContainer>(box, i);
          ASSERT_TRUE(row->GetChosenClass()) << i;
          EXPECT_EQ(row->GetChosenClass()->Number, row->MemberItem()->Number) << i;
          EXPECT_FALSE(row->ClassList()->isEnabled()) << i;
        }
        EXPECT_TRUE(viewer_->CheckAnswer());
        break;
      }
      case 8: {
        auto* box = viewer_->findChild<TZynLPSortSequenceTestItemsBox*>();
        ASSERT_TRUE(box);
        const TZynVRLLessonItems items = box->GetItems();
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const auto& A, const auto& B) { return A->Number < B->Number; }));
        ClickCorner(box->Items()[0]);
        ClickCorner(box->Items()[1]);
        EXPECT_EQ(box->GetItems(), items);
        EXPECT_TRUE(viewer_->CheckAnswer());
        break;
      }
      case 9: {
        auto* loader = Loader<TZynLPLTVInnerSelectLoader>();
        TZynLTISContainer* task = loader->SelectionTask();
        ASSERT_TRUE(task);
        TVRLSelectTextList shown;
        for (const auto& range : task->Selections) shown.push_back({range.first, range.second});
        EXPECT_EQ(shown, loader->KindModel->Selections);
        EXPECT_FALSE(loader->AnswerControl->isEnabled());
        EXPECT_TRUE(viewer_->CheckAnswer());
        break;
      }
      case 10: {
        auto* box = viewer_->findChild<TZynLPInputSomeTextSmallTestItemsBox*>();
        ASSERT_TRUE(box);
        const TZynVRLQuestionItemOfTestItems questions = box->GetQuestionItems();
        for (int i = 0; i < box->ItemCount(); ++i) {
          QLineEdit* edit = RowAt<TZynLPInputSomeTextSmallItemContainer>(box, i)->PlayerAnswerPart()->Edit();
          EXPECT_EQ(edit->text(), questions[static_cast<std::size_t>(i)]->AnswerText) << i;
          EXPECT_FALSE(edit->isEnabled() && !edit->isReadOnly()) << i;
        }
        break;
      }
    }
    viewer_->CheckAnswer();
    EXPECT_TRUE(HasNoChangeFlags(StateOf(model))) << testing::PrintToString(StateOf(model));
  }
}

// Expected answers are never written back: a save asked of the viewer (even made editable) stores
// nothing on the server.
TEST_F(ViewerServerTest, TheViewerNeverWritesTheTest) {
  const long long updates = Calls("IBaseObject.Update");
  const long long numbers = Calls("ILIObject.SetNumber");
  for (const TDemoTest& demo : kDemoTests) {
    SCOPED_TRACE(demo.Kind);
    ASSERT_TRUE(Show(demo.Kind, 1));
    viewer_->CheckAnswer();
    viewer_->SetEditable(true);
    viewer_->SaveItem();
    viewer_->SetEditable(false);
  }
  EXPECT_EQ(Calls("IBaseObject.Update"), updates);
  EXPECT_EQ(Calls("ILIObject.SetNumber"), numbers);
}

}  // namespace

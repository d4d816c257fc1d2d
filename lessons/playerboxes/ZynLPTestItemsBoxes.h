#pragma once

#include "ZynLCTestItemsBoxes.h"

#include "ZynLCAnswerChecks.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TZynLP1NItemContainer;
class TZynLPClassificationItemContainer;
class TZynLPComparisonItemContainer;
class TZynLPContinueSequenceItemContainer;
class TZynLPInputSomeTextSmallItemContainer;
class TZynLPSortSequenceItemContainer;

// The player's answer-variant boxes, one per test kind: the constructor's box of the kind with the
// player's rows. The player loaders create them with the viewer's mode (1 the student answers,
// 2 the right answers are shown) in the constructor boxes' set-up order. The student's marks,
// choices, exchanges and typed texts stay in the box: outside mode 0 a player box neither
// renumbers the model's items nor sets a change flag, neither makes nor writes a server object and
// shows no palette. In mode 1 what the student has to order or match is shuffled by ShuffleTestItems
// (ZynLCBoxRules.h: the one generator of the process, replaceable by tests).
//
// The answer checks read a box through the readers below, in box order.

// One of many (kind 2, SingleChoice) and many of many (kind 3): the answers in stored order with
// radio or check marks. Mode 1 starts with nothing marked: SelectedIndex -1 and every AnswerValue
// -1; a click on a mark marks (one of many: only that answer, SelectedIndex its position) or
// toggles it (AnswerValue 1 marked, -1 not). Mode 2 shows the stored answers marked, unchangeable.
class TZynLP1NMNTestItemsBox : public TZynLC1NMNTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLP1NMNTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLP1NMNTestItemsBox() override;

  // The items' Number, in box order (kind 2 with SelectedIndex).
  std::vector<std::int32_t> GetItemNumbers() const;
  // Each row's AnswerValue, in box order (kind 3).
  std::vector<std::int32_t> GetAnswerValues() const;

  // The constructor's, then for many of many in mode 1 ReadMarksAsAnswers.
  void LoadRightAnswers() override;
  // Every row's AnswerValue := 1 when marked, else -1.
  void ReadMarksAsAnswers();

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  bool WritesModel() const override { return Mode() == 0; }
  // No new variant in the player.
  void DoInsertNewItem(int Index) override;
  // The row only; the model keeps its answers.
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
};

// Matching (kind 5): row i holds left item i and right item i (one row per position present in
// both lists; the constructor's pairing by Number is not used), left items ascending by Number.
// Mode 1 shuffles the right items before they are paired and lets two clicks on right parts
// exchange them (the exchange arrives queued); mode 2 sorts them by Number, so the right answers
// stand beside their left items.
class TZynLPComparisonTestItemsBox : public TZynLCComparisonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLPComparisonTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLPComparisonTestItemsBox() override;

  // GetLeftItems and GetRightItems (constructor) give the pairs as they stand now.
  TZynLPComparisonItemContainer* PairAt(int Index) const;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  void DoLoad() override;
  bool WritesModel() const override { return Mode() == 0; }
  // Outside mode 0 the part only shows its item's object: nothing is recorded or stored.
  void ShowRebuiltRightPart(TZynLCComparisonItemContainer* Pair) override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  // Blends into the slide: the parent's colour over the box.
  void paintEvent(QPaintEvent* event) override;
};

// Classification (kind 7): one row per member item of the classes that show an information object
// (members of the other classes get no row), each with a list of the kept classes' names. Mode 1
// shuffles the rows and starts every list with nothing chosen; mode 2 shows each member's own
// class in a disabled list, rows ascending by Number.
class TZynLPClassificationTestItemsBox : public TZynLCClassificationTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLPClassificationTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLPClassificationTestItemsBox() override;

  // The kept classes, in stored order (what every list offers).
  TZynVRLLessonItems GetClassItems() const override;
  // Each row's member item, in box order.
  TZynVRLLessonItems GetMemberItems() const override;
  // Each row's chosen class item (none where nothing is chosen), in box order.
  TZynVRLLessonItems GetChosenClasses() const;
  // The names the lists show: the plain text of each kept class's information object.
  const QStringList& GetClassNames() const { return classNames_; }

  // View type 4 (combined view): the base rule for two thirds of the width.
  QSize CalcItemSize(int Width, int Height) override;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  void DoLoad() override;
  // The player keeps the model's numbers.
  void RenumberClasses(int Start) override;
  bool WritesModel() const override { return Mode() == 0; }
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;

 private:
  TZynVRLLessonItems classes_;
  QStringList classNames_;
};

// Sort the sequence (kind 8): mode 1 shuffles the items and exchanges two by selecting one and then
// another (ExchangeMode); the rows show their position from 1. Mode 2 shows them ascending by
// Number. GetItems (constructor) gives them in the order shown.
class TZynLPSortSequenceTestItemsBox : public TZynLCSortSequenceTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLPSortSequenceTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLPSortSequenceTestItemsBox() override;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  void DoLoad() override;
  bool WritesModel() const override { return Mode() == 0; }
  void DoInsertNewItem(int Index) override;
  // Only deselects the row and its part.
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
};

// Continue the sequence (kind 6): the sequence in stored order; every hidden item (Reserved below
// 0) is an edit box, empty in mode 1, showing the expected text disabled in mode 2.
class TZynLPContinueSequenceTestItemsBox : public TZynLCContinueSequenceTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLPContinueSequenceTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLPContinueSequenceTestItemsBox() override;

  // Each row's Reserved, typed and expected text, in box order (shown rows with empty texts).
  std::vector<TSequenceRow> GetSequenceRows() const;
  // True only when at least one item is hidden and every hidden item was typed as expected,
  // without regard to case and to the characters up to U+0020 at both ends.
  bool CheckContinueSequenceAnswer() const;
  // The typed texts are read from the edits as they stand: nothing is pending.
  void CommitTypedAnswers() {}

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  void DoLoad() override;
  bool WritesModel() const override { return Mode() == 0; }
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void paintEvent(QPaintEvent* event) override;
};

// Multiple text input (kind 10): one line per question item, ascending by Number, each with an
// edit: empty in mode 1, the expected text disabled in mode 2.
class TZynLPInputSomeTextSmallTestItemsBox : public TZynLCInputSomeTextSmallTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLPInputSomeTextSmallTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLPInputSomeTextSmallTestItemsBox() override;

  // Each line's committed typed text, in box order (GetQuestionItems gives the question items).
  QStringList GetTypedTexts() const;
  // Commits what each line's edit holds, as leaving it would (Enter or focus change).
  void CommitTypedAnswers();

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  bool WritesModel() const override { return Mode() == 0; }
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void paintEvent(QPaintEvent* event) override;
};

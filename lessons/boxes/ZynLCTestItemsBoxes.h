#pragma once

#include "ZynLCCommonLessonTestItemsBox.h"

#include "ZynVRLLessonItem.h"
#include "ZynVRLLessonTests.h"

#include <QPointer>

#include <cstdint>

class TZynLC1NItemContainer;
class TZynLCClassificationItemContainer;
class TZynLCComparisonItemContainer;
class TZynLCContinueSequenceItemContainer;
class TZynLCInputSomeTextSmallItemContainer;
class TZynLCSortSequenceItemContainer;

// The constructor's answer-variant boxes, one per test kind. Each fills itself from its model
// (Load), renumbers its lesson items when their order changes, marks what changed and hands new
// parts to the editor; the loaders read the answer back through the item-list readers, which
// give the items in box order. While a box loads, its Loaded (or TrackChanges) flag is off, so
// building the rows marks nothing as changed.

// Matching (kind 5): one row per pair, the left item and its partner sharing the pair's
// position as Number; Reserved 1 left, -1 right.
class TZynLCComparisonTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLCComparisonTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCComparisonTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLLessonTestClassificationComparison* Model() const { return model_; }

  TZynVRLLessonItems GetLeftItems() const;
  TZynVRLLessonItems GetRightItems() const;

  bool Loaded = true;
  // Two clicks on right parts exchange the two pairs' right items (the player's answering).
  bool PairExchange = false;
  TZynLCComparisonItemContainer* MarkedPair() const;

  // The right part of Pair was clicked.
  void RightPartClicked(TZynLCComparisonItemContainer* Pair);
  // Exchanges the right items of the pairs at A and B (valid positions only) and rebuilds
  // their right parts.
  void ExchangeRightItems(int A, int B);

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  virtual TZynLCComparisonItemContainer* CreatePairItem();
  // A right part rebuilt by an exchange is handed to the editor with its item's object.
  virtual void ShowRebuiltRightPart(TZynLCComparisonItemContainer* Pair);
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void UpdateItemsFrom(int Start) override;
  QString SidePictureName() const override { return QStringLiteral("TestTask"); }

 private:
  TZynVRLLessonTestClassificationComparison* model_ = nullptr;
  QPointer<TZynLCComparisonItemContainer> markedPair_;
};

// Classification (kind 7): one row per class with its members; Number is the class position
// on the class and on each of its members; Reserved 1 class, -1 member. The box's own palette
// (beside a selected class) adds and removes classes, the editor's palette members.
class TZynLCClassificationTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLCClassificationTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCClassificationTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLLessonTestClassificationComparison* Model() const { return model_; }

  virtual TZynVRLLessonItems GetClassItems() const;
  // The members of all classes, class after class.
  virtual TZynVRLLessonItems GetMemberItems() const;

  bool Loaded = true;

  std::uint8_t GetEditorPaletteButtons() override;
  void InsertAfterSelected(QObject* Sender) override;
  void RemoveSelected(QObject* Sender) override;
  // A member after the selected member of the selected class.
  void InsertMember();
  // The selected member of the selected class (its part goes before its item).
  void RemoveMember();
  // The position of the member of the selected class whose part is the editor's selected
  // container; -1 for none.
  int IndexOfSelectedMember() const;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  virtual TZynLCClassificationItemContainer* CreateClassItem();
  virtual void RenumberClasses(int Start);
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void UpdateItemsFrom(int Start) override;
  void LayoutItems() override;

 private:
  TZynVRLLessonTestClassificationComparison* model_ = nullptr;
};

// Continue the sequence (kind 6): items in stored order, Number the position, Reserved -1 for
// an item hidden from the student (the eye), 0 shown. View type 2 lays them out in rows.
class TZynLCContinueSequenceTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLCContinueSequenceTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCContinueSequenceTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLLessonTestContinueSequence* Model() const { return model_; }

  TZynVRLLessonItems GetItems() const;

  bool TogglesEnabled = true;
  bool TrackChanges = true;

  // The design size of an item in view type 2 at the box's scale.
  QSize GridItemSize() const;
  QSize CalcItemSize(int Width, int Height) override;
  // Outside the constructor in view type 2: the height that holds the rows.
  QSize AdjustBoxSize(int Width, int Height, double Scale) override;

  void ItemHiddenClicked(TZynLCContinueSequenceItemContainer* Container);
  virtual void ToggleItemHidden(int Index);

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  TZynLCContinueSequenceItemContainer* CreateNewItem();
  void ApplyHiddenStates();
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void UpdateItemsFrom(int Start) override;
  void LayoutItems() override;
  QString SidePictureName() const override { return QStringLiteral("TestTask"); }

 private:
  TZynVRLLessonTestContinueSequence* model_ = nullptr;
};

// Sort the sequence (kind 8): items sorted by Number, which is the right order.
class TZynLCSortSequenceTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLCSortSequenceTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCSortSequenceTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLLessonTestSortSequence* Model() const { return model_; }

  TZynVRLLessonItems GetItems() const;

  bool Loaded = true;

  // The base rule for half the width.
  QSize CalcItemSize(int Width, int Height) override;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  TZynLCSortSequenceItemContainer* CreateNewItem();
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void UpdateItemsFrom(int Start) override;
  QString SidePictureName() const override { return QStringLiteral("Answers"); }

 private:
  TZynVRLLessonTestSortSequence* model_ = nullptr;
};

// One of many (kind 2, SingleChoice) and many of many (kind 3): items in stored order. One of
// many: Number is the order number 1, 2, ... and RightAnswerNumber the right item's number (0: no
// right answer). Many of many: Number is not negative for a right variant, -1 for a wrong one.
class TZynLC1NMNTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLC1NMNTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLC1NMNTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLCommonLessonTest1NMN* Model() const { return model_; }

  TZynVRLLessonItems GetItems() const;
  std::int32_t GetRightAnswerNumber() const { return RightAnswerNumber; }
  void SetRightAnswerNumber(std::int32_t Value) { RightAnswerNumber = Value; }
  bool SingleChoice() const { return singleChoice_; }
  // Before Load: radio markers (one of many) or check marks (many of many).
  void SetSingleChoice(bool Value) { singleChoice_ = Value; }

  std::int32_t RightAnswerNumber = 0;
  bool Loaded = true;
  bool MarkHandling = true;
  std::int32_t SelectedIndex = -1;

  // At most 10 variants: no "add" from 10 on.
  std::uint8_t GetEditorPaletteButtons() override;
  QSize CalcItemSize(int Width, int Height) override;
  std::int32_t GetFreeOrderNumber() override;

  void ItemMarkClicked(TZynLC1NItemContainer* Container);
  virtual void SetRightAnswer(int Index);
  virtual void LoadRightAnswers();

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  TZynLC1NItemContainer* CreateNewItem();
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void LayoutItems() override;
  QString SidePictureName() const override { return QStringLiteral("Answers"); }

 private:
  TZynVRLCommonLessonTest1NMN* model_ = nullptr;
  bool singleChoice_ = true;
};

// Multiple text input (kind 10): one line per question item, sorted by Number, which is the
// position; no border and no side bitmap of its own.
class TZynLCInputSomeTextSmallTestItemsBox : public TZynLCCommonLessonTestItemsBox {
  Q_OBJECT
 public:
  explicit TZynLCInputSomeTextSmallTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCInputSomeTextSmallTestItemsBox() override;

  void SetTestModel(TZynVRLCommonLessonTest* Model) override;
  TZynVRLLessonTestInputSomeTextSmall* Model() const { return model_; }

  TZynVRLQuestionItemOfTestItems GetQuestionItems() const;

  bool Loaded = true;

 protected:
  TZynLCLTCommonItemContainer* CreateItem() override;
  virtual void SortQuestionItems(TZynVRLQuestionItemOfTestItems& Items);
  void DoLoad() override;
  void DoInsertNewItem(int Index) override;
  void DoRemoveItem(TZynLCLTCommonItemContainer* Item) override;
  void UpdateItemsFrom(int Start) override;

 private:
  TZynVRLLessonTestInputSomeTextSmall* model_ = nullptr;
};

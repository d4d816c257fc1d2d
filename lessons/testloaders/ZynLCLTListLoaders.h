#pragma once

#include "ZynLCLTCommonLoader.h"

#include <QPointer>

class TZynLCClassificationTestItemsBox;
class TZynLCComparisonTestItemsBox;
class TZynLCContinueSequenceTestItemsBox;
class TZynLCInputSomeTextSmallTestItemsBox;
class TZynLCSortSequenceTestItemsBox;

// The constructor loaders of the kinds whose answer box stands below the question and which have
// no task: matching (5), continue the sequence (6), classification (7), sort the sequence (8) and
// multiple text input (10). Each writes its items' numbers (and reserved values) back; the lists
// themselves only when items were inserted or removed.

class TZynLCLTComparisonLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool NeedsTaskContainer() override { return false; }
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  void Save() override;
  void LayoutTest() override;
  virtual TZynLCComparisonTestItemsBox* CreateAnswerBox();

  TZynVRLLessonTestComparison* KindModel = nullptr;
  QPointer<TZynLCComparisonTestItemsBox> AnswerBox;
};

class TZynLCLTContinueSequenceLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool NeedsTaskContainer() override { return false; }
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  void Save() override;
  void LayoutTest() override;
  virtual TZynLCContinueSequenceTestItemsBox* CreateAnswerBox();

  TZynVRLLessonTestContinueSequence* KindModel = nullptr;
  QPointer<TZynLCContinueSequenceTestItemsBox> AnswerBox;
};

class TZynLCLTClassificationLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool NeedsTaskContainer() override { return false; }
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  void Save() override;
  void LayoutTest() override;
  virtual TZynLCClassificationTestItemsBox* CreateAnswerBox();

  TZynVRLLessonTestClassification* KindModel = nullptr;
  QPointer<TZynLCClassificationTestItemsBox> AnswerBox;
};

class TZynLCLTSortSequenceLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool NeedsTaskContainer() override { return false; }
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  // The order the constructor lists the items in is the right one: the placed object at position
  // i is numbered i.
  void Save() override;
  void LayoutTest() override;
  virtual TZynLCSortSequenceTestItemsBox* CreateAnswerBox();

  TZynVRLLessonTestSortSequence* KindModel = nullptr;
  QPointer<TZynLCSortSequenceTestItemsBox> AnswerBox;
};

class TZynLCLTInputSomeTextSmallLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  bool NeedsTaskContainer() override { return false; }
  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  // Pending edits of the lines are committed, the list stored when lines were inserted or
  // removed; after the base save every changed question item is written.
  void Save() override;
  void LayoutTest() override;
  virtual TZynLCInputSomeTextSmallTestItemsBox* CreateAnswerBox();

  // Writes what Item's flags ask for (new: its test and question; number; answer), commits it
  // and clears the flags. Nothing for an unchanged item or one without a question object.
  void SaveQuestionItem(TZynVRLQuestionItemOfTest* Item);

  TZynVRLLessonTestInputSomeTextSmall* KindModel = nullptr;
  QPointer<TZynLCInputSomeTextSmallTestItemsBox> AnswerBox;
};

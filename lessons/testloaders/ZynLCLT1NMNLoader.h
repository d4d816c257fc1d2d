#pragma once

#include "ZynLCLTCommonLoader.h"

#include <QPointer>

class TZynLC1NMNTestItemsBox;

// The constructor loaders of one of many (kind 2) and many of many (kind 3): question, task and
// the box of answer variants with their marks, laid out by the test's view type.
class TZynLCLT1NMNLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  // The choice box with the kind's right answer and choice flag.
  void CreateAnswerPart() override;
  // ArrangeParts with the model's view type.
  void LayoutTest() override;
  void ArrangeParts(std::int32_t ViewType) override;

  virtual bool HasChoiceBox() { return true; }
  // One right answer (kind 2) or several (kind 3).
  virtual bool IsSingleChoice() { return true; }
  // The box on Editor, filled from Model with RightAnswer marked.
  virtual TZynLC1NMNTestItemsBox* CreateChoiceBox(QWidget* Owner, const TZynSkinData* Skin, std::int32_t RightAnswer,
                                                  TZynVRLCommonLessonTest* Model, bool SingleChoice,
                                                  TZynLCLIEditor* Editor, double Scale);

  TZynVRLCommonLessonTest1NMN* ChoiceModel = nullptr;
  QPointer<TZynLC1NMNTestItemsBox> AnswerBox;

 protected:
  // The number of the right answer the box marks (0: none).
  virtual std::int32_t RightAnswerNumber() { return 0; }
};

class TZynLCLT1NLoader : public TZynLCLT1NMNLoader {
 public:
  using TZynLCLT1NMNLoader::TZynLCLT1NMNLoader;
  static const TZynLCLTLoaderClass& Class();

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  // The right answer and the variants in box order, each numbered and committed.
  void Save() override;

  TZynVRLLessonTest1N* KindModel = nullptr;

 protected:
  std::int32_t RightAnswerNumber() override;
};

class TZynLCLTMNLoader : public TZynLCLT1NMNLoader {
 public:
  using TZynLCLT1NMNLoader::TZynLCLT1NMNLoader;
  static const TZynLCLTLoaderClass& Class();

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  bool IsSingleChoice() override { return false; }
  // Each variant's mark as its number (-1 wrong), then the base save.
  void Save() override;

  TZynVRLLessonTestMN* KindModel = nullptr;
};

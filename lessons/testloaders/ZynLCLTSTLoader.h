#pragma once

#include "ZynLCLTCommonLoader.h"

#include <QPointer>

class TZynLTSTAnswerContainer;

// The constructor loader of the text-input test (kind 4): question, task and the answer edit.
class TZynLCLTSTLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  void CreateAnswerPart() override;
  // Commits what the edit holds, stores the answer text, then the base save.
  void Save() override;
  void LayoutTest() override;

  // The answer edit on the editor showing the model's answer; nullptr without model.
  virtual TZynLTSTAnswerContainer* CreateAnswerControl();

  TZynVRLLessonTestST* KindModel = nullptr;
  QPointer<TZynLTSTAnswerContainer> AnswerControl;
};

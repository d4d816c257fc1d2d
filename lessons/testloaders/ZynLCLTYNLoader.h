#pragma once

#include "ZynLCLTCommonLoader.h"

#include <QPointer>

class TZynLTYNAnswerContainer;

// The constructor loader of the yes/no test (kind 1): question, task and the "Да"/"Нет" marks.
class TZynLCLTYNLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  // The answer as 1 (yes) or -1 (no), then the base save.
  void Save() override;
  void LayoutTest() override;

  // The marks on the editor with the server's answer: -1 or 0 "no", 1 "yes", anything else left
  // as made ("yes"); shown in modes 0 and 2. nullptr without model.
  virtual TZynLTYNAnswerContainer* CreateAnswerControl();

  TZynVRLLessonTestYN* KindModel = nullptr;
  QPointer<TZynLTYNAnswerContainer> AnswerControl;
};

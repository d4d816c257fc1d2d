#pragma once

#include "ZynLCLTCommonLoader.h"

#include <QPointer>

class TZynLTISCPContainer;
class TZynLTISContainer;

// The constructor loader of the text-selection test (kind 9): the task is a selection part whose
// marked ranges are the answers; two buttons under it mark and clear a range.
class TZynLCLTInterSelectLoader : public TZynLCLTCommonLoader {
 public:
  using TZynLCLTCommonLoader::TZynLCLTCommonLoader;
  static const TZynLCLTLoaderClass& Class();

  void CreateTestContainers(TZynVRLCommonLessonTest* Model) override;
  // The task (type 2) is a selection part showing the model's selections (none while the student
  // answers).
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;
  // New selection objects when the selections changed, then the base save.
  void Save() override;
  void LayoutTest() override;

  // The two buttons on the editor, wired to the task's AddSelection and ClearSelection; nullptr
  // without model.
  virtual TZynLTISCPContainer* CreateAnswerControl(TZynVRLCommonLessonTest* Model, TZynLTISContainer* Task,
                                                  const TZynSkinData* Skin, double Scale);

  // The task as a selection part; nullptr when it is not one.
  TZynLTISContainer* SelectionTask() const;

  TZynVRLLessonTestInterSelect* KindModel = nullptr;
  QPointer<TZynLTISCPContainer> AnswerControl;
};

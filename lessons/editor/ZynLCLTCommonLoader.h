#pragma once

#include "ZynLCLICommonLoader.h"
#include "ZynLCTLManager.h"

#include "ZynCommonLIIOContainer.h"

#include "ZynVRLLessonTests.h"

#include <QPointer>

// The class record of a kind's loader: the kind, constructor (Viewer false) or player, the
// kind's model class and the loader made for an editor and a test.
template <class TLoader, class TModel>
TZynLCLTLoaderClass MakeLoaderClass(std::int32_t Kind, bool Viewer) {
  return TZynLCLTLoaderClass{
      Kind, Viewer,
      [](ILessonTest_ptr Test) -> std::shared_ptr<TZynVRLCommonLessonTest> { return MakeTestModel<TModel>(Test); },
      [](TZynLCLIEditor& Editor, ILessonTest_ptr Test) -> std::unique_ptr<TZynLCLTCommonLoader> {
        return std::make_unique<TLoader>(Editor, Test);
      }};
}

// The test loader base: the question and task parts of a test; the kinds' loaders add their
// answer part. It serves every kind that no registered class serves.
class TZynLCLTCommonLoader : public TZynLCLICommonLoader {
 public:
  TZynLCLTCommonLoader(TZynLCLIEditor& Editor, ILessonTest_ptr TestObject);

  // The class record of the base: kind 0, not a viewer, the base test model.
  static const TZynLCLTLoaderClass& Class();

  TZynVRLLessonST* GetItemModel() override { return TestModel.get(); }
  // The test's model and its parts; tests show no master slide.
  void Load() override;
  void Save() override;
  bool HasPendingSave() const override { return TestDataStaged || TZynLCLICommonLoader::HasPendingSave(); }
  // A test part by type: 1 the question, 2 the task, other a plain part.
  TZynCommonLIIOContainer* CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin, int ContainerType,
                                             const TZynVRLLessonItemPtr& Item) override;

  virtual void CreateAnswerPart() {}
  // The model of the test's kind as the registry gives it.
  virtual std::shared_ptr<TZynVRLCommonLessonTest> CreateTestModel(ILessonTest_ptr Test);
  virtual bool NeedsTaskContainer() { return true; }
  virtual bool NeedsQuestionContainer() { return true; }
  virtual void CreateTestContainers(TZynVRLCommonLessonTest* Model);
  virtual void ArrangeParts(std::int32_t /*ViewType*/) {}
  // Places the question and the task at their design rectangles times Scale; the kinds'
  // loaders lay their answer part out as well.
  virtual void LayoutTest();

  std::shared_ptr<TZynVRLCommonLessonTest> GetTestModel();

  // Set by a kind's save that ran setters of the typed test: Save commits the test once, after the
  // containers and before the removed objects are deleted.
  bool TestDataStaged = false;

  ILessonTest_var TestObject;
  std::shared_ptr<TZynVRLCommonLessonTest> TestModel;
  double Scale = 0;
  // nullptr when not made, or gone with the editor's children.
  QPointer<TZynCommonLIIOContainer> TaskContainer;
  QPointer<TZynCommonLIIOContainer> QuestionContainer;
};

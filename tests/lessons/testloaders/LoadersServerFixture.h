#pragma once

// The editor's server fixture with the demo tests of the fractions and the speech lessons, the
// loader the registry gave for a test, the constructor's save and the model read afresh.
#include "../editor/EditorServerFixture.h"

#include "ZynVRLLessonTests.h"

#include <memory>


class LoadersServerTest : public EditorServerTest {
 protected:
  void SetUp() override {
    EditorServerTest::SetUp();
    if (HasFatalFailure()) return;
    speech_ = AsLesson(IBaseObject_var(control_->FindObjectByGUID(kSpeech)))->GetLessonItems();
    editor_->SetEditable(true);
  }
  void TearDown() override {
    speech_ = ILessonItemList::_nil();
    EditorServerTest::TearDown();
  }

  ILessonTest_var Test(ILessonItemList_ptr list, int index) {
    return AsLessonTest(ILessonItem_var(list->GetLessonItem(index)));
  }
  // Shows the test in the constructor; the loader the registry gave for it.
  template <class TLoader>
  TLoader* Open(ILessonTest_ptr test) {
    editor_->SetItem(test);
    return dynamic_cast<TLoader*>(editor_->Loader());
  }
  // The editor's save as the constructor runs it: the loader writes, the model's bits are cleared.
  void Save() {
    editor_->SaveItem();
    editor_->ClearModelChanges();
  }
  // The kind's model read afresh from the server.
  template <class TModel>
  std::shared_ptr<TModel> Reread(ILessonTest_ptr test) {
    return std::dynamic_pointer_cast<TModel>(CreateTestModelOfKind(test->GetLessonTestType(), test));
  }

  ILessonItemList_var speech_;
};

#pragma once

// The viewer in an offscreen host of 808 x 508 against the development server's demo lessons,
// with the ten demo tests by kind and the model state the player may not change.
#include "../editor/EditorServerFixture.h"

#include "ZynLCLIViewer.h"
#include "ZynLCLTVLoaders.h"

#include "ZynVRLLessonTests.h"

#include <QApplication>

#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

inline const char* const kSpeechLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";

// Where each kind's demo test stands.
struct TDemoTest {
  int Kind;
  const char* Lesson;
  int Index;
};
inline const TDemoTest kDemoTests[] = {{1, kFractions, 7},     {2, kFractions, 8},     {3, kFractions, 9},
                                       {4, kFractions, 10},    {5, kSpeechLesson, 1},  {6, kFractions, 11},
                                       {7, kSpeechLesson, 2},  {8, kFractions, 12},    {9, kSpeechLesson, 3},
                                       {10, kSpeechLesson, 4}};

// Every item's number, reserved value and change bits, the question items' number, flags and
// answer, and the model's change flags.
struct TModelState {
  int ModelFlags = 0;
  std::vector<std::tuple<std::int32_t, std::int32_t, int>> Items;
  std::vector<std::tuple<std::int32_t, int, QString>> Questions;
  bool operator==(const TModelState&) const = default;
};
inline TModelState StateOf(TZynVRLCommonLessonTest* Model) {
  TModelState state;
  state.ModelFlags = Model->ChangeFlags;
  TZynVRLLessonItemLists lists;
  Model->GetItemLists(lists);
  for (const TZynVRLLessonItems& list : lists)
    for (const TZynVRLLessonItemPtr& item : list)
      if (item) state.Items.emplace_back(item->Number, item->Reserved, item->ChangeFlags);
  for (const TZynVRLLessonItemPtr& item : {Model->QuestionItem, Model->TaskItem})
    if (item) state.Items.emplace_back(item->Number, item->Reserved, item->ChangeFlags);
  if (auto* text = AsModel<TZynVRLLessonTestInputSomeTextSmall>(Model))
    for (const TZynVRLQuestionItemOfTestPtr& question : text->QuestionItems)
      state.Questions.emplace_back(question->Number, question->Flags, question->AnswerText);
  return state;
}
inline void PrintTo(const TModelState& State, std::ostream* Out) {
  *Out << "model flags " << State.ModelFlags << ", items (number, reserved, flags):";
  for (const auto& [number, reserved, flags] : State.Items) *Out << " (" << number << ", " << reserved << ", " << flags << ")";
  for (const auto& [number, flags, answer] : State.Questions) *Out << " question " << number << " flags " << flags;
}
inline bool HasNoChangeFlags(const TModelState& State) {
  if (State.ModelFlags != 0) return false;
  for (const auto& item : State.Items)
    if (std::get<2>(item) != 0) return false;
  for (const auto& question : State.Questions)
    if (std::get<1>(question) != 0) return false;
  return true;
}

class ViewerServerTest : public EditorServerTest {
 protected:
  void SetUp() override {
    EditorServerTest::SetUp();
    if (HasFatalFailure()) return;
    viewerHost_ = std::make_unique<QWidget>();
    viewerHost_->resize(808, 508);
    viewer_ = MakeEditor<TZynLCLIViewer>(viewerHost_.get(), GetSkinData());
    viewerHost_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    viewerHost_.reset();
    EditorServerTest::TearDown();
  }

  ILessonTest_var DemoTest(int Kind) {
    for (const TDemoTest& demo : kDemoTests)
      if (demo.Kind == Kind) {
        ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(demo.Lesson)))->GetLessonItems();
        return AsLessonTest(ILessonItem_var(items->GetLessonItem(demo.Index)));
      }
    return ILessonTest::_nil();
  }
  // The model the viewer will take from the pool for the test: made here, so that a test may set
  // what the demo stores otherwise (kinds 6 and 8, see FixDemoAnswers).
  std::shared_ptr<TZynVRLCommonLessonTest> PoolModel(ILessonTest_ptr Test) {
    auto model = TestLoaderRegistry().GetModelClass(Test->GetLessonTestType())(Test);
    return std::dynamic_pointer_cast<TZynVRLCommonLessonTest>(
        LessonObjectsPool()->Models->AddModel(Test->GetObjectKey(), model));
  }
  // The demo's sort test is numbered from 1 and its sequence test hides nothing: numbered from 0
  // and the last item hidden, as the constructor writes them.
  static void FixDemoAnswers(TZynVRLCommonLessonTest* Model) {
    if (auto* sort = AsModel<TZynVRLLessonTestSortSequence>(Model))
      for (std::size_t i = 0; i < sort->Items.size(); ++i) sort->Items[i]->Number = static_cast<std::int32_t>(i);
    if (auto* sequence = AsModel<TZynVRLLessonTestContinueSequence>(Model)) {
      for (const TZynVRLLessonItemPtr& item : sequence->Items) item->Reserved = 0;
      if (!sequence->Items.empty()) sequence->Items.back()->Reserved = -1;
    }
  }
  // Shows the demo test of Kind in Mode; the model as the viewer has it.
  TZynVRLCommonLessonTest* Show(int Kind, std::uint8_t Mode, bool Fix = true) {
    ILessonTest_var test = DemoTest(Kind);
    if (CORBA::is_nil(test)) return nullptr;
    auto model = PoolModel(test);
    if (Fix) FixDemoAnswers(model.get());
    viewer_->Mode = Mode;
    viewer_->SetItem(test);
    QApplication::processEvents();
    auto* loader = viewer_->TestLoader();
    return loader ? loader->TestModel.get() : nullptr;
  }
  template <class TLoader>
  TLoader* Loader() {
    return dynamic_cast<TLoader*>(viewer_->Loader());
  }

  std::unique_ptr<QWidget> viewerHost_;
  TZynLCLIViewer* viewer_ = nullptr;
};

#include "ZynLCLTCommonLoader.h"

#include "ZynLCLIEditor.h"

#include "ZynInfoObjectTLIIOContainer.h"
#include "ZynQuestionTLIIOContainer.h"

#include "ZynGlobalVariables.h"

namespace {

// The selection colour of test parts, 0xBBGGRR 0xB3B328.
const QColor kTestSelectionColor(0x28, 0xB3, 0xB3);

}  // namespace

TZynLCLTCommonLoader::TZynLCLTCommonLoader(TZynLCLIEditor& Editor, ILessonTest_ptr TestObject)
    : TZynLCLICommonLoader(Editor), TestObject(ILessonTest::_duplicate(TestObject)) {}

const TZynLCLTLoaderClass& TZynLCLTCommonLoader::Class() {
  static const TZynLCLTLoaderClass base{
      0, false, &MakeTestModel<TZynVRLCommonLessonTest>,
      [](TZynLCLIEditor& Editor, ILessonTest_ptr Test) -> std::unique_ptr<TZynLCLTCommonLoader> {
        return std::make_unique<TZynLCLTCommonLoader>(Editor, Test);
      }};
  return base;
}

void TZynLCLTCommonLoader::Load() {
  if (CORBA::is_nil(TestObject)) return;
  TestModel = GetTestModel();
  if (TestModel) CreateTestContainers(TestModel.get());
}

std::shared_ptr<TZynVRLCommonLessonTest> TZynLCLTCommonLoader::GetTestModel() {
  if (CORBA::is_nil(TestObject)) return nullptr;
  const std::int32_t key = Editor.ItemKey() != 0 ? Editor.ItemKey() : TestObject->GetObjectKey();
  const auto made = [&]() -> TZynVRLLessonSTPtr { return CreateTestModel(TestObject); };
  auto model = std::dynamic_pointer_cast<TZynVRLCommonLessonTest>(TakePoolModel(key, made));
  if (!model) model = CreateTestModel(TestObject);
  return model;
}

std::shared_ptr<TZynVRLCommonLessonTest> TZynLCLTCommonLoader::CreateTestModel(ILessonTest_ptr Test) {
  if (CORBA::is_nil(Test)) return nullptr;
  return TestLoaderRegistry().GetModelClass(Test->GetLessonTestType())(Test);
}

void TZynLCLTCommonLoader::CreateTestContainers(TZynVRLCommonLessonTest* Model) {
  if (!Model) return;
  // A part without an item in the model (a kind without a task object) has nothing to show.
  QuestionContainer = NeedsQuestionContainer() && Model->QuestionItem
                          ? CreateIOContainer(&Editor, Editor.SkinData(), 1, Model->QuestionItem)
                          : nullptr;
  TaskContainer = NeedsTaskContainer() && Model->TaskItem
                      ? CreateIOContainer(&Editor, Editor.SkinData(), 2, Model->TaskItem)
                      : nullptr;
}

TZynCommonLIIOContainer* TZynLCLTCommonLoader::CreateIOContainer(QWidget* Owner, const TZynSkinData* Skin,
                                                                  int ContainerType,
                                                                  const TZynVRLLessonItemPtr& Item) {
  TZynCommonTLIIOContainer* container = nullptr;
  switch (ContainerType) {
    case 1:
      container = new TZynQuestionTLIIOContainer(Owner);
      break;
    case 2:
      container = new TZynInfoObjectTLIIOContainer(Owner);
      break;
    default:
      container = new TZynCommonTLIIOContainer(Owner);
      break;
  }
  container->NoDScroll = true;
  container->Mode = Mode;
  SetupItemContainer(container, Owner, Skin, Item);
  container->SetSelectionColor(kTestSelectionColor);
  return container;
}

void TZynLCLTCommonLoader::LayoutTest() {
  for (TZynCommonLIIOContainer* part : {QuestionContainer.data(), TaskContainer.data()}) {
    if (!part) continue;
    const TRect& r = part->DesignRect;
    part->setGeometry(QRect(QPoint(static_cast<int>(r.Left * Scale), static_cast<int>(r.Top * Scale)),
                            QPoint(static_cast<int>(r.Right * Scale) - 1, static_cast<int>(r.Bottom * Scale) - 1)));
  }
}

void TZynLCLTCommonLoader::Save() {
  SaveContainers();
  bool commit = TestDataStaged;
  if (TestModel && (TestModel->ChangeFlags & TestChangeViewType) && !CORBA::is_nil(TestObject)) {
    TestObject->SetTestTypeView(TestModel->GetViewType());
    commit = true;
  }
  // The test's lists go first: deleting the removed objects before would leave the test naming
  // deleted objects if the commit failed. Staged data counts as stored only once committed.
  if (commit && !CORBA::is_nil(TestObject)) TestObject->Update(CurrentUser);
  TestDataStaged = false;
  DeleteRemovedItems();
}

// The item editor's fit into its host panel and its scale, and the test-loader registry: no
// server.
#include "ZynLCLIEditor.h"
#include "ZynLCLTCommonLoader.h"
#include "ZynLCTLManager.h"

#include "ZynVRLLessonTests.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(EditorFit, TheDesignSpaceFillsTheHostCentred) {
  const struct {
    int width, height;
    QRect editor;
    double scale;
  } cases[] = {
      {1000, 500, QRect(100, 0, 800, 500), 1.0},
      {800, 1000, QRect(0, 250, 800, 500), 1.0},
      {1600, 1000, QRect(0, 0, 1600, 1000), 2.0},
      {801, 500, QRect(0, 0, 800, 500), 1.0},  // one spare pixel: the left stays 0
      {400, 251, QRect(0, 0, 400, 250), 0.5},  // truncated height, spare pixel below
      {1001, 333, QRect(234, 0, 532, 333), 0.665},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const QRect fitted = FitEditorToHost(c.width, c.height, QSize(10, 10));
    EXPECT_EQ(fitted, c.editor);
    EXPECT_DOUBLE_EQ(EditorScaleOf(fitted.width(), fitted.height()), c.scale);
  }
  // A host without width leaves the size as it is.
  EXPECT_EQ(FitEditorToHost(0, 300, QSize(80, 50)), QRect(-40, 125, 80, 50));
}

TEST(EditorFit, TheEditorFollowsItsHostAndReportsTheScaleOnce) {
  QWidget host;
  host.resize(1000, 500);
  TZynLCLIEditor* editor = MakeEditor<TZynLCLIEditor>(&host, nullptr);
  std::vector<double> reported;
  editor->OnScaleChanged = [&](double scale) { reported.push_back(scale); };
  editor->AlignToHost();
  EXPECT_EQ(editor->geometry(), QRect(100, 0, 800, 500));
  host.resize(1600, 1000);
  editor->AlignToHost();
  editor->AlignToHost();
  EXPECT_EQ(editor->geometry(), QRect(0, 0, 1600, 1000));
  EXPECT_DOUBLE_EQ(editor->Scale(), 2.0);
  EXPECT_EQ(reported, (std::vector<double>{2.0}));  // 1.0 came before the handler
}

TEST(EditorModified, NoItemIsModifiedOnlyWhenEditable) {
  QWidget host;
  TZynLCLIEditor* editor = MakeEditor<TZynLCLIEditor>(&host, nullptr);
  EXPECT_FALSE(editor->IsModified());
  editor->SetEditable(true);
  EXPECT_TRUE(editor->IsModified());
  editor->SetEditable(false);
  EXPECT_FALSE(editor->IsModified());
}

// A player loader of kind 2 that a test registers.
std::shared_ptr<TZynVRLCommonLessonTest> OneOfManyModel(ILessonTest_ptr test) {
  return MakeTestModel<TZynVRLLessonTest1N>(test);
}

TEST(TestLoaderRegistry, KindsWithoutALoaderGetTheBaseLoaderAndTheirOwnModel) {
  TZynLCTLManager registry;
  const TZynLCLTLoaderClass* base = &TZynLCLTCommonLoader::Class();
  EXPECT_EQ(registry.FindLoaderClass(2), base);
  EXPECT_EQ(registry.FindLoaderClass(99), base);
  // The pool keeps building each kind's own model meanwhile; unknown codes get the base model.
  for (int kind = 1; kind <= 10; ++kind)
    EXPECT_EQ(registry.GetModelClass(kind)(ILessonTest::_nil())->GetTestKind(), kind) << kind;
  EXPECT_EQ(registry.GetModelClass(11)(ILessonTest::_nil())->GetTestKind(), 0);
  EXPECT_EQ(registry.GetModelClass(0)(ILessonTest::_nil())->GetTestKind(), 0);

  const TZynLCLTLoaderClass player{2, true, &OneOfManyModel, nullptr};
  EXPECT_EQ(registry.AddLoaderClass(&player), 1u);
  // Found only in player mode; the model class is the same in both modes.
  EXPECT_EQ(registry.FindLoaderClass(2), base);
  EXPECT_EQ(registry.GetModelClass(2), &OneOfManyModel);
  registry.Mode = 1;
  EXPECT_EQ(registry.FindLoaderClass(2), &player);
  EXPECT_EQ(registry.FindLoaderClass(3), base);
  EXPECT_EQ(registry.GetModelClass(2), &OneOfManyModel);
}

}  // namespace

// The item editor's fit into its host panel and its scale, the design rectangles of inserted and
// moved containers, the links of an inserted text fragment, and the test-loader registry: no
// server.
#include "ZynLCLIEditor.h"
#include "ZynLCLTCommonLoader.h"
#include "ZynLCTLManager.h"

#include "ZynVRLLessonTests.h"
#include "ZynVRLSlideLayouts.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Placed there for ADL, so that a failed comparison shows the rectangle.
inline void PrintTo(const TRect& Rect, std::ostream* Out) {
  *Out << "(" << Rect.Left << ", " << Rect.Top << ")-(" << Rect.Right << ", " << Rect.Bottom << ")";
}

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

TEST(EditorDesignRects, InsertingRoundsAndMovingTruncates) {
  const struct {
    QRect screen;  // left, top, right, bottom
    double scale;
    TRect inserted, moved;
  } cases[] = {
      {QRect(QPoint(50, 40), QPoint(249, 139)), 0.5, {100, 80, 500, 280}, {100, 80, 500, 280}},
      {QRect(QPoint(76, 76), QPoint(300, 150)), 0.75, {101, 101, 401, 201}, {101, 101, 401, 201}},
      {QRect(QPoint(77, 77), QPoint(301, 152)), 0.75, {103, 103, 403, 204}, {102, 102, 402, 204}},
      // Halves round to even.
      {QRect(QPoint(5, 7), QPoint(8, 10)), 2.0, {2, 4, 4, 6}, {2, 3, 4, 5}},
      {QRect(0, 0, 800, 500), 1.0, {0, 0, 800, 500}, {0, 0, 800, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.screen.x() << ", " << c.screen.y());
    EXPECT_EQ(InsertedDesignRect(c.screen, c.scale), c.inserted);
    EXPECT_EQ(BoundsToDesignRect(c.screen, c.scale), c.moved);
  }
  // Back to the screen, truncated: 0.75 of (25, 80)-(390, 475).
  EXPECT_EQ(DesignRectToBounds(TRect{25, 80, 390, 475}, 0.75), QRect(QPoint(18, 60), QPoint(291, 355)));
  EXPECT_EQ(DesignRectToBounds(TRect{100, 80, 500, 280}, 0.5), QRect(50, 40, 200, 100));
}

TEST(EditorTextLinks, AFragmentsLinksMoveToTheCaret) {
  const TTextHyperLinks given{{0, 4, QStringLiteral("{GUID}"), QStringLiteral("hint")}, {5, 12, QStringLiteral("a"), {}}};
  const TTextHyperLinks shifted = ShiftedHyperLinks(given, 10);
  EXPECT_EQ(shifted, (TTextHyperLinks{{10, 14, QStringLiteral("{GUID}"), QStringLiteral("hint")},
                                      {15, 22, QStringLiteral("a"), {}}}));
  EXPECT_EQ(given[0].StartPos, 0);  // the caller's list stays as it was
  EXPECT_EQ(ShiftedHyperLinks(given, 0), given);
  EXPECT_TRUE(ShiftedHyperLinks({}, 10).isEmpty());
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

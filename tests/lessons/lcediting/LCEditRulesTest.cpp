// The constructor's editing rules without a window: view-type fallbacks, the empty-lesson note,
// the editing buttons, when an item's thumbnail is taken and when a deletion empties the lesson.
#include "ZynLCEditRules.h"

#include <gtest/gtest.h>

namespace {

const TTypesView kKind10 = {{QStringLiteral("Горизонтально"), 2}, {QStringLiteral("Вертикально"), 1}};

TEST(LCEditRules, IndexOfViewTypeFallsBackToFirstOrNone) {
  EXPECT_EQ(IndexOfViewType(kKind10, 2), 0);
  EXPECT_EQ(IndexOfViewType(kKind10, 1), 1);
  // A stored view type the kind does not offer: the first entry.
  EXPECT_EQ(IndexOfViewType(kKind10, 3), 0);
  EXPECT_EQ(IndexOfViewType(kKind10, 0), 0);
  EXPECT_EQ(IndexOfViewType({}, 1), -1);
  // The first of equal values wins.
  EXPECT_EQ(IndexOfViewType({{QStringLiteral("a"), 5}, {QStringLiteral("b"), 5}}, 5), 0);
}

TEST(LCEditRules, SelectedViewTypeIsZeroOutsideTheList) {
  EXPECT_EQ(ViewTypeAt(kKind10, 0), 2);
  EXPECT_EQ(ViewTypeAt(kKind10, 1), 1);
  for (int index : {-1, 2, 100}) EXPECT_EQ(ViewTypeAt(kKind10, index), 0) << index;
  EXPECT_EQ(ViewTypeAt({}, 0), 0);
}

TEST(LCEditRules, ViewTypePanelOnlyForEditableTestsOfKindsWithViewTypes) {
  for (int kind = 0; kind <= 11; ++kind) {
    const bool offered = kind == 2 || kind == 3 || kind == 6 || kind == 7 || kind == 10;
    EXPECT_EQ(OffersTestViewTypes(true, true, kind), offered) << kind;
    EXPECT_FALSE(OffersTestViewTypes(false, true, kind)) << kind;
    EXPECT_FALSE(OffersTestViewTypes(true, false, kind)) << kind;
  }
}

TEST(LCEditRules, EmptyLessonNoteByTypeThenTestWork) {
  const QString lesson = QStringLiteral(
      "В уроке отсутствуют слайды.\nДля добавления слайда или теста, щелкните по соответствующей иконке.");
  const QString presentation = QStringLiteral(
      "В презентации отсутствуют слайды.\nДля добавления слайда, щелкните по соответствующей иконке.");
  const QString testWork = QStringLiteral(
      "В контрольной работе отсутствуют тесты.\nДля добавления теста, щелкните по соответствующей иконке.");
  EXPECT_EQ(EmptyLessonNoteText(20, false), lesson);
  EXPECT_EQ(EmptyLessonNoteText(0, false), lesson);  // no lesson
  EXPECT_EQ(EmptyLessonNoteText(24, false), presentation);
  EXPECT_EQ(EmptyLessonNoteText(24, true), presentation);  // the type comes first
  EXPECT_EQ(EmptyLessonNoteText(20, true), testWork);
}

TEST(LCEditRules, InsertButtonsFollowSaveAsPatternAndEditor) {
  struct TCase {
    bool Navigator, Selected, Slide, Editor, Editable;
    TLCButtonStates Expected;
  };
  const TCase cases[] = {
      {true, true, true, true, true, {true, true, true}},
      {true, true, true, true, false, {true, false, false}},
      {true, true, true, false, true, {true, false, false}},
      // A test: nothing, whatever the editor.
      {true, true, false, true, true, {false, false, false}},
      {true, false, true, true, true, {false, false, false}},
      {false, true, true, true, true, {false, false, false}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LCButtonStates(c.Navigator, c.Selected, c.Slide, c.Editor, c.Editable), c.Expected)
        << c.Navigator << c.Selected << c.Slide << c.Editor << c.Editable;
}

TEST(LCEditRules, ThumbnailAndEmptyingDeletion) {
  EXPECT_TRUE(TakesItemThumbnail(true, false, false));
  EXPECT_TRUE(TakesItemThumbnail(false, true, true));
  EXPECT_FALSE(TakesItemThumbnail(false, true, false));
  EXPECT_FALSE(TakesItemThumbnail(false, false, true));
  // Without a master slide: the only item is entry 0.
  EXPECT_TRUE(DeletionEmptiesLesson(1, 0, false));
  EXPECT_FALSE(DeletionEmptiesLesson(2, 0, false));
  EXPECT_FALSE(DeletionEmptiesLesson(0, 0, false));
  // The constructor's master slide leads: the only lesson item is entry 1 of two.
  EXPECT_TRUE(DeletionEmptiesLesson(2, 1, true));
  EXPECT_FALSE(DeletionEmptiesLesson(2, 0, true));
  EXPECT_FALSE(DeletionEmptiesLesson(3, 1, true));
  EXPECT_FALSE(DeletionEmptiesLesson(1, 0, true));
  EXPECT_EQ(LessonItemCount(1, true), 0);
  EXPECT_EQ(LessonItemCount(0, true), 0);
  EXPECT_EQ(LessonItemCount(3, false), 3);
}

}  // namespace

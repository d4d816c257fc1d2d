// The geometry of the answer controls and the answer item containers, without a screen.
#include "AnswerGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(AnswerGeometryTest, WhoMayChangeAnAnswer) {
  struct Case {
    std::uint8_t mode;
    bool owner;
    bool isTal;
    bool editable;
  };
  const Case cases[] = {
      {0, true, false, true},   {0, true, true, false},  {0, false, false, false},
      {1, true, false, true},   {1, true, true, true},   {1, false, false, true},
      {2, true, false, false},  {2, true, true, false},  {2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " owner " << c.owner << " supplied " << c.isTal);
    EXPECT_EQ(AnswerEditable(c.mode, c.owner, c.isTal), c.editable);
  }
}

// A tenth of the row, but never narrower than the marker and its margin.
TEST(AnswerGeometryTest, ChoiceMarkStrip) {
  struct Case {
    int width;
    double scale;
    bool player;
    int strip;
  };
  const Case cases[] = {
      {400, 1.0, false, 40}, {400, 1.0, true, 40}, {100, 1.0, false, 17},
      {100, 1.0, true, 27},  {100, 2.0, true, 37}, {205, 1.0, false, 20},  // 20.5 rounds to even
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " wide at " << c.scale << (c.player ? " player" : " constructor"));
    EXPECT_EQ(ChoiceMarkStripWidth(c.width, c.scale, c.player), c.strip);
  }
}

// Three members at scale 1: 3 rows of 84 with two gaps of 4 under the border; the members stand
// on the right half, the class on the left.
TEST(AnswerGeometryTest, ClassificationRows) {
  EXPECT_EQ(ClassificationPreferredHeight(6, 3, 1.0, 1.0), 6 + 260);
  EXPECT_EQ(ClassificationPreferredHeight(0, 1, 1.5, 1.5), 126);
  EXPECT_EQ(ClassificationClassRect(400, 1.0), QRect(0, 0, 196, 84));
  const int tops[] = {0, 88, 176};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ClassificationMemberRect(400, i, 1.0), QRect(204, tops[i], 196, 84)) << i;
}

TEST(AnswerGeometryTest, PairsAndSequenceParts) {
  EXPECT_EQ(ComparisonLeftRect(400, 80, 1.0), QRect(4, 0, 192, 80));
  EXPECT_EQ(ComparisonRightRect(400, 80, 1.0), QRect(204, 0, 192, 80));
  // The number strip only in view type 2, 20 high at scale 1.
  EXPECT_EQ(SequenceNumberStripHeight(2, 1.0), 20);
  EXPECT_EQ(SequenceNumberStripHeight(1, 1.0), 0);
  // The eye's strip: 8% of the width, at least the eye and 4.
  EXPECT_EQ(SequenceMarkAreaRect(500, 84, 20, 1, 1.0), QRect(0, 0, 40, 80));
  EXPECT_EQ(SequenceMarkAreaRect(100, 84, 20, 2, 1.0), QRect(0, 0, 24, 60));
  EXPECT_EQ(SequenceItemPartRect(100, 84, 24, 2, 1.0), QRect(24, 0, 76, 64));
  // Too low for the strip: empty, not negative.
  EXPECT_EQ(SequenceMarkAreaRect(100, 10, 20, 2, 1.0).height(), 0);
}

TEST(AnswerGeometryTest, SingleAnswerControls) {
  // The edit a tenth in from each side, centred: (200 - 20) / 2 = 90.
  EXPECT_EQ(AnswerEditRect(300, 200, 20), QRect(30, 90, 240, 20));
  // Free height 100 - (20 + 22 + 5) = 53, top 26.
  const TYesNoRects yn = YesNoRadioRects(300, 100, 20, 22);
  EXPECT_EQ(yn.Yes, QRect(150, 26, 52, 20));
  EXPECT_EQ(yn.No, QRect(150, 51, 52, 22));
  const TSelectionButtonRects sel = SelectionButtonRects(200, 40, QSize(24, 24), QSize(26, 24));
  EXPECT_EQ(sel.Clear, QRect(174, 8, 26, 24));
  EXPECT_EQ(sel.Set, QRect(147, 8, 24, 24));
}

// View type 1 stacks the question above the answer, the edit under the question part and as
// wide; the others put them side by side with the edit centred in the answer part.
TEST(AnswerGeometryTest, MultipleTextLine) {
  const QMargins area(31, 5, 5, 5);
  const QMargins answer(26, 0, 0, 0);
  const TInputSomeTextLayout v = InputSomeTextLayout(1, 400, 150, 1.0, area, answer, 20);
  EXPECT_EQ(v.Area, QRect(0, 0, 400, 105));
  EXPECT_EQ(v.QuestionPart, QRect(30, 0, 267, 95));
  EXPECT_EQ(v.AnswerPart, QRect(0, 109, 400, 41));
  EXPECT_EQ(v.Edit, QRect(35, 0, 267, 30));
  // The same left and right edges in the line's coordinates.
  EXPECT_EQ(v.Area.left() + area.left() + v.QuestionPart.left(), v.AnswerPart.left() + answer.left() + v.Edit.left());
  EXPECT_EQ(v.Area.left() + area.left() + v.QuestionPart.right(),
            v.AnswerPart.left() + answer.left() + v.Edit.right());

  const QMargins framed(1, 27, 2, 2);
  const TInputSomeTextLayout h = InputSomeTextLayout(0, 400, 100, 1.0, framed, framed, 20);
  EXPECT_EQ(h.Area, QRect(0, 0, 196, 100));
  EXPECT_EQ(h.QuestionPart, QRect(0, 0, 193, 71));
  EXPECT_EQ(h.AnswerPart, QRect(204, 0, 196, 100));
  EXPECT_EQ(h.Edit, QRect(8, 25, 177, 20));

  // A line too low for the question: heights 0, never negative.
  const TInputSomeTextLayout low = InputSomeTextLayout(1, 400, 30, 1.0, area, answer, 20);
  EXPECT_EQ(low.Area.height(), 0);
  EXPECT_EQ(low.QuestionPart.height(), 0);
  EXPECT_GE(low.AnswerPart.height(), 0);
}

}  // namespace

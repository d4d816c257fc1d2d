// Marked ranges of the hyperlink rich edit: merged, kept through edits, drawn without touching the
// document.
#include "RichEditTal.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Ranges = QList<QPair<int, int>>;

TEST(MarkedRanges, AreReadBackMergedInTextOrder) {
  struct Case {
    const char* name;
    Ranges added;
    Ranges expected;
  } cases[] = {
      {"disjoint, given out of order", {{10, 12}, {2, 4}}, {{2, 4}, {10, 12}}},
      {"overlapping", {{2, 6}, {4, 9}}, {{2, 9}}},
      {"touching", {{2, 4}, {4, 7}}, {{2, 7}}},
      {"inside another", {{2, 9}, {3, 5}}, {{2, 9}}},
      {"bridging two", {{2, 4}, {8, 10}, {3, 9}}, {{2, 10}}},
      {"empty and inverted are ignored", {{5, 5}, {7, 3}}, {}},
      {"clamped to the text", {{-4, 2}, {15, 99}}, {{0, 2}, {15, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRichEditTal edit;
    edit.setPlainText(QStringLiteral("abcdefghijklmnopqrst"));  // 20 characters
    for (const auto& r : c.added) edit.AddMarkedRange(r.first, r.second);
    EXPECT_EQ(edit.MarkedRanges(), c.expected);
  }
}

TEST(MarkedRanges, FollowEditsLikeLinks) {
  TRichEditTal edit;
  edit.setPlainText(QStringLiteral("abcdefghijklmnopqrst"));
  edit.AddMarkedRange(5, 8);
  edit.AddMarkedRange(12, 14);
  QTextCursor cursor(edit.document());

  cursor.setPosition(0);
  cursor.insertText(QStringLiteral("XY"));  // before both: they move
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{7, 10}, {14, 16}}));
  cursor.setPosition(8);
  cursor.insertText(QStringLiteral("Z"));  // inside the first: it stretches
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{7, 11}, {15, 17}}));
  cursor.setPosition(11);
  cursor.insertText(QStringLiteral("W"));  // right at its end: it does not grow
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{7, 11}, {16, 18}}));
  cursor.setPosition(16);
  cursor.setPosition(18, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();  // all of the second: it is dropped
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{7, 11}}));
  // Deleting the gap between two ranges makes them one.
  edit.AddMarkedRange(13, 15);
  cursor.setPosition(11);
  cursor.setPosition(13, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{7, 13}}));
}

TEST(MarkedRanges, AreDrawnBesideTheLinksWithoutTouchingTheDocument) {
  TRichEditTal edit;
  edit.setPlainText(QStringLiteral("abcdefghij"));
  edit.SetModified(false);
  const int undoSteps = edit.document()->availableUndoSteps();
  edit.SimpleAddLink({0, 2, QStringLiteral("target"), QString()});
  edit.HighlightAllLinks();
  edit.AddMarkedRange(4, 7);
  EXPECT_EQ(edit.extraSelections().size(), 1);
  edit.ShowMarkedRanges(Qt::white, Qt::darkBlue);
  EXPECT_TRUE(edit.MarkedRangesShown());
  const auto selections = edit.extraSelections();
  ASSERT_EQ(selections.size(), 2);
  EXPECT_EQ(selections[1].cursor.selectionStart(), 4);
  EXPECT_EQ(selections[1].cursor.selectionEnd(), 7);
  EXPECT_EQ(selections[1].format.foreground().color(), QColor(Qt::white));
  EXPECT_EQ(selections[1].format.background().color(), QColor(Qt::darkBlue));
  EXPECT_FALSE(edit.Modified());
  EXPECT_EQ(edit.document()->availableUndoSteps(), undoSteps);

  edit.HideMarkedRanges();
  EXPECT_EQ(edit.extraSelections().size(), 1);
  EXPECT_EQ(edit.MarkedRanges(), (Ranges{{4, 7}}));
  edit.ShowMarkedRanges(Qt::white, Qt::darkBlue);
  edit.ClearMarkedRanges();
  EXPECT_FALSE(edit.MarkedRangesShown());
  EXPECT_TRUE(edit.MarkedRanges().isEmpty());
  EXPECT_EQ(edit.extraSelections().size(), 1);
  // Loading a text drops them.
  edit.AddMarkedRange(1, 3);
  edit.LoadRtf(QByteArray("{\\rtf1 new text}"));
  EXPECT_TRUE(edit.MarkedRanges().isEmpty());
}

}  // namespace

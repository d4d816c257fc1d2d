// The answer checks of the ten test kinds on plain values, and the viewer's fitting and centring
// rules: no widgets, no server.
#include "ZynLCAnswerChecks.h"
#include "ZynLCLIViewer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AnswerTextTest, LowerCaseIsUnicodeAndTrimmingStopsAtTheBlank) {
  EXPECT_EQ(LowerAnswerText(QStringLiteral("ЁЖ Слово ABC")), QStringLiteral("ёж слово abc"));
  EXPECT_EQ(TrimAnswerText(QStringLiteral(" \t\r\nслово\x01 ")), QStringLiteral("слово"));
  // A no-break space is not a blank of the rule.
  EXPECT_EQ(TrimAnswerText(QStringLiteral("\u00A0слово")), QStringLiteral("\u00A0слово"));
  EXPECT_EQ(TrimAnswerText(QStringLiteral("   ")), QString());
  EXPECT_TRUE(CompareStringCI(QStringLiteral("Ёлка"), QStringLiteral("ёЛКА")));
  EXPECT_FALSE(CompareStringCI(QStringLiteral(" ёлка"), QStringLiteral("ёлка")));
}

TEST(AnswerChecksTest, YesNo) {
  struct Case {
    const char* name;
    TYesNoAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"yes answered yes", {true, true, true, true, true}, true},
      {"no answered no", {true, true, false, true, false}, true},
      {"yes answered no", {true, true, true, true, false}, false},
      {"the shown answer before any click", {true, true, true, false, true}, false},
      {"no model", {false, true, true, true, true}, false},
      {"no control", {true, false, true, true, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckYesNoAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, OneOfMany) {
  struct Case {
    const char* name;
    TOneOfManyAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"the right item selected", {true, true, 2, {0, 1, 2}, 2}, true},
      {"another item selected", {true, true, 2, {0, 1, 2}, 0}, false},
      {"numbers, not positions, are compared", {true, true, 5, {3, 5, 4}, 1}, true},
      {"nothing selected", {true, true, 2, {0, 1, 2}, -1}, false},
      {"nothing selected and a stored -1", {true, true, -1, {0, 1, 2}, -1}, true},
      {"an index outside the box counts as nothing", {true, true, -1, {0, 1}, 7}, true},
      {"an empty box against a stored answer", {true, true, 0, {}, -1}, false},
      {"no model", {false, true, 2, {0, 1, 2}, 2}, false},
      {"no box", {true, false, 2, {0, 1, 2}, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckOneOfManyAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, ManyOfMany) {
  struct Case {
    const char* name;
    TManyOfManyAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"the right ones checked", {true, true, {1, -2, 3}, {1, -1, 1}}, true},
      {"a wrong one checked too", {true, true, {1, -2, 3}, {1, 1, 1}}, false},
      {"a right one left out", {true, true, {1, -2, 3}, {1, -1, -1}}, false},
      {"all right and none checked", {true, true, {1, 2, 3}, {-1, -1, -1}}, false},
      {"all wrong and none checked", {true, true, {-1, -2, -3}, {-1, -1, -1}}, true},
      {"a stored 0 is never wrong, checked", {true, true, {0, -2}, {1, -1}}, true},
      {"a stored 0 is never wrong, unchecked", {true, true, {0, -2}, {-1, -1}}, true},
      {"no answer items", {true, true, {}, {}}, false},
      {"a box of other items", {true, true, {1, -2}, {1}}, false},
      {"no model", {false, true, {1}, {1}}, false},
      {"no box", {true, false, {1}, {1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckManyOfManyAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, TextInput) {
  struct Case {
    const char* name;
    TTextInputAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"blanks and a capital", {true, true, "слово", " Слово "}, true},
      {"Ё and Ж lowered", {true, true, "ёж", "ЁЖ"}, true},
      {"tabs and line ends trimmed", {true, true, "слово", "\tслово\r\n"}, true},
      {"inner blanks count", {true, true, "два слова", "два  слова"}, false},
      {"another word", {true, true, "слово", "слава"}, false},
      {"a no-break space is kept", {true, true, "слово", "\u00A0слово"}, false},
      {"two empty texts", {true, true, "", ""}, true},
      {"empty against a word", {true, true, "слово", ""}, false},
      {"no model", {false, true, "слово", "слово"}, false},
      {"no control", {true, false, "слово", "слово"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckTextInputAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, Matching) {
  struct Case {
    const char* name;
    TMatchingAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"every pair right", {true, true, {{0, 0}, {1, 1}, {2, 2}}}, true},
      {"two right items exchanged", {true, true, {{0, 0}, {1, 2}, {2, 1}}}, false},
      {"a row without its right item", {true, true, {{0, 0}, {1, 1, false}}}, false},
      {"an empty box", {true, true, {}}, false},
      {"no model", {false, true, {{0, 0}}}, false},
      {"no box", {true, false, {{0, 0}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckMatchingAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, ContinueSequence) {
  struct Case {
    const char* name;
    TContinueSequenceAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"each hidden item typed", {true, {{0, "", "2"}, {-1, "4", "4"}, {-1, "Восемь", "восемь"}}}, true},
      {"case and trailing blanks do not matter", {true, {{0, "", "a"}, {-1, "ПРИВЕТ ", "привет"}}}, true},
      {"one hidden item wrong", {true, {{-1, "4", "4"}, {-1, "7", "8"}}}, false},
      {"a hidden item left empty", {true, {{-1, "", "4"}}}, false},
      {"shown items are not compared", {true, {{0, "x", "y"}, {-1, "4", "4"}}}, true},
      {"no hidden items", {true, {{0, "", "2"}, {1, "", "4"}}}, false},
      {"an empty box", {true, {}}, false},
      {"no box", {false, {{-1, "4", "4"}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckContinueSequenceAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, Classification) {
  struct Case {
    const char* name;
    TClassificationAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"every row in its class", {true, {{true, 1, 1}, {true, 2, 2}, {true, 1, 1}}}, true},
      {"a row in another class", {true, {{true, 1, 1}, {true, 1, 2}}}, false},
      {"a row without a class", {true, {{true, 1, 1}, {false, 0, 0}}}, false},
      {"an empty box", {true, {}}, false},
      {"no box", {false, {{true, 1, 1}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckClassificationAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, SortSequence) {
  struct Case {
    const char* name;
    TSortSequenceAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"in order", {true, true, {0, 1, 2, 3}}, true},
      {"two exchanged", {true, true, {0, 2, 1, 3}}, false},
      {"one item", {true, true, {0}}, true},
      {"numbered from 1", {true, true, {1, 2, 3}}, false},
      {"an empty box", {true, true, {}}, false},
      {"no model", {false, true, {0, 1}}, false},
      {"no box", {true, false, {0, 1}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckSortSequenceAnswer(c.check), c.expected);
  }
}

TEST(AnswerChecksTest, TextSelection) {
  struct Case {
    const char* name;
    TTextSelectionAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"the same ranges", {true, true, {{3, 7}, {10, 12}}, {{3, 7}, {10, 12}}}, true},
      {"another order", {true, true, {{10, 12}, {3, 7}}, {{3, 7}, {10, 12}}}, true},
      {"equal begins in another order", {true, true, {{3, 9}, {3, 5}}, {{3, 5}, {3, 9}}}, true},
      {"one range too many", {true, true, {{3, 7}, {10, 12}, {20, 21}}, {{3, 7}, {10, 12}}}, false},
      {"one range missing", {true, true, {{3, 7}}, {{3, 7}, {10, 12}}}, false},
      {"an end differs", {true, true, {{3, 8}}, {{3, 7}}}, false},
      {"two empty lists", {true, true, {}, {}}, true},
      {"nothing selected against a stored range", {true, true, {}, {{3, 7}}}, false},
      {"no model", {false, true, {}, {}}, false},
      {"the task is no selection part", {true, false, {}, {}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckTextSelectionAnswer(c.check), c.expected);
  }
  TVRLSelectTextList ranges{{10, 12}, {3, 9}, {3, 5}};
  SortSelectionRanges(ranges);
  EXPECT_EQ(ranges, (TVRLSelectTextList{{3, 5}, {3, 9}, {10, 12}}));
}

TEST(AnswerChecksTest, MultipleText) {
  struct Case {
    const char* name;
    TMultipleTextAnswerCheck check;
    bool expected;
  };
  const Case cases[] = {
      {"every line right", {true, true, {{true, "кот", "кот"}, {true, "пёс", "пёс"}}}, true},
      {"case alone differs", {true, true, {{true, "КОТ", "кот"}, {true, "Ёж", "ёж"}}}, true},
      {"a leading blank", {true, true, {{true, " кот", "кот"}}}, false},
      {"a trailing blank", {true, true, {{true, "кот ", "кот"}}}, false},
      {"one line wrong", {true, true, {{true, "кот", "кот"}, {true, "кит", "пёс"}}}, false},
      {"a line left empty", {true, true, {{true, "", "кот"}}}, false},
      {"a line without its question item", {true, true, {{false, "кот", "кот"}}}, false},
      {"an empty box", {true, true, {}}, false},
      {"no model", {false, true, {{true, "кот", "кот"}}}, false},
      {"no box", {true, false, {{true, "кот", "кот"}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckMultipleTextAnswer(c.check), c.expected);
  }
}

TEST(ViewerRulesTest, FitKeepsTheMarginAndTheRatio) {
  struct Case {
    const char* name;
    int hostWidth, hostHeight;
    QRect expected;
  };
  const Case cases[] = {
      {"808 x 508", 808, 508, QRect(4, 4, 800, 500)},
      {"wider than 1.6: the height decides", 1008, 508, QRect(104, 4, 800, 500)},
      {"narrower: the width decides", 808, 608, QRect(4, 54, 800, 500)},
      {"the height rounded", 809, 700, QRect(4, 99, 801, 501)},  // 801 x 0.625 = 500.625
      {"a host exactly 8 high", 808, 8, QRect(403, 3, 2, 1)},     // h 1, w round(1.6)
      {"a host 8 x 8", 8, 8, QRect(3, 3, 1, 1)},
      {"a host smaller than the margin", 5, 3, QRect(2, 1, 1, 1)},
      {"no host size", 0, 0, QRect(0, 0, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitViewerToHost(c.hostWidth, c.hostHeight), c.expected);
  }
}

TEST(ViewerRulesTest, CentringMovesTheBlockOnlyInsideTheBounds) {
  struct Case {
    const char* name;
    std::vector<QRect> children;
    int height;
    int shift;
  };
  const Case cases[] = {
      {"a block high up moves down", {QRect(10, 100, 50, 50), QRect(10, 150, 50, 50)}, 500, -100},
      {"a block low down moves up", {QRect(0, 400, 10, 100)}, 500, 200},
      {"a centred block stays", {QRect(0, 200, 10, 100)}, 500, 0},
      {"halves toward zero", {QRect(0, 0, 10, 100)}, 501, -200},
      {"a block filling the height stays", {QRect(0, 0, 10, 500)}, 500, 0},
      {"a child above the top", {QRect(0, -1, 10, 50)}, 500, 0},
      {"a child below the bottom", {QRect(0, 100, 10, 401)}, 500, 0},
      {"a child starting at the bottom", {QRect(0, 500, 10, 0)}, 500, 0},
      {"no children", {}, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CenterContentShift(c.children, c.height), c.shift);
  }
}

}  // namespace

// The personal-development player's rules without a screen: the mark thresholds after the share
// is rounded to a float, the cyclic walk over unanswered items, the tag reader, the exercise
// values with their failures, the commands, data names and companion programs.
#include <gtest/gtest.h>

#include "ZynPDEPlayerRules.h"

namespace {

TEST(PDEPlayerRules, MarksFollowTheThresholdsWithTheLowerMarkOnAThreshold) {
  struct TCase {
    std::int32_t right, others, mark;
  };
  for (const TCase& c : {TCase{17, 3, 5},    // 85 %
                         TCase{21, 4, 4},    // 84 %: a double share lies just below or above 84
                         TCase{3, 1, 4},     // 75 %
                         TCase{37, 13, 3},   // 74 %
                         TCase{7, 13, 3},    // 35 %
                         TCase{17, 33, 2},   // 34 %
                         TCase{1, 4, 1},     // 20 %
                         TCase{0, 0, 1},     // nothing answered
                         TCase{5, 0, 5},
                         TCase{0, 5, 1}}) {
    EXPECT_EQ(ComputeMark(c.right, c.others), c.mark) << c.right << " of " << c.right + c.others;
  }
}

TEST(PDEPlayerRules, TheWalkGoesForwardCyclicallyOverUnansweredItemsOnly) {
  using TStates = std::vector<std::int32_t>;
  EXPECT_EQ(NextUnanswered(TStates{0}, 0), -1);  // one item: its answer ends the test
  EXPECT_EQ(NextUnanswered(TStates{}, 0), -1);

  // Answering item 3 of 5 leads to 4, then 5, then 1.
  TStates states(5, kItemNotAnswered);
  std::vector<std::int32_t> walk;
  std::int32_t at = 2;
  for (;;) {
    states[size_t(at)] = kItemRight;
    at = NextUnanswered(states, at);
    if (at < 0) break;
    walk.push_back(at);
  }
  EXPECT_EQ(walk, (std::vector<std::int32_t>{3, 4, 0, 1}));

  // Answered items are skipped, and the item answered last is never examined.
  EXPECT_EQ(NextUnanswered(TStates{kItemWrong, 0, kItemRight, kItemRight}, 3), 1);
  EXPECT_EQ(NextUnanswered(TStates{0, kItemRight, kItemRight}, 0), -1);
  // A position outside the entries still ends.
  EXPECT_EQ(NextUnanswered(TStates{kItemRight, kItemRight}, 7), -1);
  EXPECT_EQ(NextUnanswered(TStates{kItemRight, 0}, -1), 1);
}

TEST(PDEPlayerRules, TheTagReaderTakesTheFirstOpeningAndFirstClosingTag) {
  struct TCase {
    const char* text;
    const char* value;
  };
  for (const TCase& c : {TCase{"<percent>75.5</percent>", "75.5"},
                         TCase{"x<type>1</type><percent>80</percent>", "80"},
                         TCase{"<percent>1</percent><percent>2</percent>", "1"},  // first of two
                         TCase{"<type>1</type>", ""},                           // missing
                         TCase{"<percent>75", ""},                              // no closing tag
                         TCase{"</percent>75<percent>", ""},                    // closing before opening
                         TCase{"<percent></percent>", ""},                      // nothing between
                         TCase{"<PERCENT>75</PERCENT>", ""},                    // another letter case
                         TCase{"<percent>а б</percent>", "а б"}}) {
    EXPECT_EQ(ReadResultTag(QString::fromUtf8(c.text), "percent"), QString::fromUtf8(c.value)) << c.text;
  }
}

TEST(PDEPlayerRules, TheTypeTagSelectsARowOfTheResultTable) {
  struct TCase {
    const char* text;
    std::int32_t type, objectType;
  };
  for (const TCase& c : {TCase{"<type>1</type>", 1, 76}, TCase{"<type>2</type>", 2, 75},
                         TCase{"<type>3</type>", 3, 108}, TCase{"<type>4</type>", 4, 109},
                         TCase{"<type>5</type>", 5, 110}, TCase{"<type>6</type>", 6, 111},
                         TCase{"<type>7</type>", 7, 0}, TCase{"<percent>1</percent>", -1, 0},
                         TCase{"<type>x</type>", -1, 0}}) {
    EXPECT_EQ(ReadExerciseType(c.text), c.type) << c.text;
    const TExerciseResultRow* row = FindExerciseResultRow(ReadExerciseType(c.text));
    EXPECT_EQ(row ? row->ObjectType : 0, c.objectType) << c.text;
  }
}

TEST(PDEPlayerRules, ExerciseValuesAreReadOrFailWithTheirText) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  struct TCase {
    std::int32_t type;
    const char* text;
    double result;
    std::int32_t speed;
  };
  for (const TCase& c : {TCase{1, "<percent>72.5</percent><wordsperminute>640</wordsperminute>", 72.5, 640},
                         TCase{1, "<percent>72.5</percent>", 72.5, -1},  // no speed: -1
                         TCase{1, "<percent>72.5</percent><wordsperminute>быстро</wordsperminute>", 72.5, -1},
                         TCase{2, "<percent>40</percent>", 40, 0},
                         TCase{3, "<second>95</second>", 95, 0},
                         TCase{4, "<mark>4,5</mark><speed>12</speed>", 4.5, 12},
                         TCase{5, "<percent> 66.25 </percent>", 66.25, 0},
                         TCase{6, "<percent>100</percent>", 100, 0}}) {
    SCOPED_TRACE(c.text);
    const TExerciseValues values = ReadExerciseValues(*FindExerciseResultRow(c.type), QString::fromUtf8(c.text), russian);
    EXPECT_DOUBLE_EQ(values.Result, c.result);
    EXPECT_EQ(values.Speed, c.speed);
  }

  // "percent" always with a point, whatever the locale; its failure names the whole text.
  for (const char* text : {"<percent>72,5</percent>", "<percent></percent>", "</percent>1<percent>", "<type>2</type>"}) {
    SCOPED_TRACE(text);
    try {
      ReadExerciseValues(*FindExerciseResultRow(2), text, russian);
      ADD_FAILURE() << "no failure";
    } catch (const EZynExerciseResultError& e) {
      EXPECT_EQ(e.Text(), QString("GetPercentFromFlashArgs(const %1) value «percent» not found").arg(text));
    }
  }
  // "mark" in the locale's notation; seconds and decision speed must be integers.
  EXPECT_THROW(ReadExerciseValues(*FindExerciseResultRow(4), "<mark>4.5</mark><speed>1</speed>", russian),
               EZynExerciseResultError);
  EXPECT_DOUBLE_EQ(ReadExerciseValues(*FindExerciseResultRow(4), "<mark>4.5</mark><speed>1</speed>", QLocale::c()).Result,
                   4.5);
  EXPECT_THROW(ReadExerciseValues(*FindExerciseResultRow(4), "<mark>4,5</mark>", russian), EZynExerciseResultError);
  EXPECT_THROW(ReadExerciseValues(*FindExerciseResultRow(3), "<second>9.5</second>", russian), EZynExerciseResultError);
  EXPECT_THROW(ReadExerciseValues(*FindExerciseResultRow(3), "", russian), EZynExerciseResultError);
}

TEST(PDEPlayerRules, CommandsAndDataRequestsAreToldApartWithoutLetterCase) {
  EXPECT_EQ(ParseFlashCommand("[SWFResult01]"), TFlashCommand::SwfResult);
  EXPECT_EQ(ParseFlashCommand("[getxmldatabase]"), TFlashCommand::GetXmlDatabase);
  EXPECT_EQ(ParseFlashCommand("[WriteXmlDatabase]"), TFlashCommand::WriteXmlDatabase);
  EXPECT_EQ(ParseFlashCommand(" [swfresult01]"), TFlashCommand::None);
  EXPECT_EQ(ParseFlashCommand("swfresult01"), TFlashCommand::None);

  const TExerciseDataRequest zero = ParseExerciseDataRequest("  {00000000-0000-0000-0000-000000000000} ");
  EXPECT_TRUE(zero.ProgramFile);
  EXPECT_EQ(ProgramExerciseDataFile("/opt/vintor", zero.Name), "/opt/vintor/{00000000-0000-0000-0000-000000000000}.xml");
  const TExerciseDataRequest named = ParseExerciseDataRequest(" {5B0F1D40-AAAA-4A3B-9D4E-00000000000B}");
  EXPECT_FALSE(named.ProgramFile);
  EXPECT_EQ(named.Name, "{5b0f1d40-aaaa-4a3b-9d4e-00000000000b}");
}

TEST(PDEPlayerRules, DataNamesFromContentAreRefusedWhenTheyCouldLeaveTheirFolder) {
  for (const char* name : {"{5b0f1d40-aaaa-4a3b-9d4e-00000000000b}", "schulte", "таблица 5x5"})
    EXPECT_TRUE(IsSafeExerciseDataName(QString::fromUtf8(name))) << name;
  for (const char* name : {"", "..", "a/b", "a\\b", "..data", "a\tb", "a\x7f"})
    EXPECT_FALSE(IsSafeExerciseDataName(QString::fromUtf8(name))) << name;
}

TEST(PDEPlayerRules, AWrittenDataTextIsItsLinesAfterTheNameInUtf8) {
  struct TCase {
    const char* args;
    const char* name;
    const char* text;
  };
  for (const TCase& c : {TCase{"schulte", "schulte", ""},  // one line stores an empty text
                         TCase{"  schulte\r\n<a>1</a>\r\n<b>2</b>  ", "schulte", "<a>1</a>\r\n<b>2</b>\r\n"},
                         TCase{"data\n<t>Ёлка — ☃</t>", "data", "<t>Ёлка — ☃</t>\r\n"},  // beyond one code page
                         TCase{"", "", ""}}) {
    const TExerciseDataWrite write = ParseExerciseDataWrite(QString::fromUtf8(c.args));
    EXPECT_EQ(write.Name, QString::fromUtf8(c.name)) << c.args;
    EXPECT_EQ(write.Text, QByteArray(c.text)) << c.args;
  }
}

TEST(PDEPlayerRules, CompanionProgramsExistForReadingMusicAndArchitecture) {
  for (std::int32_t kind = 0; kind <= 8; ++kind) {
    const TCompanionProgram program = CompanionProgramOf(kind, 0);
    EXPECT_EQ(HasCompanionProgram(kind), !program.Program.isEmpty()) << kind;
    EXPECT_EQ(HasCompanionProgram(kind), kind == 1 || kind == 3 || kind == 4) << kind;
  }
  EXPECT_TRUE(CompanionProgramOf(1, 5).Arguments.isEmpty());
  EXPECT_EQ(CompanionProgramOf(4, -1).Arguments, QStringList{"\\Ln0"});  // no lesson stepped to yet
  EXPECT_EQ(CompanionProgramOf(4, 2).Arguments, QStringList{"\\Ln3"});
}

}  // namespace

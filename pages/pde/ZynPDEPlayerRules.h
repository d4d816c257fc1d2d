// The rules of the personal-development player that need no screen and no server: the mark of a
// test pass, the walk to the next unanswered item, the exercises' tagged result texts and their
// values, the exercise commands and data names, and the companion programs.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

// A malformed value of a result text; What() is the text the failure carries.
class EZynExerciseResultError : public std::runtime_error {
 public:
  explicit EZynExerciseResultError(const QString& Text);
  QString Text() const;

 private:
  QString Text_;
};

// The mark 1..5 of Right right answers and Others other ones; the share is rounded to a 32-bit
// float before it meets the thresholds, and a share on a threshold takes the lower mark.
std::int32_t ComputeMark(std::int32_t Right, std::int32_t Others);

// Answer states of a lesson's items: 0 not answered, 1 right, 2 wrong.
enum : std::int32_t { kItemNotAnswered = 0, kItemRight = 1, kItemWrong = 2 };

// The first entry after From, walking forward cyclically, whose state is "not answered"; -1 with
// fewer than two entries or when the walk comes back to From (which is never examined).
std::int32_t NextUnanswered(const std::vector<std::int32_t>& States, std::int32_t From);

// The text between the first "<Name>" and the first "</Name>" of Text (both from its start);
// empty when either is missing or the closing tag does not follow the opening one with at least
// one character between. Names match exactly.
QString ReadResultTag(const QString& Text, const QString& Name);

// A row of the exercise result table, chosen by the "type" tag.
enum class TExerciseValueKind { Percent, Seconds, Mark };
struct TExerciseResultRow {
  std::int32_t Type = 0;
  std::int32_t ObjectType = 0;          // the result object's type code
  TExerciseValueKind Value = TExerciseValueKind::Percent;
  bool HasSpeed = false;                // SetSpeed follows SetResult
  const char* SpeedTag = nullptr;       // "wordsperminute" (-1 when unreadable) or "speed" (must read)
};
const TExerciseResultRow* FindExerciseResultRow(std::int32_t Type);

// The "type" tag as an integer; -1 when missing or not an integer.
std::int32_t ReadExerciseType(const QString& Text);

// Everything a result text gives for its row, read before any object is made: the value for
// SetResult and the speed. Throws EZynExerciseResultError on a malformed value ("percent" with
// the text "GetPercentFromFlashArgs(const <Text>) value «percent» not found"). "mark" is read in
// Locale's notation.
struct TExerciseValues {
  double Result = 0;
  std::int32_t Speed = 0;
};
TExerciseValues ReadExerciseValues(const TExerciseResultRow& Row, const QString& Text,
                                   const QLocale& Locale = QLocale());

// The three exercise commands, told apart without letter case.
enum class TFlashCommand { None, SwfResult, GetXmlDatabase, WriteXmlDatabase };
TFlashCommand ParseFlashCommand(const QString& Command);

// An exercise data name comes from downloaded content: empty, or holding "/", "\", ".." or a
// control character, it is refused.
bool IsSafeExerciseDataName(const QString& Name);

// "[getxmldatabase]": the data name (lower-cased, trimmed) and whether it is the zero GUID, which
// names the file "<GUID>.xml" in the program's folder instead of the user's data file.
struct TExerciseDataRequest {
  QString Name;
  bool ProgramFile = false;
};
TExerciseDataRequest ParseExerciseDataRequest(const QString& Args);
QString ProgramExerciseDataFile(const QString& ProgramFolder, const QString& Name);

// "[writexmldatabase]": the first line of the trimmed text is the data name; the other lines,
// each ending with CR LF, are the text stored (UTF-8; nothing passes through a narrower code page).
struct TExerciseDataWrite {
  QString Name;
  QByteArray Text;
};
TExerciseDataWrite ParseExerciseDataWrite(const QString& Args);

// The companion program of a practicum kind (1 speed of reading, 3 music, 4 architecture), a
// file name in the program's folder, and its arguments; the architecture program receives "\Ln"
// followed by LessonIndex + 1. Program is empty for any other kind.
struct TCompanionProgram {
  QString Program;
  QStringList Arguments;
};
TCompanionProgram CompanionProgramOf(std::int32_t Kind, std::int32_t LessonIndex);
bool HasCompanionProgram(std::int32_t Kind);

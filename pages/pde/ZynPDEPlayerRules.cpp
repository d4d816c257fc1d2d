#include "ZynPDEPlayerRules.h"

#include <array>

EZynExerciseResultError::EZynExerciseResultError(const QString& Text)
    : std::runtime_error(Text.toStdString()), Text_(Text) {}

QString EZynExerciseResultError::Text() const { return Text_; }

std::int32_t ComputeMark(std::int32_t Right, std::int32_t Others) {
  const std::int64_t all = std::int64_t(Right) + Others;
  if (all <= 0) return 1;
  // The share is kept as a 32-bit float: 21 of 25 is then exactly 84 and takes the lower mark.
  const float percent = float(double(Right) / double(all) * 100.0);
  if (percent > 84) return 5;
  if (percent > 74) return 4;
  if (percent > 34) return 3;
  if (percent > 20) return 2;
  return 1;
}

std::int32_t NextUnanswered(const std::vector<std::int32_t>& States, std::int32_t From) {
  const auto count = std::int32_t(States.size());
  if (count < 2) return -1;
  std::int32_t i = From + 1 >= count || From < 0 ? 0 : From + 1;
  // At most one round: a From outside the entries is never met, so the walk is bounded by count.
  for (std::int32_t step = 0; step < count && i != From; ++step) {
    if (States[size_t(i)] == kItemNotAnswered) return i;
    i = i + 1 >= count ? 0 : i + 1;
  }
  return -1;
}

QString ReadResultTag(const QString& Text, const QString& Name) {
  const QString open = '<' + Name + '>';
  const QString close = "</" + Name + '>';
  const qsizetype opened = Text.indexOf(open);
  const qsizetype closed = Text.indexOf(close);
  if (opened < 0 || closed < 0) return QString();
  const qsizetype start = opened + open.size();
  if (closed <= start) return QString();
  return Text.mid(start, closed - start);
}

namespace {

const std::array<TExerciseResultRow, 6> kExerciseRows = {{
    {1, 76, TExerciseValueKind::Percent, true, "wordsperminute"},
    {2, 75, TExerciseValueKind::Percent, false, nullptr},
    {3, 108, TExerciseValueKind::Seconds, false, nullptr},
    {4, 109, TExerciseValueKind::Mark, true, "speed"},
    {5, 110, TExerciseValueKind::Percent, false, nullptr},
    {6, 111, TExerciseValueKind::Percent, false, nullptr},
}};

bool ToInt(const QString& Value, std::int32_t& Out) {
  bool ok = false;
  const int value = QLocale::c().toInt(Value.trimmed(), &ok);
  if (ok) Out = value;
  return ok;
}

// A number in Locale's notation, without group separators ("4,5" in a Russian locale; never read
// as 45 in the C locale).
bool ToDouble(const QString& Value, QLocale Locale, double& Out) {
  Locale.setNumberOptions(Locale.numberOptions() | QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = Locale.toDouble(Value.trimmed(), &ok);
  if (ok) Out = value;
  return ok;
}

std::int32_t RequiredInt(const QString& Text, const QString& Name) {
  const QString value = ReadResultTag(Text, Name);
  std::int32_t result = 0;
  if (!ToInt(value, result))
    throw EZynExerciseResultError(QString("«%1»: '%2' is not a valid integer value").arg(Name, value));
  return result;
}

}  // namespace

const TExerciseResultRow* FindExerciseResultRow(std::int32_t Type) {
  for (const TExerciseResultRow& row : kExerciseRows)
    if (row.Type == Type) return &row;
  return nullptr;
}

std::int32_t ReadExerciseType(const QString& Text) {
  std::int32_t type = -1;
  return ToInt(ReadResultTag(Text, "type"), type) ? type : -1;
}

TExerciseValues ReadExerciseValues(const TExerciseResultRow& Row, const QString& Text, const QLocale& Locale) {
  TExerciseValues values;
  switch (Row.Value) {
    case TExerciseValueKind::Percent:
      if (!ToDouble(ReadResultTag(Text, "percent"), QLocale::c(), values.Result))
        throw EZynExerciseResultError("GetPercentFromFlashArgs(const " + Text + ") value «percent» not found");
      break;
    case TExerciseValueKind::Seconds:
      values.Result = RequiredInt(Text, "second");
      break;
    case TExerciseValueKind::Mark: {
      const QString mark = ReadResultTag(Text, "mark");
      if (!ToDouble(mark, Locale, values.Result))
        throw EZynExerciseResultError(QString("«mark»: '%1' is not a valid floating point value").arg(mark));
      break;
    }
  }
  if (Row.HasSpeed) {
    const QString tag = QString::fromLatin1(Row.SpeedTag);
    if (tag == "wordsperminute") {
      if (!ToInt(ReadResultTag(Text, tag), values.Speed)) values.Speed = -1;
    } else {
      values.Speed = RequiredInt(Text, tag);
    }
  }
  return values;
}

TFlashCommand ParseFlashCommand(const QString& Command) {
  const QString command = Command.toLower();
  if (command == "[swfresult01]") return TFlashCommand::SwfResult;
  if (command == "[getxmldatabase]") return TFlashCommand::GetXmlDatabase;
  if (command == "[writexmldatabase]") return TFlashCommand::WriteXmlDatabase;
  return TFlashCommand::None;
}

bool IsSafeExerciseDataName(const QString& Name) {
  if (Name.isEmpty() || Name.contains('/') || Name.contains('\\') || Name.contains("..")) return false;
  for (const QChar c : Name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control) return false;
  return true;
}

TExerciseDataRequest ParseExerciseDataRequest(const QString& Args) {
  TExerciseDataRequest request;
  request.Name = Args.toLower().trimmed();
  request.ProgramFile = request.Name == "{00000000-0000-0000-0000-000000000000}";
  return request;
}

QString ProgramExerciseDataFile(const QString& ProgramFolder, const QString& Name) {
  QString folder = ProgramFolder;
  if (!folder.isEmpty() && !folder.endsWith('/')) folder += '/';
  return folder + Name + ".xml";
}

TExerciseDataWrite ParseExerciseDataWrite(const QString& Args) {
  TExerciseDataWrite write;
  QString all = Args.trimmed();
  all.replace("\r\n", "\n");
  all.replace('\r', '\n');
  const QStringList lines = all.split('\n');
  write.Name = lines.value(0);
  QString text;
  for (qsizetype i = 1; i < lines.size(); ++i) text += lines[i] + "\r\n";
  write.Text = text.toUtf8();
  return write;
}

bool HasCompanionProgram(std::int32_t Kind) { return Kind == 1 || Kind == 3 || Kind == 4; }

TCompanionProgram CompanionProgramOf(std::int32_t Kind, std::int32_t LessonIndex) {
  switch (Kind) {
    case 1:
      return {"Pellora.exe", {}};
    case 3:
      return {"Quintal.exe", {}};
    case 4:
      return {"Domvessa.exe", {"\\Ln" + QString::number(std::int64_t(LessonIndex) + 1)}};
    default:
      return {};
  }
}

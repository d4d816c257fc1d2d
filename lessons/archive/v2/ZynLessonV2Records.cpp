#include "ZynLessonV2Records.h"

namespace {

[[noreturn]] void Malformed(const QString& Text) { throw EIEDataError(EIEDataError::TKind::Malformed, Text); }

// The slide kinds by their type's GUID; entry 13 is stored with "[" in place of its opening
// brace.
const char* const kSlideKinds[19] = {
    "{A9020B49-8FC9-4D96-97B4-F2ACE32E96FF}", "{20A9561D-5E25-4C18-81E4-60653E0671A8}",
    "{3EFAB53A-E9D8-428E-A9C7-D812441F5F64}", "{E4E2E371-60C6-4226-80AE-B9832D9ECD92}",
    "{2E95C130-851D-4449-81B5-60341BB07109}", "{C4ECB510-BD6B-4E63-B752-60848775333C}",
    "{B50E2CA5-2097-4FBE-BE5B-BCD289F3A5EF}", "{0172187B-776D-48CE-B971-C05D319522FE}",
    "{58F6B054-90DE-409B-928E-D34E77E863A8}", "{63442001-B56C-4B42-8FD4-AB2F57C4E9F8}",
    "{DADC0CE2-6620-4737-991C-1FB96B9BE7E2}", "{9FC96BF5-8B2D-42A9-921B-E232844B98CE}",
    "[C071DC22-4715-490E-84C9-B39661641108}", "{2F2D13B2-B682-49D5-9895-AF382F5C0FB7}",
    "{365CAE0E-AA0D-4443-9FC8-C1F2272D9622}", "{A8F4BBC7-C8E8-4AF1-BCB9-B862955108E8}",
    "{54316A92-FB4D-4F4D-8782-4860859884F3}", "{FF0DB696-DDCF-4E4A-94B6-A7605EBCE81E}",
    "{D2B6ED81-2CFC-468E-AE19-760AE09F2C13}",
};
constexpr const char* kSlideKind13Braced = "{C071DC22-4715-490E-84C9-B39661641108}";

}  // namespace

int V2RecordNumber(const QStringList& Ids, const QString& Id) {
  const qsizetype at = Ids.indexOf(Id);
  return at < 0 ? -1 : int(at + 1);
}

QStringList V2Record(TZynStorage* Storage, int Number) {
  if (!Storage || Number < 1) return {};
  return GetListFromStorage(*Storage, QString::number(Number));
}

QString V2Line(const QStringList& Record, int Index) {
  return Index >= 0 && Index < Record.size() ? Record[Index] : QString();
}

QStringList V2Section(const QStringList& Record, const QString& Start, const QString& End) {
  const qsizetype from = Record.indexOf(Start);
  if (from < 0) return {};
  QStringList section;
  for (qsizetype i = from + 1; i < Record.size() && Record[i] != End; ++i) section << Record[i];
  return section;
}

std::int32_t V2IntegerText(const QString& Text, const char* What) {
  bool ok = false;
  const int value = Text.trimmed().toInt(&ok);
  if (!ok)
    Malformed(QStringLiteral("Архив прежнего формата повреждён: «%1» не число (%2).")
                  .arg(Text.left(40), QString::fromLatin1(What)));
  return value;
}

std::int32_t V2Integer(const QStringList& Record, int Index, const char* What) {
  return V2IntegerText(V2Line(Record, Index), What);
}

std::optional<bool> V2BooleanText(const QString& Text) {
  const QString text = Text.trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) return std::nullopt;
  return value != 0;
}

bool V2Boolean(const QStringList& Record, int Index, const char* What) {
  const auto value = V2BooleanText(V2Line(Record, Index));
  if (!value)
    Malformed(QStringLiteral("Архив прежнего формата повреждён: «%1» не логическое значение (%2).")
                  .arg(V2Line(Record, Index).left(40), QString::fromLatin1(What)));
  return *value;
}

std::vector<std::pair<QString, std::int32_t>> V2Pairs(const QStringList& Section) {
  std::vector<std::pair<QString, std::int32_t>> pairs;
  for (qsizetype i = 0; i + 1 < Section.size(); i += 2)
    pairs.emplace_back(Section[i], V2IntegerText(Section[i + 1], "object number"));
  return pairs;
}

std::optional<QByteArray> V2Preview(const QStringList& Record) {
  const qsizetype marker = Record.indexOf(QString::fromLatin1(kV2PreviewMarker));
  if (marker < 0) return std::nullopt;
  QByteArray digits;
  for (qsizetype i = marker + 1; i < Record.size(); ++i) digits += Record[i].toLatin1();
  digits.replace('\'', QByteArray());
  QByteArray bytes;
  bytes.reserve(digits.size() / 3);
  for (qsizetype i = 0; i + 2 < digits.size(); i += 3) {
    int value = 0;
    for (int k = 0; k < 3; ++k) {
      const char c = digits[i + k];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return std::nullopt;
    bytes.append(char(value));
  }
  return bytes;
}

int V2SlideKind(const QString& Guid) {
  for (int i = 0; i < 19; ++i)
    if (Guid == QLatin1String(kSlideKinds[i])) return i + 1;
  return Guid == QLatin1String(kSlideKind13Braced) ? 13 : 0;
}

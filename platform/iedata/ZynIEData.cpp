#include "ZynIEData.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

const QByteArray C_DV_NILDATA = QByteArrayLiteral("\x01nil");
const QString C_FN_DEFEXT = QStringLiteral(".dat");

namespace {

const QByteArray kMagic = QByteArrayLiteral("TalIEData");
// The tags and lengths of one line; a longer line is not ours.
constexpr qsizetype kMaxLine = 32;
// The smallest entry: "name 0\n\nnil\n".
constexpr qsizetype kMinEntry = 12;

[[noreturn]] void Fail(EIEDataError::TKind Kind, const QString& Text) { throw EIEDataError(Kind, Text); }
[[noreturn]] void Truncated() { Fail(EIEDataError::TKind::Truncated, QStringLiteral("Файл данных обрезан.")); }
[[noreturn]] void Malformed(const QString& What) {
  Fail(EIEDataError::TKind::Malformed, QStringLiteral("Файл данных повреждён: %1.").arg(What));
}

void AppendBlock(QByteArray& Out, const char* Tag, const QByteArray& Bytes) {
  Out += Tag;
  Out += ' ';
  Out += QByteArray::number(Bytes.size());
  Out += '\n';
  Out += Bytes;
  Out += '\n';
}

class TCursor {
 public:
  explicit TCursor(const QByteArray& Bytes) : bytes_(Bytes) {}

  QByteArray Line() {
    const qsizetype end = bytes_.indexOf('\n', at_);
    if (end < 0) {
      if (bytes_.size() - at_ > kMaxLine) Malformed(QStringLiteral("слишком длинная строка"));
      Truncated();
    }
    if (end - at_ > kMaxLine) Malformed(QStringLiteral("слишком длинная строка"));
    const QByteArray line = bytes_.mid(at_, end - at_);
    at_ = end + 1;
    return line;
  }

  // "Tag N\n" then N bytes and "\n".
  QByteArray Block(const char* Tag) {
    const QByteArray line = Line();
    const QByteArray prefix = QByteArray(Tag) + ' ';
    if (!line.startsWith(prefix)) Malformed(QStringLiteral("ожидалось «%1»").arg(QString::fromLatin1(Tag)));
    return Bytes(Number(line.mid(prefix.size())));
  }

  qsizetype Number(const QByteArray& Digits) const {
    if (Digits.isEmpty() || Digits.size() > 10) Malformed(QStringLiteral("неверное число"));
    qint64 value = 0;
    for (const char c : Digits) {
      if (c < '0' || c > '9') Malformed(QStringLiteral("неверное число"));
      value = value * 10 + (c - '0');
    }
    if (Digits.size() > 1 && Digits[0] == '0') Malformed(QStringLiteral("неверное число"));
    return static_cast<qsizetype>(value);
  }

  QByteArray Bytes(qsizetype Size) {
    // Never more than is there: a length is checked before anything is taken.
    if (Size > Remaining() || Remaining() - Size < 1) Truncated();
    const QByteArray result = bytes_.mid(at_, Size);
    at_ += Size;
    if (bytes_[at_] != '\n') Malformed(QStringLiteral("нет конца значения"));
    ++at_;
    return result;
  }

  qsizetype Remaining() const { return bytes_.size() - at_; }

 private:
  const QByteArray& bytes_;
  qsizetype at_ = 0;
};

QString Utf8Text(const QByteArray& Bytes, const QString& What) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(Bytes);
  if (decoder.hasError()) Malformed(QStringLiteral("%1 не в UTF-8").arg(What));
  return text;
}

}  // namespace

TIEData IEData(const QString& Name, const QByteArray& Value) { return TIEData{Name, Value}; }
TIEData IEData(const QString& Name, const QString& Value) { return TIEData{Name, Value.toUtf8()}; }

void AddIEDataToList(TIEDataList& List, const TIEData& Entry) { List.push_back(Entry); }

QByteArray GetDVByIODataName(const TIEDataList& List, const QString& Name) {
  for (const TIEData& entry : List) {
    if (entry.Name.compare(Name, Qt::CaseInsensitive) == 0) return entry.Value;
  }
  return QByteArray();
}

bool UIEAssigned(const QByteArray& Value) { return !Value.isEmpty() && Value != C_DV_NILDATA; }

QByteArray CreateFileData(const QString& Version, const QString& Description, const QString& DataType,
                          const TIEDataList& List) {
  QByteArray out = kMagic + '\n';
  AppendBlock(out, "type", DataType.toUtf8());
  AppendBlock(out, "description", Description.toUtf8());
  AppendBlock(out, "version", Version.toUtf8());
  out += "entries " + QByteArray::number(static_cast<qint64>(List.size())) + '\n';
  for (const TIEData& entry : List) {
    AppendBlock(out, "name", entry.Name.toUtf8());
    if (entry.Value == C_DV_NILDATA)
      out += "nil\n";
    else
      AppendBlock(out, "value", entry.Value);
  }
  out += "end\n";
  return out;
}

QString GetIndexFileName() { return QStringLiteral("Index") + C_FN_DEFEXT; }

QString GetVersion(const QString& VersionText) {
  const QString text = VersionText.trimmed();
  qsizetype end = 0;
  while (end < text.size() && (text[end].isDigit() || (end > 0 && text[end] == '.'))) ++end;
  return text.left(end);
}

TIEDataFile ParseFileData(const QByteArray& Bytes) {
  if (Bytes.size() > kMaxIEDataFileSize)
    Fail(EIEDataError::TKind::TooLarge, QStringLiteral("Файл данных слишком велик."));
  TCursor cursor(Bytes);
  if (cursor.Line() != kMagic) Malformed(QStringLiteral("это не файл данных архива"));
  TIEDataFile file;
  file.DataType = Utf8Text(cursor.Block("type"), QStringLiteral("тип"));
  file.Description = Utf8Text(cursor.Block("description"), QStringLiteral("описание"));
  file.Version = Utf8Text(cursor.Block("version"), QStringLiteral("версия"));
  const QByteArray count = cursor.Line();
  if (!count.startsWith("entries ")) Malformed(QStringLiteral("ожидалось «entries»"));
  const qsizetype entries = cursor.Number(count.mid(8));
  // Each entry takes bytes of the file: a count beyond them is a lie, not a reason to allocate.
  if (entries > cursor.Remaining() / kMinEntry) Truncated();
  file.List.reserve(static_cast<std::size_t>(entries));
  for (qsizetype i = 0; i < entries; ++i) {
    TIEData entry;
    entry.Name = Utf8Text(cursor.Block("name"), QStringLiteral("имя записи"));
    if (entry.Name.isEmpty()) Malformed(QStringLiteral("пустое имя записи"));
    const QByteArray& peek = Bytes.mid(Bytes.size() - cursor.Remaining(), 4);
    if (peek == "nil\n") {
      cursor.Line();
      entry.Value = C_DV_NILDATA;
    } else {
      entry.Value = cursor.Block("value");
      if (entry.Value == C_DV_NILDATA) Malformed(QStringLiteral("значение совпадает с пустой ссылкой"));
    }
    file.List.push_back(std::move(entry));
  }
  if (cursor.Line() != "end") Malformed(QStringLiteral("ожидалось «end»"));
  if (cursor.Remaining() != 0) Malformed(QStringLiteral("лишние данные после конца"));
  return file;
}

TIECommonDataRW::TIECommonDataRW(const QString& FileName) : FileName(FileName) {}
TIECommonDataRW::~TIECommonDataRW() = default;

void TIECommonDataRW::ProcessRW() { DoProcessRW(); }

QString TIECommonDataRW::GetDescription() const { return QString(); }
QString TIECommonDataRW::GetDataVersion() const { return QStringLiteral("3.0"); }
QString TIECommonDataRW::GetDataType() const { return QString(); }
QString TIECommonDataRW::GetRealFileName() const { return FileName; }

void TIECommonDataReader::DoProcessRW() {
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EIEDataError(EIEDataError::TKind::NoFile, QStringLiteral("Нет файла данных %1.").arg(file.fileName().section('/', -1)));
  if (file.size() > kMaxIEDataFileSize)
    throw EIEDataError(EIEDataError::TKind::TooLarge, QStringLiteral("Файл данных слишком велик."));
  TIEDataFile data = ParseFileData(file.read(kMaxIEDataFileSize + 1));
  const QString type = GetDataType();
  if (!type.isEmpty() && data.DataType != type)
    throw EIEDataError(EIEDataError::TKind::WrongType,
                       QStringLiteral("Файл данных «%1» не того типа: «%2» вместо «%3».")
                           .arg(file.fileName().section('/', -1), data.DataType, type));
  DataList = std::move(data.List);
  Version = data.Version;
}

void TIECommonDataWriter::DoProcessRW() {
  const QString path = GetRealFileName();
  const QByteArray bytes = CreateFileData(GetDataVersion(), GetDescription(), GetDataType(), DataList);
  bool written = false;
  if (bytes.size() <= kMaxIEDataFileSize) {
    if (QFileInfo::exists(path)) {
      // An older file is replaced only when the new one is whole.
      QSaveFile file(path);
      written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    } else {
      // Data files are made in a working folder that is packed or read right after; syncing each
      // one to disk there would cost more than the whole archive's work.
      QFile file(path);
      written = file.open(QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush();
      file.close();
      if (!written) file.remove();
    }
  }
  if (!written)
    throw EIEDataError(EIEDataError::TKind::WriteFailed,
                       QStringLiteral("Не удалось записать файл данных %1.").arg(path.section('/', -1)));
}

#include "ZynArchiveIndex.h"

QString ArchiveBareFileName(const QString& Value) {
  QString name = Value;
  const qsizetype slash = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
  if (slash >= 0) name = name.mid(slash + 1);
  const qsizetype colon = name.lastIndexOf(':');
  if (colon >= 0) name = name.mid(colon + 1);
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QString();
  for (const QChar c : name)
    if (c.unicode() < 0x20) return QString();
  return name;
}

TArchiveIndex InterpretArchiveIndex(const TIEDataList& List) {
  TArchiveIndex index;
  for (const TIEData& entry : List) {
    if (entry.Name.toLower() == QLatin1String("objecttype")) {
      bool ok = false;
      const int type = QString::fromUtf8(entry.Value).trimmed().toInt(&ok);
      index.ObjectType = ok ? type : kArchiveDefaultType;
      continue;
    }
    const QString name = ArchiveBareFileName(QString::fromUtf8(entry.Value));
    if (name.isEmpty())
      throw EIEDataError(EIEDataError::TKind::Malformed,
                         QStringLiteral("Недопустимое имя файла в оглавлении архива: «%1».")
                             .arg(QString::fromUtf8(entry.Value).left(60)));
    index.Files.push_back({entry.Name, name});
  }
  return index;
}

bool ReadArchiveIndex(TZynStorage& Storage, TArchiveIndex& Index) {
  QByteArray bytes;
  if (!ReadStreamBytes(Storage, GetIndexFileName(), bytes)) return false;
  if (bytes.size() > kMaxIEDataFileSize)
    throw EIEDataError(EIEDataError::TKind::TooLarge, QStringLiteral("Оглавление архива слишком велико."));
  const TIEDataFile file = ParseFileData(bytes);
  if (file.DataType != QLatin1String(kArchiveIndexType))
    throw EIEDataError(EIEDataError::TKind::WrongType, QStringLiteral("Оглавление архива повреждено."));
  Index = InterpretArchiveIndex(file.List);
  return true;
}

void ExtractArchiveFiles(TZynStorage& Storage, const TArchiveIndex& Index, const QString& Folder) {
  for (const TArchiveIndexFile& file : Index.Files) ReadFromStorage(Storage, Folder + file.FileName, file.Stream, true, false);
}

TIEDataList ArchiveIndexEntries(const std::vector<QString>& FileNames, std::int32_t ObjectType) {
  TIEDataList list;
  for (std::size_t i = 0; i < FileNames.size(); ++i)
    AddIEDataToList(list, IEData(QStringLiteral("File") + QString::number(i), FileNames[i]));
  AddIEDataToList(list, IEData(QStringLiteral("ObjectType"), QString::number(ObjectType)));
  return list;
}

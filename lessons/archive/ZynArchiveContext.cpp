#include "ZynArchiveContext.h"

#include "ZynServerFiles.h"

#include <QFileInfo>

std::optional<bool> StrToBoolean(const QString& Text) {
  const QString text = Text.trimmed();
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok);
  if (ok) return number != 0;
  return std::nullopt;
}

QByteArray BooleanText(bool Value) { return Value ? QByteArrayLiteral("True") : QByteArrayLiteral("False"); }

QString EntryText(const TIEDataList& List, const QString& Name) {
  const QByteArray value = GetDVByIODataName(List, Name);
  return value == C_DV_NILDATA ? QString() : QString::fromUtf8(value);
}

std::int32_t EntryInt(const TIEDataList& List, const QString& Name, std::int32_t Default) {
  bool ok = false;
  const std::int32_t value = EntryText(List, Name).trimmed().toInt(&ok);
  return ok ? value : Default;
}

bool EntryBoolean(const TIEDataList& List, const QString& Name) {
  const QString text = EntryText(List, Name);
  const std::optional<bool> value = StrToBoolean(text);
  if (!value)
    throw EZynArchiveError(QStringLiteral("Значение «%1» записи «%2» не является логическим.").arg(text.left(40), Name));
  return *value;
}

void AddHeaderEntries(TIEDataList& List, IBaseObject_ptr Object) {
  const CORBA::String_var guid = Object->GetGUID();
  AddIEDataToList(List, IEData(QStringLiteral("ObjectType"), QByteArray::number(Object->GetObjectType())));
  AddIEDataToList(List, IEData(QStringLiteral("GUID"), QByteArray(guid.in())));
  AddIEDataToList(List, IEData(QStringLiteral("isTal"), BooleanText(Object->GetIsTal())));
}

QString NumberedName(const QString& Prefix, std::initializer_list<std::int32_t> Numbers) {
  QStringList parts;
  for (const std::int32_t number : Numbers) parts << QString::number(number);
  return Prefix + parts.join(',');
}

QString WriteDataFile(TIECommonDataRW& Writer) {
  Writer.ProcessRW();
  return FileNamePart(Writer.FileName);
}

QString FolderOf(const QString& FileName) {
  const qsizetype at = FileName.lastIndexOf('/');
  return at < 0 ? QString() : FileName.left(at + 1);
}

void THyperLinkPool::Add(IInfoObjectLinkToObject_ptr Link, const QString& Guid) {
  Objects_.push_back({IInfoObjectLinkToObject::_duplicate(Link), Guid.toLower()});
}

const THyperLinkPoolObject* THyperLinkPool::At(std::size_t Index) const {
  return Index < Objects_.size() ? &Objects_[Index] : nullptr;
}

void TLessonItemPool::Add(ILessonItem_ptr Item, const QString& Guid) {
  Objects_.push_back({Guid.toLower(), ILessonItem::_duplicate(Item)});
}

bool TLessonItemPool::Find(const QString& Guid, ILessonItem_var& Item) const {
  Item = ILessonItem::_nil();
  const QString guid = Guid.toLower();
  for (const TLessonItemPoolObject& object : Objects_) {
    if (object.Guid != guid) continue;
    Item = ILessonItem::_duplicate(object.Item.in());
    return !CORBA::is_nil(Item);
  }
  return false;
}

TZynArchiveImportContext::TZynArchiveImportContext(const QString& Folder) : Folder(Folder) {}

QString TZynArchiveImportContext::DataFile(const QByteArray& Value) const {
  const QString name = FileNamePart(QString::fromUtf8(Value));
  const QString path = LocalCachePath(Folder, name);
  if (path.isEmpty())
    throw EZynArchiveError(QStringLiteral("Недопустимое имя файла в архиве: «%1».").arg(QString::fromUtf8(Value).left(60)));
  return path;
}

void TZynArchiveImportContext::Store(IBaseObject_ptr Object) { Object->Update(CurrentUser.in()); }

void TZynArchiveImportContext::Keep(IBaseObject_ptr Object) {
  if (!CORBA::is_nil(Object)) Created.push_back(IBaseObject::_duplicate(Object));
  if (Created.size() > kMaxImportedObjects)
    throw EZynArchiveError(QStringLiteral("В архиве слишком много объектов."));
}

void TZynArchiveImportContext::DeleteCreated() noexcept {
  for (auto it = Created.rbegin(); it != Created.rend(); ++it) {
    try {
      (*it)->Delete();
    } catch (...) {
      // Gone already, or refused: the rest still go.
    }
  }
  Created.clear();
}

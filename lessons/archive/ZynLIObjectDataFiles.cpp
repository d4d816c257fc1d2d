#include "ZynLIObjectDataFiles.h"

#include "ZynArchiveValues.h"
#include "ZynFileObjectLoader.h"
#include "ZynServerFiles.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

using ArchiveValues::kFileObjectType;
using ArchiveValues::kInfoObjectType;
using ArchiveValues::kLinkType;
using ArchiveValues::kPlacedObjectType;
using ArchiveValues::GuidOf;
using ArchiveValues::Number;
using ArchiveValues::ObjectByGuid;
using ArchiveValues::Text;

namespace {

constexpr std::int32_t kRichTextBrowser = 2;
// A carried media file larger than this is not read into memory.
constexpr qint64 kMaxCarriedFile = 512LL * 1024 * 1024;

// A new GUID name with the extension of Name.
QString NewCarriedName(const QString& Name) {
  const QString guid = NewGuidText();
  if (guid.isEmpty()) throw EZynArchiveError(QStringLiteral("Не удалось создать имя файла."));
  const QString suffix = QFileInfo(FileNamePart(Name)).suffix();
  return suffix.isEmpty() ? guid : guid + '.' + suffix;
}

// A plain copy into the run's working folder: QFile::copy goes through a temporary file and a
// rename, which the fresh folder does not need and which costs more than the copy itself.
void CopyInto(const QString& Source, const QString& Target, const QString& Shown) {
  QFile::remove(Target);
  QFile from(Source), to(Target);
  bool copied = from.open(QIODevice::ReadOnly) && to.open(QIODevice::NewOnly);
  while (copied && !from.atEnd()) {
    const QByteArray chunk = from.read(1 << 20);
    copied = !chunk.isEmpty() && to.write(chunk) == chunk.size();
  }
  copied = copied && to.flush();
  to.close();
  if (!copied) {
    to.remove();
    throw EZynArchiveError(QStringLiteral("Не удалось записать файл «%1» в архив.").arg(Shown));
  }
}

}  // namespace

QByteArray PositionText(const TRect& Rect) {
  return Number(Rect.Left) + ',' + Number(Rect.Top) + ',' + Number(Rect.Right) + ',' + Number(Rect.Bottom);
}

TRect ParsePosition(const QString& Text) {
  TRect rect{0, 0, 0, 0};
  const QStringList parts = Text.split(',');
  if (parts.size() <= 3) return rect;
  CORBA::Long values[4];
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].trimmed().toInt(&ok);
    if (!ok) throw EZynArchiveError(QStringLiteral("Неверное положение объекта: «%1».").arg(Text.left(60)));
  }
  rect.Left = values[0];
  rect.Top = values[1];
  rect.Right = values[2];
  rect.Bottom = values[3];
  return rect;
}

// ---- placed objects -------------------------------------------------------------------------------

TZynLIObjectWriter::TZynLIObjectWriter(const QString& Folder, ILIObject_ptr Object, std::int32_t L, std::int32_t P,
                                       std::int32_t K)
    : TIECommonDataWriter(Folder + NumberedName(QStringLiteral("LIObject"), {L, P, K}) + C_FN_DEFEXT),
      Folder_(Folder),
      Object_(ILIObject::_duplicate(Object)),
      L_(L),
      P_(P),
      K_(K) {}

void TZynLIObjectWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Object_.in());
  const IInfoObject_var info = Object_->GetInfoObject();
  QByteArray file = C_DV_NILDATA;
  if (!CORBA::is_nil(info)) {
    TZynInfoObjectWriter writer(Folder_, info.in(), L_, P_, K_);
    file = WriteDataFile(writer).toUtf8();
  }
  AddIEDataToList(DataList, IEData(QStringLiteral("InfoObject"), file));
  AddIEDataToList(DataList, IEData(QStringLiteral("Position"), PositionText(Object_->GetPosition())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Number"), Number(Object_->GetNumber())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Reserved"), Number(Object_->GetReserved())));
  TIECommonDataWriter::DoProcessRW();
}

TZynLIObjectReader::TZynLIObjectReader(TZynArchiveImportContext& Context, const QString& FileName,
                                       ILessonItem_ptr Owner)
    : TIECommonDataReader(FileName), Context_(Context), Owner_(ILessonItem::_duplicate(Owner)) {}

void TZynLIObjectReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (CORBA::is_nil(Owner_)) return;
  ILIObject_var object;
  if (!Context_.Create<ILIObject>(kPlacedObjectType, object)) return;
  object->SetLessonItem(Owner_.in());
  const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("InfoObject"));
  IInfoObject_var info;
  if (UIEAssigned(file)) {
    TZynInfoObjectReader reader(Context_, Context_.DataFile(file));
    reader.ProcessRW();
    info = reader.NewObject;
  }
  object->SetInfoObject(info.in());
  object->SetPosition(ParsePosition(EntryText(DataList, QStringLiteral("Position"))));
  object->SetNumber(EntryInt(DataList, QStringLiteral("Number"), 0));
  object->SetReserved(EntryInt(DataList, QStringLiteral("Reserved"), 0));
  TZynArchiveImportContext::Store(object.in());
  NewObject = object;
}

// ---- information objects --------------------------------------------------------------------------

TZynInfoObjectWriter::TZynInfoObjectWriter(const QString& Folder, IInfoObject_ptr Object, std::int32_t L,
                                           std::int32_t P, std::int32_t K)
    : TIECommonDataWriter(Folder + NumberedName(QStringLiteral("InfoObject"), {L, P, P, K}) + C_FN_DEFEXT),
      Folder_(Folder),
      Object_(IInfoObject::_duplicate(Object)),
      L_(L),
      P_(P),
      K_(K) {}

QByteArray TZynInfoObjectWriter::CarryMediaFile(const QString& StoredName) const {
  if (StoredName.isEmpty()) return QByteArray();
  QString local;
  FetchMediaFile(StoredName, QString(), 0, local);
  if (local == MediaFilePath(StoredName) || !QFileInfo(local).isFile())
    throw EZynArchiveError(QStringLiteral("Не удалось получить с сервера файл «%1».").arg(FileNamePart(StoredName)));
  const QString name = NewCarriedName(StoredName);
  CopyInto(local, Folder_ + name, FileNamePart(StoredName));
  return name.toUtf8();
}

void TZynInfoObjectWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Object_.in());
  const auto typed = [this](IBaseObject_ptr Type, CORBA::Long Code, const char* GuidName, const char* CodeName) {
    AddIEDataToList(DataList, IEData(QString::fromLatin1(GuidName),
                                     CORBA::is_nil(Type) ? C_DV_NILDATA : GuidOf(Type).toUtf8()));
    AddIEDataToList(DataList, IEData(QString::fromLatin1(CodeName), Number(CORBA::is_nil(Type) ? -1 : Code)));
  };
  const IInfoObject_SubType_var subType = Object_->GetSubType();
  typed(subType.in(), CORBA::is_nil(subType) ? -1 : subType->GetCode(), "InfoObject_Subtype_GUID",
        "InfoObject_Subtype_Code");
  const IInfoObject_BrowserType_var browser = Object_->GetBrowserType();
  const CORBA::Long browserCode = CORBA::is_nil(browser) ? -1 : browser->GetCode();
  typed(browser.in(), browserCode, "Browser_GUID", "Browser_Code");
  const TIOBaseData_var base = Object_->GetBaseData();
  const CORBA::String_var description = Object_->GetDescription();
  AddIEDataToList(DataList, IEData(QStringLiteral("Name"), Text(base->Name.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Description"), Text(description.in())));
  // The server keeps no keywords of an object: the entry is there for the file's readers.
  AddIEDataToList(DataList, IEData(QStringLiteral("Keywords"), QByteArray()));
  AddIEDataToList(DataList, IEData(QStringLiteral("SmallInfoObject"), C_DV_NILDATA));
  AddIEDataToList(DataList, IEData(QStringLiteral("LargeInfoObject"), C_DV_NILDATA));
  const CORBA::String_var text = Object_->GetText();
  const CORBA::String_var xml = Object_->GetXML();
  AddIEDataToList(DataList, IEData(QStringLiteral("Text"), Text(text.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("XML"), Text(xml.in())));
  TInfoObjectLinkSeq_var links =
      browserCode == kRichTextBrowser ? Object_->GetLinks() : new TInfoObjectLinkSeq();
  std::int32_t m = 0;
  for (CORBA::ULong i = 0; i < links->length(); ++i) {
    if (CORBA::is_nil(links[i])) continue;
    ++m;
    TZynHyperLinkWriter writer(Folder_, links[i].in(), L_, P_, K_, m);
    AddIEDataToList(DataList, IEData(QStringLiteral("links%1").arg(m), WriteDataFile(writer).toUtf8()));
  }
  if (m == 0) AddIEDataToList(DataList, IEData(QStringLiteral("Links"), C_DV_NILDATA));
  QByteArray media, sound;
  if (!Object_->GetIsTal()) {
    const TIOFilesInfo_var files = Object_->GetFilesInfo();
    media = CarryMediaFile(Text(files->MediaFile.in()));
    sound = CarryMediaFile(Text(files->SoundFile.in()));
  }
  AddIEDataToList(DataList, IEData(QStringLiteral("Mediafile"), media));
  AddIEDataToList(DataList, IEData(QStringLiteral("Soundfile"), sound));
  TIECommonDataWriter::DoProcessRW();
}

TZynInfoObjectReader::TZynInfoObjectReader(TZynArchiveImportContext& Context, const QString& FileName)
    : TIECommonDataReader(FileName), Context_(Context) {}

QString TZynInfoObjectReader::UploadCarriedFile(const QByteArray& Value) const {
  const QString path = Context_.DataFile(Value);
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    throw EZynArchiveError(QStringLiteral("В архиве нет файла «%1».").arg(FileNamePart(path)));
  if (file.size() > kMaxCarriedFile)
    throw EZynArchiveError(QStringLiteral("Файл «%1» слишком велик.").arg(FileNamePart(path)));
  const QString name = NewCarriedName(path);
  if (!UploadMediaText(name, file.readAll()))
    throw EZynArchiveError(QStringLiteral("Не удалось сохранить файл «%1» на сервере.").arg(FileNamePart(path)));
  return name;
}

void TZynInfoObjectReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  NewObject = IInfoObject::_nil();
  if (EntryBoolean(DataList, QStringLiteral("isTal"))) {
    const IBaseObject_var found = ObjectByGuid(EntryText(DataList, QStringLiteral("GUID")));
    if (!CORBA::is_nil(found)) NewObject = IInfoObject::_narrow(found.in());
    return;
  }
  IInfoObject_var object;
  if (!Context_.Create<IInfoObject>(kInfoObjectType, object)) return;
  const QByteArray subType = GetDVByIODataName(DataList, QStringLiteral("InfoObject_Subtype_GUID"));
  if (UIEAssigned(subType)) {
    const IBaseObject_var found = ObjectByGuid(QString::fromUtf8(subType));
    IInfoObject_SubType_var type;
    if (!CORBA::is_nil(found)) type = IInfoObject_SubType::_narrow(found.in());
    object->SetSubType(type.in());
  }
  const QByteArray browser = GetDVByIODataName(DataList, QStringLiteral("Browser_GUID"));
  if (UIEAssigned(browser)) {
    const IBaseObject_var found = ObjectByGuid(QString::fromUtf8(browser));
    IInfoObject_BrowserType_var type;
    if (!CORBA::is_nil(found)) type = IInfoObject_BrowserType::_narrow(found.in());
    object->SetBrowserType(type.in());
  }
  object->SetBaseData(EntryText(DataList, QStringLiteral("Name")).toUtf8().constData(),
                      EntryText(DataList, QStringLiteral("Description")).toUtf8().constData(),
                      EntryText(DataList, QStringLiteral("Keywords")).toUtf8().constData());
  // The writer says "Mediafile" and "Soundfile": names compare without case.
  const QByteArray media = GetDVByIODataName(DataList, QStringLiteral("MediaFile"));
  if (UIEAssigned(media)) object->SetMediaFile(UploadCarriedFile(media).toUtf8().constData());
  const QByteArray sound = GetDVByIODataName(DataList, QStringLiteral("SoundFile"));
  if (UIEAssigned(sound)) object->SetSoundFile(UploadCarriedFile(sound).toUtf8().constData());
  TZynArchiveImportContext::Store(object.in());
  NewObject = object;
  if (EntryInt(DataList, QStringLiteral("Browser_Code"), 0) != kRichTextBrowser) return;
  for (std::int32_t m = 1;; ++m) {
    const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("links%1").arg(m));
    if (!UIEAssigned(file)) break;
    TZynHyperLinkReader reader(Context_, Context_.DataFile(file), object.in());
    reader.ProcessRW();
  }
}

// ---- hyperlinks -----------------------------------------------------------------------------------

TZynHyperLinkWriter::TZynHyperLinkWriter(const QString& Folder, IInfoObjectLinkToObject_ptr Link, std::int32_t L,
                                         std::int32_t P, std::int32_t K, std::int32_t M)
    : TIECommonDataWriter(Folder + NumberedName(QStringLiteral("HyperLink"), {L, P, P, K, M}) + C_FN_DEFEXT),
      Folder_(Folder),
      Link_(IInfoObjectLinkToObject::_duplicate(Link)) {}

void TZynHyperLinkWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Link_.in());
  const TIOLinkToObjectData_var data = Link_->GetLinkData();
  IBaseObject_ptr target = data->BaseObject.in();
  const bool fileTarget = !CORBA::is_nil(target) && target->GetObjectType() == kFileObjectType;
  QString source = Text(data->Source.in());
  if (fileTarget) {
    IFileObject_var file = IFileObject::_narrow(target);
    QString local;
    if (!CORBA::is_nil(file)) {
      const std::unique_ptr<TZynFileObjectLoader> loader =
          TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, file.in());
      loader->Open(false, local);
    }
    if (local.isEmpty() || !QFileInfo(local).isFile())
      throw EZynArchiveError(QStringLiteral("Не удалось получить с сервера файл ссылки «%1».").arg(Text(data->Hint.in())));
    // Under a name of its own: two carried files, or one named like a data file, never meet.
    source = NewCarriedName(local);
    CopyInto(local, Folder_ + source, FileNamePart(local));
  }
  const bool hasTarget = !CORBA::is_nil(target) && !fileTarget;
  AddIEDataToList(DataList, IEData(QStringLiteral("BaseObject"), hasTarget ? GuidOf(target).toUtf8() : C_DV_NILDATA));
  AddIEDataToList(DataList, IEData(QStringLiteral("StartSelection"), Number(data->StartSelection)));
  AddIEDataToList(DataList, IEData(QStringLiteral("EndSelection"), Number(data->EndSelection)));
  AddIEDataToList(DataList, IEData(QStringLiteral("Source"), source));
  AddIEDataToList(DataList, IEData(QStringLiteral("Hint"), Text(data->Hint.in())));
  const bool isTal = hasTarget && target->GetIsTal();
  AddIEDataToList(DataList, IEData(QStringLiteral("ObjectIsTal"), isTal ? QByteArray("true") : QByteArray("false")));
  TIECommonDataWriter::DoProcessRW();
}

TZynHyperLinkReader::TZynHyperLinkReader(TZynArchiveImportContext& Context, const QString& FileName,
                                         IInfoObject_ptr Owner)
    : TIECommonDataReader(FileName), Context_(Context), Owner_(IInfoObject::_duplicate(Owner)) {}

void TZynHyperLinkReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (CORBA::is_nil(Owner_)) return;
  IInfoObjectLinkToObject_var link;
  if (!Context_.Create<IInfoObjectLinkToObject>(kLinkType, link)) return;
  TIOLinkToObjectData data;
  data.InfoObject = IInfoObject::_duplicate(Owner_.in());
  data.BaseObject = IBaseObject::_nil();
  bool ok = false;
  const double version = GetVersion(Version).toDouble(&ok);
  bool targetIsTal = true;
  if (ok && version >= 3) targetIsTal = EntryBoolean(DataList, QStringLiteral("ObjectIsTal"));
  data.StartSelection = EntryInt(DataList, QStringLiteral("StartSelection"), 0);
  data.EndSelection = EntryInt(DataList, QStringLiteral("EndSelection"), 0);
  QString source = EntryText(DataList, QStringLiteral("Source"));
  data.Hint = EntryText(DataList, QStringLiteral("Hint")).toUtf8().constData();
  const QByteArray base = GetDVByIODataName(DataList, QStringLiteral("BaseObject"));
  bool store = true;
  if (!UIEAssigned(base)) {
    // A carried file: only a bare name in the data folder, never a path of the reader's choice.
    const QString name = FileNamePart(source);
    const QString local = name.isEmpty() ? QString() : LocalCachePath(Context_.Folder, name);
    const QString guid = NewGuidText();
    if (!local.isEmpty() && QFileInfo(local).isFile() && !guid.isEmpty()) {
      IFileObject_var file;
      if (Context_.Create<IFileObject>(kFileObjectType, file)) {
        file->SetName(data.Hint.in());
        const QString suffix = QFileInfo(local).suffix();
        const std::unique_ptr<TZynFileObjectLoader> loader =
            TUserTeacherDocument::Create<TZynFileObjectLoader>(ITheme::_nil(), local,
                                                               static_cast<TFileChangeMotitor*>(nullptr), file.in());
        loader->SaveToServer(suffix.isEmpty() ? guid : guid + '.' + suffix);
        data.BaseObject = IBaseObject::_duplicate(file.in());
        source = GuidOf(file.in());
      }
    }
  } else {
    const IBaseObject_var target = ObjectByGuid(QString::fromUtf8(base));
    data.BaseObject = IBaseObject::_duplicate(target.in());
    if (!targetIsTal && CORBA::is_nil(target)) {
      Context_.HyperLinkPool.Add(link.in(), QString::fromUtf8(base));
      store = false;
    }
  }
  data.Source = source.toUtf8().constData();
  link->SetLinkData(data);
  if (store) TZynArchiveImportContext::Store(link.in());
  NewObject = link;
}

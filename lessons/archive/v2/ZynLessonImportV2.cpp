#include "ZynLessonImportV2.h"

#include "ZynArchiveDialogs.h"
#include "ZynArchiveIndex.h"
#include "ZynArchiveValues.h"
#include "ZynLessonV2Records.h"
#include "ZynServerFiles.h"
#include "ZynVRLSlideLayouts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <map>

using ArchiveValues::kInfoObjectType;
using ArchiveValues::kLessonType;
using ArchiveValues::kLinkType;
using ArchiveValues::kPlacedObjectType;
using ArchiveValues::kSlideType;
using ArchiveValues::kVariantType;
using ArchiveValues::GuidOf;
using ArchiveValues::ObjectByGuid;
using ArchiveValues::ToPicture;

namespace {

// The test storages by kind: YesNo 1, 1N 2, MN 3, InputTextSmall 4.
const char* const kTestStorages[4] = {"LessonTestYNs", "LessonTest1Ns", "LessonTestMNs", "LessonTestSTs"};

QByteArray Utf8(const QString& Text) { return Text.toUtf8(); }

// The test made for a kind, as that kind's interface; a server that answers otherwise ends the read.
template <class T>
typename T::_var_type As(ILessonTest_ptr Test) {
  typename T::_var_type typed = T::_narrow(Test);
  if (CORBA::is_nil(typed)) throw EZynArchiveError(QStringLiteral("Сервер создал тест другого вида."));
  return typed;
}

void Append(TLIObjectSeq& Seq, ILIObject_ptr Object) {
  Seq.length(Seq.length() + 1);
  Seq[Seq.length() - 1] = ILIObject::_duplicate(Object);
}

}  // namespace

// ---- maps --------------------------------------------------------------------------------------

void TDEGArray::Add(const QString& OldId, const QString& NewGuid) {
  OldIds_ << OldId;
  NewGuids_ << NewGuid;
}

std::optional<QString> TDEGArray::Find(const QString& OldId) const {
  for (qsizetype i = 0; i < OldIds_.size() && i < NewGuids_.size(); ++i)
    if (OldIds_[i].compare(OldId, Qt::CaseInsensitive) == 0) return NewGuids_[i];
  return std::nullopt;
}

void TLinkingArray::Add(const QString& TargetId, IInfoObjectLinkToObject_ptr Link) {
  TargetIds_.push_back(TargetId);
  Links_.push_back(IInfoObjectLinkToObject::_duplicate(Link));
}

// ---- import --------------------------------------------------------------------------------------

TZynLessonImportV2::TZynLessonImportV2(TZynStorageRef Root, const QString& MediaFolder)
    : Root_(std::move(Root)), MediaFolder_(MediaFolder), Context_(MediaFolder) {}

QStringList TZynLessonImportV2::Record(const char* Storage, const QString& Id) {
  const TZynStorageRef sub = OpenSubStorage(Root_, QString::fromLatin1(Storage));
  return V2Record(sub.get(), V2RecordNumber(Ids_, Id));
}

ILesson_var TZynLessonImportV2::Run() {
  try {
    Ids_ = GetListFromStorage(*Root_, QStringLiteral("00"));
    const TZynStorageRef lessons = OpenSubStorage(Root_, QStringLiteral("Lessons"));
    const QStringList record = V2Record(lessons.get(), 1);
    if (record.isEmpty()) throw EZynArchiveError(QStringLiteral("В архиве прежнего формата нет урока."));
    ILesson_var lesson;
    if (!Context_.Create<ILesson>(kLessonType, lesson))
      throw EZynArchiveError(QStringLiteral("Сервер не создал урок."));
    lesson->SetName(Utf8(V2Line(record, 1)).constData());
    const QStringList items = V2Section(record, QStringLiteral("BOF_LessonItems"), QStringLiteral("EOF_LessonItems"));
    const QStringList variants = V2Section(record, QStringLiteral("BOF_Variants"), QStringLiteral("EOF_Variants"));
    TZynArchiveImportContext::Store(lesson.in());

    if (variants.isEmpty()) {
      ImportItems(items, lesson.in(), ILessonVariant::_nil());
    } else {
      // With variants the lesson's own list is not imported.
      for (const QString& id : variants) {
        const QStringList variantRecord = Record("LessonVariants", id);
        ILessonVariant_var variant;
        if (!Context_.Create<ILessonVariant>(kVariantType, variant))
          throw EZynArchiveError(QStringLiteral("Сервер не создал вариант урока."));
        variant->SetLesson(lesson.in());
        variant->SetNumber(V2Integer(variantRecord, 1, "variant number"));
        TZynArchiveImportContext::Store(variant.in());
        ImportItems(V2Section(variantRecord, QStringLiteral("BOF_LessonItems"), QStringLiteral("EOF_LessonItems")),
                    ILesson::_nil(), variant.in());
      }
    }
    TZynArchiveImportContext::Store(lesson.in());
    ResolveInfoObjectLinksV2();
    return lesson;
  } catch (...) {
    Context_.DeleteCreated();
    throw;
  }
}

void TZynLessonImportV2::ImportItems(const QStringList& Ids, ILesson_ptr Lesson, ILessonVariant_ptr Variant) {
  for (const QString& id : Ids) {
    ILessonItem_var item;
    const QStringList slide = Record("LessonSlides", id);
    if (!slide.isEmpty()) {
      item = ImportSlide(slide);
    } else {
      int kind = 0;
      QStringList test;
      for (int k = 0; k < 4; ++k) {
        QStringList found = Record(kTestStorages[k], id);
        if (found.isEmpty()) continue;
        kind = k + 1;
        test = std::move(found);
      }
      if (kind == 0) continue;  // in no item storage: skipped
      item = ImportTest(kind, test);
    }
    // An item belongs to its variant, or to the lesson in a lesson without variants.
    if (!CORBA::is_nil(Variant))
      item->SetVariant(Variant);
    else
      item->SetLesson(Lesson);
    TZynArchiveImportContext::Store(item.in());
    DEGArray.Add(id, GuidOf(item.in()));
  }
}

void TZynLessonImportV2::ReadCommon(ILessonItem_ptr Item, const QStringList& Record, int NameLine) {
  Item->SetName(Utf8(V2Line(Record, NameLine)).constData());
  Item->SetOrder(V2Integer(Record, NameLine + 1, "order"));
  Item->SetMarker(V2Integer(Record, NameLine + 2, "marker"));
  Item->SetComment(Utf8(V2Line(Record, NameLine + 3)).constData());
  if (const auto preview = V2Preview(Record)) Item->SetPreview(ToPicture(*preview));
}

ILessonItem_var TZynLessonImportV2::ImportSlide(const QStringList& Record) {
  ILessonSlide_var slide;
  if (!Context_.Create<ILessonSlide>(kSlideType, slide)) throw EZynArchiveError(QStringLiteral("Сервер не создал слайд."));
  ReadCommon(slide.in(), Record, 1);
  int kind = 0;
  if (!V2Line(Record, 5).isEmpty()) kind = V2SlideKind(V2Line(this->Record("LessonSlideTypes", V2Line(Record, 5)), 0));
  if (kind > 0) slide->SetLessonSlideType(kind);
  TLIObjectSeq objects;
  for (const auto& [infoId, number] :
       V2Pairs(V2Section(Record, QStringLiteral("BOF_SlideItems"), QStringLiteral("EOF_SlideItems")))) {
    const ILIObject_var object = PlacedObject(slide.in(), infoId, number);
    const bool placed = kind > 0 && number >= 1 && number <= SlideLayoutSlots;
    object->SetPosition(placed ? SlideLayoutRects[kind][number] : TRect{0, 0, 0, 0});
    TZynArchiveImportContext::Store(object.in());
    Append(objects, object.in());
  }
  slide->SetLIObjects(objects);
  return ILessonItem::_duplicate(slide.in());
}

ILIObject_var TZynLessonImportV2::PlacedObject(ILessonItem_ptr Owner, const QString& InfoId,
                                               std::optional<std::int32_t> Number) {
  ILIObject_var object;
  if (!Context_.Create<ILIObject>(kPlacedObjectType, object))
    throw EZynArchiveError(QStringLiteral("Сервер не создал объект слайда."));
  if (Number) {
    object->SetNumber(*Number);
    object->SetReserved(0);
  }
  object->SetLessonItem(Owner);
  const IInfoObject_var info = ImportInfoObjectV2(InfoId);
  object->SetInfoObject(info.in());
  return object;
}

ILessonItem_var TZynLessonImportV2::ImportTest(int Kind, const QStringList& Record) {
  ILessonTest_var test;
  if (!Context_.CreateTest<ILessonTest>(Kind, test)) throw EZynArchiveError(QStringLiteral("Сервер не создал тест."));
  TLIObjectSeq items;
  const auto pairs = [&](const char* Start, const char* End) {
    for (const auto& [infoId, number] :
         V2Pairs(V2Section(Record, QString::fromLatin1(Start), QString::fromLatin1(End)))) {
      const ILIObject_var object = PlacedObject(test.in(), infoId, number);
      TZynArchiveImportContext::Store(object.in());
      Append(items, object.in());
    }
  };
  switch (Kind) {
    case 1:
      As<ILessonTestTypeYesNo>(test.in())->SetAnswer(V2Integer(Record, 1, "answer"));
      break;
    case 2: {
      const ILessonTestType1N_var typed = As<ILessonTestType1N>(test.in());
      typed->SetAnswer(V2Integer(Record, 1, "answer"));
      pairs("BOF_Question1NItems", "EOF_Question1NItems");
      typed->SetItems(items);
      break;
    }
    case 3: {
      const ILessonTestTypeMN_var typed = As<ILessonTestTypeMN>(test.in());
      typed->SetKind(V2Integer(Record, 1, "kind"));
      pairs("BOF_QuestionMNItems", "EOF_QuestionMNItems");
      typed->SetItems(items);
      break;
    }
    default:
      As<ILessonTestTypeInputTextSmall>(test.in())->SetAnswer(Utf8(V2Line(Record, 1)).constData());
  }
  test->SetTutorTest(V2Boolean(Record, 4, "tutor flag"));
  if (const QString id = V2Line(Record, 2); !id.isEmpty()) {
    const ILIObject_var question = PlacedObject(test.in(), id, std::nullopt);
    TZynArchiveImportContext::Store(question.in());
    test->SetQuestion(question.in());
  }
  if (const QString id = V2Line(Record, 3); !id.isEmpty()) {
    const ILIObject_var illustration = PlacedObject(test.in(), id, std::nullopt);
    TZynArchiveImportContext::Store(illustration.in());
    test->SetInfoObject(illustration.in());
  }
  ReadCommon(test.in(), Record, 6);
  test->SetLessonTestType(Kind);
  return ILessonItem::_duplicate(test.in());
}

IInfoObject_var TZynLessonImportV2::ImportInfoObjectV2(const QString& Id) {
  const QStringList record = Record("InfoObjects", Id);
  // The maker's content is the server's own object: looked up, nothing made.
  if (V2BooleanText(V2Line(record, 12)).value_or(false)) {
    const IBaseObject_var found = ObjectByGuid(V2Line(record, 0));
    return IInfoObject::_narrow(found.in());
  }
  IInfoObject_var info;
  if (!Context_.Create<IInfoObject>(kInfoObjectType, info))
    throw EZynArchiveError(QStringLiteral("Сервер не создал информационный объект."));
  info->SetName(Utf8(V2Line(record, 3)).constData());
  info->SetDescription(Utf8(V2Line(record, 4)).constData());
  info->SetKeywords(Utf8(V2Line(record, 5)).constData());
  info->SetText(Utf8(V2Line(record, 10)).constData());
  info->SetXML(Utf8(V2Line(record, 11)).constData());

  if (const QString subId = V2Line(record, 1); !subId.isEmpty()) {
    const std::int32_t code = V2Integer(Record("InfoObjectSubTypes", subId), 2, "subtype code");
    IInfoObject_SubType_var match;
    TInfoObjectSubTypeSeq_var types = ServerRoot->GetInfoObjectSubTypes();
    for (CORBA::ULong i = 0; i < types->length() && CORBA::is_nil(match); ++i)
      if (!CORBA::is_nil(types[i]) && types[i]->GetCode() == code) match = IInfoObject_SubType::_duplicate(types[i].in());
    info->SetSubType(match.in());
  }
  if (const QString browserId = V2Line(record, 2); !browserId.isEmpty()) {
    const std::int32_t code = V2Integer(Record("InfoObjectBrowserTypes", browserId), 3, "browser code");
    IInfoObject_BrowserType_var match;
    TInfoObjectBrowserTypeSeq_var types = ServerRoot->GetInfoObjectBrowserTypes();
    for (CORBA::ULong i = 0; i < types->length() && CORBA::is_nil(match); ++i)
      if (!CORBA::is_nil(types[i]) && types[i]->GetCode() == code)
        match = IInfoObject_BrowserType::_duplicate(types[i].in());
    info->SetBrowserType(match.in());
  }

  // Media and sound travel under new names, so that an archive cannot overwrite a server file.
  const QString media = V2Line(record, 6), sound = V2Line(record, 7);
  if (!media.isEmpty()) info->SetMediaFile(Utf8(ExtractAndUpload(media)).constData());
  if (!sound.isEmpty()) info->SetSoundFile(Utf8(ExtractAndUpload(sound)).constData());
  TZynArchiveImportContext::Store(info.in());

  for (const QString& linkId : V2Section(record, QStringLiteral("BOF_Links"), QStringLiteral("EOF_Links"))) {
    const QStringList link = Record("InfoObjectLinks", linkId);
    IInfoObjectLinkToObject_var object;
    if (!Context_.Create<IInfoObjectLinkToObject>(kLinkType, object))
      throw EZynArchiveError(QStringLiteral("Сервер не создал гиперссылку."));
    object->SetInfoObject(info.in());
    object->SetStartSelection(V2Integer(link, 3, "selection start"));
    object->SetEndSelection(V2Integer(link, 4, "selection end"));
    object->SetSource(Utf8(V2Line(link, 5)).constData());
    object->SetHint(Utf8(V2Line(link, 6)).constData());
    TZynArchiveImportContext::Store(object.in());
    LinkingArray.Add(V2Line(link, 2), object.in());
  }
  return info;
}

QString TZynLessonImportV2::ExtractAndUpload(const QString& FileName) {
  const QString bare = ArchiveBareFileName(FileName);
  const TZynStorageRef files = OpenSubStorage(Root_, QStringLiteral("Files"));
  const int number = V2RecordNumber(Ids_, FileName);
  QByteArray bytes;
  if (bare.isEmpty() || !files || number < 1 || !ReadStreamBytes(*files, QString::number(number), bytes))
    throw EZynArchiveError(QStringLiteral("В архиве нет файла «%1».").arg(FileName.left(80)));
  QDir().mkpath(MediaFolder_);
  QSaveFile local(MediaFolder_ + bare);
  if (!local.open(QIODevice::WriteOnly) || local.write(bytes) != bytes.size() || !local.commit())
    throw EZynArchiveError(QStringLiteral("Не удалось записать файл «%1».").arg(MediaFolder_ + bare));
  const QString suffix = QFileInfo(bare).suffix();
  const QString guid = NewGuidText();
  if (guid.isEmpty()) throw EZynArchiveError(QStringLiteral("Не удалось создать имя файла."));
  const QString name = suffix.isEmpty() ? guid : guid + '.' + suffix;
  if (!UploadMediaText(name, bytes))
    throw EZynArchiveError(QStringLiteral("Не удалось сохранить файл «%1» на сервере.").arg(bare));
  return name;
}

void TZynLessonImportV2::ResolveInfoObjectLinksV2() {
  for (std::size_t i = 0; i < LinkingArray.Count(); ++i) {
    const QString& targetId = LinkingArray.TargetId(i);
    IInfoObjectLinkToObject_ptr link = LinkingArray.Link(i);
    const IBaseObject_var target = ObjectByGuid(DEGArray.Find(targetId).value_or(targetId));
    if (CORBA::is_nil(target)) {
      link->Delete();
      continue;
    }
    link->SetBaseObject(target.in());
    TZynArchiveImportContext::Store(link);
  }
}

void ImportLessonV2(const QString& FileName, ILesson_var& Lesson) {
  Lesson = ILesson::_nil();
  if (!QFileInfo(FileName).isFile())
    throw EZynArchiveError(QStringLiteral("Файл «%1» не найден.").arg(QFileInfo(FileName).fileName()));
  TZynStorageRef root;
  try {
    root = OpenAnyStorage(FileName);
  } catch (const EZynStorageError& e) {
    throw EZynArchiveError(e.Text);
  }
  const QString folder = GetOSEnvironmentPath(0);
  if (folder.isEmpty()) throw EZynArchiveError(QStringLiteral("Не найдена папка данных программы."));
  TZynLessonImportV2 import(root, folder + QStringLiteral("TalSchool/"));
  Lesson = import.Run();
}

#include "ZynLessonDataFiles.h"

#include "ZynArchiveValues.h"
#include "ZynLIObjectDataFiles.h"
#include "ZynServerFiles.h"
#include "ZynTeacherDocuments.h"

#include <algorithm>
#include <memory>
#include <vector>

using ArchiveValues::kLessonType;
using ArchiveValues::kPresentationType;
using ArchiveValues::kVariantType;
using ArchiveValues::Number;
using ArchiveValues::Text;
using ArchiveValues::ToPicture;

namespace {

QByteArray PictureBytes(const TTalSchoolPicture& Picture) {
  return QByteArray(reinterpret_cast<const char*>(Picture.get_buffer()), static_cast<qsizetype>(Picture.length()));
}

constexpr std::int32_t kSelectTextType = 60;
constexpr std::int32_t kQuestionItemType = 102;

}  // namespace

QString ArchiveFailureText(const std::exception_ptr& Failure) {
  try {
    std::rethrow_exception(Failure);
  } catch (const EZynArchiveError& e) {
    return e.Text;
  } catch (const EIEDataError& e) {
    return e.Text;
  } catch (const EZynServerFileError& e) {
    return e.Text;
  } catch (const CORBA::Exception& e) {
    return QStringLiteral("Сервер не выполнил операцию (%1).").arg(QString::fromLatin1(e._name()));
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Неизвестная ошибка.");
  }
}

// ---- lesson ---------------------------------------------------------------------------------------

TZynLessonWriter::TZynLessonWriter(const QString& Folder, ILesson_ptr Object)
    : TIECommonDataWriter(Folder + QStringLiteral("Lesson") + C_FN_DEFEXT),
      Folder_(Folder),
      Object_(ILesson::_duplicate(Object)) {}

void TZynLessonWriter::ClearDataList() { DataList.clear(); }

void TZynLessonWriter::DoProcessRW() {
  ClearDataList();
  AddHeaderEntries(DataList, Object_.in());
  const CORBA::String_var name = Object_->GetName();
  AddIEDataToList(DataList, IEData(QStringLiteral("Name"), Text(name.in())));
  const ILessonMasterSlide_var master = Object_->GetMasterSlide();
  QByteArray masterFile = C_DV_NILDATA;
  if (!CORBA::is_nil(master)) {
    TZynLessonItemWriter writer(Folder_, master.in(), 0, 0, false);
    masterFile = WriteDataFile(writer).toUtf8();
  }
  AddIEDataToList(DataList, IEData(QStringLiteral("MasterSlide"), masterFile));
  WriteItems();
  TIECommonDataWriter::DoProcessRW();
}

void TZynLessonWriter::WriteItems() {
  const auto writeList = [this](ILessonItemList_ptr List, std::int32_t L) -> QByteArray {
    if (CORBA::is_nil(List) || List->GetCount() == 0) return C_DV_NILDATA;
    TZynLessonItemsWriter writer(Folder_, List, L);
    return WriteDataFile(writer).toUtf8();
  };
  TLessonVariantSeq_var variants = Object_->GetVariants();
  // The variants go by their numbers, which the reader gives them again from 1.
  std::vector<std::pair<std::int32_t, ILessonVariant_var>> ordered;
  for (CORBA::ULong i = 0; i < variants->length(); ++i) {
    ILessonVariant_ptr variant = variants[i].in();
    if (CORBA::is_nil(variant)) continue;
    ordered.emplace_back(variant->GetNumber(), ILessonVariant::_duplicate(variant));
  }
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const bool testWork = !ordered.empty();
  AddIEDataToList(DataList, IEData(QStringLiteral("isTestWork"), BooleanText(testWork)));
  if (testWork) {
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      const ILessonItemList_var items = ordered[i].second->GetLessonItems();
      const auto L = static_cast<std::int32_t>(i + 1);
      AddIEDataToList(DataList, IEData(QStringLiteral("Items%1").arg(L), writeList(items.in(), L)));
    }
  } else {
    const ILessonItemList_var items = Object_->GetLessonItems();
    AddIEDataToList(DataList, IEData(QStringLiteral("Items1"), writeList(items.in(), 1)));
  }
}

TZynLessonReader::TZynLessonReader(const QString& FileName) : TIECommonDataReader(FileName) {}
TZynLessonReader::~TZynLessonReader() = default;

bool TZynLessonReader::CreateTargetObject(ILesson_var& Object) {
  return Context_->Create<ILesson>(kLessonType, Object);
}

void TZynLessonReader::DoProcessRW() {
  NewObject = ILesson::_nil();
  TZynArchiveImportContext context(FolderOf(FileName));
  Context_ = &context;
  try {
    TIECommonDataReader::DoProcessRW();
    ILesson_var& lesson = Target_;
    if (CreateTargetObject(lesson)) {
      lesson->SetName(EntryText(DataList, QStringLiteral("Name")).toUtf8().constData());
      TZynArchiveImportContext::Store(lesson.in());
      const QByteArray master = GetDVByIODataName(DataList, QStringLiteral("MasterSlide"));
      if (UIEAssigned(master)) {
        TZynLessonItemReader reader(context, context.DataFile(master), lesson.in(), ILessonVariant::_nil());
        reader.ProcessRW();
        ILessonMasterSlide_var slide;
        if (!CORBA::is_nil(reader.NewItem)) slide = ILessonMasterSlide::_narrow(reader.NewItem.in());
        if (!CORBA::is_nil(slide)) {
          lesson->SetMasterSlide(slide.in());
          TZynArchiveImportContext::Store(lesson.in());
        }
      }
      ReadItems(context.Folder);
      // Links to slides of this archive that the server did not know point at the new copies.
      for (std::size_t i = 0; i < context.HyperLinkPool.Count(); ++i) {
        const THyperLinkPoolObject* pooled = context.HyperLinkPool.At(i);
        ILessonItem_var item;
        if (!context.LessonItemPool.Find(pooled->Guid, item)) continue;
        pooled->Link->SetBaseObject(item.in());
        TZynArchiveImportContext::Store(pooled->Link.in());
      }
      NewObject = lesson;
    } else {
      // An object of another kind is of no use: it goes with the rest.
      context.DeleteCreated();
    }
  } catch (...) {
    const QString text = ArchiveFailureText(std::current_exception());
    context.DeleteCreated();
    NewObject = ILesson::_nil();
    Target_ = ILesson::_nil();
    Context_ = nullptr;
    throw EZynArchiveError(text);
  }
  Target_ = ILesson::_nil();
  Context_ = nullptr;
}

void TZynLessonReader::ReadItems(const QString& /*Folder*/) {
  TZynArchiveImportContext& context = *Context_;
  if (EntryBoolean(DataList, QStringLiteral("isTestWork"))) {
    for (std::int32_t n = 1;; ++n) {
      const QByteArray list = GetDVByIODataName(DataList, QStringLiteral("Items%1").arg(n));
      if (!UIEAssigned(list)) break;
      ILessonVariant_var variant;
      // Without a variant object this variant's items have no owner: its entry is passed over.
      if (!context.Create<ILessonVariant>(kVariantType, variant)) continue;
      variant->SetNumber(n);
      variant->SetLesson(Target_.in());
      TZynArchiveImportContext::Store(variant.in());
      TZynLessonItemsReader reader(context, context.DataFile(list), ILesson::_nil(), variant.in());
      reader.ProcessRW();
    }
  } else {
    const QByteArray list = GetDVByIODataName(DataList, QStringLiteral("Items1"));
    if (UIEAssigned(list)) {
      TZynLessonItemsReader reader(context, context.DataFile(list), Target_.in(), ILessonVariant::_nil());
      reader.ProcessRW();
    }
  }
}

bool TZynPresentationReader::CreateTargetObject(ILesson_var& Object) {
  return Context_->Create<ILesson>(kPresentationType, Object);
}

// ---- item lists -----------------------------------------------------------------------------------

TZynLessonItemsWriter::TZynLessonItemsWriter(const QString& Folder, ILessonItemList_ptr Items, std::int32_t L)
    : TIECommonDataWriter(Folder + QStringLiteral("LessonItems%1").arg(L) + C_FN_DEFEXT),
      Folder_(Folder),
      Items_(ILessonItemList::_duplicate(Items)),
      L_(L) {}

void TZynLessonItemsWriter::DoProcessRW() {
  DataList.clear();
  const CORBA::Long count = Items_->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ILessonItem_var item = Items_->GetLessonItem(i);
    QByteArray file = C_DV_NILDATA;
    if (!CORBA::is_nil(item)) {
      TZynLessonItemWriter writer(Folder_, item.in(), L_, i + 1);
      file = WriteDataFile(writer).toUtf8();
    }
    AddIEDataToList(DataList, IEData(QStringLiteral("LessonItem%1").arg(i + 1), file));
  }
  TIECommonDataWriter::DoProcessRW();
}

TZynLessonItemsReader::TZynLessonItemsReader(TZynArchiveImportContext& Context, const QString& FileName,
                                             ILesson_ptr Lesson, ILessonVariant_ptr Variant)
    : TIECommonDataReader(FileName),
      Context_(Context),
      Lesson_(ILesson::_duplicate(Lesson)),
      Variant_(ILessonVariant::_duplicate(Variant)) {}

void TZynLessonItemsReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (CORBA::is_nil(Lesson_) && CORBA::is_nil(Variant_)) return;
  for (std::int32_t p = 1;; ++p) {
    const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("LessonItem%1").arg(p));
    if (!UIEAssigned(file)) break;
    TZynLessonItemReader reader(Context_, Context_.DataFile(file), Lesson_.in(), Variant_.in());
    reader.ProcessRW();
  }
}

// ---- items ----------------------------------------------------------------------------------------

namespace {

QString ItemFileName(std::int32_t ItemType, std::int32_t L, std::int32_t P, bool InList) {
  switch (ItemType) {
    case 1:
    case 2:
      return NumberedName(QStringLiteral("LessonItem"), {L, P});
    case 3:
      return InList ? NumberedName(QStringLiteral("SlidePattern"), {L, P}) : QStringLiteral("SlidePattern");
    case 4:
      return InList ? NumberedName(QStringLiteral("MasterSlide"), {L, P}) : QStringLiteral("MasterSlide");
    default:
      return NumberedName(QString(), {L, P});
  }
}

// The server calls patterns and master slides slides (1); their files tell them apart (3, 4).
std::int32_t TypeOfItem(ILessonItem_ptr Item) {
  if (CORBA::is_nil(Item)) return 0;
  const CORBA::Long type = Item->GetItemType();
  if (type != 1) return type;
  switch (Item->GetObjectType()) {
    case 26:
      return 3;
    case 27:
      return 4;
    default:
      return 1;
  }
}

}  // namespace

TZynLessonItemWriter::TZynLessonItemWriter(const QString& Folder, ILessonItem_ptr Item, std::int32_t L,
                                           std::int32_t P, bool InList)
    : TIECommonDataWriter(QString()),
      Folder_(Folder),
      Item_(ILessonItem::_duplicate(Item)),
      L_(L),
      P_(P),
      ItemType_(TypeOfItem(Item)) {
  FileName = Folder + ItemFileName(ItemType_, L, P, InList) + C_FN_DEFEXT;
}

void TZynLessonItemWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Item_.in());
  const CORBA::String_var name = Item_->GetName();
  const CORBA::String_var comment = Item_->GetComment();
  AddIEDataToList(DataList, IEData(QStringLiteral("Name"), Text(name.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Order"), Number(Item_->GetOrder())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Marker"), Number(Item_->GetMarker())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Comment"), Text(comment.in())));
  const TTalSchoolPicture_var preview = Item_->GetPreview();
  const TTalSchoolPicture_var background = Item_->GetBackground();
  AddIEDataToList(DataList, IEData(QStringLiteral("Preview"), PictureBytes(preview.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Background"), PictureBytes(background.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("ItemType"), Number(ItemType_)));
  if (ItemType_ == 1 || ItemType_ == 3 || ItemType_ == 4) {
    const ILessonSlide_var slide = ILessonSlide::_narrow(Item_.in());
    if (!CORBA::is_nil(slide)) WriteSlide(slide.in());
  } else if (ItemType_ == 2) {
    const ILessonTest_var test = ILessonTest::_narrow(Item_.in());
    if (!CORBA::is_nil(test)) WriteTest(test.in());
  }
  TIECommonDataWriter::DoProcessRW();
}

QString TZynLessonItemWriter::WriteObject(ILIObject_ptr Object, std::int32_t Number) {
  TZynLIObjectWriter writer(Folder_, Object, L_, P_, Number);
  return WriteDataFile(writer);
}

void TZynLessonItemWriter::WriteObjects(const QString& Prefix, const TLIObjectSeq& Objects, std::int32_t& Number,
                                        bool EmptyAsNil) {
  std::int32_t j = 0;
  for (CORBA::ULong i = 0; i < Objects.length(); ++i) {
    ++j;
    QByteArray file = C_DV_NILDATA;
    if (!CORBA::is_nil(Objects[i])) file = WriteObject(Objects[i].in(), Number).toUtf8();
    ++Number;
    AddIEDataToList(DataList, IEData(Prefix + QString::number(j), file));
  }
  if (j == 0 && EmptyAsNil) AddIEDataToList(DataList, IEData(Prefix + QStringLiteral("1"), C_DV_NILDATA));
}

void TZynLessonItemWriter::WriteSlide(ILessonSlide_ptr Slide) {
  AddIEDataToList(DataList, IEData(QStringLiteral("LessonSlideType"), Number(Slide->GetLessonSlideType())));
  TLIObjectSeq_var objects = Slide->GetLIObjects();
  std::int32_t number = 1;
  WriteObjects(QStringLiteral("Items"), objects.in(), number, false);
}

void TZynLessonItemWriter::WriteTest(ILessonTest_ptr Test) {
  const CORBA::Long kind = Test->GetLessonTestType();
  AddIEDataToList(DataList, IEData(QStringLiteral("LessonTestType"), Number(kind)));
  const ILIObject_var question = Test->GetQuestion();
  const ILIObject_var task = Test->GetInfoObject();
  AddIEDataToList(DataList, IEData(QStringLiteral("Question"),
                                   CORBA::is_nil(question) ? C_DV_NILDATA : WriteObject(question.in(), 1).toUtf8()));
  AddIEDataToList(DataList, IEData(QStringLiteral("InfoObject"),
                                   CORBA::is_nil(task) ? C_DV_NILDATA : WriteObject(task.in(), 2).toUtf8()));
  AddIEDataToList(DataList, IEData(QStringLiteral("TutorTest"), BooleanText(Test->GetTutorTest())));
  std::int32_t number = 3;
  const QString items = QStringLiteral("Items");
  const QString comparable = QStringLiteral("ComparableItems");
  switch (kind) {
    case 1: {
      const ILessonTestTypeYesNo_var t = ILessonTestTypeYesNo::_narrow(Test);
      if (!CORBA::is_nil(t)) AddIEDataToList(DataList, IEData(QStringLiteral("Answer"), Number(t->GetAnswer())));
      break;
    }
    case 2: {
      const ILessonTestType1N_var t = ILessonTestType1N::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      AddIEDataToList(DataList, IEData(QStringLiteral("Answer"), Number(t->GetAnswer())));
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      break;
    }
    case 3: {
      const ILessonTestTypeMN_var t = ILessonTestTypeMN::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      AddIEDataToList(DataList, IEData(QStringLiteral("Kind"), Number(t->GetKind())));
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      break;
    }
    case 4: {
      const ILessonTestTypeInputTextSmall_var t = ILessonTestTypeInputTextSmall::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      const CORBA::String_var answer = t->GetAnswer();
      AddIEDataToList(DataList, IEData(QStringLiteral("Answer"), Text(answer.in())));
      break;
    }
    case 5: {
      const ILessonTestTypeComparison_var t = ILessonTestTypeComparison::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      WriteObjects(comparable, TLIObjectSeq_var(t->GetComparableItems()).in(), number, true);
      break;
    }
    case 6: {
      const ILessonTestTypeContinueSequence_var t = ILessonTestTypeContinueSequence::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      AddIEDataToList(DataList, IEData(QStringLiteral("HideItem"), Number(t->GetHideItem())));
      break;
    }
    case 7: {
      const ILessonTestTypeClassification_var t = ILessonTestTypeClassification::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      WriteObjects(comparable, TLIObjectSeq_var(t->GetComparableItems()).in(), number, true);
      break;
    }
    case 8: {
      const ILessonTestTypeSortSequence_var t = ILessonTestTypeSortSequence::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      WriteObjects(items, TLIObjectSeq_var(t->GetItems()).in(), number, true);
      break;
    }
    case 9: {
      const ILessonTestTypeInterSelect_var t = ILessonTestTypeInterSelect::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      TSelectTextSeq_var selections = t->GetItems();
      for (CORBA::ULong j = 0; j < selections->length(); ++j) {
        QByteArray file = C_DV_NILDATA;
        if (!CORBA::is_nil(selections[j])) {
          TZynSelectTextWriter writer(Folder_, selections[j].in(), L_, P_, static_cast<std::int32_t>(j + 1));
          file = WriteDataFile(writer).toUtf8();
        }
        AddIEDataToList(DataList, IEData(items + QString::number(j + 1), file));
      }
      if (selections->length() == 0) AddIEDataToList(DataList, IEData(items + QStringLiteral("1"), C_DV_NILDATA));
      break;
    }
    case 10: {
      const ILessonTestTypeInputSomeTextSmall_var t = ILessonTestTypeInputSomeTextSmall::_narrow(Test);
      if (CORBA::is_nil(t)) break;
      TQuestionItemOfTestSeq_var questions = t->GetQuestionOfItems();
      const QString prefix = QStringLiteral("QuestionOfItems");
      for (CORBA::ULong j = 0; j < questions->length(); ++j) {
        QByteArray file = C_DV_NILDATA;
        if (!CORBA::is_nil(questions[j])) {
          TZynQuestionItemOfTestWriter writer(Folder_, questions[j].in(), L_, P_, static_cast<std::int32_t>(j + 1),
                                              number);
          file = WriteDataFile(writer).toUtf8();
        }
        ++number;
        AddIEDataToList(DataList, IEData(prefix + QString::number(j + 1), file));
      }
      if (questions->length() == 0) AddIEDataToList(DataList, IEData(prefix + QStringLiteral("1"), C_DV_NILDATA));
      break;
    }
    default:
      break;
  }
}

TZynLessonItemReader::TZynLessonItemReader(TZynArchiveImportContext& Context, const QString& FileName,
                                           ILesson_ptr Lesson, ILessonVariant_ptr Variant)
    : TIECommonDataReader(FileName),
      Context_(Context),
      Lesson_(ILesson::_duplicate(Lesson)),
      Variant_(ILessonVariant::_duplicate(Variant)) {}

void TZynLessonItemReader::ReadCommonFields(ILessonItem_ptr Item) {
  Item->SetName(EntryText(DataList, QStringLiteral("Name")).toUtf8().constData());
  Item->SetOrder(EntryInt(DataList, QStringLiteral("Order"), 0));
  Item->SetMarker(EntryInt(DataList, QStringLiteral("Marker"), 0));
  Item->SetComment(EntryText(DataList, QStringLiteral("Comment")).toUtf8().constData());
  const auto bytes = [this](const char* Name) {
    const QByteArray value = GetDVByIODataName(DataList, QString::fromLatin1(Name));
    return value == C_DV_NILDATA ? QByteArray() : value;
  };
  Item->SetPreview(ToPicture(bytes("Preview")));
  Item->SetBackground(ToPicture(bytes("Background")));
}

TLIObjectSeq TZynLessonItemReader::ReadObjects(const QString& Prefix, ILessonItem_ptr Owner) {
  TLIObjectSeq objects;
  for (std::int32_t j = 1;; ++j) {
    const QByteArray file = GetDVByIODataName(DataList, Prefix + QString::number(j));
    if (!UIEAssigned(file)) break;
    TZynLIObjectReader reader(Context_, Context_.DataFile(file), Owner);
    reader.ProcessRW();
    if (CORBA::is_nil(reader.NewObject)) continue;
    objects.length(objects.length() + 1);
    objects[objects.length() - 1] = ILIObject::_duplicate(reader.NewObject.in());
  }
  return objects;
}

void TZynLessonItemReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  NewItem = ILessonItem::_nil();
  const std::int32_t type = EntryInt(DataList, QStringLiteral("ItemType"), 0);
  if (type == 1 || type == 3 || type == 4) {
    ILessonSlide_var slide;
    const std::int32_t code = type == 1 ? 25 : type == 3 ? 26 : 27;
    if (Context_.Create<ILessonSlide>(code, slide)) {
      ReadCommonFields(slide.in());
      slide->SetLessonSlideType(EntryInt(DataList, QStringLiteral("LessonSlideType"), 1));
      const TLIObjectSeq objects = ReadObjects(QStringLiteral("Items"), slide.in());
      slide->SetLIObjects(objects);
      NewItem = ILessonItem::_duplicate(slide.in());
    }
  } else if (type == 2) {
    ReadTest();
  }
  Context_.LessonItemPool.Add(NewItem.in(), EntryText(DataList, QStringLiteral("GUID")));
  if (CORBA::is_nil(NewItem)) return;
  if (!CORBA::is_nil(Lesson_))
    NewItem->SetLesson(Lesson_.in());
  else if (!CORBA::is_nil(Variant_))
    NewItem->SetVariant(Variant_.in());
  TZynArchiveImportContext::Store(NewItem.in());
}

void TZynLessonItemReader::ReadTest() {
  const std::int32_t kind = EntryInt(DataList, QStringLiteral("LessonTestType"), 0);
  if (kind < 1 || kind > 10) return;
  ILessonTest_var test;
  if (!Context_.CreateTest<ILessonTest>(kind, test)) return;
  const QString items = QStringLiteral("Items");
  const QString comparable = QStringLiteral("ComparableItems");
  const auto answer = [this] { return EntryInt(DataList, QStringLiteral("Answer"), 0); };
  switch (kind) {
    case 1: {
      const ILessonTestTypeYesNo_var t = ILessonTestTypeYesNo::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetAnswer(answer());
      break;
    }
    case 2: {
      const ILessonTestType1N_var t = ILessonTestType1N::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      t->SetAnswer(answer());
      break;
    }
    case 3: {
      const ILessonTestTypeMN_var t = ILessonTestTypeMN::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      t->SetKind(EntryInt(DataList, QStringLiteral("Kind"), 0));
      break;
    }
    case 4: {
      const ILessonTestTypeInputTextSmall_var t = ILessonTestTypeInputTextSmall::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetAnswer(EntryText(DataList, QStringLiteral("Answer")).toUtf8().constData());
      break;
    }
    case 5: {
      const ILessonTestTypeComparison_var t = ILessonTestTypeComparison::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      t->SetComparableItems(ReadObjects(comparable, test.in()));
      break;
    }
    case 6: {
      const ILessonTestTypeContinueSequence_var t = ILessonTestTypeContinueSequence::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      t->SetHideItem(EntryInt(DataList, QStringLiteral("HideItem"), 0));
      break;
    }
    case 7: {
      const ILessonTestTypeClassification_var t = ILessonTestTypeClassification::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      t->SetComparableItems(ReadObjects(comparable, test.in()));
      break;
    }
    case 8: {
      const ILessonTestTypeSortSequence_var t = ILessonTestTypeSortSequence::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      t->SetItems(ReadObjects(items, test.in()));
      break;
    }
    case 9: {
      const ILessonTestTypeInterSelect_var t = ILessonTestTypeInterSelect::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      TSelectTextSeq selections;
      for (std::int32_t j = 1;; ++j) {
        // The writer names them "Items", this reader asks for "items": names compare without case.
        const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("items%1").arg(j));
        if (!UIEAssigned(file)) break;
        TZynSelectTextReader reader(Context_, Context_.DataFile(file));
        reader.ProcessRW();
        if (CORBA::is_nil(reader.NewObject)) continue;
        selections.length(selections.length() + 1);
        selections[selections.length() - 1] = ISelectText::_duplicate(reader.NewObject.in());
      }
      t->SetItems(selections);
      break;
    }
    case 10: {
      const ILessonTestTypeInputSomeTextSmall_var t = ILessonTestTypeInputSomeTextSmall::_narrow(test.in());
      if (CORBA::is_nil(t)) return;
      TZynArchiveImportContext::Store(test.in());
      TQuestionItemOfTestSeq questions;
      for (std::int32_t j = 1;; ++j) {
        const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("QuestionOfItems%1").arg(j));
        if (!UIEAssigned(file)) break;
        TZynQuestionItemOfTestReader reader(Context_, Context_.DataFile(file), test.in());
        reader.ProcessRW();
        if (CORBA::is_nil(reader.NewObject)) continue;
        questions.length(questions.length() + 1);
        questions[questions.length() - 1] = IQuestionItemOfTest::_duplicate(reader.NewObject.in());
      }
      t->SetQuestionOfItems(questions);
      break;
    }
    default:
      return;
  }
  ReadCommonFields(test.in());
  const auto placed = [this, &test](const char* Name) -> ILIObject_ptr {
    const QByteArray file = GetDVByIODataName(DataList, QString::fromLatin1(Name));
    if (!UIEAssigned(file)) return ILIObject::_nil();
    TZynLIObjectReader reader(Context_, Context_.DataFile(file), test.in());
    reader.ProcessRW();
    return reader.NewObject._retn();
  };
  const ILIObject_var question = placed("Question");
  if (!CORBA::is_nil(question)) test->SetQuestion(question.in());
  const ILIObject_var task = placed("InfoObject");
  if (!CORBA::is_nil(task)) test->SetInfoObject(task.in());
  test->SetTutorTest(EntryBoolean(DataList, QStringLiteral("TutorTest")));
  NewItem = ILessonItem::_duplicate(test.in());
}

// ---- text selections and questions ----------------------------------------------------------------

TZynSelectTextWriter::TZynSelectTextWriter(const QString& Folder, ISelectText_ptr Selection, std::int32_t L,
                                           std::int32_t P, std::int32_t J)
    : TIECommonDataWriter(Folder + NumberedName(QStringLiteral("SelectText"), {L, P, J}) + C_FN_DEFEXT),
      Selection_(ISelectText::_duplicate(Selection)) {}

void TZynSelectTextWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Selection_.in());
  AddIEDataToList(DataList, IEData(QStringLiteral("BeginSelection"), Number(Selection_->GetBeginSelection())));
  AddIEDataToList(DataList, IEData(QStringLiteral("EndSelection"), Number(Selection_->GetEndSelection())));
  TIECommonDataWriter::DoProcessRW();
}

TZynSelectTextReader::TZynSelectTextReader(TZynArchiveImportContext& Context, const QString& FileName)
    : TIECommonDataReader(FileName), Context_(Context) {}

void TZynSelectTextReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  ISelectText_var selection;
  if (!Context_.Create<ISelectText>(kSelectTextType, selection)) return;
  selection->SetBeginSelection(EntryInt(DataList, QStringLiteral("BeginSelection"), 0));
  selection->SetEndSelection(EntryInt(DataList, QStringLiteral("EndSelection"), 0));
  TZynArchiveImportContext::Store(selection.in());
  NewObject = selection;
}

TZynQuestionItemOfTestWriter::TZynQuestionItemOfTestWriter(const QString& Folder, IQuestionItemOfTest_ptr Question,
                                                           std::int32_t L, std::int32_t P, std::int32_t J,
                                                           std::int32_t K)
    : TIECommonDataWriter(Folder + NumberedName(QStringLiteral("QuestionOfTest"), {L, P, J}) + C_FN_DEFEXT),
      Folder_(Folder),
      Question_(IQuestionItemOfTest::_duplicate(Question)),
      L_(L),
      P_(P),
      K_(K) {}

void TZynQuestionItemOfTestWriter::DoProcessRW() {
  DataList.clear();
  AddHeaderEntries(DataList, Question_.in());
  const ILIObject_var question = Question_->GetQuestion();
  QByteArray file = C_DV_NILDATA;
  if (!CORBA::is_nil(question)) {
    TZynLIObjectWriter writer(Folder_, question.in(), L_, P_, K_);
    file = WriteDataFile(writer).toUtf8();
  }
  AddIEDataToList(DataList, IEData(QStringLiteral("Question"), file));
  AddIEDataToList(DataList, IEData(QStringLiteral("Number"), Number(Question_->GetNumber())));
  const CORBA::String_var answer = Question_->GetAnswer();
  AddIEDataToList(DataList, IEData(QStringLiteral("Answer"), Text(answer.in())));
  TIECommonDataWriter::DoProcessRW();
}

TZynQuestionItemOfTestReader::TZynQuestionItemOfTestReader(TZynArchiveImportContext& Context,
                                                           const QString& FileName, ILessonTest_ptr Test)
    : TIECommonDataReader(FileName), Context_(Context), Test_(ILessonTest::_duplicate(Test)) {}

void TZynQuestionItemOfTestReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  IQuestionItemOfTest_var item;
  if (!Context_.Create<IQuestionItemOfTest>(kQuestionItemType, item)) return;
  item->SetAnswer(EntryText(DataList, QStringLiteral("Answer")).toUtf8().constData());
  item->SetNumber(EntryInt(DataList, QStringLiteral("Number"), 0));
  item->SetTest(Test_.in());
  // A nil question gives the question item without one.
  const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("Question"));
  if (UIEAssigned(file)) {
    TZynLIObjectReader reader(Context_, Context_.DataFile(file), Test_.in());
    reader.ProcessRW();
    if (!CORBA::is_nil(reader.NewObject)) item->SetQuestion(reader.NewObject.in());
  }
  TZynArchiveImportContext::Store(item.in());
  NewObject = item;
}

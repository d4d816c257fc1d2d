#include "ZynLCUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <QUuid>
#include <QWidget>

#include <optional>
#include <stdexcept>

#include "ZynLCLessonObjectsPool.h"
#include "ZynVRLLessonTests.h"
#include "ZynVRLSlideLayouts.h"

#include "RichEditTal.h"
#include "RtfReader.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "frmTalForm.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

namespace {

TSaveHyperlinksRoutine& SaveHyperlinksRoutine() {
  static TSaveHyperlinksRoutine routine;
  return routine;
}

template <class T>
bool CreateTyped(std::int32_t TypeCode, typename T::_var_type& Out) {
  Out = T::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  const IBaseObject_var created = ServerRoot->CreateObject(TypeCode);
  return IntfTo<T>(created, Out);
}

// A placed object owned by Test, committed.
bool NewOwnedObject(ILessonTest_ptr Test, ILIObject_var& Out) {
  if (!CreateLIObject(Out)) return false;
  Out->SetLessonItem(Test);
  CommitObject(Out);
  return true;
}

// Count committed placed objects owned by Test, each with Reserved (when given).
TLIObjectSeq OwnedObjects(ILessonTest_ptr Test, int Count, std::optional<std::int32_t> Reserved) {
  TLIObjectSeq objects;
  for (int i = 0; i < Count; ++i) {
    ILIObject_var object;
    if (!CreateLIObject(object)) break;
    object->SetLessonItem(Test);
    if (Reserved) object->SetReserved(*Reserved);
    CommitObject(object);
    const CORBA::ULong at = objects.length();
    objects.length(at + 1);
    objects[at] = object._retn();
  }
  return objects;
}

// Media lie in the media folder of their name, as the frame viewer fetches them.
void FetchInfoObjectMedia(const QString& Name, QString& LocalPath) { FetchMediaFile(Name, QString(), 0, LocalPath); }

void SendScale(QWidget* Widget, double Scale) {
  TZynScaleEvent event(Scale);
  QCoreApplication::sendEvent(Widget, &event);
}

void BroadcastToChildren(QWidget* Parent, double Scale) {
  const QObjectList children = Parent->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    QWidget* child = qobject_cast<QWidget*>(*it);
    if (!child || child->isWindow()) continue;
    SendScale(child, Scale);
    BroadcastToChildren(child, Scale);
  }
}

// The item's stored preview, decoded; null when it has none or it does not decode.
QImage DecodePreview(ILessonItem_ptr Item) {
  const TTalSchoolPicture_var picture = Item->GetPreview();
  try {
    const std::unique_ptr<QImage> bitmap = PictureToBitmap(picture.in());
    return bitmap ? *bitmap : QImage();
  } catch (const EPictureError&) {
    return QImage();
  }
}

// Said when there is no file manager to upload through.
constexpr const char* kNoFileManagerText = "Нет связи с файловым хранилищем сервера: текст не сохранён.";

// The cached copy of a media file now matches the server's file: its version is kept with it.
void RecordServerVersionOfCopy(const QString& MediaFileName) {
  const QString local = GetCacheFileName(MediaFileName);
  TServerFileVersion version;
  if (!local.isEmpty() && GetServerFileVersion(MediaFilePath(MediaFileName), version))
    RecordCachedCopyVersion(local, version);
}

}  // namespace

QString GetCacheFileName(const QString& FileName) {
  const TZynVNARMApplication* app = VNApplication();
  if (!app) return QString();
  return LocalCachePath(VNApplication()->Options().CachePath, MediaFilePath(FileName));
}

bool SaveTextToCacheFile(const QString& FileName, const QByteArray& Text) {
  const QString path = GetCacheFileName(FileName);
  if (path.isEmpty()) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  const TClientFileLock lock(path);
  return WriteFileDurably(path, Text);
}

QByteArray DefaultRichText(int SizeInPoints) {
  return QByteArrayLiteral(
             "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname "
             "Arial;}Arial CYR;}{\\f1\\fnil\\fcharset0 Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\\viewkind4"
             "\\uc1\\pard\\cf1\\f0\\fs") +
         QByteArray::number(SizeInPoints * 2) +
         QByteArrayLiteral("\\'c2\\'e2\\'e5\\'e4\\'e8\\'f2\\'e5 \\'f2\\'e5\\'ea\\'f1\\'f2\\f1\\par}");
}

bool CreateRichTextObject(const QByteArray& Rtf, IInfoObject_var& Object) {
  if (!CreateTyped<IInfoObject>(13, Object)) return false;
  const TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  QString name;
  try {
    const QString guid = NewGuidText();
    if (guid.isEmpty()) throw std::runtime_error("Не удалось создать имя файла текста.");
    name = guid + ".rtf";
    if (pool && !CORBA::is_nil(pool->BrowserType)) Object->SetBrowserType(pool->BrowserType);
    Object->SetText("");
    // The file first: an object is committed only once it has its text on the server.
    if (!UploadMediaText(name, Rtf)) throw std::runtime_error(kNoFileManagerText);
    Object->SetMediaFile(name.toUtf8().constData());
    CommitObject(Object);
  } catch (...) {
    // An object without its file must not stay behind; the first failure is the one reported.
    try {
      Object->Delete();
    } catch (const CORBA::Exception&) {
    }
    Object = IInfoObject::_nil();
    throw;
  }
  // The server has the text: a cached copy that cannot be written is fetched when shown.
  if (SaveTextToCacheFile(name, Rtf)) RecordServerVersionOfCopy(name);
  return true;
}

bool CreateDefaultTextObject(int SizeInPoints, IInfoObject_var& Object) {
  return CreateRichTextObject(DefaultRichText(SizeInPoints), Object);
}

void SetSaveHyperlinksRoutine(TSaveHyperlinksRoutine Routine) { SaveHyperlinksRoutine() = std::move(Routine); }

void SaveRichTextObject(const QString& MediaFileName, TRichEditTal& RichEdit, IInfoObject_ptr Object, bool Upload) {
  const QByteArray rtf = RichEdit.SaveRtf();
  // The links first: a failure there leaves the server's text with the link ranges it had.
  if (SaveHyperlinksRoutine()) SaveHyperlinksRoutine()(RichEdit, Object);
  if (Upload) {
    QBuffer stream;
    stream.setData(rtf);
    stream.open(QIODevice::ReadOnly);
    if (!UploadMediaStream(MediaFileName, stream, false)) throw std::runtime_error(kNoFileManagerText);
  }
  if (!SaveTextToCacheFile(MediaFileName, rtf))
    throw std::runtime_error("Не удалось записать текст в папку кэша на этом компьютере.");
  if (Upload) RecordServerVersionOfCopy(MediaFileName);
}

bool AskKeepMyText() {
  return ShowMessageDialog(QStringLiteral("Текст изменён на сервере другим пользователем после того, как вы его "
                                          "открыли.\n\nСохранить ваш текст поверх него? «Да» – сохранить мой, "
                                          "«Нет» – взять с сервера."),
                           dkConfirmation, TZynMsgDlgButtons{mbYes, mbNo}) == mrYes;
}

void BroadcastScale(QWidget* Editor, bool IncludeEditor, double Scale) {
  if (!Editor) return;
  if (IncludeEditor) SendScale(Editor, Scale);
  BroadcastToChildren(Editor, Scale);
}

bool CreateLIObject(ILIObject_var& Out) { return CreateTyped<ILIObject>(58, Out); }

bool CreateLIObjects(int Count, bool Commit, TLIObjectSeq& Out) {
  Out.length(0);
  for (int i = 0; i < Count; ++i) {
    ILIObject_var object;
    if (!CreateLIObject(object)) return false;
    if (Commit) CommitObject(object);
    const CORBA::ULong at = Out.length();
    Out.length(at + 1);
    Out[at] = object._retn();
  }
  return Count > 0;
}

bool CreateSlideObject(TZynVRLLessonSlideType& SlideType, ILessonSlide_var& Out) {
  if (!CreateTyped<ILessonSlide>(25, Out)) return false;
  TLIObjectSeq objects;
  for (const TZynVRLLessonSlidePosition& position : SlideType.GetPositions()) {
    ILIObject_var object;
    if (!CreateLIObject(object)) break;
    object->SetNumber(position.Number);
    object->SetPosition(position.Rect);
    object->SetInfoObject(IInfoObject::_nil());
    const CORBA::ULong at = objects.length();
    objects.length(at + 1);
    objects[at] = object._retn();
  }
  Out->SetLIObjects(objects);
  Out->SetLessonSlideType(SlideType.LayoutNumber());
  return true;
}

void AddQuestionObject(ILessonTest_ptr Test) {
  if (CORBA::is_nil(Test)) return;
  ILIObject_var question;
  if (NewOwnedObject(Test, question)) Test->SetQuestion(question);
}

namespace {

// The question, then the task (nil when it cannot be made).
ILIObject_var AddQuestionAndTask(ILessonTest_ptr Test) {
  ILIObject_var task;
  if (CORBA::is_nil(Test)) return task;
  AddQuestionObject(Test);
  if (NewOwnedObject(Test, task)) Test->SetInfoObject(task);
  return task;
}

}  // namespace

void AddQuestionAndTaskObjects(ILessonTest_ptr Test) { AddQuestionAndTask(Test); }

bool CreateQuestionItemOfTest(ILessonTest_ptr Test, bool Commit, IQuestionItemOfTest_var& Out) {
  if (!CreateTyped<IQuestionItemOfTest>(102, Out)) return false;
  Out->SetTest(Test);
  ILIObject_var question;
  if (CreateLIObject(question)) {
    CommitObject(question);
    Out->SetQuestion(question);
  }
  if (Commit) CommitObject(Out);
  return true;
}

bool CreateQuestionItemsOfTest(ILessonTest_ptr Test, int Count, TQuestionItemOfTestSeq& Out) {
  Out.length(0);
  for (int i = 0; i < Count; ++i) {
    IQuestionItemOfTest_var item;
    if (!CreateQuestionItemOfTest(Test, false, item)) break;
    item->SetNumber(i);
    const CORBA::ULong at = Out.length();
    Out.length(at + 1);
    Out[at] = item._retn();
  }
  for (CORBA::ULong i = 0; i < Out.length(); ++i) CommitObject(Out[i].in());
  return Out.length() > 0;
}

bool CreateDefaultTestObject(const TZynVRLLessonItemType& ItemType, ILessonTest_var& Out) {
  Out = ILessonTest::_nil();
  if (CORBA::is_nil(ServerRoot)) return false;
  Out = ServerRoot->CreateLessonTest(ItemType.Number);
  if (CORBA::is_nil(Out)) return false;
  switch (ItemType.Number) {
    case 1:
    case 4:
      AddQuestionAndTaskObjects(Out);
      break;
    case 2: {
      ILessonTestType1N_var test;
      if (!IntfToLessonTestType1N(Out, test)) break;
      AddQuestionAndTaskObjects(test);
      TLIObjectSeq answers = OwnedObjects(test, 1, std::nullopt);
      // The one answer is the right one.
      if (answers.length() > 0) {
        answers[0]->SetNumber(1);
        CommitObject(answers[0].in());
      }
      test->SetItems(answers);
      test->SetAnswer(1);
      break;
    }
    case 3: {
      ILessonTestTypeMN_var test;
      if (!IntfToLessonTestTypeMN(Out, test)) break;
      AddQuestionAndTaskObjects(test);
      test->SetItems(OwnedObjects(test, 1, std::nullopt));
      break;
    }
    case 5: {
      ILessonTestTypeComparison_var test;
      if (!IntfToLessonTestTypeComparison(Out, test)) break;
      AddQuestionObject(test);
      test->SetItems(OwnedObjects(test, 1, 1));
      test->SetComparableItems(OwnedObjects(test, 1, -1));
      break;
    }
    case 6: {
      ILessonTestTypeContinueSequence_var test;
      if (!IntfToLessonTestTypeContinueSequence(Out, test)) break;
      AddQuestionObject(test);
      test->SetItems(OwnedObjects(test, 1, std::nullopt));
      break;
    }
    case 7: {
      ILessonTestTypeClassification_var test;
      if (!IntfToLessonTestTypeClassification(Out, test)) break;
      AddQuestionObject(test);
      test->SetItems(OwnedObjects(test, 1, 1));
      test->SetComparableItems(OwnedObjects(test, 2, -1));
      break;
    }
    case 8: {
      ILessonTestTypeSortSequence_var test;
      if (!IntfToLessonTestTypeSortSequence(Out, test)) break;
      AddQuestionObject(test);
      test->SetItems(OwnedObjects(test, 1, std::nullopt));
      break;
    }
    case 9: {
      const ILIObject_var task = AddQuestionAndTask(Out);
      IInfoObject_var text;
      if (!CORBA::is_nil(task) && CreateDefaultTextObject(12, text)) {
        task->SetInfoObject(text);
        CommitObject(task);
      }
      break;
    }
    case 10: {
      ILessonTestTypeInputSomeTextSmall_var test;
      if (!IntfToLessonTestTypeInputSomeTextSmall(Out, test)) break;
      AddQuestionObject(test);
      TQuestionItemOfTestSeq items;
      CreateQuestionItemsOfTest(test, 1, items);
      test->SetQuestionOfItems(items);
      break;
    }
    default:
      break;  // the plain test
  }
  return true;
}

bool CreateDefaultItemObject(const TZynVRLLessonItemType& ItemType, ILessonItem_var& Out) {
  Out = ILessonItem::_nil();
  if (ItemType.IsSlide) {
    TZynVRLLessonSlideType slideType(ItemType.Number);
    ILessonSlide_var slide;
    if (!CreateSlideObject(slideType, slide)) return false;
    Out = slide._retn();
  } else {
    ILessonTest_var test;
    if (!CreateDefaultTestObject(ItemType, test)) return false;
    Out = test._retn();
  }
  return !CORBA::is_nil(Out);
}

bool CreateSelectText(ISelectText_var& Out) { return CreateTyped<ISelectText>(60, Out); }

void CommitObject(IBaseObject_ptr Object) {
  if (!CORBA::is_nil(Object)) Object->Update(CurrentUser);
}

bool GetInfoObjectPlainText(IInfoObject_ptr Object, QString& Text) {
  Text.clear();
  if (CORBA::is_nil(Object)) return false;
  const TIOFilesInfo_var files = Object->GetFilesInfo();
  const QString media = QString::fromUtf8(files->MediaFile.in());
  if (!media.endsWith(".rtf", Qt::CaseInsensitive)) return false;
  QString path;
  try {
    FetchInfoObjectMedia(media, path);
  } catch (const std::exception&) {
    return false;
  }
  if (path == media || !QFileInfo(path).isFile() || IsStubOrEmptyFile(path)) return false;
  QByteArray rtf;
  {
    const TClientFileLock lock(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    rtf = file.readAll();
  }
  QTextDocument document;
  RtfReader::Read(rtf, &document);
  QString text = document.toPlainText().trimmed();
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  for (const QChar lineBreak : {QChar('\r'), QChar('\n'), QChar(0x2028), QChar(0x2029)}) text.replace(lineBreak, ' ');
  Text = text;
  return true;
}

QString GetOpeningCaption(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return QString();
  const QString opening = QStringLiteral("Идет открытие ");
  switch (Object->GetObjectType()) {
    case 20: {
      const ILesson_var lesson = AsLesson(Object);
      const bool testWork = !CORBA::is_nil(lesson) && lesson->GetIsTestWork();
      return opening + (testWork ? QStringLiteral("контрольной работы.") : QStringLiteral("урока."));
    }
    case 21:
      return opening + QStringLiteral("викторины.");
    case 24:
      return opening + QStringLiteral("презентации.");
    default:
      return QString();
  }
}

bool IsSameTextCI(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

bool IsSlideKind(std::int32_t ObjectType) { return ObjectType == 25 || ObjectType == 26 || ObjectType == 27; }

bool IsTestKind(std::int32_t ObjectType) { return ObjectType == 28; }

QString ThumbnailResourceName(TZynVRLLessonST* Model, ILessonItem_ptr Item, std::int32_t ObjectType) {
  const auto slideName = [](std::int32_t layout) {
    return layout >= 1 ? QStringLiteral("SLIDELARGE_%1").arg(layout, 2, 10, QChar('0')) : QString();
  };
  const auto testName = [](std::int32_t kind) {
    return kind >= 1 ? QStringLiteral("TESTLARGE_%1").arg(kind, 2, 10, QChar('0')) : QString();
  };
  if (Model) {
    if (TZynVRLLessonSlide* slide = AsSlideModel(Model)) return slideName(GetSlideLayoutNumber(slide));
    if (TZynVRLCommonLessonTest* test = AsTestModel(Model)) return testName(test->GetKindCode());
    return QString();
  }
  if (CORBA::is_nil(Item)) return QString();
  // A known object type tells the kind without asking the item.
  const std::int32_t kind = IsSlideKind(ObjectType) ? 1 : IsTestKind(ObjectType) ? 2 : Item->GetItemType();
  switch (kind) {
    case 1: {
      const ILessonSlide_var slide = AsLessonSlide(Item);
      return CORBA::is_nil(slide) ? QString() : slideName(slide->GetLessonSlideType());
    }
    case 2: {
      const ILessonTest_var test = AsLessonTest(Item);
      return CORBA::is_nil(test) ? QString() : testName(test->GetLessonTestType());
    }
    default:
      return QString();
  }
}

bool DrawItemThumbnail(QImage* Bitmap, bool& UsedDefault, ILessonItem_ptr Item, std::int32_t Key,
                       std::int32_t ObjectType) {
  UsedDefault = false;
  if (CORBA::is_nil(Item) || !Bitmap) return false;
  TZynLCLessonObjectsPool* pool = LessonObjectsPool();
  const std::int32_t key = Key >= 1 ? Key : Item->GetObjectKey();
  const TZynVRLLessonSTPtr model = pool && pool->Models ? pool->Models->GetModel(key) : nullptr;
  // The use taken here ends with the drawing, so a closed lesson's models can go.
  struct TRelease {
    TZynLCLessonObjectsPool* Pool;
    const TZynVRLLessonSTPtr& Model;
    std::int32_t Key;
    ~TRelease() {
      if (Model && Pool && Pool->Models) Pool->Models->ChangeUseCount(Key, false);
    }
  } release{pool, model, key};

  QImage source;
  if (model) {
    if (!model->PreviewRead) {
      const QImage preview = DecodePreview(Item);
      SetModelPreview(model.get(), preview.isNull() ? nullptr : &preview);
    }
    source = model->Preview;
  } else {
    source = DecodePreview(Item);
  }
  if (source.isNull()) {
    UsedDefault = true;
    source = CreateDefaultThumbnail(ThumbnailResourceName(model.get(), Item, ObjectType));
  }
  const int width = Bitmap->width() > 0 ? Bitmap->width() : source.width();
  const int height = Bitmap->height() > 0 ? Bitmap->height() : source.height();
  const QImage::Format format = Bitmap->isNull() ? QImage::Format_RGB32 : Bitmap->format();
  // A plain copy stretched over the whole bitmap.
  *Bitmap = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(format);
  return true;
}

void GetTestViewTypes(TZynVRLCommonLessonTest* Model, TTypesView& Out) {
  Out.clear();
  if (!Model || !IsTestKindWithViewTypes(Model->GetKindCode())) return;
  switch (Model->GetKindCode()) {
    case 7:
      Out = {{QStringLiteral("Стандартный вид"), 3}, {QStringLiteral("Комбинированный вид"), 4}};
      break;
    case 10:
      Out = {{QStringLiteral("Горизонтально"), 2}, {QStringLiteral("Вертикально"), 1}};
      break;
    default:
      Out = {{QStringLiteral("Вертикально"), 1}, {QStringLiteral("Горизонтально"), 2}};
      break;
  }
}

// Lesson archives against the development server over loopback IIOP and TFTP: a lesson, a
// control work, a victorine and a presentation exported and imported through ".tala3" into equal
// trees; the index; the dispatch to the previous format; the student's refusals; the file
// dialogs; crafted index values; the previous-format import of archives built here through the
// storage layer; and a table of malformed archives, each ending in a clear error that leaves the
// server's objects as they were and nothing in any temporary folder.
#include "ArchiveTestSupport.h"

#include "ZynArchiveDialogs.h"
#include "ZynArchiveIndex.h"
#include "ZynLessonArchive.h"
#include "ZynLessonImportV2.h"
#include "ZynLessonV2Records.h"

#include "Codepage.h"
#include "SplashShows.h"
#include "ZynActiveUserUtils.h"
#include "ZynWaitingSplash.h"
#include "ZynMessageDialog.h"
#include "ZynStorage.h"
#include "ZynVRLSlideLayouts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <map>

namespace {

constexpr const char* kSuppliedText = "{A7C12000-0000-4000-8000-000000000001}";

// ---- a previous-format archive, built through the storage layer ---------------------------------

class TV2Archive {
 public:
  // The record number of Id, added to the id list when new.
  int Number(const QString& Id) {
    const qsizetype at = Ids_.indexOf(Id);
    if (at >= 0) return int(at + 1);
    Ids_ << Id;
    return int(Ids_.size());
  }
  // A record of Storage: line 0 is Id, then Lines.
  void Put(const char* Storage, const QString& Id, const QStringList& Lines) {
    Records_[Storage][Number(Id)] = QStringList{Id} + Lines;
  }
  void PutFile(const QString& Name, const QByteArray& Bytes) { Files_[Number(Name)] = Bytes; }
  void Write(const QString& Path, bool CrLf = true) const {
    const QByteArray end = CrLf ? "\r\n" : "\n";
    const auto text = [&](const QStringList& Lines) {
      QByteArray bytes;
      for (const QString& line : Lines) bytes += ToWin1251(line) + end;
      return bytes;
    };
    TZynStorageRef root = ForceStorage(Path);
    WriteBytesToStorage(*root, text(Ids_), "00");
    for (const auto& [storage, records] : Records_) {
      TZynStorageRef sub = OpenSubStorage(root, QString::fromLatin1(storage));
      for (const auto& [number, lines] : records) WriteBytesToStorage(*sub, text(lines), QString::number(number));
    }
    if (!Files_.empty()) {
      TZynStorageRef files = OpenSubStorage(root, "Files");
      for (const auto& [number, bytes] : Files_) WriteBytesToStorage(*files, bytes, QString::number(number));
    }
    root->Close();
  }

  // A lesson of a slide (layout 2, two objects, a preview) and a yes/no test with a question.
  static TV2Archive Sample() {
    TV2Archive a;
    a.Put("Lessons", "L", {"Старый урок", "BOF_LessonItems", "S1", "T1", "EOF_LessonItems"});
    a.Put("LessonSlideTypes", "{20A9561D-5E25-4C18-81E4-60653E0671A8}", {});
    a.Put("LessonSlides", "S1",
          {"Первый слайд", "1", "0", "комментарий", "{20A9561D-5E25-4C18-81E4-60653E0671A8}", "BOF_SlideItems", "I1",
           "1", "I2", "2", "EOF_SlideItems", kV2PreviewMarker, "065'066", "067"});
    a.Put("LessonTestYNs", "T1", {"1", "I1", "", "True", "", "Вопрос", "2", "3", "к тесту"});
    a.Put("InfoObjects", "I1", {"", "", "Текст", "описание", "ключ", "", "", "", "", "текст", "<x/>", "False"});
    a.Put("InfoObjects", "I2", {"", "", "Второй", "", "", "", "", "", "", "", "", "0"});
    return a;
  }

 private:
  QStringList Ids_;
  std::map<const char*, std::map<int, QStringList>> Records_;
  std::map<int, QByteArray> Files_;
};

QByteArray PictureBytes(const TTalSchoolPicture& Picture) {
  return QByteArray(reinterpret_cast<const char*>(Picture.get_buffer()), qsizetype(Picture.length()));
}

// ---- the fixture ---------------------------------------------------------------------------------

class LessonArchiveTest : public TArchiveTestBase {
 protected:
  void SetUp() override {
    // Every temporary folder of the runs goes below the test's own.
    ASSERT_TRUE(temp_.isValid());
    tmp_ = temp_.filePath("tmp");
    QDir().mkpath(tmp_);
    qputenv("TMPDIR", tmp_.toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    TArchiveTestBase::SetUp();
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      boxes_.push_back({Text, int(Kind)});
      return 1;
    });
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    // The development server keeps a folder there while it runs; the runs keep none.
    EXPECT_EQ(QDir(tmp_).entryList({"vintor-archive-*"}, QDir::AllEntries | QDir::Hidden), QStringList())
        << "a run left files";
    TArchiveTestBase::TearDown();
    ReleaseActiveUserCaches();
    qunsetenv("TMPDIR");
  }

  QString Export(IBaseObject_ptr Object, const QString& Name) {
    const QString path = temp_.filePath(Name);
    TZynLessonExporter exporter;
    exporter.ExportObject(Object, path);
    return path;
  }
  IBaseObject_var Import(const QString& Path) {
    TZynLessonImporter importer;
    importer.ImportFile(Path);
    return importer.ImportedObject;
  }
  // Imports Path expecting a failure box and no object left on the server.
  void ExpectFailure(const QString& Path) {
    const long before = control_->GetObjectCount();
    boxes_.clear();
    EXPECT_TRUE(CORBA::is_nil(Import(Path)));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].second, int(dkError));
    EXPECT_FALSE(boxes_[0].first.isEmpty());
    EXPECT_EQ(control_->GetObjectCount(), before);
  }
  static TIEDataFile Index(const QString& Path) {
    TZynStorageRef root = OpenAnyStorage(Path);
    QByteArray bytes;
    EXPECT_TRUE(ReadStreamBytes(*root, GetIndexFileName(), bytes));
    return ParseFileData(bytes);
  }
  // A copy of the archive Path with its streams as they are and the index's list replaced.
  static QString Repack(const QString& Path, const QString& Target, const TIEDataList& List,
                        const QString& Type = QStringLiteral("Index")) {
    TZynStorageRef from = OpenAnyStorage(Path);
    TZynStorageRef to = ForceStorage(Target);
    for (const QString& name : from->ItemNames()) {
      if (name == GetIndexFileName()) continue;
      QByteArray bytes;
      ReadStreamBytes(*from, name, bytes);
      WriteBytesToStorage(*to, bytes, name);
    }
    WriteBytesToStorage(*to, CreateFileData("3.0", "TalSchool LIE Index", Type, List), GetIndexFileName());
    to->Close();
    return Target;
  }

  QString tmp_;
  std::vector<std::pair<QString, int>> boxes_;
};

// ---- version 3 ---------------------------------------------------------------------------------

TEST_F(LessonArchiveTest, ExportThenImportGivesEqualTreesForEveryKindOfObject) {
  struct TCase {
    const char* guid;
    CORBA::Long type;
  } cases[] = {{kCompare, 20}, {kControlWork, 20}, {kPresentation, 24}, {kVictorine, 21}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guid);
    const IBaseObject_var original = Find(c.guid);
    TSplashShows splash;
    const QString path = Export(original.in(), QString::fromLatin1(c.guid) + ".tala3");
    EXPECT_EQ(splash.Count, 1);
    EXPECT_EQ(WaitingSplashDepth(), 0);

    // One "File" entry per stream, numbered like the streams, "ObjectType" last.
    const TIEDataFile index = Index(path);
    EXPECT_EQ(index.DataType, "Index");
    EXPECT_EQ(index.Description, "TalSchool LIE Index");
    EXPECT_EQ(index.Version, "3.0");
    ASSERT_GE(index.List.size(), 2u);
    EXPECT_EQ(index.List.back().Name, "ObjectType");
    EXPECT_EQ(index.List.back().Value, QByteArray::number(c.type));
    QStringList streams = OpenAnyStorage(path)->ItemNames();
    streams.removeOne(GetIndexFileName());
    ASSERT_EQ(qsizetype(index.List.size() - 1), streams.size());
    for (std::size_t i = 0; i + 1 < index.List.size(); ++i) {
      EXPECT_EQ(index.List[i].Name, "File" + QString::number(i));
      EXPECT_TRUE(streams.contains(index.List[i].Name));
    }
    EXPECT_NE(std::find_if(index.List.begin(), index.List.end(),
                           [](const TIEData& e) { return e.Value == "Lesson" + C_FN_DEFEXT.toUtf8(); }),
              index.List.end());

    const IBaseObject_var copy = Import(path);
    ASSERT_TRUE(boxes_.empty()) << boxes_.front().first.toStdString();
    ASSERT_FALSE(CORBA::is_nil(copy));
    EXPECT_EQ(copy->GetObjectType(), c.type);
    EXPECT_NE(Guid(copy.in()), Guid(original.in()));
    const ILesson_var a = ILesson::_narrow(original.in()), b = ILesson::_narrow(copy.in());
    EXPECT_STREQ(CORBA::String_var(a->GetName()).in(), CORBA::String_var(b->GetName()).in());
    CompareList(ILessonItemList_var(a->GetLessonItems()).in(), ILessonItemList_var(b->GetLessonItems()).in());
    const auto va = ByNumber(a.in()), vb = ByNumber(b.in());
    ASSERT_EQ(va.size(), vb.size());
    for (std::size_t v = 0; v < va.size(); ++v)
      CompareList(ILessonItemList_var(va[v]->GetLessonItems()).in(), ILessonItemList_var(vb[v]->GetLessonItems()).in());
    const IVictorine_var qa = IVictorine::_narrow(a.in()), qb = IVictorine::_narrow(b.in());
    if (!CORBA::is_nil(qa)) {
      EXPECT_EQ(IVictorineThemeItemList_var(qa->GetThemeItems())->GetCount(),
                IVictorineThemeItemList_var(qb->GetThemeItems())->GetCount());
    }
  }
}

TEST_F(LessonArchiveTest, AFailedExportLeavesTheOlderFileAndNoHalfArchive) {
  const QString path = temp_.filePath("keep.tala3");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("older archive");
  old.close();
  TZynLessonExporter exporter;
  EXPECT_THROW(exporter.ExportObject(IBaseObject::_nil(), path), EZynArchiveError);
  EXPECT_THROW(exporter.ExportObject(Find(kFractions).in(), temp_.filePath("no/such/folder/x.tala3")), EZynArchiveError);
  EXPECT_EQ(FileBytes(path), QByteArray("older archive"));
  EXPECT_EQ(WaitingSplashDepth(), 0);
  // A whole export replaces it; nothing else is left beside it.
  Export(Find(kFractions).in(), "keep.tala3");
  EXPECT_TRUE(OpenRootStorage(path));
  EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.tala3"});
}

TEST_F(LessonArchiveTest, IndexValuesNamingOtherFoldersStayInTheRunsFolder) {
  const QString path = Export(Find(kFractions).in(), "plain.tala3");
  TIEDataList list = Index(path).List;
  // The main file under three disguises; the stream it names is the same.
  const auto main = std::find_if(list.begin(), list.end(), [](const TIEData& e) { return e.Value.startsWith("Lesson."); });
  ASSERT_NE(main, list.end());
  for (const QByteArray& value : {QByteArray("..\\..\\Lesson.dat"), QByteArray("/etc/../Lesson.dat"), QByteArray("C:Lesson.dat")}) {
    SCOPED_TRACE(value.toStdString());
    main->Value = value;
    const QString crafted = Repack(path, temp_.filePath("crafted.tala3"), list);
    const IBaseObject_var copy = Import(crafted);
    EXPECT_FALSE(CORBA::is_nil(copy));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(QFileInfo::exists(temp_.filePath("Lesson.dat")));
    EXPECT_FALSE(QFileInfo::exists(QDir(tmp_).filePath("../Lesson.dat")));
  }
}

TEST_F(LessonArchiveTest, DispatchByExtensionIndexAndObjectType) {
  const QString v3 = Export(Find(kPresentation).in(), "p.tala3");
  // ".tala" in any case goes to the previous format without looking inside: a version-3
  // archive under that name has no previous-format lesson.
  for (const char* name : {"p.tala", "p.TALA", "p.Tala"}) {
    SCOPED_TRACE(name);
    QFile::remove(temp_.filePath(name));
    ASSERT_TRUE(QFile::copy(v3, temp_.filePath(name)));
    ExpectFailure(temp_.filePath(name));
    EXPECT_TRUE(boxes_.front().first.contains("прежнего формата")) << boxes_.front().first.toStdString();
  }
  // A compound file without an index, whatever its name, is the previous format.
  TV2Archive::Sample().Write(temp_.filePath("old.tala3"));
  const IBaseObject_var old = Import(temp_.filePath("old.tala3"));
  ASSERT_FALSE(CORBA::is_nil(old));
  EXPECT_EQ(old->GetObjectType(), 20);

  // A missing or non-numeric "ObjectType" reads as a lesson.
  TIEDataList list = Index(v3).List;
  for (const std::optional<QByteArray>& type : {std::optional<QByteArray>(), std::optional<QByteArray>("x24")}) {
    if (type)
      list.back().Value = *type;
    else
      list.pop_back();
    const IBaseObject_var copy = Import(Repack(v3, temp_.filePath("type.tala3"), list));
    ASSERT_FALSE(CORBA::is_nil(copy));
    EXPECT_EQ(copy->GetObjectType(), 20);
    if (!type) list.push_back({"ObjectType", "24"});
  }
}

TEST_F(LessonArchiveTest, AStudentGetsPresentationsAndAWarningForLessonsAndVictorines) {
  const QString lesson = Export(Find(kFractions).in(), "lesson.tala3");
  const QString victorine = Export(Find(kVictorine).in(), "victorine.tala3");
  const QString presentation = Export(Find(kPresentation).in(), "presentation.tala3");
  TV2Archive::Sample().Write(temp_.filePath("old.tala"));
  TV2Archive::Sample().Write(temp_.filePath("old-without-index.tala3"));
  Detach();
  ReleaseActiveUserCaches();  // the role is kept per login
  Attach({QStringLiteral("student1")});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(GetCurrentUserRole(), 3);

  const struct {
    QString path;
    const char* kind;
  } refused[] = {{lesson, "Урок/Контрольная работа"},
                 {victorine, "Викторина"},
                 {temp_.filePath("old.tala"), "Урок/Контрольная работа"},
                 {temp_.filePath("old-without-index.tala3"), "Урок/Контрольная работа"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.path.toStdString());
    const long before = control_->GetObjectCount();
    boxes_.clear();
    EXPECT_TRUE(CORBA::is_nil(Import(c.path)));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].first, QString::fromUtf8("Импорт объектов данного типа (%1) не допускается.").arg(QString::fromUtf8(c.kind)));
    EXPECT_EQ(boxes_[0].second, int(dkWarning));
    EXPECT_EQ(control_->GetObjectCount(), before);
  }
  boxes_.clear();
  const IBaseObject_var copy = Import(presentation);
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_EQ(copy->GetObjectType(), 24);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LessonArchiveTest, MalformedArchivesEndInAClearErrorAndLeaveNothing) {
  const QString good = Export(Find(kControlWork).in(), "good.tala3");
  const QByteArray bytes = FileBytes(good);
  const auto put = [&](const char* name, const QByteArray& content) {
    QFile file(temp_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    return temp_.filePath(name);
  };
  TIEDataList list = Index(good).List;
  TIEDataList missingStream = list;
  missingStream.insert(missingStream.begin(), {"File999", "Extra.dat"});
  TIEDataList noMain = list;
  noMain.erase(std::find_if(noMain.begin(), noMain.end(), [](const TIEData& e) { return e.Value.startsWith("Lesson."); }));

  TV2Archive wordOrder = TV2Archive::Sample();
  wordOrder.Put("LessonSlides", "S1", {"Слайд", "первый", "0", "", ""});
  TV2Archive tutor = TV2Archive::Sample();
  tutor.Put("LessonTestYNs", "T1", {"1", "", "", "может быть", "", "Вопрос", "2", "3", ""});
  TV2Archive variant = TV2Archive::Sample();
  variant.Put("Lessons", "L", {"Урок", "BOF_Variants", "V1", "EOF_Variants"});
  variant.Put("LessonVariants", "V1", {"один", "BOF_LessonItems", "S1", "EOF_LessonItems"});
  TV2Archive noLesson;
  noLesson.Put("LessonSlides", "S1", {"Слайд", "1", "0", "", ""});
  TV2Archive pairs = TV2Archive::Sample();
  pairs.Put("LessonSlides", "S1", {"Слайд", "1", "0", "", "", "BOF_SlideItems", "I1", "один", "EOF_SlideItems"});
  TV2Archive noFile = TV2Archive::Sample();
  noFile.Put("InfoObjects", "I2", {"", "", "Картинка", "", "", "pic.bmp", "", "", "", "", "", "False"});
  wordOrder.Write(temp_.filePath("order.tala"));
  tutor.Write(temp_.filePath("tutor.tala"));
  variant.Write(temp_.filePath("variant.tala"));
  noLesson.Write(temp_.filePath("nolesson.tala"));
  pairs.Write(temp_.filePath("pairs.tala"));
  noFile.Write(temp_.filePath("nofile.tala"));

  const struct {
    const char* what;
    QString path;
  } cases[] = {
      {"not a compound file", put("text.tala3", "Файл урока\r\n")},
      {"empty", put("empty.tala3", QByteArray())},
      {"truncated", put("truncated.tala3", bytes.left(bytes.size() / 2))},
      {"index names a missing stream", Repack(good, temp_.filePath("missing.tala3"), missingStream)},
      {"index without the main file", Repack(good, temp_.filePath("nomain.tala3"), noMain)},
      {"garbage index", [&] {
         TZynStorageRef root = ForceStorage(temp_.filePath("garbage.tala3"));
         WriteBytesToStorage(*root, "\x01\x02 not an index", GetIndexFileName());
         root->Close();
         return temp_.filePath("garbage.tala3");
       }()},
      {"index of another type", Repack(good, temp_.filePath("type.tala3"), list, "Lesson")},
      {"missing previous-format file", temp_.filePath("absent.tala")},
      {"previous format, not a compound file", put("text.tala", "00\r\n")},
      {"previous format without a lesson", temp_.filePath("nolesson.tala")},
      {"non-integer order", temp_.filePath("order.tala")},
      {"non-Boolean tutor flag", temp_.filePath("tutor.tala")},
      {"non-integer variant number", temp_.filePath("variant.tala")},
      {"non-integer object number", temp_.filePath("pairs.tala")},
      {"media file not in the archive", temp_.filePath("nofile.tala")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectFailure(c.path);
    EXPECT_EQ(WaitingSplashDepth(), 0);
  }
}

// ---- dialogs -------------------------------------------------------------------------------------

// Runs Action on the file dialog once it is shown modally.
void WhenFileDialog(std::function<void(QFileDialog*)> Action) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, Action] {
    QFileDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<QFileDialog*>(widget); shown && shown->isVisible()) dialog = shown;
    if (!dialog) return;
    timer->stop();
    timer->deleteLater();
    Action(dialog);
    // The dialog may have been shown from within events processed while it was being shown, so
    // that it was answered before its own loop began: answer that loop too, until it is gone.
    auto* again = new QTimer;
    QObject::connect(again, &QTimer::timeout, [again, shown = QPointer<QFileDialog>(dialog)] {
      if (!shown) {
        again->stop();
        again->deleteLater();
      } else if (!shown->isVisible()) {
        static_cast<QDialog*>(shown.data())->done(shown->result());
      }
    });
    again->start(10);
  });
  timer->start(10);
}

TEST(LessonArchiveDialogs, FiltersFoldersNamesAndCancels) {
  QStandardPaths::setTestModeEnabled(true);
  EXPECT_TRUE(GetOSEnvironmentPath(7).endsWith('/'));
  EXPECT_EQ(GetOSEnvironmentPath(7), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + '/');
  EXPECT_FALSE(GetOSEnvironmentPath(0).isEmpty());
  EXPECT_TRUE(GetOSEnvironmentPath(3).isEmpty());
  QDir().mkpath(GetOSEnvironmentPath(7));

  const std::unique_ptr<QFileDialog> open(MakeImportArchiveDialog(nullptr));
  EXPECT_EQ(open->nameFilters(), QStringList{"Файлы импортированных занятий (*.tala *.TALA *.tala3 *.TALA3)"});
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  const std::unique_ptr<QFileDialog> save(MakeExportArchiveDialog(nullptr, "Урок"));
  EXPECT_EQ(save->nameFilters(), QStringList{"Файлы импортированных занятий (*.tala3 *.TALA3)"});
  EXPECT_EQ(save->defaultSuffix(), "tala3");
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(QDir(save->directory()).absolutePath() + '/', GetOSEnvironmentPath(7));

  const struct {
    const char* name;
    bool ok;
  } names[] = {{"Урок 1", true}, {"", false}, {"a/b", false}, {"a\\b", false}, {"a:b", false}, {"a*", false},
               {"a?", false},    {"\"a\"", false}, {"<a>", false}, {"a|b", false}, {"..", false}, {"a\tb", false}};
  for (const auto& c : names) EXPECT_EQ(IsCorrectFileName(QString::fromUtf8(c.name)), c.ok) << c.name;

  // Cancelling: the open dialog gives false and an empty name, the save dialog keeps the name.
  QString name = "прежнее";
  WhenFileDialog([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(SelectArchiveToImport(name));
  EXPECT_TRUE(name.isEmpty());
  name = "Урок";
  WhenFileDialog([](QFileDialog* dialog) { dialog->reject(); });
  EXPECT_FALSE(SelectArchiveToExport(name));
  EXPECT_EQ(name, "Урок");
  // A name that cannot be a file name is not proposed; a confirmed save gets the suffix.
  name = "Дроби: 5/6";
  QString proposed;
  WhenFileDialog([&](QFileDialog* dialog) {
    proposed = dialog->selectedFiles().value(0);
    // Typed, as a user does: the file dialog's own selection and accept go through its file
    // model, which fills on a thread of its own; the plain dialog's accept takes the name as typed.
    dialog->setDirectory(GetOSEnvironmentPath(7));
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) edit->setText("Дроби");
    dialog->QDialog::accept();
  });
  EXPECT_TRUE(SelectArchiveToExport(name));
  EXPECT_FALSE(QFileInfo(proposed).fileName().contains("Дроби")) << proposed.toStdString();
  EXPECT_EQ(name, GetOSEnvironmentPath(7) + "Дроби.tala3");
}

// ---- the previous format -------------------------------------------------------------------------

class LessonImportV2Test : public LessonArchiveTest {
 protected:
  ILesson_var ImportV2(const TV2Archive& Archive, bool CrLf = true) {
    const QString path = temp_.filePath(QStringLiteral("v2-%1.tala").arg(++count_));
    Archive.Write(path, CrLf);
    boxes_.clear();
    const ILesson_var lesson = ILesson::_narrow(Import(path).in());
    EXPECT_TRUE(boxes_.empty()) << (boxes_.empty() ? std::string() : boxes_.front().first.toStdString());
    return lesson;
  }
  static std::vector<ILessonItem_var> ItemsOf(ILessonItemList_ptr List) {
    std::vector<ILessonItem_var> items;
    for (CORBA::Long i = 0; i < List->GetCount(); ++i) items.push_back(List->GetLessonItem(i));
    return items;
  }
  static TLIObjectSeq* ObjectsOf(ILessonItem_ptr Item) { return ILessonSlide::_narrow(Item)->GetLIObjects(); }
  int count_ = 0;
};

TEST_F(LessonImportV2Test, ALessonWithoutVariantsOwnsItsItemsInEitherLineEnd) {
  for (const bool crlf : {true, false}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    const ILesson_var lesson = ImportV2(TV2Archive::Sample(), crlf);
    ASSERT_FALSE(CORBA::is_nil(lesson));
    EXPECT_STREQ(CORBA::String_var(lesson->GetName()).in(), "Старый урок");
    EXPECT_TRUE(TLessonVariantSeq_var(lesson->GetVariants())->length() == 0);
    const auto items = ItemsOf(ILessonItemList_var(lesson->GetLessonItems()).in());
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
      EXPECT_TRUE(ILesson_var(item->GetLesson())->_is_equivalent(lesson.in()));
      EXPECT_TRUE(CORBA::is_nil(ILessonVariant_var(item->GetVariant())));
      EXPECT_NE(item->GetID(), 0) << "stored";
    }
    // The slide: fields, its kind, the preview's bytes, objects placed by the layout and stored.
    const ILessonSlide_var slide = ILessonSlide::_narrow(items[0].in());
    ASSERT_FALSE(CORBA::is_nil(slide));
    EXPECT_STREQ(CORBA::String_var(slide->GetName()).in(), "Первый слайд");
    EXPECT_STREQ(CORBA::String_var(slide->GetComment()).in(), "комментарий");
    EXPECT_EQ(slide->GetLessonSlideType(), 2);
    EXPECT_EQ(PictureBytes(TTalSchoolPicture_var(slide->GetPreview()).in()), QByteArray("ABC"));
    TLIObjectSeq_var objects = slide->GetLIObjects();
    ASSERT_EQ(objects->length(), 2u);
    for (CORBA::ULong i = 0; i < 2; ++i) {
      EXPECT_EQ(objects[i]->GetNumber(), CORBA::Long(i + 1));
      EXPECT_EQ(PositionText(objects[i]->GetPosition()), PositionText(SlideLayoutRects[2][i + 1]));
      EXPECT_NE(objects[i]->GetID(), 0);
    }
    const IInfoObject_var text = objects[0]->GetInfoObject();
    const TIOBaseData_var base = text->GetBaseData();
    EXPECT_STREQ(base->Name.in(), "Текст");
    EXPECT_STREQ(base->Description.in(), "описание");
    EXPECT_STREQ(base->Keywords.in(), "ключ");
    EXPECT_STREQ(CORBA::String_var(text->GetText()).in(), "текст");
    EXPECT_STREQ(CORBA::String_var(text->GetXML()).in(), "<x/>");
    // The test: its kind, answer, tutor flag, question, fields.
    const ILessonTestTypeYesNo_var test = ILessonTestTypeYesNo::_narrow(items[1].in());
    ASSERT_FALSE(CORBA::is_nil(test));
    EXPECT_EQ(test->GetLessonTestType(), 1);
    EXPECT_EQ(test->GetAnswer(), 1);
    EXPECT_TRUE(test->GetTutorTest());
    EXPECT_STREQ(CORBA::String_var(test->GetName()).in(), "Вопрос");
    EXPECT_EQ(test->GetOrder(), 2);
    EXPECT_EQ(test->GetMarker(), 3);
    const ILIObject_var question = test->GetQuestion();
    ASSERT_FALSE(CORBA::is_nil(question));
    EXPECT_STREQ(TIOBaseData_var(IInfoObject_var(question->GetInfoObject())->GetBaseData())->Name.in(), "Текст");
    // The same information object placed twice is two objects.
    EXPECT_NE(Guid(IInfoObject_var(question->GetInfoObject()).in()), Guid(text.in()));
  }
}

TEST_F(LessonImportV2Test, EachVariantGetsItsOwnItemsAndTheLessonsListIsIgnored) {
  TV2Archive a = TV2Archive::Sample();
  a.Put("Lessons", "L", {"Контрольная", "BOF_LessonItems", "S1", "EOF_LessonItems", "BOF_Variants", "V1", "V2", "EOF_Variants"});
  a.Put("LessonVariants", "V1", {"1", "BOF_LessonItems", "S1", "T1", "EOF_LessonItems"});
  a.Put("LessonVariants", "V2", {"2", "BOF_LessonItems", "T2", "X", "EOF_LessonItems"});
  a.Put("LessonTest1Ns", "T2", {"2", "I2", "I1", "False", "", "Выбор", "1", "0", "", "BOF_Question1NItems", "I1", "1",
                                "I2", "2", "EOF_Question1NItems"});
  // A later storage wins for an id found in several.
  a.Put("LessonTestSTs", "T2", {"ответ", "I2", "", "0", "", "Ввод", "1", "0", ""});
  const ILesson_var lesson = ImportV2(a);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  EXPECT_EQ(ILessonItemList_var(lesson->GetLessonItems())->GetCount(), 0);
  const auto variants = ByNumber(lesson.in());
  ASSERT_EQ(variants.size(), 2u);
  EXPECT_NE(variants[0]->GetID(), 0);
  const auto first = ItemsOf(ILessonItemList_var(variants[0]->GetLessonItems()).in());
  const auto second = ItemsOf(ILessonItemList_var(variants[1]->GetLessonItems()).in());
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 1u) << "an id in no item storage is skipped";
  for (const auto& item : first) EXPECT_TRUE(ILessonVariant_var(item->GetVariant())->_is_equivalent(variants[0].in()));
  const ILessonTestTypeInputTextSmall_var input = ILessonTestTypeInputTextSmall::_narrow(second[0].in());
  ASSERT_FALSE(CORBA::is_nil(input));
  EXPECT_STREQ(CORBA::String_var(input->GetAnswer()).in(), "ответ");
  EXPECT_EQ(input->GetLessonTestType(), 4);
  EXPECT_TRUE(ILessonVariant_var(input->GetVariant())->_is_equivalent(variants[1].in()));
}

TEST_F(LessonImportV2Test, OneNAndMNTestsPlaceTheirItems) {
  TV2Archive a = TV2Archive::Sample();
  a.Put("Lessons", "L", {"Тесты", "BOF_LessonItems", "A", "B", "EOF_LessonItems"});
  a.Put("LessonTest1Ns", "A", {"2", "I1", "I2", "False", "", "Один", "1", "0", "", "BOF_Question1NItems", "I1", "1",
                               "I2", "2", "EOF_Question1NItems"});
  a.Put("LessonTestMNs", "B", {"1", "", "", "1", "", "Несколько", "2", "0", "", "BOF_QuestionMNItems", "I2", "3",
                               "EOF_QuestionMNItems"});
  const ILesson_var lesson = ImportV2(a);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  const auto items = ItemsOf(ILessonItemList_var(lesson->GetLessonItems()).in());
  ASSERT_EQ(items.size(), 2u);
  const ILessonTestType1N_var one = ILessonTestType1N::_narrow(items[0].in());
  ASSERT_FALSE(CORBA::is_nil(one));
  EXPECT_EQ(one->GetAnswer(), 2);
  EXPECT_FALSE(CORBA::is_nil(ILIObject_var(one->GetInfoObject())));
  TLIObjectSeq_var ones = one->GetItems();
  ASSERT_EQ(ones->length(), 2u);
  EXPECT_EQ(ones[1]->GetNumber(), 2);
  EXPECT_TRUE(ILessonItem_var(ones[1]->GetLessonItem())->_is_equivalent(one.in()));
  const ILessonTestTypeMN_var many = ILessonTestTypeMN::_narrow(items[1].in());
  ASSERT_FALSE(CORBA::is_nil(many));
  EXPECT_EQ(many->GetKind(), 1);
  EXPECT_EQ(TLIObjectSeq_var(many->GetItems())->length(), 1u);
  EXPECT_TRUE(CORBA::is_nil(ILIObject_var(many->GetQuestion())));
}

TEST_F(LessonImportV2Test, SlideKindsPreviewsAndPositions) {
  // A slide type's record holds its GUID in line 0; the id is the GUID itself.
  TV2Archive a;
  a.Put("Lessons", "L", {"Виды", "BOF_LessonItems", "S13a", "S13b", "SX", "S0", "EOF_LessonItems"});
  a.Put("LessonSlideTypes", "[C071DC22-4715-490E-84C9-B39661641108}", {});
  a.Put("LessonSlideTypes", "{C071DC22-4715-490E-84C9-B39661641108}", {});
  a.Put("LessonSlideTypes", "{00000000-0000-0000-0000-000000000000}", {});
  a.Put("InfoObjects", "I", {"", "", "Объект", "", "", "", "", "", "", "", "", "False"});
  a.Put("LessonSlides", "S13a", {"a", "1", "0", "", "[C071DC22-4715-490E-84C9-B39661641108}", "BOF_SlideItems", "I",
                                 "1", "I", "10", "EOF_SlideItems", kV2PreviewMarker, "'255'000", "0'01"});
  a.Put("LessonSlides", "S13b", {"b", "2", "0", "", "{C071DC22-4715-490E-84C9-B39661641108}", kV2PreviewMarker,
                                 "256"});
  a.Put("LessonSlides", "SX", {"x", "3", "0", "", "{00000000-0000-0000-0000-000000000000}", "BOF_SlideItems", "I",
                               "1", "EOF_SlideItems"});
  a.Put("LessonSlides", "S0", {"0", "4", "0", "", ""});
  const ILesson_var lesson = ImportV2(a);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  const auto items = ItemsOf(ILessonItemList_var(lesson->GetLessonItems()).in());
  ASSERT_EQ(items.size(), 4u);
  const auto kind = [](ILessonItem_ptr item) { return ILessonSlide::_narrow(item)->GetLessonSlideType(); };
  EXPECT_EQ(kind(items[0].in()), 13);
  EXPECT_EQ(kind(items[1].in()), 13);
  EXPECT_EQ(PictureBytes(TTalSchoolPicture_var(items[0]->GetPreview()).in()), QByteArray("\xff\x00\x01", 3));
  EXPECT_TRUE(PictureBytes(TTalSchoolPicture_var(items[1]->GetPreview()).in()).isEmpty()) << "a group above 255";
  TLIObjectSeq_var placed = ObjectsOf(items[0].in());
  ASSERT_EQ(placed->length(), 2u);
  EXPECT_EQ(PositionText(placed[0]->GetPosition()), PositionText(SlideLayoutRects[13][1]));
  EXPECT_EQ(PositionText(placed[1]->GetPosition()), QByteArray("0,0,0,0")) << "object number outside 1..9";
  TLIObjectSeq_var unknown = ObjectsOf(items[2].in());
  ASSERT_EQ(unknown->length(), 1u);
  EXPECT_EQ(PositionText(unknown[0]->GetPosition()), QByteArray("0,0,0,0")) << "a type not in the table";
}

TEST_F(LessonImportV2Test, HyperlinksPointAtNewSlidesFoundObjectsOrAreDeleted) {
  TV2Archive a = TV2Archive::Sample();
  a.Put("InfoObjects", "I1", {"", "", "Текст", "", "", "", "", "", "", "текст со ссылками", "", "False", "BOF_Links",
                              "K1", "K2", "K3", "K4", "EOF_Links"});
  a.Put("InfoObjectLinks", "K1", {"", "S1", "0", "5", "источник", "подсказка"});
  a.Put("InfoObjectLinks", "K2", {"", "S1", "6", "9", "", ""});
  a.Put("InfoObjectLinks", "K3", {"", kSuppliedText, "1", "2", "", ""});
  a.Put("InfoObjectLinks", "K4", {"", "{00000000-0000-4000-8000-0000000000FF}", "1", "2", "", ""});
  const ILesson_var lesson = ImportV2(a);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  const auto items = ItemsOf(ILessonItemList_var(lesson->GetLessonItems()).in());
  const QString newSlide = Guid(items[0].in());
  TLIObjectSeq_var objects = ObjectsOf(items[0].in());
  // I1 is placed on the slide and as the test's question: each copy has its own links.
  const IInfoObject_var text = objects[0]->GetInfoObject();
  TInfoObjectLinkSeq_var links = text->GetLinks();
  ASSERT_EQ(links->length(), 3u) << "the link to nothing is deleted";
  const TIOLinkToObjectData_var first = links[0]->GetLinkData(), second = links[1]->GetLinkData(),
                                third = links[2]->GetLinkData();
  EXPECT_EQ(Guid(first->BaseObject.in()), newSlide);
  EXPECT_EQ(Guid(second->BaseObject.in()), newSlide);
  EXPECT_EQ(Guid(third->BaseObject.in()), kSuppliedText);
  EXPECT_EQ(first->StartSelection, 0);
  EXPECT_EQ(first->EndSelection, 5);
  EXPECT_STREQ(first->Source.in(), "источник");
  EXPECT_STREQ(first->Hint.in(), "подсказка");
  EXPECT_EQ(second->StartSelection, 6);
}

TEST_F(LessonImportV2Test, MakersContentSubtypesAndMediaUnderNewNames) {
  const QByteArray picture = "BM picture bytes";
  TV2Archive a = TV2Archive::Sample();
  TInfoObjectSubTypeSeq_var subtypes = ServerRoot->GetInfoObjectSubTypes();
  TInfoObjectBrowserTypeSeq_var browsers = ServerRoot->GetInfoObjectBrowserTypes();
  ASSERT_GT(browsers->length(), 0u);
  const CORBA::Long browserCode = browsers[browsers->length() - 1]->GetCode();
  // Code 4: the first subtype of that code in the server's list order.
  QString videoGuid;
  for (CORBA::ULong i = 0; i < subtypes->length() && videoGuid.isEmpty(); ++i)
    if (subtypes[i]->GetCode() == 4) videoGuid = Guid(subtypes[i].in());
  a.Put("InfoObjectSubTypes", "ST", {"", "4"});
  a.Put("InfoObjectBrowserTypes", "BT", {"", "", QString::number(browserCode)});
  a.Put("InfoObjects", "I2", {"ST", "BT", "Картинка", "", "", "..\\..\\Media\\AB\\pic.bmp", "snd.wav", "", "", "", "", "0"});
  a.PutFile("..\\..\\Media\\AB\\pic.bmp", picture);
  a.PutFile("snd.wav", "RIFF sound");
  a.Put("InfoObjects", "I1", {"", "", "Чужой", "", "", "", "", "", "", "", "", "True"});
  a.Put("InfoObjects", kSuppliedText, {"", "", "Поставленный", "", "", "", "", "", "", "", "", "True"});
  a.Put("LessonSlides", "S1", {"Слайд", "1", "0", "", "", "BOF_SlideItems", kSuppliedText, "1", "I2", "2", "I1", "3",
                               "EOF_SlideItems"});
  const long before = control_->GetObjectCount();
  const ILesson_var lesson = ImportV2(a);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  const auto items = ItemsOf(ILessonItemList_var(lesson->GetLessonItems()).in());
  TLIObjectSeq_var objects = ObjectsOf(items[0].in());
  ASSERT_EQ(objects->length(), 3u);
  // The maker's content is the server's own object; one the server lacks stays empty.
  EXPECT_EQ(Guid(IInfoObject_var(objects[0]->GetInfoObject()).in()), kSuppliedText);
  EXPECT_TRUE(CORBA::is_nil(IInfoObject_var(objects[2]->GetInfoObject())));
  // The lesson, the slide, its three placed objects, the picture object, the test and its
  // question's placed object.
  EXPECT_EQ(control_->GetObjectCount(), before + 8) << "no orphan for the maker's content";

  const IInfoObject_var media = objects[1]->GetInfoObject();
  EXPECT_EQ(Guid(IInfoObject_SubType_var(media->GetSubType()).in()), videoGuid);
  EXPECT_EQ(IInfoObject_BrowserType_var(media->GetBrowserType())->GetCode(), browserCode);
  const QString mediaName = QString::fromUtf8(CORBA::String_var(media->GetMediaFile()).in());
  const QString soundName = QString::fromUtf8(CORBA::String_var(media->GetSoundFile()).in());
  EXPECT_TRUE(mediaName.startsWith('{') && mediaName.endsWith("}.bmp")) << mediaName.toStdString();
  EXPECT_TRUE(soundName.endsWith("}.wav")) << soundName.toStdString();
  EXPECT_EQ(MediaBytes(mediaName.toUtf8().constData()), picture);
  EXPECT_EQ(MediaBytes(soundName.toUtf8().constData()), QByteArray("RIFF sound"));
  // The extracted copies by bare name in the data folder.
  const QString folder = GetOSEnvironmentPath(0) + "TalSchool/";
  EXPECT_EQ(FileBytes(folder + "pic.bmp"), picture);
  EXPECT_EQ(FileBytes(folder + "snd.wav"), QByteArray("RIFF sound"));
}

// ---- plain functions -----------------------------------------------------------------------------

TEST(LessonArchiveRecords, RecordsSectionsPreviewsKindsAndIndexValues) {
  const QStringList ids{"a", "B", "c"};
  EXPECT_EQ(V2RecordNumber(ids, "B"), 2);
  EXPECT_EQ(V2RecordNumber(ids, "b"), -1) << "exact";
  const QStringList record{"id", "BOF_X", "1", "2", "EOF_X", "BOF_Y", "3"};
  EXPECT_EQ(V2Section(record, "BOF_X", "EOF_X"), (QStringList{"1", "2"}));
  EXPECT_EQ(V2Section(record, "BOF_Y", "EOF_Y"), QStringList{"3"}) << "to the end";
  EXPECT_TRUE(V2Section(record, "BOF_Z", "EOF_Z").isEmpty());
  EXPECT_EQ(V2Line(record, 99), QString());
  EXPECT_THROW(V2Integer(record, 1, "x"), EIEDataError);
  EXPECT_EQ(V2Integer(record, 2, "x"), 1);

  const struct {
    QStringList lines;
    std::optional<QByteArray> bytes;
  } previews[] = {
      {{"x"}, std::nullopt},
      {{kV2PreviewMarker}, QByteArray()},
      {{kV2PreviewMarker, "'065'06", "6'067'0"}, QByteArray("ABC")},  // 3 x 3 digits, one left over
      {{kV2PreviewMarker, "000255"}, QByteArray("\x00\xff", 2)},
      {{kV2PreviewMarker, "256"}, std::nullopt},
      {{kV2PreviewMarker, "06A"}, std::nullopt},
  };
  for (const auto& c : previews) EXPECT_EQ(V2Preview(c.lines), c.bytes) << c.lines.join('|').toStdString();

  EXPECT_EQ(V2SlideKind("{A9020B49-8FC9-4D96-97B4-F2ACE32E96FF}"), 1);
  EXPECT_EQ(V2SlideKind("{D2B6ED81-2CFC-468E-AE19-760AE09F2C13}"), 19);
  EXPECT_EQ(V2SlideKind("[C071DC22-4715-490E-84C9-B39661641108}"), 13);
  EXPECT_EQ(V2SlideKind("{C071DC22-4715-490E-84C9-B39661641108}"), 13);
  EXPECT_EQ(V2SlideKind("{a9020b49-8fc9-4d96-97b4-f2ace32e96ff}"), 0) << "exact";

  TDEGArray deg;
  deg.Add("{ABC}", "{NEW1}");
  deg.Add("{abc}", "{NEW2}");
  EXPECT_EQ(deg.Find("{Abc}"), QString("{NEW1}"));
  EXPECT_FALSE(deg.Find("{ABD}"));

  const struct {
    const char* value;
    const char* name;
  } values[] = {{"Lesson.dat", "Lesson.dat"}, {"..\\..\\x.dat", "x.dat"}, {"/etc/x.dat", "x.dat"},
                {"C:x.dat", "x.dat"},         {"C:\\a\\x.dat", "x.dat"}, {"..", ""},
                {"a/..", ""},                 {"", ""},                  {"a\nb", ""}};
  for (const auto& c : values) EXPECT_EQ(ArchiveBareFileName(c.value), QString(c.name)) << c.value;

  EXPECT_EQ(InterpretArchiveIndex({{"File0", "Lesson.dat"}}).ObjectType, 20);
  EXPECT_EQ(InterpretArchiveIndex({{"objecttype", "21"}}).ObjectType, 21);
  EXPECT_EQ(InterpretArchiveIndex({{"ObjectType", "abc"}}).ObjectType, 20);
  EXPECT_THROW(InterpretArchiveIndex({{"File0", "..\\"}}), EIEDataError);
  const TIEDataList entries = ArchiveIndexEntries({"Lesson.dat", "LessonItems1.dat"}, 24);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].Name, "File1");
  EXPECT_EQ(entries[2].Name, "ObjectType");
  EXPECT_EQ(entries[2].Value, "24");
}

}  // namespace

// The archive data files against the development server over loopback IIOP and TFTP: the demo
// control work, victorine and presentation written into a folder and read back field by field,
// the hyperlinks re-pointed at the new slides, the Parts' edge cases, and a table of broken data
// files, each refused with a clear error that leaves the server's objects as they were.
#include "ArchiveTestSupport.h"

namespace {

class ArchiveFilesTest : public TArchiveTestBase {};

TEST_F(ArchiveFilesTest, ControlWorkReadsBackFieldByFieldFromItsDataFiles) {
  const ILesson_var original = Lesson(kControlWork);
  // A slide pattern first in variant 2's list: its file is named by its place.
  const ILessonSlide_var pattern = ILessonSlide::_narrow(IBaseObject_var(ServerRoot->CreateObject(26)).in());
  ASSERT_FALSE(CORBA::is_nil(pattern));
  pattern->SetName("Образец оформления");
  pattern->SetLessonSlideType(2);
  pattern->SetOrder(0);
  pattern->SetVariant(ByNumber(original.in())[1].in());
  pattern->Update(CurrentUser.in());
  const QString folder = Folder(QStringLiteral("write"));
  TZynLessonWriter writer(folder, original.in());
  writer.ProcessRW();

  // Three variants, their lists and item files; the master slide's objects numbered L 0, P 0; a
  // slide pattern in a list named by its place; an empty kind-2 list as one nil entry.
  for (const char* name : {"Lesson", "LessonItems1", "LessonItems2", "LessonItems3", "MasterSlide", "LIObject0,0,1",
                           "InfoObject0,0,0,2", "LessonItem1,1", "LessonItem2,2", "SlidePattern2,1", "LessonItem3,2",
                           "SelectText3,2,1", "QuestionOfTest3,3,2", "HyperLink1,1,1,3,1"})
    EXPECT_TRUE(QFileInfo::exists(folder + name + C_FN_DEFEXT)) << name;
  const TIEDataFile lessonFile = ReadData(folder + "Lesson" + C_FN_DEFEXT);
  EXPECT_EQ(GetDVByIODataName(lessonFile.List, "isTestWork"), QByteArray("True"));
  EXPECT_EQ(GetDVByIODataName(lessonFile.List, "Items2"), QByteArray("LessonItems2") + C_FN_DEFEXT.toUtf8());
  const TIEDataFile emptyKind2 = ReadData(folder + "LessonItem3,4" + C_FN_DEFEXT);
  EXPECT_EQ(GetDVByIODataName(emptyKind2.List, "Items1"), C_DV_NILDATA);
  EXPECT_TRUE(GetDVByIODataName(emptyKind2.List, "Items2").isEmpty());
  // The supplied picture travels by GUID alone.
  const TIEDataFile supplied = ReadData(folder + "InfoObject1,1,1,2" + C_FN_DEFEXT);
  EXPECT_EQ(GetDVByIODataName(supplied.List, "isTal"), QByteArray("True"));
  EXPECT_TRUE(GetDVByIODataName(supplied.List, "Mediafile").isEmpty());
  EXPECT_TRUE(GetDVByIODataName(supplied.List, "Soundfile").isEmpty());

  const long before = control_->GetObjectCount();
  const ILesson_var copy = ReadLesson(folder);
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_GT(control_->GetObjectCount(), before);
  EXPECT_NE(Guid(copy), Guid(original));
  EXPECT_EQ(copy->GetObjectType(), 20);
  EXPECT_STREQ(CORBA::String_var(copy->GetName()).in(), "Дроби. Контрольная работа");
  EXPECT_TRUE(copy->GetIsTestWork());
  CompareItem(ILessonItem_var(original->GetMasterSlide()).in(), ILessonItem_var(copy->GetMasterSlide()).in());
  const auto a = ByNumber(original), b = ByNumber(copy);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  std::vector<CORBA::Long> kinds;
  for (std::size_t v = 0; v < a.size(); ++v) {
    SCOPED_TRACE("variant " + std::to_string(v + 1));
    EXPECT_EQ(b[v]->GetNumber(), CORBA::Long(v + 1));
    const ILessonItemList_var la = a[v]->GetLessonItems(), lb = b[v]->GetLessonItems();
    CompareList(la.in(), lb.in());
    for (CORBA::Long i = 0; i < lb->GetCount(); ++i) {
      const ILessonTest_var test = ILessonTest::_narrow(ILessonItem_var(lb->GetLessonItem(i)).in());
      if (!CORBA::is_nil(test)) kinds.push_back(test->GetLessonTestType());
    }
  }
  for (CORBA::Long kind = 1; kind <= 10; ++kind)
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << "kind " << kind;

  // On the server it came from, the link to «Итоги» keeps the original slide; the file object's
  // file is carried into a new file object; the supplied picture is found by GUID.
  TInfoObjectLinkSeq_var links = LinksOfFirstSlide(copy.in());
  ASSERT_EQ(links->length(), 3u);
  EXPECT_EQ(Guid(TIOLinkToObjectData_var(links[0]->GetLinkData())->BaseObject.in()), kSummarySlide);
  const TIOLinkToObjectData_var fileLink = links[1]->GetLinkData();
  const IFileObject_var file = IFileObject::_narrow(fileLink->BaseObject.in());
  ASSERT_FALSE(CORBA::is_nil(file));
  EXPECT_NE(Guid(file), kWorksheet);
  EXPECT_EQ(Utf8(fileLink->Source.in()), Guid(file));
  const IFileObject_var worksheet = IFileObject::_narrow(Find(kWorksheet).in());
  QString carried, shipped;
  TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, file.in())->Open(false, carried);
  TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, worksheet.in())->Open(false, shipped);
  EXPECT_FALSE(FileBytes(carried).isEmpty());
  EXPECT_EQ(FileBytes(carried), FileBytes(shipped));
  EXPECT_EQ(Guid(TIOLinkToObjectData_var(links[2]->GetLinkData())->BaseObject.in()), kSuppliedPicture);
}

TEST_F(ArchiveFilesTest, LinksToASlideTheServerLacksPointAtItsNewCopyEveryOne) {
  const ILesson_var original = Lesson(kControlWork);
  const QString folder = Folder(QStringLiteral("relink"));
  TZynLessonWriter writer(folder, original.in());
  writer.ProcessRW();
  // A second link to the same slide, and the slide gone, as on another server.
  const QString text = folder + "InfoObject1,1,1,3" + C_FN_DEFEXT;
  EditEntry(text, QStringLiteral("links4"), QByteArray("HyperLink1,1,1,3,1") + C_FN_DEFEXT.toUtf8());
  control_->DeleteObject(control_->GetStoreID(Find(kSummarySlide).in()));

  const ILesson_var copy = ReadLesson(folder);
  ASSERT_FALSE(CORBA::is_nil(copy));
  const ILessonItem_var newSlide = VariantItem(copy.in(), 2, 0);
  EXPECT_STREQ(CORBA::String_var(newSlide->GetName()).in(), "Итоги");
  TInfoObjectLinkSeq_var links = LinksOfFirstSlide(copy.in());
  ASSERT_EQ(links->length(), 4u);
  for (const CORBA::ULong i : {0u, 3u}) {
    SCOPED_TRACE(i);
    EXPECT_NE(links[i]->GetID(), 0) << "stored";
    const TIOLinkToObjectData_var data = links[i]->GetLinkData();
    ASSERT_FALSE(CORBA::is_nil(data->BaseObject));
    EXPECT_EQ(Guid(data->BaseObject.in()), Guid(newSlide));
    EXPECT_EQ(data->StartSelection, 0);
    EXPECT_EQ(data->EndSelection, 10);
  }
}

TEST_F(ArchiveFilesTest, ALinkFileBeforeVersionThreeLooksItsTargetUpAsSuppliedContent) {
  const ILesson_var original = Lesson(kControlWork);
  const QString folder = Folder(QStringLiteral("v2"));
  TZynLessonWriter writer(folder, original.in());
  writer.ProcessRW();
  const QString linkFile = folder + "HyperLink1,1,1,3,1" + C_FN_DEFEXT;
  TIEDataFile data = ReadData(linkFile);
  data.Version = QStringLiteral("2.0");
  data.List.erase(std::remove_if(data.List.begin(), data.List.end(),
                                 [](const TIEData& e) { return e.Name == QLatin1String("ObjectIsTal"); }),
                  data.List.end());
  WriteData(linkFile, data);
  control_->DeleteObject(control_->GetStoreID(Find(kSummarySlide).in()));

  const ILesson_var copy = ReadLesson(folder);
  ASSERT_FALSE(CORBA::is_nil(copy));
  TInfoObjectLinkSeq_var links = LinksOfFirstSlide(copy.in());
  ASSERT_EQ(links->length(), 3u);
  EXPECT_TRUE(CORBA::is_nil(TIOLinkToObjectData_var(links[0]->GetLinkData())->BaseObject.in()))
      << "not pooled: no copy is looked for";
  EXPECT_NE(links[0]->GetID(), 0);
}

TEST_F(ArchiveFilesTest, LessonWithoutItemsWritesNoListFileAndReadsBackEmpty) {
  const QString folder = Folder(QStringLiteral("empty"));
  TZynLessonWriter writer(folder, Lesson(kEmptyLesson).in());
  writer.ProcessRW();
  const TIEDataFile data = ReadData(folder + "Lesson" + C_FN_DEFEXT);
  EXPECT_EQ(GetDVByIODataName(data.List, "isTestWork"), QByteArray("False"));
  EXPECT_EQ(GetDVByIODataName(data.List, "Items1"), C_DV_NILDATA);
  EXPECT_EQ(GetDVByIODataName(data.List, "MasterSlide"), C_DV_NILDATA);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Lesson") + C_FN_DEFEXT});
  const ILesson_var copy = ReadLesson(folder);
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_STREQ(CORBA::String_var(copy->GetName()).in(), "Пустой урок");
  EXPECT_EQ(ILessonItemList_var(copy->GetLessonItems())->GetCount(), 0);
  EXPECT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(copy->GetMasterSlide())));
}

TEST_F(ArchiveFilesTest, PresentationReadsBackAsAPresentation) {
  const ILesson_var original = Lesson(kPresentation);
  const QString folder = Folder(QStringLiteral("presentation"));
  TZynLessonWriter writer(folder, original.in());
  writer.ProcessRW();
  TZynPresentationReader reader(folder + "Lesson" + C_FN_DEFEXT);
  reader.ProcessRW();
  ASSERT_FALSE(CORBA::is_nil(reader.NewObject));
  EXPECT_EQ(reader.NewObject->GetObjectType(), 24);
  CompareList(ILessonItemList_var(original->GetLessonItems()).in(), ILessonItemList_var(reader.NewObject->GetLessonItems()).in());
}

TEST_F(ArchiveFilesTest, VictorineKeepsItsTypeThemesItemsPointsAndTimes) {
  const IVictorine_var original = IVictorine::_narrow(Find(kVictorine).in());
  ASSERT_FALSE(CORBA::is_nil(original));
  // A third theme without questions.
  const IVictorineThemeItem_var empty = IVictorineThemeItem::_narrow(IBaseObject_var(ServerRoot->CreateObject(22)).in());
  empty->SetName("Пустая тема");
  empty->SetOrder(5);
  empty->SetVictorine(original.in());
  empty->Update(CurrentUser.in());

  const QString folder = Folder(QStringLiteral("victorine"));
  TZynVictorineWriter writer(folder, original.in());
  writer.ProcessRW();
  const TIEDataFile main = ReadData(folder + "Lesson" + C_FN_DEFEXT);
  EXPECT_EQ(main.DataType, QStringLiteral("Victorine"));
  EXPECT_EQ(main.List.front().Name, QStringLiteral("VictorineType"));
  EXPECT_EQ(main.List.front().Value, QByteArray("RandomVictorine"));
  EXPECT_EQ(GetDVByIODataName(main.List, "VictorineThemes"), QByteArray("VThemesList.txt"));
  EXPECT_TRUE(GetDVByIODataName(main.List, "isTestWork").isEmpty());
  EXPECT_TRUE(QFileInfo::exists(folder + "VItem1,2" + C_FN_DEFEXT));
  EXPECT_TRUE(QFileInfo::exists(folder + "LessonItem2,1" + C_FN_DEFEXT));
  EXPECT_TRUE(ReadData(folder + "VItemsList3" + C_FN_DEFEXT).List.empty());

  TZynVictorineReader reader(folder + "Lesson" + C_FN_DEFEXT);
  reader.ProcessRW();
  const IVictorine_var copy = IVictorine::_narrow(reader.NewObject.in());
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_EQ(copy->GetObjectType(), 21);
  EXPECT_EQ(copy->GetVictorineType(), 2);
  EXPECT_STREQ(CORBA::String_var(copy->GetName()).in(), "Знатоки природы");
  const IVictorineThemeItemList_var ta = original->GetThemeItems(), tb = copy->GetThemeItems();
  ASSERT_EQ(tb->GetCount(), 3);
  ASSERT_EQ(ta->GetCount(), tb->GetCount());
  for (CORBA::Long t = 0; t < ta->GetCount(); ++t) {
    const IVictorineThemeItem_var x = ta->GetThemeItem(t), y = tb->GetThemeItem(t);
    SCOPED_TRACE(Utf8(CORBA::String_var(x->GetName()).in()).toStdString());
    EXPECT_STREQ(CORBA::String_var(x->GetName()).in(), CORBA::String_var(y->GetName()).in());
    EXPECT_EQ(x->GetOrder(), y->GetOrder());
    EXPECT_EQ(x->GetEnabled(), y->GetEnabled());
    const IVictorineItemList_var ia = x->GetItems(), ib = y->GetItems();
    ASSERT_EQ(ia->GetCount(), ib->GetCount());
    for (CORBA::Long i = 0; i < ia->GetCount(); ++i) {
      const IVictorineItem_var p = ia->GetVictorineItem(i), q = ib->GetVictorineItem(i);
      EXPECT_EQ(p->GetPoint(), q->GetPoint());
      EXPECT_EQ(p->GetOrder(), q->GetOrder());
      EXPECT_EQ(p->GetEnabled(), q->GetEnabled());
      EXPECT_DOUBLE_EQ(p->GetTimeOneAnswer(), q->GetTimeOneAnswer());
      CompareItem(ILessonItem_var(p->GetLessonItem()).in(), ILessonItem_var(q->GetLessonItem()).in());
    }
  }
}

TEST(ArchiveValues, PositionsBooleansVictorineTypesAndTimes) {
  const TRect four = ParsePosition(QStringLiteral("10,20,110,80"));
  EXPECT_EQ(PositionText(four), QByteArray("10,20,110,80"));
  EXPECT_EQ(PositionText(ParsePosition(QStringLiteral("10,20,110"))), QByteArray("0,0,0,0"));
  EXPECT_EQ(PositionText(ParsePosition(QStringLiteral("1,2,3,4,5"))), QByteArray("1,2,3,4"));
  EXPECT_THROW(ParsePosition(QStringLiteral("1,2,x,4")), EZynArchiveError);

  const struct {
    const char* text;
    std::optional<bool> value;
  } booleans[] = {{"True", true}, {"FALSE", false}, {"true", true}, {"0", false}, {"-3", true}, {"", std::nullopt},
                  {"yes", std::nullopt}, {"1.0", std::nullopt}};
  for (const auto& c : booleans) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(StrToBoolean(QString::fromLatin1(c.text)), c.value);
  }
  for (int type = 0; type <= 2; ++type) EXPECT_EQ(VictorineTypeOfText(VictorineTypeText(type)), type);
  EXPECT_EQ(VictorineTypeText(7), QString());
  EXPECT_EQ(VictorineTypeOfText(QStringLiteral("randomvictorine")), 0);
  EXPECT_EQ(VictorineTypeOfText(QStringLiteral("Quiz")), 0);
  const double fiveMinutes = 5.0 / 1440;
  EXPECT_FALSE(TimeOneAnswerText(fiveMinutes).contains(','));
  EXPECT_DOUBLE_EQ(*ParseTimeOneAnswer(QString::fromLatin1(TimeOneAnswerText(fiveMinutes))), fiveMinutes);
  EXPECT_DOUBLE_EQ(*ParseTimeOneAnswer(QStringLiteral("0,5")), 0.5);
  EXPECT_FALSE(ParseTimeOneAnswer(QStringLiteral("пять")));
  const QString guid = NewGuidText();
  EXPECT_TRUE(guid.startsWith('{') && guid.endsWith('}')) << guid.toStdString();
  EXPECT_EQ(guid, guid.toUpper());
}

// Broken data files: each read ends with a clear error, makes no object that outlives it, and
// reads no file outside its data folder.
TEST_F(ArchiveFilesTest, BrokenDataFilesEndTheReadWithAnErrorAndLeaveNothing) {
  const QString lesson = Folder(QStringLiteral("pristine-lesson"));
  {
    TZynLessonWriter writer(lesson, Lesson(kControlWork).in());
    writer.ProcessRW();
  }
  const QString victorine = Folder(QStringLiteral("pristine-victorine"));
  {
    TZynVictorineWriter writer(victorine, IVictorine::_narrow(Find(kVictorine).in()));
    writer.ProcessRW();
  }
  // Files beside and above the data folders that a followed path would find.
  for (const QString& path : {temp_.filePath("x"), temp_.filePath("d/x"), temp_.filePath("d/s/x"), temp_.filePath("d/s/passwd")}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("outside");
  }
  const QString ext = C_FN_DEFEXT;
  using TEdit = std::function<void(const QString& folder)>;
  const auto set = [&](const QString& file, const char* name, QByteArray value) -> TEdit {
    return [=](const QString& folder) { EditEntry(folder + file + ext, QString::fromLatin1(name), value); };
  };
  const auto remove = [&](const QString& file, const char* name) -> TEdit {
    return [=](const QString& folder) { EditEntry(folder + file + ext, QString::fromLatin1(name), std::nullopt); };
  };
  const auto bytes = [&](const QString& file, const std::function<QByteArray(const QByteArray&)>& change) -> TEdit {
    return [=](const QString& folder) {
      const QByteArray old = FileBytes(folder + file + ext);
      QFile out(folder + file + ext);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(change(old));
    };
  };
  struct TCase {
    const char* name;
    bool victorine;
    TEdit edit;
  };
  const TCase cases[] = {
      {"missing isTestWork", false, remove("Lesson", "isTestWork")},
      {"bad isTestWork", false, set("Lesson", "isTestWork", "maybe")},
      {"nil TutorTest", false, set("LessonItem1,2", "TutorTest", C_DV_NILDATA)},
      {"bad TutorTest", false, set("LessonItem1,2", "TutorTest", "yes!")},
      {"bad isTal", false, set("InfoObject1,1,1,1", "isTal", "perhaps")},
      {"bad ObjectIsTal", false, set("HyperLink1,1,1,3,1", "ObjectIsTal", "nope")},
      {"bad Position", false, set("LIObject1,1,2", "Position", "1,2,x,4")},
      {"bad theme Order", true, set("VTheme1", "Order", "first")},
      {"bad theme Enabled", true, set("VTheme2", "Enabled", "sometimes")},
      {"missing theme Enabled", true, remove("VTheme2", "Enabled")},
      {"truncated item", false, bytes("LessonItem2,3", [](const QByteArray& b) { return b.left(b.size() / 2); })},
      {"random bytes for a list", false,
       bytes("LessonItems2", [](const QByteArray& b) {
         QByteArray r(b.size(), '\0');
         for (qsizetype i = 0; i < r.size(); ++i) r[i] = char((i * 7919 + 13) % 251);
         return r;
       })},
      {"a list named as a lesson item", false, set("LessonItems1", "LessonItem1", QByteArray("LessonItems1") + ext.toUtf8())},
      {"media up two folders", false, set("InfoObject1,1,1,1", "Mediafile", "..\\..\\x")},
      {"media by an absolute path", false, set("InfoObject1,1,1,1", "Mediafile", "/etc/passwd")},
      {"media on a drive", false, set("InfoObject1,1,1,1", "Soundfile", "C:\\x")},
      {"media named by a dot", false, set("InfoObject1,1,1,1", "Mediafile", "..")},
      {"an item up two folders", false, set("LessonItems3", "LessonItem2", "..\\..\\x")},
      {"a missing list file", false,
       [&](const QString& folder) { ASSERT_TRUE(QFile::remove(folder + "LessonItems2" + ext)); }},
      {"a missing quiz item", true, [&](const QString& folder) { ASSERT_TRUE(QFile::remove(folder + "VItem2,1" + ext)); }},
  };
  int n = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = Folder(QStringLiteral("case%1").arg(++n));
    const QString source = c.victorine ? victorine : lesson;
    for (const QString& name : QDir(source).entryList(QDir::Files)) ASSERT_TRUE(QFile::copy(source + name, folder + name));
    c.edit(folder);
    const long before = control_->GetObjectCount();
    std::unique_ptr<TZynLessonReader> reader;
    if (c.victorine)
      reader = std::make_unique<TZynVictorineReader>(folder + "Lesson" + ext);
    else
      reader = std::make_unique<TZynLessonReader>(folder + "Lesson" + ext);
    try {
      reader->ProcessRW();
      ADD_FAILURE() << "read";
    } catch (const EZynArchiveError& e) {
      EXPECT_FALSE(e.Text.isEmpty());
      std::cout << "  " << c.name << ": " << e.Text.toStdString() << "\n";
    }
    EXPECT_TRUE(CORBA::is_nil(reader->NewObject));
    EXPECT_EQ(control_->GetObjectCount(), before);
  }
}

// A link's "Source" names a carried file only as a bare name in the data folder: a file above
// it is never uploaded, and the link is stored without target.
TEST_F(ArchiveFilesTest, ACraftedSourceNeverCarriesAFileFromOutsideTheDataFolder) {
  const QString folder = Folder(QStringLiteral("source"));
  TZynLessonWriter writer(folder, Lesson(kControlWork).in());
  writer.ProcessRW();
  {
    QFile outside(temp_.filePath("d/s/secret.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("outside");
  }
  const QString linkFile = folder + "HyperLink1,1,1,3,2" + C_FN_DEFEXT;
  EditEntry(linkFile, QStringLiteral("Source"), QByteArray("..\\secret.txt"));
  const ILesson_var copy = ReadLesson(folder);
  ASSERT_FALSE(CORBA::is_nil(copy));
  TInfoObjectLinkSeq_var links = LinksOfFirstSlide(copy.in());
  ASSERT_EQ(links->length(), 3u);
  const TIOLinkToObjectData_var data = links[1]->GetLinkData();
  EXPECT_TRUE(CORBA::is_nil(data->BaseObject.in()));
  EXPECT_EQ(Utf8(data->Source.in()), QStringLiteral("..\\secret.txt"));
}

}  // namespace

// The explorer grid's data against the development server: which data each object, search hit
// and personal-search record makes, the look-ups, the media filter and the previews.
#include "ExplorerTestSupport.h"

#include "app/ZynModules.h"
#include "objects/ZynActiveUserUtils.h"
#include "search/ZynSearchUtils.h"

#include <gtest/gtest.h>

using namespace explorer_demo;

namespace {

enum class TKind { None, Folder, Info, Lesson, Article };

TKind KindOf(TZynDSExplorerData* Data) {
  if (!Data) return TKind::None;
  if (dynamic_cast<TZynDSInfoObjectData*>(Data)) return TKind::Info;
  if (dynamic_cast<TZynDSLessonData*>(Data)) return TKind::Lesson;
  if (dynamic_cast<TZynDSArticleData*>(Data)) return TKind::Article;
  return TKind::Folder;
}

TEST(ExplorerTexts, DescriptionLosesTheFirstLineBreakAndEveryMark) {
  EXPECT_EQ(ExplorerDescriptionText(QStringLiteral("a\r\nb\r\nc[NBLPFS]")), QStringLiteral("a b\r\nc"));
  EXPECT_EQ(ExplorerDescriptionText(QStringLiteral("[NBLPFS]x[NBLPFS]")), QStringLiteral("x"));
  EXPECT_EQ(ExplorerDescriptionText(QString()), QString());
}

TEST(ExplorerTexts, IconNamesByTypeAndSubtype) {
  struct TCase {
    int type, subType;
    const char* name;
  };
  const TCase cases[] = {{7, -1, "PICTOGRAM_THEME"},         {44, -1, "PICTOGRAM_THEME"},
                         {13, 2, "IO_PICTOGRAM_VIDEO"},      {72, 14, "IO_PICTOGRAM_VR"},
                         {13, 0, "PICTOGRAM_MEDIATEKA"},     {13, 16, "PICTOGRAM_MEDIATEKA"},
                         {16, -1, "PICTOGRAM_ENC"},          {20, 0, "PICTOGRAM_LESSON"},
                         {20, 1, "PICTOGRAM_TESTWORK"},      {20, 0x100, "PICTOGRAM_LESSON"},
                         {73, -1, "PICTOGRAM_TESTWORK"},     {21, -1, "PICTOGRAM_VICTORINE"},
                         {24, -1, "PICTOGRAM_PRESENTATION"}, {90, -1, "PICTOGRAM_EMPTY"}};
  for (const TCase& c : cases) EXPECT_EQ(ExplorerIconResourceName(c.type, c.subType), c.name) << c.type << "/" << c.subType;
}

using ExplorerDataTest = TExplorerSessionTest;

TEST_F(ExplorerDataTest, DataMakersOverEveryTypeCode) {
  struct TCase {
    std::string guid;
    TKind kind;
    int type;
    int iconSubType;
  };
  const TCase cases[] = {
      {kFolder, TKind::Folder, 7, -1},
      {kMethodic, TKind::Folder, 44, -1},
      {InfoOfCode(2), TKind::Info, 13, 2},
      {kPersonalInfo, TKind::Info, 13, 1},  // type 72 is held as 13
      {kArticle, TKind::Article, 16, -1},
      {kFractions, TKind::Lesson, 20, 0},
      {kTestWork, TKind::Lesson, 20, 1},
      {kVictorine, TKind::Lesson, 21, -1},
      {kPresentation, TKind::Lesson, 24, -1},
      {kPersonalLesson, TKind::Lesson, 73, -1},
      {kFileObject, TKind::None, 90, 0},
      {kNoSubType, TKind::None, 13, 0},
      {kNoKind, TKind::None, 13, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.guid);
    IBaseObject_var object = Object(c.guid);
    std::unique_ptr<TZynDSExplorerData> data = grid_->CreateDataForObject(object, nullptr);
    ASSERT_EQ(KindOf(data.get()), c.kind);
    if (!data) continue;
    EXPECT_EQ(data->ObjectType, c.type);
    EXPECT_EQ(data->ObjectID, object->GetID());
    EXPECT_FALSE(data->Caption.isEmpty());
    EXPECT_NE(data->Icon, nullptr);
    EXPECT_EQ(data->Icon, grid_->GetIcon(c.type, c.iconSubType));
    EXPECT_EQ(data->Preview, grid_->PlaceholderPreview);
    IBaseObject_var held;
    ASSERT_TRUE(data->GetObject(held));
    EXPECT_TRUE(held->_is_equivalent(object));
  }
  // The school is no type the grid shows.
  ISchoolInfo_var school = ServerRoot->GetSchoolInfo();
  EXPECT_EQ(grid_->CreateDataForObject(school, nullptr), nullptr);
  // A record whose type names a lesson for an object that is none gives no row.
  TExplorerUserSearchRecord wrong{Object(kFolder)->GetID(), 20, QStringLiteral("x"), 0};
  EXPECT_EQ(grid_->CreateDataForObject(Object(kFolder), &wrong), nullptr);
}

TEST_F(ExplorerDataTest, InformationObjectRowsCarryKindDescriptionAndCategory) {
  auto made = grid_->CreateDataForObject(Object(InfoOfCode(5)), nullptr);
  auto* data = dynamic_cast<TZynDSInfoObjectData*>(made.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->SubType, 5);
  EXPECT_EQ(data->SubTypeCode, 105);
  EXPECT_EQ(data->MediaCategory, 5);
  EXPECT_EQ(data->Caption, QStringLiteral("3D-модель: образец 5"));
  EXPECT_EQ(data->Description, QStringLiteral("3D-модель из коллекции школы. Подходит для урока и для самостоятельной "
                                              "работы.\r\nСмотрите также другие материалы раздела."));
}

TEST_F(ExplorerDataTest, SearchHitsAndPersonalRecords) {
  const int lessonID = Object(kTestWork)->GetID();
  const int infoID = Object(InfoOfCode(2))->GetID();
  std::vector<TExplorerSearchResult> hits = {
      {0, QStringLiteral("{0}"), 13, QStringLiteral("без номера"), 2, {}, {}},
      {lessonID, QStringLiteral("{L}"), 21, QStringLiteral("викторина"), 0, {}, {}},
      {infoID, QStringLiteral("{I}"), 13, QStringLiteral("Видео"), 0x302, QStringLiteral("a\r\nb[NBLPFS]"), {}},
      {lessonID, QStringLiteral("{T}"), 20, QStringLiteral("Контрольная"), 1, {}, {}},
      {Object(kArticle)->GetID(), QStringLiteral("{A}"), 16, QStringLiteral("Статья"), 0, {}, {}}};
  grid_->SetSearchResults(hits);
  ASSERT_EQ(grid_->GetRowCount(), 3);
  auto* info = dynamic_cast<TZynDSInfoObjectData*>(DataAt(0));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->SubType, 2);
  EXPECT_EQ(info->MediaCategory, 3);
  EXPECT_EQ(info->SubTypeCode, 0);
  EXPECT_EQ(info->Description, QStringLiteral("a b"));
  EXPECT_EQ(info->ObjectKey, QStringLiteral("{I}"));
  auto* lesson = dynamic_cast<TZynDSLessonData*>(DataAt(1));
  ASSERT_NE(lesson, nullptr);
  EXPECT_TRUE(lesson->IsTestWork);
  EXPECT_EQ(lesson->Icon, grid_->GetIcon(20, 1));
  EXPECT_EQ(KindOf(DataAt(2)), TKind::Article);
  // The object of a hit is fetched on first need, once.
  ILesson_var fetched;
  ASSERT_TRUE(lesson->GetLesson(fetched));
  EXPECT_EQ(fetched->GetID(), lessonID);

  // Personal records: the row takes name and id from the record; an unknown id adds nothing.
  std::vector<TExplorerUserSearchRecord> records = {{lessonID, 20, QStringLiteral("Из поиска"), 7},
                                                    {987654, 20, QStringLiteral("нет"), 7}};
  grid_->SetUserSearchResults(records);
  ASSERT_EQ(grid_->GetRowCount(), 1);
  EXPECT_EQ(DataAt(0)->Caption, QStringLiteral("Из поиска"));
  EXPECT_EQ(DataAt(0)->ObjectID, lessonID);
  EXPECT_EQ(DataAt(0)->SearchUserID, 7);
}

TEST_F(ExplorerDataTest, LookUpsNamesAndTargetFolderText) {
  grid_->SetObjects(Seq({kFolder, kFractions, kTestWork, kEmptyLesson, kEmptyTestWork, kPresentation,
                         InfoOfCode(1), InfoOfCode(3)}));
  ASSERT_EQ(grid_->GetRowCount(), 8);
  const int lastID = Object(InfoOfCode(3))->GetID();
  EXPECT_EQ(grid_->FindRowByObjectID(lastID), grid_->GetRow(7));
  EXPECT_EQ(grid_->FindRowByObjectID(0), nullptr);
  EXPECT_EQ(grid_->GetDataByObjectID(lastID), DataAt(7));

  const QString fractions = DataAt(1)->Caption, testWork = DataAt(2)->Caption;
  const QString emptyLesson = DataAt(3)->Caption, emptyTestWork = DataAt(4)->Caption;
  QStringList names;
  grid_->GetNamesOfType(Object(kFractions), names);
  // Lesson data of every lesson type with the same test-work flag: the presentation too.
  EXPECT_EQ(names, (QStringList{fractions, emptyLesson, DataAt(5)->Caption}));
  names.clear();
  grid_->GetNamesOfType(Object(kTestWork), names);
  EXPECT_EQ(names, (QStringList{testWork, emptyTestWork}));
  names.clear();
  grid_->GetNamesOfType(Object(InfoOfCode(9)), names);
  EXPECT_EQ(names, (QStringList{DataAt(6)->Caption, DataAt(7)->Caption}));

  QString text;
  grid_->GetNamesOfTypeText(Object(kTestWork), text);
  EXPECT_EQ(text, testWork + "\r\n" + emptyTestWork + "\r\n");
  grid_->GetNamesOfTypeText(IBaseObject::_nil(), text);
  EXPECT_TRUE(text.isEmpty());

  grid_->SetTargetFolderName(QStringLiteral("Планы"));
  EXPECT_EQ(grid_->AddToFolderText, QStringLiteral("Добавить в папку «Планы»"));
  grid_->SetTargetFolderName(QString());
  EXPECT_TRUE(grid_->AddToFolderText.isEmpty());

  grid_->SetObjects(TBaseObjectSeq());
  EXPECT_EQ(grid_->GetRowCount(), 0);
  EXPECT_TRUE(grid_->DataList.empty());
}

TEST_F(ExplorerDataTest, MediaFilterHidesEverythingElse) {
  grid_->SetShowPreviews(false);
  grid_->SetObjects(Seq({kFolder, kFractions, kArticle, InfoOfCode(2), InfoOfCode(1), InfoOfCode(10)}));
  const auto heights = [&] {
    std::vector<int> h;
    for (int i = 0; i < grid_->GetRowCount(); ++i) h.push_back(grid_->GetRow(i)->Height());
    return h;
  };
  grid_->ApplyMediaFilter(1);
  EXPECT_EQ(heights(), (std::vector<int>{0, 0, 0, 0, 42, 42}));
  grid_->ApplyMediaFilter(3);
  EXPECT_EQ(heights(), (std::vector<int>{0, 0, 0, 42, 0, 0}));
  grid_->ApplyMediaFilter(0);
  EXPECT_EQ(heights(), (std::vector<int>(6, 42)));
}

TEST_F(ExplorerDataTest, PreviewsLoadInRowOrderOnePerIdleRound) {
  const int lessonID = Object(kFractions)->GetID();
  grid_->SetObjects(Seq({InfoOfCode(1), InfoOfCode(2), kFractions}));
  // A hit whose object is gone has no key: it keeps the placeholder once its turn has passed.
  grid_->AddSearchResult({987654, QString(), 20, QStringLiteral("пропавший"), 0, {}, {}});
  ASSERT_EQ(grid_->GetRowCount(), 4);
  ASSERT_NE(grid_->PlaceholderPreview, nullptr);
  EXPECT_TRUE(grid_->PreviewLoadingActive());
  for (int round = 0; round < 4; ++round) {
    EXPECT_EQ(grid_->GetNextPreviewData(), DataAt(round));
    grid_->LoadNextPreview();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DataAt(i)->PreviewLoaded, i <= round) << round << "/" << i;
  }
  EXPECT_TRUE(DataAt(0)->OwnsPreview);
  EXPECT_NE(DataAt(0)->Preview, grid_->PlaceholderPreview);
  EXPECT_EQ(DataAt(3)->Preview, grid_->PlaceholderPreview);
  grid_->LoadNextPreview();
  EXPECT_FALSE(grid_->PreviewLoadingActive()) << "nothing waits: no spinning";
  EXPECT_EQ(lessonID, DataAt(2)->ObjectID);
}

TEST_F(ExplorerDataTest, RenamingALessonRowWritesTheServerAndAGoneOneStays) {
  grid_->SetObjects(Seq({kEmptyLesson}));
  ASSERT_EQ(grid_->GetRowCount(), 1);
  DataAt(0)->SetCaption(QStringLiteral("Новое имя"));
  EXPECT_EQ(DataAt(0)->Caption, QStringLiteral("Новое имя"));
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(Lesson(kEmptyLesson)->GetName()).in()), QStringLiteral("Новое имя"));

  grid_->SetSearchResults({{987654, QString(), 20, QStringLiteral("Пропавший"), 0, {}, {}}});
  ASSERT_EQ(grid_->GetRowCount(), 1);
  DataAt(0)->SetCaption(QStringLiteral("Другое"));
  EXPECT_EQ(DataAt(0)->Caption, QStringLiteral("Пропавший"));
}

}  // namespace

// Records the server's personal index answers fill the grid: a row per object found, with the
// record's name and the holding folder's ID; an information object without subtype gives none.
TEST_F(ExplorerDataTest, PersonalIndexRecordsFromTheServerFillTheGrid) {
  const char* const volcanoes = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0031}";
  const char* const video = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0011}";
  const char* const plain = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0012}";
  const IBaseObject_var folder = Object(volcanoes);
  AddObjectToUserSearch(Object(video), folder);
  AddObjectToUserSearch(Object(plain), folder);
  IUserSearchManager_var manager;
  ASSERT_TRUE(GetUserSearchManager(manager));
  TUserSearchInfoSeq_var found = manager->Search("вулкана", 0, 7, CurrentUserID());
  std::vector<TExplorerUserSearchRecord> records;
  for (CORBA::ULong i = 0; i < found->length(); ++i) records.push_back(ExplorerUserSearchRecord(found[i]));
  ReleaseUserSearchManager();
  ASSERT_EQ(records.size(), 2u);

  grid_->SetUserSearchResults(records);
  ASSERT_EQ(grid_->GetRowCount(), 1);
  EXPECT_EQ(DataAt(0)->Caption, QStringLiteral("Извержение вулкана"));
  EXPECT_EQ(DataAt(0)->ObjectID, Object(video)->GetID());
  EXPECT_EQ(DataAt(0)->SearchUserID, folder->GetID());
  EXPECT_EQ(KindOf(DataAt(0)), TKind::Info);
}

// The folder grid: its sort order, document rows and their indexes, deleting rows against the
// development server, finding document rows and renaming folder rows.
#include "BriefCaseTestSupport.h"

#include "files/ZynTeacherDocuments.h"

#include <gtest/gtest.h>

using namespace briefcase_demo;

namespace {

// Row data of a kind and caption, for sorting without a server.
std::unique_ptr<TCommonExplorerData> Data(int Type, const char* Caption) {
  std::unique_ptr<TCommonExplorerData> data;
  if (Type == 5) {
    data = std::make_unique<TZynDSDocumentData>(ITheme::_nil(), 0, QString());
  } else if (Type == 20 || Type == -20) {
    auto lesson = std::make_unique<TZynDSLessonData>();
    lesson->ObjectType = 20;
    lesson->IsTestWork = Type < 0;
    data = std::move(lesson);
  } else {
    auto plain = std::make_unique<TZynDSExplorerData>();
    plain->ObjectType = Type;
    data = std::move(plain);
  }
  data->Caption = QString::fromUtf8(Caption);
  return data;
}

TEST(BriefCaseGridSort, GroupsThenCaptionsWithoutCaseAfterTheSubFoldersInServerOrder) {
  struct TCase {
    const char* name;
    std::vector<std::pair<int, const char*>> rows;  // type (-20 a test work, 5 a document), caption
    int folderCount;
    QStringList expected;
  };
  const std::vector<TCase> cases = {
      {"every group, no sub-folders: all sorted",
       {{21, "викторина"}, {5, "документ"}, {16, "статья"}, {13, "c"}, {13, "a"}, {13, "B"}, {-20, "контрольная"},
        {20, "урок"}, {7, "папка"}, {44, "методика"}, {24, "презентация"}, {73, "личный урок"}},
       0,
       {"личный урок", "методика", "презентация", "папка", "урок", "контрольная", "a", "B", "c", "статья",
        "документ", "викторина"}},
      {"sub-folders keep the server's order",
       {{7, "Я"}, {7, "А"}, {20, "урок"}, {24, "презентация"}, {7, "Б"}},
       2,
       {"Я", "А", "презентация", "Б", "урок"}},
      {"only sub-folders: none sorted", {{7, "В"}, {7, "Б"}, {7, "А"}}, 3, {"В", "Б", "А"}},
      {"one row after the sub-folders stays", {{7, "Б"}, {20, "урок"}}, 1, {"Б", "урок"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = MakeGrid<TZynDSThemeExplorerGrid>();
    for (const auto& [type, caption] : c.rows) grid->AddItem(Data(type, caption));
    grid->FolderCount = c.folderCount;
    grid->SortRows();
    QStringList captions;
    for (int i = 0; i < grid->GetRowCount(); ++i)
      captions.append(dynamic_cast<TCommonExplorerRow*>(grid->GetRow(i))->Data->Caption);
    EXPECT_EQ(captions, c.expected);
  }
}

class BriefCaseGridTest : public TBriefCaseSessionTest {
 protected:
  void LoadLessons5A() {
    grid_->LoadFolder(Seq({kFractionsFolder, kPercent}),
                      Seq({kVictorine, kArticle, kMethodic, "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B04}",
                           "{E7B10441-0000-4000-8000-000000000441}", kPresentation}),
                      Folder(kLessons5A));
  }
  TZynDSDocumentData* Document(const char* FileName) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(grid_->FindDocumentRow(QString::fromUtf8(FileName)));
    return row ? dynamic_cast<TZynDSDocumentData*>(row->Data) : nullptr;
  }
};

TEST_F(BriefCaseGridTest, AFolderShowsSubFoldersFirstThenObjectsAndDocumentsByGroup) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  LoadLessons5A();
  EXPECT_EQ(grid_->FolderCount, 2);
  EXPECT_EQ(Captions(), (QStringList{"Дроби", "Проценты", "Дроби вокруг нас", "Методические материалы",
                                     "Контрольная работа: дроби", Captions().at(5), "Фотосинтез",
                                     "Оценки 5А", "Памятка родителям", "План урока",
                                     "Викторина «Природа родного края»"}));
  EXPECT_EQ(BriefCaseRowGroup(DataAt(grid_.get(), 5)), 3);
  // A document row: its own white icon of the type-0 picture's size, and the folder's answer on
  // deleting it.
  TZynDSDocumentData* plan = Document("План урока.docx");
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->Document->Index, 0);
  EXPECT_TRUE(plan->DeleteAllowed);
  ASSERT_TRUE(plan->OwnsIcon);
  EXPECT_EQ(plan->Icon->size(), grid_->GetIcon(0, -1)->size());
  EXPECT_EQ(plan->Icon->pixelColor(0, 0), QColor(Qt::white));
  QString names;
  grid_->GetDocumentNamesText(names);
  EXPECT_EQ(names, "Оценки 5А\r\nПамятка родителям\r\nПлан урока\r\n");
}

TEST_F(BriefCaseGridTest, DeletingADocumentRenumbersTheLaterOnesAndARefusedDeletionChangesNothing) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  LoadLessons5A();
  // Sorted by caption, found by file name: the second of three documents is «Оценки 5А».
  TZynDSDocumentData* marks = Document("Оценки 5А.xlsx");
  ASSERT_NE(marks, nullptr);
  EXPECT_EQ(marks->Document->Index, 1);
  EXPECT_EQ(Document("Памятка родителям.pdf")->Document->Index, 2);
  const int rows = grid_->GetRowCount();
  grid_->DeleteRow(grid_->FindDocumentRow("Оценки 5А.xlsx"));
  EXPECT_EQ(grid_->GetRowCount(), rows - 1);
  EXPECT_EQ(grid_->FindDocumentRow("Оценки 5А.xlsx"), nullptr);
  EXPECT_EQ(Document("План урока.docx")->Document->Index, 0);
  EXPECT_EQ(Document("Памятка родителям.pdf")->Document->Index, 1);
  TStringSeq_var left = Folder(kLessons5A)->GetDocumentFileNames();
  ASSERT_EQ(left->length(), 2u);
  EXPECT_TRUE(QString::fromUtf8(left[1u].in()).endsWith("Памятка родителям.pdf"));

  // The read-only folder keeps its document: the row stays, as does the index.
  grid_->LoadFolder(TBaseObjectSeq(), TBaseObjectSeq(), Folder(kCouncil));
  TZynDSDocumentData* note = Document("Памятка родителям.pdf");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->DeleteAllowed);
  grid_->DeleteRow(grid_->FindDocumentRow("Памятка родителям.pdf"));
  ASSERT_NE(Document("Памятка родителям.pdf"), nullptr);
  EXPECT_EQ(Document("Памятка родителям.pdf")->Document->Index, 0);
  EXPECT_EQ(TStringSeq_var(Folder(kCouncil)->GetDocumentFileNames())->length(), 1u);
}

TEST_F(BriefCaseGridTest, RemovingAnObjectRowUnfilesItAndDeletesOnlyWhatTheUserMay) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  LoadLessons5A();
  std::vector<TCommonExplorerData*> removing;
  grid_->OnRowRemoving = [&](TCommonExplorerData* Data) { removing.push_back(Data); };
  const auto rowOf = [this](const char* Caption) -> TCommonDSRow* {
    for (int i = 0; i < grid_->GetRowCount(); ++i)
      if (DataAt(grid_.get(), i)->Caption == QString::fromUtf8(Caption)) return grid_->GetRow(i);
    return nullptr;
  };
  const auto filed = [this](const char* Guid) {
    TBaseObjectSeq_var objects = Folder(kLessons5A)->GetObjects();
    const CORBA::Long id = Object(Guid)->GetID();
    for (CORBA::ULong i = 0; i < objects->length(); ++i)
      if (objects[i]->GetID() == id) return true;
    return false;
  };
  // A catalogue object: out of the folder, still on the server.
  grid_->DeleteRow(rowOf("Викторина «Природа родного края»"));
  EXPECT_EQ(removing.size(), 1u);
  EXPECT_FALSE(filed(kVictorine));
  EXPECT_FALSE(Object(kVictorine)->GetIsDeleted());
  // The teacher's own presentation goes from the server too.
  grid_->DeleteRow(rowOf("Дроби вокруг нас"));
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(ServerRoot->GetObjectByGUID(kPresentation))));
  EXPECT_EQ(rowOf("Дроби вокруг нас"), nullptr);
  EXPECT_EQ(grid_->FolderCount, 2);
}

TEST_F(BriefCaseGridTest, FolderRowsTakeANewNameButObjectRowsOfTheSameIdDoNot) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  LoadLessons5A();
  auto* folder = dynamic_cast<TZynDSExplorerData*>(DataAt(grid_.get(), 0));
  auto* object = dynamic_cast<TZynDSExplorerData*>(DataAt(grid_.get(), 4));
  ASSERT_NE(folder, nullptr);
  ASSERT_NE(object, nullptr);
  const QString objectCaption = object->Caption;
  object->ObjectID = folder->GetObjectID();
  grid_->RenameFolderRow(folder->GetObjectID(), "Дроби и доли");
  EXPECT_EQ(folder->Caption, "Дроби и доли");
  EXPECT_EQ(object->Caption, objectCaption);
}

TEST_F(BriefCaseGridTest, AddedObjectsAndDocumentsTakeTheirSortedPlace) {
  Build("teacher1", false);
  if (HasFatalFailure()) return;
  grid_->LoadFolder(TBaseObjectSeq(), Seq({kVictorine}), Folder(kCouncil));
  std::vector<TCommonExplorerData*> added;
  grid_->OnObjectAdded = [&](TCommonExplorerData* Data) { added.push_back(Data); };
  grid_->AddObject(Object(kArticle));
  grid_->AddObject(Object(kPercent));
  grid_->AddObject(IBaseObject::_nil());
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(grid_->FolderCount, 1);
  grid_->AddDocumentFile(QStringLiteral("%1\\Памятка.rtf").arg(kCouncil), 1);
  EXPECT_EQ(Captions(), (QStringList{"Проценты", "Фотосинтез", "Памятка", "Памятка родителям",
                                     "Викторина «Природа родного края»"}));
}

}  // namespace

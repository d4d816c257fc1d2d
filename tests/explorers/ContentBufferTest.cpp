// The content buffer against the development server: copies named "Копия ..." where the name is
// taken, moves refused there, supplied objects by reference, folders copied and moved (with a type
// change), documents, one paste per cut or copy, a buffered object deleted meanwhile, request 75
// to the main window and the personal index.
#include "BriefCaseCommandsTestSupport.h"

#include "ZynBriefCaseUtils.h"

#include "ZynCommandRequest.h"
#include "frmTalForm.h"
#include "frmZynARMHForm.h"
#include "search/ZynSearchUtils.h"

#include "SplashShows.h"

using namespace briefcase_demo;

namespace {

const char* const kMethodicFolder = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F26}";  // «Методика», type 44
const char* const kSupplied = "{E7B10441-0000-4000-8000-000000000441}";        // an information object
const QString kPasteFailed = QStringLiteral("Не удалось скопировать объект, попробуйте выбрать другую папку.");

// A main window that keeps the requests it is sent.
class TRecordingMain : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    commands.append(Request.Command);
    if (Request.GetKind() == 8) items.append(static_cast<TZynTObjectRequest&>(Request).BufferObject);
    Handled = true;
  }
  QList<int> commands;
  QList<TZynBufferObject*> items;
};

class ContentBufferTest : public TBriefCaseCommandsTest {
 protected:
  TZynContentBuffer* Buffer() { return ContentBuffer(); }
  // Copies (or cuts) the row of that caption in that folder, then pastes into another folder.
  void CopyRow(const QString& From, const QString& Row, bool Cut = false) {
    SelectFolder(From);
    SelectRow(Row);
    if (Cut)
      explorer_->DoCut();
    else
      explorer_->DoCopy();
  }
  void PasteInto(const QString& Folder) {
    SelectFolder(Folder);
    explorer_->DoPaste();
  }
  std::int32_t IdOf(const char* Guid) { return Object(Guid)->GetID(); }
};

TEST_F(ContentBufferTest, ACopyWhereTheNameIsTakenIsCalledKopiya) {
  Build();
  if (HasFatalFailure()) return;
  TSplashShows splash;
  // Into «Проценты», where the name is free: it stays. The copy is a lesson of its own.
  CopyRow("Уроки 5А", "Обыкновенные дроби");
  EXPECT_EQ(Buffer()->Mode(), bmCopy);
  PasteInto("Проценты");
  EXPECT_EQ(ServerNames(Folder(kPercent), 20), QStringList{"Обыкновенные дроби"});
  EXPECT_EQ(Captions(), QStringList{"Обыкновенные дроби"});
  EXPECT_NE(TBaseObjectSeq_var(Folder(kPercent)->GetObjects())[0]->GetID(), IdOf(kFractions));
  EXPECT_EQ(splash.Count, 1);
  EXPECT_FALSE(WaitingSplashVisible());
  // One paste per copy.
  EXPECT_EQ(Buffer()->Item(), nullptr);
  EXPECT_FALSE(explorer_->CanPaste());

  // Again into «Проценты»: "Копия " and the name, then the next free variant.
  for (const char* expected : {"Копия Обыкновенные дроби", "Копия Обыкновенные дроби (2)"}) {
    CopyRow("Уроки 5А", "Обыкновенные дроби");
    PasteInto("Проценты");
    EXPECT_TRUE(ServerNames(Folder(kPercent), 20).contains(QString::fromUtf8(expected))) << expected;
    EXPECT_NE(RowOf(QString::fromUtf8(expected)), nullptr) << expected;
  }
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(ContentBufferTest, TakenNamesCompareTheLatinLettersOnlyWithoutCase) {
  Build();
  if (HasFatalFailure()) return;
  struct TCase {
    const char* Label;
    QStringList Taken;
    const char* Expected;
  };
  // «Обыкновенные дроби» from «Уроки 5А» into «Проценты» with the taken names given.
  const TCase cases[] = {
      {"Cyrillic case differs: free", {"ОБЫКНОВЕННЫЕ ДРОБИ", "обыкновенные дроби"}, "Обыкновенные дроби"},
      {"exactly taken", {"Обыкновенные дроби"}, "Копия Обыкновенные дроби"},
      {"the copy's name taken too", {"Обыкновенные дроби", "Копия Обыкновенные дроби"}, "Копия Обыкновенные дроби (2)"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    Buffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, Object(kFractions));
    ASSERT_TRUE(Buffer()->Paste(Folder(kPercent), 7, false, explorer_.get(), &c.Taken));
    auto* item = dynamic_cast<TZynBOBufferObject*>(Buffer()->Item());
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(CORBA::String_var(AsLesson(item->ResultObject.in())->GetName()).in(), c.Expected);
  }
  // Latin letters compare without case: a Latin name taken in another case is taken.
  ILesson_var latin = AsLesson(Object(kFractions));
  latin->SetName("Fractions");
  latin->Update(CurrentUser);
  const QStringList upper{"FRACTIONS"};
  Buffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, latin);
  ASSERT_TRUE(Buffer()->Paste(Folder(kPercent), 7, false, explorer_.get(), &upper));
  EXPECT_STREQ(CORBA::String_var(AsLesson(static_cast<TZynBOBufferObject*>(Buffer()->Item())->ResultObject.in())->GetName()).in(),
               "Копия Fractions");
}

TEST_F(ContentBufferTest, ACutWhereTheNameIsTakenFailsAndTheObjectStays) {
  Build();
  if (HasFatalFailure()) return;
  CopyRow("Уроки 5А", "Обыкновенные дроби");
  PasteInto("Проценты");
  CopyRow("Уроки 5А", "Обыкновенные дроби", true);
  EXPECT_EQ(Buffer()->Mode(), bmMove);
  PasteInto("Проценты");
  EXPECT_EQ(messages_, QStringList{kPasteFailed});
  EXPECT_EQ(kinds_.last(), dkError);
  EXPECT_TRUE(ServerNames(Folder(kLessons5A), 20).contains("Обыкновенные дроби"));
  EXPECT_EQ(ServerNames(Folder(kPercent), 20), QStringList{"Обыкновенные дроби"});
  EXPECT_NE(Buffer()->Item(), nullptr);

  // Where the name is free the move goes: out of the source, into the target, same object.
  PasteInto("Контрольные работы");
  EXPECT_FALSE(ServerNames(Folder(kLessons5A), 20).contains("Обыкновенные дроби"));
  TBaseObjectSeq_var there = Folder(kTests)->GetObjectsOfType(20);
  bool same = false;
  for (CORBA::ULong i = 0; i < there->length(); ++i) same = same || there[i]->GetID() == IdOf(kFractions);
  EXPECT_TRUE(same);
  EXPECT_EQ(Buffer()->Item(), nullptr);
}

TEST_F(ContentBufferTest, AMoveWhoseSourceKeepsTheObjectTakesItOutOfTheTargetAgain) {
  Build();
  if (HasFatalFailure()) return;
  // The read-only folder does not let «Части речи» go (the commands never offer this cut; the
  // buffer is filled directly).
  Buffer()->PutObject(explorer_.get(), Folder(kCouncil), bmMove, Object(kSpeech));
  SelectFolder("Проценты");
  explorer_->DoPaste();
  EXPECT_EQ(messages_, QStringList{kPasteFailed});
  EXPECT_EQ(TBaseObjectSeq_var(Folder(kPercent)->GetObjects())->length(), 0u);
  EXPECT_TRUE(Captions().isEmpty());
  EXPECT_EQ(ServerNames(Folder(kCouncil), 20), QStringList{"Части речи"});
  EXPECT_NE(Buffer()->Item(), nullptr);
  EXPECT_EQ(Buffer()->Mode(), bmMove);
}

TEST_F(ContentBufferTest, SuppliedObjectsGoByReferenceAndKeepTheirNames) {
  Build();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Object(kSupplied)->GetIsTal());
  // The same object reaches the target folder.
  Buffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, Object(kSupplied));
  ASSERT_TRUE(Buffer()->Paste(Folder(kPercent), 7, false, explorer_.get(), nullptr));
  EXPECT_EQ(static_cast<TZynBOBufferObject*>(Buffer()->Item())->ResultObject->GetID(), IdOf(kSupplied));
  TBaseObjectSeq_var filed = Folder(kPercent)->GetObjects();
  ASSERT_EQ(filed->length(), 1u);
  EXPECT_EQ(filed[0]->GetID(), IdOf(kSupplied));

  // With its name taken it cannot be pasted; nor can an article, which pastes only where its name
  // is free.
  struct TCase {
    const char* Guid;
    bool Taken;
    bool Pasted;
  };
  const TCase cases[] = {{kSupplied, true, false}, {kArticle, true, false}, {kArticle, false, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Guid) + (c.Taken ? " taken" : " free"));
    Buffer()->PutObject(explorer_.get(), Folder(kLessons5A), bmCopy, Object(c.Guid));
    const QStringList taken{Buffer()->Item()->Name()};
    EXPECT_FALSE(taken.first().isEmpty());
    EXPECT_EQ(Buffer()->Paste(Folder(kTests), 7, false, explorer_.get(), c.Taken ? &taken : nullptr), c.Pasted);
    EXPECT_NE(Buffer()->Item(), nullptr);
  }
}

TEST_F(ContentBufferTest, AFolderIsCopiedNeverIntoItselfAndAsKopiyaIntoItsParent) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  explorer_->DoCopy();
  ASSERT_EQ(Buffer()->Item()->GetKind(), bkFolder);
  // Not into itself nor below it.
  EXPECT_FALSE(Buffer()->CanPasteTo(Folder(kLessons5A)));
  EXPECT_FALSE(Buffer()->CanPasteTo(Folder(kFractionsFolder)));
  EXPECT_TRUE(Buffer()->CanPasteTo(Folder(kTests)));
  EXPECT_TRUE(Buffer()->CanPasteTo(ITheme::_nil()));
  SelectFolder("Дроби");
  EXPECT_FALSE(explorer_->CanPaste());

  // Into its own parent (its sibling nodes' names are taken): "Копия " and its name.
  SelectFolder("Дроби");
  explorer_->DoCopy();
  TSplashShows splash;
  PasteInto("Уроки 5А");
  EXPECT_EQ(splash.Count, 1);
  QTreeWidgetItem* lessons = Node("Уроки 5А");
  EXPECT_EQ(Texts(lessons), (QStringList{"Дроби", "Проценты", "Копия Дроби"}));
  EXPECT_NE(RowOf("Копия Дроби"), nullptr);
  IBriefCaseList_var subs = Folder(kLessons5A)->GetSubThemes();
  ASSERT_EQ(subs->GetCount(), 3);
  ITheme_var copy = subs->GetTheme(2);
  EXPECT_EQ(NameOf(copy), "Копия Дроби");
  EXPECT_EQ(TBaseObjectSeq_var(copy->GetObjects())->length(), 2u);

  // With no folder selected: at the top of the briefcase.
  SelectFolder("Проценты");
  explorer_->DoCopy();
  Tree()->Select(nullptr);
  PasteBufferIntoBriefCaseFolder(Buffer(), Tree(), explorer_.get(), QString(), false);
  EXPECT_EQ(Texts().last(), "Проценты");
  EXPECT_EQ(ServerTopFolders().last(), "Проценты");
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(ContentBufferTest, AMovedFolderChangesItsParentAndUnderAnotherTypeItsType) {
  Build();
  if (HasFatalFailure()) return;
  auto window = MakeForm<TRecordingMain>();
  TRecordingMain* main = window.get();
  TfrmTalForm::SetApplicationMainForm(main);
  struct TMainBack {
    ~TMainBack() { TfrmTalForm::SetApplicationMainForm(nullptr); }
  } back;

  // Same type: only the parent; the old node goes before the new one comes.
  SelectFolder("Проценты");
  explorer_->DoCut();
  PasteInto("Контрольные работы");
  EXPECT_EQ(ITheme_var(Folder(kPercent)->GetParent())->GetID(), Folder(kTests)->GetID());
  EXPECT_EQ(Object(kPercent)->GetObjectType(), 7);
  EXPECT_EQ(Texts(Node("Уроки 5А")), QStringList{"Дроби"});
  EXPECT_EQ(Texts(Node("Контрольные работы")), QStringList{"Проценты"});
  ASSERT_EQ(main->commands, QList<int>{75});

  // The methodic folder (44) under a folder of the briefcase (7): its type changes too, after
  // its new parent is stored.
  SelectFolder("Методика");
  explorer_->DoCut();
  PasteInto("Проценты");
  EXPECT_EQ(Object(kMethodicFolder)->GetObjectType(), 7);
  EXPECT_EQ(ITheme_var(Folder(kMethodicFolder)->GetParent())->GetID(), Folder(kPercent)->GetID());
  EXPECT_TRUE(Texts(Node("Новая папка")).isEmpty());
  EXPECT_EQ(Texts(Node("Проценты")), QStringList{"Методика"});
  EXPECT_EQ(main->commands, (QList<int>{75, 75}));
  EXPECT_TRUE(messages_.isEmpty());

  // A copy sends no request.
  SelectFolder("Дроби");
  explorer_->DoCopy();
  PasteInto("Проценты");
  EXPECT_EQ(main->commands.size(), 2);
}

TEST_F(ContentBufferTest, DocumentsAreCopiedAndMovedWithTheirFiles) {
  Build();
  if (HasFatalFailure()) return;
  CopyRow("Уроки 5А", "План урока");
  ASSERT_NE(Buffer()->Item(), nullptr);
  EXPECT_EQ(Buffer()->Item()->GetKind(), bkDocument);
  PasteInto("Проценты");
  EXPECT_EQ(Captions(), QStringList{"План урока"});
  TStringSeq_var names = Folder(kPercent)->GetDocumentFileNames();
  ASSERT_EQ(names->length(), 1u);
  EXPECT_TRUE(QString::fromUtf8(names[0].in()).endsWith("\\План урока.docx"));

  CopyRow("Уроки 5А", "Оценки 5А", true);
  PasteInto("Проценты");
  EXPECT_EQ(Captions(), (QStringList{"Оценки 5А", "План урока"}));
  EXPECT_EQ(TStringSeq_var(Folder(kLessons5A)->GetDocumentFileNames())->length(), 2u);

  // A name the target holds fails with the message; the buffer keeps the document.
  CopyRow("Уроки 5А", "План урока");
  PasteInto("Проценты");
  EXPECT_EQ(messages_, QStringList{kPasteFailed});
  EXPECT_NE(Buffer()->Item(), nullptr);
}

TEST_F(ContentBufferTest, ABufferedObjectDeletedMeanwhileEmptiesTheBuffer) {
  Build();
  if (HasFatalFailure()) return;
  CopyRow("Уроки 5А", "Обыкновенные дроби");
  PasteInto("Проценты");
  SelectRow("Обыкновенные дроби");
  IBaseObject_var copy;
  ASSERT_TRUE(explorer_->GetSelectedObject(copy));
  explorer_->DoCopy();
  ASSERT_NE(Buffer()->Item(), nullptr);
  copy->Delete();
  SelectFolder("Уроки 5А");
  EXPECT_FALSE(explorer_->CanPaste());
  EXPECT_EQ(Buffer()->Item(), nullptr);
  EXPECT_EQ(Buffer()->Mode(), bmEmpty);
}

TEST_F(ContentBufferTest, WithTheIndexFlagThePersonalIndexFollowsCopiesAndMoves) {
  Build();
  if (HasFatalFailure()) return;
  explorer_->UpdateIndex = true;
  IUserSearchManager_var manager;
  ASSERT_TRUE(GetUserSearchManager(manager));
  const auto folderOf = [&](const char* Word) {
    TUserSearchInfoSeq_var found = manager->Search(Word, 0, 1, CurrentUser->GetID());
    std::vector<std::int32_t> folders;
    for (CORBA::ULong i = 0; i < found->length(); ++i) folders.push_back(found[i].UserID);
    return folders;
  };
  CopyRow("Уроки 5А", "Обыкновенные дроби");
  PasteInto("Проценты");
  EXPECT_EQ(folderOf("Обыкновенные"), std::vector<std::int32_t>{Folder(kPercent)->GetID()});

  CopyRow("Проценты", "Обыкновенные дроби", true);
  PasteInto("Контрольные работы");
  EXPECT_EQ(folderOf("Обыкновенные"), std::vector<std::int32_t>{Folder(kTests)->GetID()});
  ReleaseUserSearchManager();
}

}  // namespace

#include "ContentBufferTest.moc"

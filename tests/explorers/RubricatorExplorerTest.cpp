// The active explorer and the briefcase explorer with its rubricator pages, for teacher1
// against the development server: grid actions and the lesson requests, filing catalogue
// objects into a folder, the personal-index upkeep, the left pages, the theme lists, the media
// filter and request 31.
#include "RubricatorExplorerTestSupport.h"

#include "BriefCaseTestSupport.h"

#include "ZynDSExplorerGrid.h"
#include "ZynDSTeacherGroupGrid.h"
#include "ZynDSThemeExplorerGrid.h"
#include "ZynECViewer.h"
#include "ModalDialogs.h"
#include "frmProjectorDlg.h"
#include "frmZynRenameDlg.h"
#include "ZynFormControls.h"
#include "TalSchoolFramePosition.h"
#include "ZynMessageDialog.h"
#include "objects/ZynActiveUserUtils.h"
#include "search/ZynSearchUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace briefcase_demo;
using namespace rubricator_demo;

inline void PrintTo(const TSentRequest& R, std::ostream* Out) {
  *Out << "{" << R.Command << ", " << R.LessonID << ", " << R.Value << ", " << R.HasSession << "}";
}

namespace {

class RubricatorExplorerTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    SetMessageBoxHook({});
    explorer_.reset();
    TfrmTalForm::SetApplicationMainForm(nullptr);
    main_.reset();
    ReleaseUserSearchManager();
    ReleaseActiveUserCaches();
    Detach();
  }
  void Build(bool BriefCase = true, bool Lessons = true, bool Media = true,
             const QStringList& Logins = {QStringLiteral("teacher1")}) {
    AttachWithPictures(Logins);
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.append(Text);
      kinds_.append(Kind);
      return 1;
    });
    main_ = MakeForm<TRequestRecordingMain>();
    TfrmTalForm::SetApplicationMainForm(main_.get());
    explorer_ = MakeForm<TRubricatorExplorer>(BriefCase, Lessons, Media);
    explorer_->resize(1000, 700);
    explorer_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer_.get()));
    explorer_->Refresh();
  }
  TZynDSThemeExplorerGrid* Grid() const { return explorer_->FolderGrid(); }
  QTreeWidgetItem* FolderNode(const QString& Text) const {
    TBriefCaseTree* tree = explorer_->Tree();
    for (int pass = 0; pass < 2; ++pass) {
      for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == Text) return *it;
      }
      for (QTreeWidgetItemIterator it(tree); *it; ++it) tree->expandItem(*it);
    }
    return nullptr;
  }
  void SelectFolder(const QString& Text) {
    QTreeWidgetItem* node = FolderNode(Text);
    ASSERT_NE(node, nullptr) << Text.toStdString();
    explorer_->Tree()->Select(node);
  }
  // The folder grid's first row whose data has that type code.
  TCommonExplorerData* RowOfType(std::int32_t Type) const {
    for (int i = 0; i < Grid()->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TCommonExplorerRow*>(Grid()->GetRow(i));
      auto* data = row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
      if (data && data->GetObjectType() == Type) return data;
    }
    return nullptr;
  }
  TCommonDSRow* RowOfData(TCommonExplorerData* Data) const {
    for (int i = 0; i < Grid()->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TCommonExplorerRow*>(Grid()->GetRow(i));
      if (row && row->Data == Data) return row;
    }
    return nullptr;
  }
  static std::int32_t IdOf(TCommonExplorerData* Data) {
    return static_cast<TZynDSExplorerData*>(Data)->GetObjectID();
  }
  static QStringList GridCaptions(TCommonDSGrid* Grid) {
    QStringList captions;
    for (int i = 0; i < Grid->GetRowCount(); ++i) {
      auto* row = dynamic_cast<TCommonExplorerRow*>(Grid->GetRow(i));
      if (row && row->Data && row->Data->Visible) captions.append(row->Data->Caption);
    }
    return captions;
  }
  QStringList FolderNames(const char* Guid, CORBA::Long Type) {
    QStringList names;
    TBaseObjectSeq_var objects = FolderByGuid(Guid)->GetObjectsOfType(Type);
    for (CORBA::ULong i = 0; i < objects->length(); ++i) {
      ILesson_var lesson = ILesson::_narrow(objects[i]);
      if (!CORBA::is_nil(lesson)) names.append(QString::fromUtf8(CORBA::String_var(lesson->GetName()).in()));
    }
    return names;
  }
  bool IndexHolds(std::int32_t ObjectID) {
    TUserSearchInfo_var info;
    TStringSeq_var texts;
    TLongSeq_var weights;
    return control_->GetUserSearchEntry(CurrentUserID(), ObjectID, info.out(), texts.out(), weights.out());
  }
  QList<TSentRequest>& Sent() { return main_->sent_; }
  // Chooses a theme as the user does: its tree's page shown, a click on the node's text, and a
  // second one once the node is selected (the first only selects it). The clicks go to the
  // window, which finds the widget under the mouse as the window system's clicks do.
  void ChooseTheme(TZynRCThemeViewer* Tree, QTreeWidgetItem* Node) {
    explorer_->PageControl()->setCurrentWidget(explorer_->RubricatorPage());
    QApplication::processEvents();
    Tree->scrollToItem(Node);
    QWidget* top = Tree->window();
    const QPoint at = Tree->viewport()->mapTo(top, Tree->NodeTextRect(Node).center());
    if (Tree->currentItem() != Node) QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
  }

  std::unique_ptr<TRequestRecordingMain> main_;
  std::unique_ptr<TRubricatorExplorer> explorer_;
  QStringList messages_;
  QList<int> kinds_;
};

// Active explorer ----------------------------------------------------------------------------

TEST_F(RubricatorExplorerTest, TheClassGroupPopupComesFirstAndServesEveryGrid) {
  Build();
  if (HasFatalFailure()) return;
  TZynDSTeacherGroupPopup* popup = explorer_->ClassGroupPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->AutoSize);
  EXPECT_GT(popup->GetRowCount(), 0);
  EXPECT_EQ(Grid()->ClassGroupPopup, popup);
  EXPECT_EQ(explorer_->LessonListGrid()->ClassGroupPopup, popup);
  EXPECT_TRUE(Grid()->ShowConductLessonCell && Grid()->ShowProjectorCell);
  // The strip sits in the content pane, hidden until an object is shown.
  ASSERT_NE(explorer_->InfoObjectViewer(), nullptr);
  EXPECT_EQ(explorer_->InfoObjectViewer()->parentWidget(), explorer_->pnlContentViewer);
  EXPECT_EQ(explorer_->InfoObjectViewer()->State(), 0);
  // This workstation's main window has no tabbed "pcMain".
  EXPECT_EQ(explorer_->MainPageControl(), nullptr);
  EXPECT_FALSE(explorer_->IndexUpkeep);
}

TEST_F(RubricatorExplorerTest, GridActionsByCodeAndType) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  TCommonExplorerData* lesson = RowOfType(20);
  TCommonExplorerData* victorine = RowOfType(21);
  TCommonExplorerData* presentation = RowOfType(24);
  TCommonExplorerData* info = RowOfType(13);
  TCommonExplorerData* article = RowOfType(16);
  ASSERT_TRUE(lesson && victorine && presentation && info && article);

  struct TCase {
    const char* name;
    int code;
    TCommonExplorerData* data;
    QList<TSentRequest> sent;
    std::vector<std::int32_t> infoObjects, articles;
  };
  const std::int32_t w = main_->Window;
  const TCase cases[] = {
      {"open lesson", 1, lesson, {{17, IdOf(lesson), 0, false}}, {}, {}},
      {"open victorine", 1, victorine, {{17, IdOf(victorine), 0, false}}, {}, {}},
      {"open presentation", 1, presentation, {{17, IdOf(presentation), 0, false}}, {}, {}},
      {"open information object", 1, info, {}, {IdOf(info)}, {}},
      {"open article", 1, article, {}, {}, {IdOf(article)}},
      // Without a class group picked the request goes all the same, after opening the lesson.
      {"conduct", 4, lesson, {{17, IdOf(lesson), 0, false}, {19, 0, w, false}}, {}, {}},
      {"conduct a non-lesson row", 4, info, {}, {}, {}},
      {"unknown code", 3, lesson, {}, {}, {}},
      {"no data", 1, nullptr, {}, {}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sent().clear();
    explorer_->infoObjects.clear();
    explorer_->articles.clear();
    explorer_->GridAction(c.code, c.data);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(explorer_->infoObjects, c.infoObjects);
    EXPECT_EQ(explorer_->articles, c.articles);
  }
  EXPECT_EQ(explorer_->LessonWindow(), w);

  // Activating what is no lesson still sends the request, without one.
  Sent().clear();
  explorer_->ActivateObject(ObjectByGuid(kFiledArticle));
  EXPECT_EQ(Sent(), (QList<TSentRequest>{{17, 0, 0, false}}));

  // A folder row selects its node.
  SelectFolder("Планы уроков");
  TCommonExplorerData* folder = RowOfType(7);
  ASSERT_NE(folder, nullptr);
  const QString name = folder->Caption;
  explorer_->GridAction(1, folder);
  EXPECT_EQ(explorer_->Tree()->currentItem()->text(0), name);
}

TEST_F(RubricatorExplorerTest, ALessonRowIsNotOpenedWhileTheStripShowsAnObjectFullScreen) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  TCommonExplorerData* lesson = RowOfType(20);
  TCommonExplorerData* info = RowOfType(13);
  ASSERT_TRUE(lesson && info);
  explorer_->RecordViewer = false;
  bool wasShowing = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (!explorer_->InfoObjectViewer()->ShowingFullScreen()) return;
    wasShowing = true;
    explorer_->GridAction(1, lesson);
    CloseFullScreenForm();
  });
  closer.start(20);
  explorer_->GridAction(1, info);
  closer.stop();
  EXPECT_TRUE(wasShowing);
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_EQ(explorer_->InfoObjectViewer()->InfoObject()->GetID(), IdOf(info));
  // Afterwards it opens again.
  explorer_->GridAction(1, lesson);
  EXPECT_EQ(Sent().size(), 1);
}

// A main window that runs a step of the test while it handles the first request.
class TReentrantMain : public TRequestRecordingMain {
 public:
  std::function<void()> During;
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    TRequestRecordingMain::ExecuteCommand(Request, Handled);
    if (auto during = std::move(During)) {
      During = nullptr;
      during();
    }
  }
};

TEST_F(RubricatorExplorerTest, ASecondActivationDuringOneDoesNothing) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  TCommonExplorerData* lesson = RowOfType(20);
  ASSERT_NE(lesson, nullptr);
  auto main = MakeForm<TReentrantMain>();
  TfrmTalForm::SetApplicationMainForm(main.get());
  bool inside = false;
  main->During = [&] {
    inside = explorer_->Activating();
    explorer_->GridAction(1, lesson);
  };
  explorer_->GridAction(1, lesson);
  TfrmTalForm::SetApplicationMainForm(main_.get());
  EXPECT_TRUE(inside);
  EXPECT_EQ(main->sent_.size(), 1);
  EXPECT_FALSE(explorer_->Activating());
  // A failing handler leaves the explorer ready for the next activation.
  main->During = [] { throw CORBA::TRANSIENT(); };
  TfrmTalForm::SetApplicationMainForm(main.get());
  EXPECT_THROW(explorer_->GridAction(1, lesson), CORBA::TRANSIENT);
  TfrmTalForm::SetApplicationMainForm(main_.get());
  EXPECT_FALSE(explorer_->Activating());
}

TEST_F(RubricatorExplorerTest, AProjectorIsChosenBeforeAnythingIsSent) {
  Build(true, true, true, {"teacher1", "projector1"});
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  TCommonExplorerData* lesson = RowOfType(20);
  ASSERT_NE(lesson, nullptr);
  // Cancelled: nothing is sent, the lesson is not opened.
  QTimer::singleShot(0, [] {
    if (auto* shown = qobject_cast<TfrmProjectorDlg*>(QApplication::activeModalWidget())) shown->btnCancel->click();
  });
  explorer_->GridAction(5, lesson);
  EXPECT_TRUE(Sent().isEmpty());

  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TfrmProjectorDlg*>(QApplication::activeModalWidget());
    if (!shown) return;
    shown->List->SetCurrentRow(shown->List->GetListRow(1));
    shown->btnOK->click();
  });
  explorer_->GridAction(5, lesson);
  const QList<TSentRequest> expected = {{17, IdOf(lesson), 0, false}, {21, 0, main_->Window, true}};
  EXPECT_EQ(Sent(), expected);
}

TEST_F(RubricatorExplorerTest, CopiedLessonsTakeTheNextFreeNameOfTheirOwnKind) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Контрольные работы");
  const QStringList before = FolderNames(kTests, 20);
  // Lessons are copied, the same lesson twice gets the creator's next free name.
  ASSERT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kTriangles)));
  ASSERT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kTriangles)));
  QStringList names = FolderNames(kTests, 20);
  EXPECT_EQ(names.count("Треугольники"), 1);
  EXPECT_EQ(names.count("Треугольники (2)"), 1);
  EXPECT_EQ(names.size(), before.size() + 2);
  // The catalogue's lesson itself is not filed, copies are: the grid shows the new rows.
  EXPECT_TRUE(GridCaptions(Grid()).contains("Треугольники (2)"));

  // An ordinary lesson named like the test work: the test work's copy keeps its name.
  ASSERT_TRUE(explorer_->CopyObjectToFolder(ObjectByGuid(rubricator_demo::kFractions)));
  TBaseObjectSeq_var filed = FolderByGuid(kTests)->GetObjectsOfType(20);
  ILesson_var renamed;
  for (CORBA::ULong i = 0; i < filed->length(); ++i) {
    ILesson_var lesson = ILesson::_narrow(filed[i]);
    if (QString::fromUtf8(CORBA::String_var(lesson->GetName()).in()) == "Обыкновенные дроби") renamed = lesson;
  }
  ASSERT_FALSE(CORBA::is_nil(renamed));
  renamed->SetName("Дроби. Контрольная работа");
  renamed->Update(CurrentUser.in());
  ASSERT_TRUE(explorer_->CopyObjectToFolder(ObjectByGuid(kFractionsTest)));
  EXPECT_EQ(FolderNames(kTests, 20).count("Дроби. Контрольная работа"), 2);
  // A third copy takes the next free name again.
  ASSERT_TRUE(explorer_->CopyObjectToFolder(ObjectByGuid(kTriangles)));
  EXPECT_EQ(FolderNames(kTests, 20).count("Треугольники (3)"), 1);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(RubricatorExplorerTest, LinkingWhatTheFolderHoldsShowsTheDuplicateMessage) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Уроки 5А");
  const int rows = Grid()->GetRowCount();
  const CORBA::ULong count = TBaseObjectSeq_var(FolderByGuid(kLessons5A)->GetObjectsOfType(16))->length();
  EXPECT_FALSE(explorer_->PutObjectToFolder(ObjectByGuid(kFiledArticle)));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], "Добавляемая статья энциклопедии уже присутствует в папке «Уроки 5А».");
  EXPECT_EQ(kinds_[0], dkError);
  EXPECT_EQ(Grid()->GetRowCount(), rows);
  EXPECT_EQ(TBaseObjectSeq_var(FolderByGuid(kLessons5A)->GetObjectsOfType(16))->length(), count);

  // Another folder takes the link, the object itself, not a copy.
  SelectFolder("Контрольные работы");
  EXPECT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kFiledArticle)));
  TBaseObjectSeq_var linked = FolderByGuid(kTests)->GetObjectsOfType(16);
  ASSERT_EQ(linked->length(), 1u);
  EXPECT_EQ(linked[0]->GetID(), ObjectByGuid(kFiledArticle)->GetID());
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(RubricatorExplorerTest, WithoutAFolderNothingIsFiled) {
  Build(true, true, true, {"student1"});
  if (HasFatalFailure()) return;
  EXPECT_EQ(explorer_->ThemeSource(), nullptr);
  EXPECT_FALSE(explorer_->PutObjectToFolder(ObjectByGuid(kTriangles)));
  EXPECT_FALSE(explorer_->PutObjectToFolder(ObjectByGuid(kArticle)));
  EXPECT_FALSE(explorer_->PutObjectToFolder(IBaseObject::_nil()));
}

TEST_F(RubricatorExplorerTest, TheIndexFollowsTheFolderGridOnlyWithUpkeepOn) {
  Build();
  if (HasFatalFailure()) return;
  SelectFolder("Контрольные работы");
  const std::int32_t article = ObjectByGuid(kArticle)->GetID();
  // Off: the article is filed, the index hears nothing.
  ASSERT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kArticle)));
  EXPECT_FALSE(IndexHolds(article));

  // On: a removed row leaves the index, an added one enters it, a renamed one is entered again.
  explorer_->IndexUpkeep = true;
  TCommonExplorerData* row = RowOfType(16);
  ASSERT_NE(row, nullptr);
  Grid()->DeleteRow(RowOfData(row));
  EXPECT_EQ(RowOfType(16), nullptr);
  ASSERT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kArticle)));
  EXPECT_TRUE(IndexHolds(article));
  Grid()->DeleteRow(RowOfData(RowOfType(16)));
  EXPECT_FALSE(IndexHolds(article));

  ASSERT_TRUE(explorer_->PutObjectToFolder(ObjectByGuid(kTriangles)));
  TCommonExplorerData* copy = nullptr;
  for (int i = 0; i < Grid()->GetRowCount(); ++i) {
    auto* r = dynamic_cast<TCommonExplorerRow*>(Grid()->GetRow(i));
    if (r && r->Data && r->Data->Caption == "Треугольники") copy = r->Data;
  }
  ASSERT_NE(copy, nullptr);
  const std::int32_t copyID = IdOf(copy);
  EXPECT_TRUE(IndexHolds(copyID));
  Grid()->SetCurrentRow(RowOfData(copy));
  Grid()->setFocus();
  WhenModal<TfrmZynRenameDlg>([](TfrmZynRenameDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Треугольники и углы"));
    Dialog->btnOK->click();
  });
  explorer_->DoRename();
  TUserSearchInfo_var info;
  TStringSeq_var texts;
  TLongSeq_var weights;
  ASSERT_TRUE(control_->GetUserSearchEntry(CurrentUserID(), copyID, info.out(), texts.out(), weights.out()));
  ASSERT_GT(texts->length(), 0u);
  EXPECT_STREQ(texts[0].in(), "Треугольники и углы");

  // Off again: nothing more reaches the index.
  explorer_->IndexUpkeep = false;
  Grid()->DeleteRow(RowOfData(copy));
  EXPECT_TRUE(IndexHolds(copyID));
}

// Briefcase explorer -------------------------------------------------------------------------

TEST_F(RubricatorExplorerTest, LeftPagesFollowTheSwitches) {
  Build();
  if (HasFatalFailure()) return;
  TTalGradPageControl* left = explorer_->LeftPages();
  ASSERT_EQ(left->PageCount(), 2);
  EXPECT_EQ(left->Page(0)->Caption(), "Индивидуальный портфель");
  EXPECT_EQ(left->PageColorPalette(left->Page(0)), 1);
  EXPECT_EQ(left->Page(1)->Caption(), "Рубрикатор");
  EXPECT_EQ(left->PageColorPalette(left->Page(1)), 3);
  // The folder tree moved onto the briefcase page with its scroll bars.
  EXPECT_TRUE(left->Page(0)->isAncestorOf(explorer_->Tree()));
  EXPECT_TRUE(left->Page(0)->isAncestorOf(explorer_->VSBarTreeView.data()));
  EXPECT_FALSE(explorer_->pnlTreeConteiner->isVisibleTo(explorer_.get()));
  TTalTextPageControl* inner = explorer_->RubricatorPages();
  ASSERT_NE(inner, nullptr);
  ASSERT_EQ(inner->PageCount(), 2);
  EXPECT_EQ(inner->Page(0)->Caption(), "Уроки");
  EXPECT_EQ(inner->Page(1)->Caption(), "Медиатека");
  // The lesson list is filled at once, the media list when its page is first shown.
  EXPECT_TRUE(explorer_->LessonRubricatorLoaded());
  EXPECT_FALSE(explorer_->MediaRubricatorLoaded());
  EXPECT_EQ(explorer_->LessonDisciplines()->GetRowCount(), 7);
  inner->setCurrentIndex(1);
  EXPECT_TRUE(explorer_->MediaRubricatorLoaded());
  EXPECT_GT(explorer_->MediaDisciplines()->GetRowCount(), 5);
  // The right page control's theme and list pages keep their tabs hidden until used.
  EXPECT_FALSE(explorer_->PageControl()->isTabVisible(1));
  EXPECT_FALSE(explorer_->PageControl()->isTabVisible(2));
  EXPECT_EQ(explorer_->ListPage()->Caption(), "Результаты поиска");
}

TEST_F(RubricatorExplorerTest, AllSwitchesOffLeaveOneRubricatorPage) {
  Build(false, false, false);
  if (HasFatalFailure()) return;
  TTalGradPageControl* left = explorer_->LeftPages();
  ASSERT_EQ(left->PageCount(), 1);
  EXPECT_EQ(left->Page(0)->Caption(), "Рубрикатор");
  EXPECT_EQ(explorer_->RubricatorPages(), nullptr);
  EXPECT_FALSE(explorer_->pnlTalRubricator->isVisibleTo(explorer_.get()));
  EXPECT_EQ(explorer_->LessonDisciplines(), nullptr);
  EXPECT_EQ(explorer_->MediaDisciplines(), nullptr);
}

TEST_F(RubricatorExplorerTest, ADisciplineShowsItsTreeAThemeItsLessons) {
  Build();
  if (HasFatalFailure()) return;
  TZynDSRLessonDisciplineViewer* list = explorer_->LessonDisciplines();
  IBaseObject_var maths = IBaseObject::_duplicate(FolderByGuid(kGeometry)->GetParent());
  const int row = list->IndexOfObject(maths.in());
  ASSERT_GE(row, 0);
  list->SetCurrentRow(list->GetRow(row));
  TTalTextPageControl* right = explorer_->PageControl();
  EXPECT_EQ(right->currentWidget(), explorer_->RubricatorPage());
  EXPECT_EQ(explorer_->RubricatorPage()->Caption(), "Рубрикатор уроков");
  EXPECT_EQ(explorer_->RubricatorPage()->Control(), explorer_->LessonTreePanel());
  EXPECT_TRUE(right->isTabVisible(1));
  TZynRCThemeViewer* tree = explorer_->LessonThemeTree();
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Геометрия");

  // A theme without lessons changes nothing; one with lessons fills the list page.
  ChooseTheme(tree, tree->topLevelItem(1));  // «Числа»: sub-themes only
  EXPECT_EQ(right->currentWidget(), explorer_->RubricatorPage());
  ChooseTheme(tree, tree->topLevelItem(0));
  ASSERT_EQ(right->currentWidget(), explorer_->ListPage());
  EXPECT_EQ(explorer_->ListPage()->Control(), explorer_->LessonListPanel());
  EXPECT_EQ(GridCaptions(explorer_->LessonListGrid()), (QStringList{"Треугольники", "Окружность"}));
  EXPECT_EQ(explorer_->lbRLThemeCaption->text(), "Тема: \"Геометрия\"");
  ChooseTheme(tree, tree->topLevelItem(1));
  EXPECT_EQ(right->currentWidget(), explorer_->RubricatorPage());
  EXPECT_EQ(GridCaptions(explorer_->LessonListGrid()), (QStringList{"Треугольники", "Окружность"}));

  // The same discipline again keeps the tree and shows the rubricator page again.
  QTreeWidgetItem* kept = tree->topLevelItem(0);
  explorer_->RubricatorPages()->setCurrentIndex(1);
  explorer_->RubricatorPages()->setCurrentIndex(0);
  EXPECT_EQ(right->currentWidget(), explorer_->RubricatorPage());
  EXPECT_EQ(tree->topLevelItem(0), kept);

  // The list's open cell opens the lesson; its copy cell files a copy into the current folder,
  // whose caption page text the list offers as the target.
  ASSERT_GT(explorer_->LessonListGrid()->GetRowCount(), 0);
  TCommonExplorerData* triangles = dynamic_cast<TCommonExplorerRow*>(explorer_->LessonListGrid()->GetRow(0))->Data;
  explorer_->LessonListAction(1, triangles);
  EXPECT_EQ(Sent().size(), 1);
  SelectFolder("Контрольные работы");
  EXPECT_EQ(explorer_->LessonListGrid()->AddToFolderText, "Добавить в папку «Папка: \"Контрольные работы\"»");
  explorer_->LessonListAction(2, triangles);
  EXPECT_TRUE(FolderNames(kTests, 20).contains("Треугольники"));
}

TEST_F(RubricatorExplorerTest, TheMediaFilterKeepsOneCategoryAndRestoresTheServerOrder) {
  Build();
  if (HasFatalFailure()) return;
  explorer_->RubricatorPages()->setCurrentIndex(1);
  TZynDSRIODisciplineViewerEx* list = explorer_->MediaDisciplines();
  IBaseObject_var art = IBaseObject::_duplicate(FolderByGuid(kPainting)->GetParent());
  list->SetCurrentRow(list->GetRow(list->IndexOfObject(art.in())));
  EXPECT_EQ(explorer_->RubricatorPage()->Caption(), "Рубрикатор медиатеки");
  TZynRCThemeViewer* tree = explorer_->MediaThemeTree();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(1)->text(0), "Живопись");
  ChooseTheme(tree, tree->topLevelItem(1));
  TZynDSExplorerGrid* grid = explorer_->MediaListGrid();
  const QStringList all = {"Портрет", "Палитра красок", "Как пишут маслом", "Смешение цветов", "Мольберт",
                           "Рассказ экскурсовода", "Залы галереи", "Мастерская художника"};
  EXPECT_EQ(GridCaptions(grid), all);
  EXPECT_EQ(explorer_->lbRMThemeCaption->text(), "Тема: \"Живопись\"");

  QComboBox* filter = explorer_->MediaFilter();
  ASSERT_EQ(filter->count(), 8);
  EXPECT_EQ(filter->itemText(7), "Иллюстрация");
  explorer_->MediaViewer()->SetState(1);
  filter->setCurrentIndex(7);
  EXPECT_EQ(GridCaptions(grid), QStringList{"Портрет"});
  EXPECT_EQ(explorer_->MediaViewer()->State(), 0);
  filter->setCurrentIndex(0);
  EXPECT_EQ(GridCaptions(grid), all);

  // A new theme sets the filter back to "Все".
  filter->setCurrentIndex(5);
  tree->expandItem(tree->topLevelItem(0));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  ChooseTheme(tree, tree->topLevelItem(0)->child(0));
  EXPECT_EQ(filter->currentIndex(), 0);
  EXPECT_EQ(GridCaptions(grid), QStringList{"Старинная гравюра"});
  // The empty theme «Графика» keeps the list.
  ChooseTheme(tree, tree->topLevelItem(0));
  EXPECT_EQ(GridCaptions(grid), QStringList{"Старинная гравюра"});

  // The open cell puts the object into the media strip.
  explorer_->RecordViewer = true;
  ASSERT_GT(grid->GetRowCount(), 0);
  explorer_->MediaListAction(1, dynamic_cast<TCommonExplorerRow*>(grid->GetRow(0))->Data);
  EXPECT_EQ(explorer_->infoObjects.size(), 1u);
}

TEST_F(RubricatorExplorerTest, Request31GoesToTheObject) {
  Build();
  if (HasFatalFailure()) return;
  const auto send = [this](IBaseObject_ptr Object) {
    auto request = NewObjectRequest(31, Object, QString());
    bool handled = false;
    explorer_->ExecuteCommand(*request, handled);
    return handled;
  };
  // A media theme two levels down: the media page, its discipline (of kind 3 too), the path.
  ASSERT_EQ(ObjectByGuid(kEngraving)->GetObjectType(), 9);
  EXPECT_TRUE(send(ObjectByGuid(kEngraving)));
  EXPECT_EQ(explorer_->RubricatorPages()->currentIndex(), 1);
  EXPECT_TRUE(explorer_->MediaRubricatorLoaded());
  ASSERT_NE(explorer_->MediaThemeTree()->currentItem(), nullptr);
  EXPECT_EQ(explorer_->MediaThemeTree()->currentItem()->text(0), "Гравюра");
  const auto discipline = [](TZynDSRCDisciplineViewer* List) {
    ICommonRDiscipline_ptr chosen = List->GetSelectedDiscipline();
    return CORBA::is_nil(chosen) ? QString() : QString::fromUtf8(CORBA::String_var(chosen->GetName()).in());
  };
  EXPECT_EQ(discipline(explorer_->MediaDisciplines()), "Изобразительное искусство");
  EXPECT_EQ(explorer_->PageControl()->currentWidget(), explorer_->ListPage());
  EXPECT_EQ(GridCaptions(explorer_->MediaListGrid()), QStringList{"Старинная гравюра"});
  EXPECT_TRUE(send(ObjectByGuid(kSubstances)));
  EXPECT_EQ(explorer_->MediaThemeTree()->currentItem()->text(0), "Вещества и их свойства");
  EXPECT_EQ(discipline(explorer_->MediaDisciplines()), "Химия. 8 класс");

  // A lesson theme three levels down.
  EXPECT_TRUE(send(ObjectByGuid(kQuadratic)));
  EXPECT_EQ(explorer_->RubricatorPages()->currentIndex(), 0);
  ASSERT_NE(explorer_->LessonThemeTree()->currentItem(), nullptr);
  EXPECT_EQ(explorer_->LessonThemeTree()->currentItem()->text(0), "Квадратные уравнения");
  EXPECT_EQ(discipline(explorer_->LessonDisciplines()), "Математика");
  EXPECT_EQ(GridCaptions(explorer_->LessonListGrid()), QStringList{"Квадратные уравнения"});

  // A briefcase folder selects its node.
  EXPECT_TRUE(send(ObjectByGuid(kTests)));
  EXPECT_EQ(explorer_->Tree()->currentItem()->text(0), "Контрольные работы");

  // Nil: nothing changes, yet the request is handled.
  QTreeWidgetItem* current = explorer_->Tree()->currentItem();
  EXPECT_TRUE(send(IBaseObject::_nil()));
  EXPECT_EQ(explorer_->Tree()->currentItem(), current);
  EXPECT_TRUE(Sent().isEmpty());
}

}  // namespace

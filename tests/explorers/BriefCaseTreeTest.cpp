// The folder source and the folder tree against the development server: roots one level ahead,
// adding, renaming and deleting folders with their nodes, lazy expansion, the mouse, in-place
// renaming, and the folder grid the selection loads; the briefcase pictures.
#include "BriefCaseTestSupport.h"
#include "dmBriefCaseData.h"

#include "ZynModules.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace briefcase_demo;

namespace {

class BriefCaseTreeTest : public TBriefCaseSessionTest {};

TEST_F(BriefCaseTreeTest, RootsAreLoadedOneLevelAheadAndTheFirstFolderIsShown) {
  Build();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Texts(), kTopFolders);
  EXPECT_FALSE(source_->TreeWasEmpty);
  EXPECT_EQ(tree_->ItemHeight(), TBriefCaseTree::FolderItemHeight);
  EXPECT_EQ(tree_->currentItem(), tree_->topLevelItem(0));
  // «Планы уроков» shows its sub-folder, which is in the grid too, and that one's own are not
  // loaded until it is about to be shown.
  QTreeWidgetItem* plans = tree_->topLevelItem(0);
  EXPECT_EQ(Texts(plans), QStringList{"Математика"});
  EXPECT_EQ(plans->child(0)->childCount(), 0);
  EXPECT_EQ(Captions().front(), "Математика");
  tree_->expandItem(plans);
  EXPECT_EQ(Texts(plans->child(0)), QStringList{"5 класс"});
  // Expanding again adds nothing twice.
  tree_->collapseItem(plans);
  tree_->expandItem(plans);
  EXPECT_EQ(Texts(plans->child(0)), QStringList{"5 класс"});

  const std::int32_t id = Folder(kFractionsFolder)->GetID();
  EXPECT_EQ(source_->FindNodeByID(id), Node("Дроби"));
  EXPECT_EQ(source_->FindNodeOfFolder(Folder(kFractionsFolder)), Node("Дроби"));
  EXPECT_EQ(source_->FindNodeByID(0), nullptr);
  EXPECT_EQ(source_->GetNodeID(nullptr), -1);
}

TEST_F(BriefCaseTreeTest, AUserWithoutFoldersGetsAnEmptyTreeUntilHeAddsOne) {
  Build("teacher2");
  if (HasFatalFailure()) return;
  EXPECT_EQ(tree_->topLevelItemCount(), 0);
  EXPECT_TRUE(tree_->IsEmpty());
  EXPECT_TRUE(source_->TreeWasEmpty);
  EXPECT_EQ(tree_->ItemHeight(), 0);
  ITheme_var none;
  EXPECT_FALSE(source_->GetSelectedTheme(none));
  EXPECT_EQ(source_->GetSelectedID(), 0);

  QTreeWidgetItem* node = source_->AddFolder(nullptr, QString());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->text(0), "Новая папка");
  EXPECT_FALSE(source_->TreeWasEmpty);
  EXPECT_EQ(tree_->ItemHeight(), TBriefCaseTree::FolderItemHeight);
  EXPECT_EQ(tree_->currentItem(), node);
  EXPECT_EQ(ServerTopFolders(), QStringList{"Новая папка"});
}

TEST_F(BriefCaseTreeTest, ANewFolderGetsAUniqueNameGoesLastAndIsSelectedForEditing) {
  Build();
  if (HasFatalFailure()) return;
  tree_->show();
  int clicks = 0;
  tree_->OnClick = [&] { ++clicks; };
  QTreeWidgetItem* unnamed = source_->AddFolder(nullptr, QString());
  ASSERT_NE(unnamed, nullptr);
  EXPECT_TRUE(tree_->IsEditing());
  tree_->EndEditing();
  QTreeWidgetItem* named = source_->AddFolder(nullptr, QStringLiteral("Уроки 5А"));
  ASSERT_NE(named, nullptr);
  tree_->EndEditing();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(tree_->currentItem(), named);
  // The name creator's unique forms: neither is a sibling's name.
  const QStringList top = Texts();
  EXPECT_EQ(top.mid(0, 5), kTopFolders);
  ASSERT_EQ(top.size(), 7);
  for (const QString& made : top.mid(5)) EXPECT_FALSE(kTopFolders.contains(made, Qt::CaseInsensitive)) << made.toStdString();
  EXPECT_TRUE(top[5].startsWith("новая папка", Qt::CaseInsensitive));
  EXPECT_EQ(ServerTopFolders(), top);

  // A sub-folder goes under its parent, which opens.
  QTreeWidgetItem* parent = Node("Контрольные работы");
  QTreeWidgetItem* child = source_->AddFolder(parent, QStringLiteral("Четверть"));
  tree_->EndEditing();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_TRUE(parent->isExpanded());
  IBriefCaseList_var subs = Folder(kTests)->GetSubThemes();
  ASSERT_EQ(subs->GetCount(), 1);
  EXPECT_STREQ(CORBA::String_var(ITheme_var(subs->GetTheme(0))->GetName()).in(), "Четверть");
}

TEST_F(BriefCaseTreeTest, RenamingChecksTheSiblingsAndTrims) {
  Build();
  if (HasFatalFailure()) return;
  struct TCase {
    const char* name;
    const char* node;
    const char* newName;
    bool accepted;
    const char* text;  // the node's text afterwards
    bool message;
  };
  const TCase cases[] = {
      {"another letter case", "Новая папка", "НОВАЯ Папка", true, "НОВАЯ Папка", false},
      {"outer blanks go", "Проценты", "  Доли  ", true, "Доли", false},
      {"blanks only: refused silently", "Дроби", "   ", false, "Дроби", false},
      {"a sibling's name", "Контрольные работы", "Уроки 5А", false, "Контрольные работы", true},
      {"the read-only folder is not changed", "Материалы к педсовету", "Педсовет", false, "Материалы к педсовету",
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    QTreeWidgetItem* node = Node(QString::fromUtf8(c.node));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(source_->RenameFolder(node, QString::fromUtf8(c.newName)), c.accepted);
    EXPECT_EQ(node->text(0), QString::fromUtf8(c.text));
    EXPECT_EQ(messages_, c.message ? QStringList{"Папка с таким именем уже существует."} : QStringList());
    ITheme_var folder;
    ASSERT_TRUE(source_->GetNodeTheme(node, folder));
    EXPECT_EQ(QString::fromUtf8(CORBA::String_var(folder->GetName()).in()), QString::fromUtf8(c.text));
  }
}

TEST_F(BriefCaseTreeTest, DeletingTheSelectedFolderSelectsItsParentAndDropsItsSubFolders) {
  Build();
  if (HasFatalFailure()) return;
  QTreeWidgetItem* lessons = Node("Уроки 5А");
  tree_->Select(Node("Дроби"));
  EXPECT_EQ(Captions(), (QStringList{"Сравнение дробей", "Контрольная работа: четверти"}));
  ASSERT_TRUE(source_->DeleteFolder(Node("Дроби")));
  EXPECT_EQ(tree_->currentItem(), lessons);
  EXPECT_EQ(Texts(lessons), QStringList{"Проценты"});
  EXPECT_TRUE(Folder(kFractionsFolder)->GetIsDeleted());

  // A folder with a sub-folder goes with it; the selection elsewhere stays.
  tree_->Select(Node("Контрольные работы"));
  ASSERT_TRUE(source_->DeleteFolder(lessons));
  EXPECT_EQ(tree_->currentItem(), Node("Контрольные работы"));
  EXPECT_TRUE(Folder(kPercent)->GetIsDeleted());
  EXPECT_EQ(source_->FindNodeOfFolder(Folder(kPercent)), nullptr);

  // Refused: the read-only folder stays, node and all.
  EXPECT_FALSE(source_->DeleteFolder(Node("Материалы к педсовету")));
  EXPECT_NE(Node("Материалы к педсовету"), nullptr);

  // Deleted folders get no node in a new tree.
  source_.reset();
  tree_->clear();
  MakeSource();
  EXPECT_EQ(Texts(), (QStringList{"Планы уроков", "Новая папка", "Контрольные работы", "Материалы к педсовету"}));
}

TEST_F(BriefCaseTreeTest, DeletingTheLastTopFolderLeavesNothingSelectedAndTheGridEmpty) {
  Build("teacher2");
  if (HasFatalFailure()) return;
  QTreeWidgetItem* node = source_->AddFolder(nullptr, QStringLiteral("Черновики"));
  tree_->EndEditing();
  ASSERT_NE(node, nullptr);
  // Something to show: a sub-folder.
  source_->AddFolder(node, QString());
  tree_->EndEditing();
  tree_->Select(node);
  ASSERT_EQ(grid_->GetRowCount(), 1);
  ASSERT_TRUE(source_->DeleteFolder(node));
  EXPECT_EQ(tree_->topLevelItemCount(), 0);
  EXPECT_EQ(tree_->currentItem(), nullptr);
  EXPECT_EQ(grid_->GetRowCount(), 0);
}

TEST_F(BriefCaseTreeTest, AClickOnEmptySpaceClearsSelectionAndGridAndARightClickSelectsFirst) {
  Build();
  if (HasFatalFailure()) return;
  tree_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree_.get()));
  tree_->Select(Node("Уроки 5А"));
  ASSERT_GT(grid_->GetRowCount(), 0);
  QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, QPoint(100, tree_->viewport()->height() - 5));
  EXPECT_EQ(tree_->currentItem(), nullptr);
  EXPECT_EQ(grid_->GetRowCount(), 0);

  QTreeWidgetItem* target = Node("Контрольные работы");
  QTreeWidgetItem* selectedAtMouseDown = nullptr;
  tree_->OnMouseDown = [&](Qt::MouseButton Button, QPoint) {
    if (Button == Qt::RightButton) selectedAtMouseDown = tree_->currentItem();
  };
  QTest::mouseClick(tree_->viewport(), Qt::RightButton, {}, tree_->visualItemRect(target).center());
  EXPECT_EQ(selectedAtMouseDown, target);
  EXPECT_EQ(Captions(), QStringList{"Дроби. Контрольная работа"});
}

TEST_F(BriefCaseTreeTest, AFolderShowsNeitherFileObjectsNorWebLinks) {
  Build();
  if (HasFatalFailure()) return;
  tree_->Select(Node("Уроки 5А"));
  const QStringList captions = Captions();
  EXPECT_EQ(captions.mid(0, 2), (QStringList{"Дроби", "Проценты"}));
  for (const char* shown : {"Дроби вокруг нас", "Обыкновенные дроби", "Контрольная работа: дроби",
                            "Солнечная система", "Викторина «Природа родного края»", "План урока"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(shown))) << shown;
  for (const char* hidden : {"Рабочий лист «Дроби на рисунках»", "Дроби: тренажёр"})
    EXPECT_FALSE(captions.contains(QString::fromUtf8(hidden))) << hidden;
  EXPECT_EQ(captions.size(), 11);
}

TEST_F(BriefCaseTreeTest, InPlaceRenamingGoesThroughTheSourceAndTheGridRow) {
  Build();
  if (HasFatalFailure()) return;
  tree_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree_.get()));
  QTreeWidgetItem* lessons = Node("Уроки 5А");
  tree_->Select(lessons);
  QStringList renamed;
  tree_->OnFolderRenamed = [&](QTreeWidgetItem*, const QString& Name) { renamed.append(Name); };
  std::vector<int> keys;
  tree_->OnKeyDown = [&](int& Key, Qt::KeyboardModifiers) {
    keys.push_back(Key);
    if (Key == Qt::Key_F5) Key = 0;
  };
  const auto rename = [&](QTreeWidgetItem* Node, const QString& Text) {
    tree_->EditNode(Node);
    ASSERT_TRUE(tree_->IsEditing());
    QLineEdit* editor = tree_->Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->contextMenuPolicy(), Qt::NoContextMenu);
    editor->setText(Text);
    QTest::keyClick(editor, Qt::Key_F5);
    tree_->EndEditing();
  };
  // A sub-folder: the grid's folder row follows.
  rename(Node("Проценты"), QStringLiteral("Проценты и доли"));
  EXPECT_EQ(Node("Проценты и доли") != nullptr, true);
  EXPECT_EQ(Captions().mid(0, 2), (QStringList{"Дроби", "Проценты и доли"}));
  EXPECT_EQ(renamed, QStringList{"Проценты и доли"});
  EXPECT_NE(std::find(keys.begin(), keys.end(), int(Qt::Key_F5)), keys.end());
  // A sibling's name: the message, and the old text stays.
  rename(Node("Дроби"), QStringLiteral("Проценты и доли"));
  EXPECT_EQ(messages_, QStringList{"Папка с таким именем уже существует."});
  EXPECT_NE(Node("Дроби"), nullptr);
  EXPECT_EQ(renamed.size(), 1);
  // The editing check refuses a node.
  tree_->OnEditing = [](QTreeWidgetItem* Node) { return Node->text(0) != "Дроби"; };
  tree_->EditNode(Node("Дроби"));
  EXPECT_FALSE(tree_->IsEditing());
}

TEST(BriefCasePictures, StripsAreCutToTheirSizeAndTransparentByAlpha) {
  LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  TdmBriefCaseData& data = BriefCaseData();
  EXPECT_EQ(&data, &TdmBriefCaseData::Instance());
  struct TCase {
    const char* name;
    const TDSImageList* list;
    int size;
    int count;
  };
  const TCase cases[] = {{"folder icons", &data.ilThemeIcons, 16, 2},
                         {"popup items", &data.ilPopupItems, 16, 6},
                         {"media filter", &data.imgMediaFilter, 14, 8}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.list->Count(), c.count);
    EXPECT_EQ(c.list->Width, c.size);
    for (const QImage& image : c.list->Images) {
      EXPECT_EQ(image.size(), QSize(c.size, c.size));
      EXPECT_TRUE(image.hasAlphaChannel());
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
      int opaque = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
      EXPECT_GT(opaque, 0);
    }
  }
  const TDSImageList missing = TdmBriefCaseData::CutStrip(QStringLiteral("imglistNoSuchStrip"), 14, 14);
  EXPECT_EQ(missing.Count(), 0);
  EXPECT_TRUE(missing.GetImage(0).isNull());
}

}  // namespace

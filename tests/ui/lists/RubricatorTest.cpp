// The catalogue's discipline lists and theme trees against the development server's demo
// catalogue: order, lazy loading, marks, going to a path, the click rule and the media list's
// groups.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "ListsTestSupport.h"
#include "Orb.h"
#include "ServerSuite.h"
#include "lists/DrawSelectedTreeNode.h"
#include "lists/ZynRTDViewers.h"
#include "session/ZynGlobalVariables.h"

namespace {

class RubricatorTest : public TServerSuite<RubricatorTest> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startError_.empty()) << startError_;
    LoadFormResources();
    ServerRoot = ConnectRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(ServerRoot));
  }
  void TearDown() override { ServerRoot = IVarnel::_nil(); }

  static ICommonRDiscipline_var Discipline(CORBA::Long Kind, const QString& Name) {
    ICommonRDisciplineList_var list = ServerRoot->GetDisciplineList(Kind);
    TCommonRDisciplineSeq_var all = list->GetDisciplines();
    for (CORBA::ULong i = 0; i < all->length(); ++i) {
      if (QString::fromUtf8(CORBA::String_var(all[i]->GetName()).in()) == Name)
        return ICommonRDiscipline::_duplicate(all[i]);
    }
    return ICommonRDiscipline::_nil();
  }
  static QStringList Texts(QTreeWidgetItem* Parent, TZynRCThemeViewer& Tree) {
    QStringList texts;
    const int count = Parent ? Parent->childCount() : Tree.topLevelItemCount();
    for (int i = 0; i < count; ++i) texts << (Parent ? Parent->child(i) : Tree.topLevelItem(i))->text(0);
    return texts;
  }
  static QTreeWidgetItem* Find(TZynRCThemeViewer& Tree, const QString& Text) {
    const QList<QTreeWidgetItem*> found = Tree.findItems(Text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  static ICommonRTheme_var ThemeOf(TZynRCThemeViewer& Tree, QTreeWidgetItem* Node) {
    ICommonRTheme_var theme;
    Tree.GetNodeTheme(Node, theme);
    return theme;
  }
  std::unique_ptr<TZynRCThemeViewer> Tree(int Mode = 1) {
    auto tree = std::make_unique<TZynRCThemeViewer>();
    tree->Mode = Mode;
    tree->resize(300, 400);
    tree->OnThemeSelect = [this](TZynRCThemeViewer*, QTreeWidgetItem* Node) { fired_.push_back(Node); };
    return tree;
  }

  std::vector<QTreeWidgetItem*> fired_;
};

TEST_F(RubricatorTest, ThemesComeInServerOrderAndLoadTheirChildrenOnceOnExpanding) {
  auto tree = Tree();
  tree->SetDiscipline(Discipline(1, "Математика"));
  // By GetOrder, not by name.
  EXPECT_EQ(Texts(nullptr, *tree), (QStringList{"Геометрия", "Числа", "Алгебра"}));

  QTreeWidgetItem* algebra = Find(*tree, "Алгебра");
  QTreeWidgetItem* geometry = Find(*tree, "Геометрия");
  ASSERT_TRUE(algebra && geometry);
  // The expander shows before the children are there.
  EXPECT_EQ(algebra->childCount(), 0);
  EXPECT_EQ(algebra->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  EXPECT_EQ(geometry->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
  EXPECT_EQ(algebra->data(0, TSelectedTreeNodeDelegate::SelectedImageRole).toInt(), 0);

  algebra->setExpanded(true);
  EXPECT_EQ(Texts(algebra, *tree), (QStringList{"Уравнения", "Многочлены"}));
  EXPECT_EQ(tree->GetNodeImageIndex(algebra), 1);
  algebra->setExpanded(false);
  EXPECT_EQ(tree->GetNodeImageIndex(algebra), 0);
  algebra->setExpanded(true);
  EXPECT_EQ(algebra->childCount(), 2);  // not loaded twice

  QTreeWidgetItem* equations = Find(*tree, "Уравнения");
  ASSERT_TRUE(equations);
  equations->setExpanded(true);
  EXPECT_EQ(Texts(equations, *tree), (QStringList{"Квадратные уравнения", "Линейные уравнения"}));
}

TEST_F(RubricatorTest, TheSameDisciplineKeepsTheTreeAndAnotherRebuildsIt) {
  auto tree = Tree();
  const ICommonRDiscipline_var maths = Discipline(1, "Математика");
  tree->SetDiscipline(maths);
  QTreeWidgetItem* algebra = Find(*tree, "Алгебра");
  algebra->setExpanded(true);
  QTreeWidgetItem* polynomials = Find(*tree, "Многочлены");
  tree->setCurrentItem(polynomials);

  // Another reference to the same discipline.
  const ICommonRDiscipline_var again =
      ICommonRDiscipline::_narrow(IBaseObject_var(ServerRoot->GetObjectByID(maths->GetID())));
  tree->SetDiscipline(again);
  EXPECT_EQ(tree->topLevelItem(2), algebra);
  EXPECT_TRUE(algebra->isExpanded());
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{polynomials});
  EXPECT_EQ(CORBA::String_var(tree->GetSelectedTheme()->GetName()).in(), std::string("Многочлены"));

  tree->SetDiscipline(Discipline(1, "Русский язык"));
  EXPECT_EQ(Texts(nullptr, *tree), (QStringList{"Фонетика", "Орфография"}));
  EXPECT_TRUE(CORBA::is_nil(ICommonRTheme_var(tree->GetSelectedTheme())));

  tree->SetDiscipline(ICommonRDiscipline::_nil());
  EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST_F(RubricatorTest, ThemesWithContentAreMarkedUnderEachTreesMode) {
  auto lessons = Tree(1);
  auto media = Tree(0);
  auto other = Tree(2);
  for (TZynRCThemeViewer* tree : {lessons.get(), media.get(), other.get()})
    tree->SetDiscipline(Discipline(1, "Математика"));

  struct TCase {
    TZynRCThemeViewer* tree;
    const char* theme;
    bool marked;
  };
  for (const TCase& c : {TCase{lessons.get(), "Геометрия", true}, TCase{media.get(), "Геометрия", true},
                         TCase{lessons.get(), "Алгебра", false}, TCase{media.get(), "Числа", false},
                         TCase{other.get(), "Геометрия", false}}) {
    SCOPED_TRACE(std::string(c.theme) + " mode " + std::to_string(c.tree->Mode));
    QTreeWidgetItem* node = Find(*c.tree, c.theme);
    ASSERT_TRUE(node);
    EXPECT_EQ(c.tree->IsNodeMarked(node), c.marked);
    QFont font("Arial");
    font.setBold(true);
    QColor color;
    EXPECT_TRUE(c.tree->CustomDrawItem(node, false, font, color));
    EXPECT_EQ(font.family(), "Microsoft Sans Serif");
    EXPECT_FALSE(font.bold());
    EXPECT_EQ(font.underline(), c.marked);
    EXPECT_EQ(color == QColor(0x2A, 0x63, 0x9E), c.marked);
    // A selected node is left to the selected-node painter.
    EXPECT_FALSE(c.tree->CustomDrawItem(node, true, font, color));
  }
}

TEST_F(RubricatorTest, GoingToAPathSelectsTheDeepestMatchAndAnnouncesIt) {
  const ICommonRDiscipline_var maths = Discipline(1, "Математика");
  const ICommonRTheme_var algebra =
      ICommonRTheme::_narrow(IBaseObject_var(ICommonRThemeList_var(maths->GetThemes())->GetItem(2)));
  ASSERT_EQ(CORBA::String_var(algebra->GetName()).in(), std::string("Алгебра"));
  const ICommonRTheme_var equations =
      ICommonRTheme::_narrow(IBaseObject_var(IBriefCaseList_var(algebra->GetSubThemes())->GetItem(1)));
  ASSERT_EQ(CORBA::String_var(equations->GetName()).in(), std::string("Уравнения"));
  // A theme of another discipline is found nowhere in this tree.
  const ICommonRTheme_var foreign = ICommonRTheme::_narrow(
      IBaseObject_var(ICommonRThemeList_var(Discipline(1, "Русский язык")->GetThemes())->GetItem(0)));

  struct TCase {
    const char* name;
    TCommonRThemeSeq path;
    const char* selected;  // nullptr: nothing selected, nothing fired
  };
  const TCase cases[] = {
      {"whole path", {algebra, equations}, "Уравнения"},
      {"unknown deeper theme", {algebra, equations, foreign}, "Уравнения"},
      {"nil deeper theme", {algebra, ICommonRTheme::_nil()}, "Алгебра"},
      {"unknown first theme", {foreign, algebra}, nullptr},
      {"empty path", {}, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto tree = Tree();
    tree->SetDiscipline(maths);
    fired_.clear();
    tree->SelectThemePath(c.path);
    if (!c.selected) {
      EXPECT_TRUE(fired_.empty());
      EXPECT_TRUE(tree->selectedItems().isEmpty());
      continue;
    }
    ASSERT_EQ(fired_.size(), 1u);
    ASSERT_TRUE(fired_[0]);
    EXPECT_EQ(fired_[0]->text(0), c.selected);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{fired_[0]});
    EXPECT_TRUE(Find(*tree, "Алгебра")->isExpanded());
  }
}

TEST_F(RubricatorTest, OnlyAClickOnTheSelectedNodesTextAnnouncesIt) {
  auto tree = Tree();
  tree->SetDiscipline(Discipline(1, "Математика"));
  tree->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
  QTreeWidgetItem* numbers = Find(*tree, "Числа");
  QTreeWidgetItem* geometry = Find(*tree, "Геометрия");
  const QRect text = tree->NodeTextRect(numbers);
  ASSERT_FALSE(text.isEmpty());

  // On the text: selected and announced, and again on every click.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, text.center());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, text.center());
  ASSERT_EQ(fired_.size(), 2u);
  EXPECT_EQ(fired_[0], numbers);
  EXPECT_EQ(fired_[1], numbers);
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{numbers});

  // Beside the text of another node, on the expander, with the right button: nothing.
  const QRect other = tree->NodeTextRect(geometry);
  const QRect row = tree->visualItemRect(numbers);
  fired_.clear();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(other.right() + 30, other.center().y()));
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() - 10, row.center().y()));
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, text.center());
  EXPECT_TRUE(fired_.empty());
  EXPECT_TRUE(numbers->isExpanded());  // the expander click opened it
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{numbers});

  // With the whole row selecting, a click beside the text selects but still announces nothing.
  tree->SetFullRowSelect(true);
  const QRect besideGeometry = tree->NodeTextRect(geometry);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                    QPoint(besideGeometry.right() + 30, besideGeometry.center().y()));
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{geometry});
  EXPECT_TRUE(fired_.empty());
}

TEST_F(RubricatorTest, TheHintNamesMarkedThemesOnlyAndNotUnderTheHourglass) {
  auto tree = Tree();
  tree->SetDiscipline(Discipline(1, "Математика"));
  tree->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
  const QPoint marked = tree->NodeTextRect(Find(*tree, "Геометрия")).center();
  const QPoint plain = tree->NodeTextRect(Find(*tree, "Числа")).center();
  QTest::mouseMove(tree->viewport(), marked);
  EXPECT_EQ(tree->toolTip(), "Просмотр уроков по теме");
  QTest::mouseMove(tree->viewport(), plain);
  EXPECT_TRUE(tree->toolTip().isEmpty());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QTest::mouseMove(tree->viewport(), marked);
  QApplication::restoreOverrideCursor();
  EXPECT_TRUE(tree->toolTip().isEmpty());
}

TEST_F(RubricatorTest, ANodeExpandingDoesNotTakeTheSelection) {
  auto tree = Tree();
  tree->SetDiscipline(Discipline(1, "Математика"));
  QTreeWidgetItem* geometry = Find(*tree, "Геометрия");
  QTreeWidgetItem* algebra = Find(*tree, "Алгебра");
  tree->setCurrentItem(geometry);
  algebra->setExpanded(true);
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{geometry});
  EXPECT_TRUE(tree->AllowSelectionChange);
  // The veto lasts no longer than the expansion.
  tree->setCurrentItem(algebra);
  EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{algebra});
}

TEST_F(RubricatorTest, DisciplineListsSortByLowerCasedNameAndLoadOnce) {
  auto list = MakeGrid<TZynDSRLessonDisciplineViewer>();
  list->SetBounds(0, 0, 300, 400);
  EXPECT_FALSE(list->IsLoaded);
  EXPECT_TRUE(CORBA::is_nil(ICommonRDiscipline_var(list->GetSelectedDiscipline())));
  list->Refresh();
  EXPECT_TRUE(list->IsLoaded);
  EXPECT_EQ(NamesOf(*list), (QStringList{"Биология", "География", "История России", "Литература",
                                         "Математика", "Русский язык", "Физика"}));
  list->SetCurrentRow(list->GetRow(4));
  EXPECT_EQ(CORBA::String_var(ICommonRDiscipline_var(list->GetSelectedDiscipline())->GetName()).in(),
            std::string("Математика"));
  list->ClearRows();
  EXPECT_FALSE(list->IsLoaded);
  EXPECT_EQ(list->GetRowCount(), 0);
}

TEST_F(RubricatorTest, TheMediaListShowsTwoGroupsAndTintsTheSecondToTheBottom) {
  auto list = MakeGrid<TZynDSRIODisciplineViewerEx>();
  list->SetBounds(0, 0, 300, 400);
  list->Refresh();
  EXPECT_EQ(NamesOf(*list),
            (QStringList{"Информационные объекты", "Изобразительное искусство", "Музыка", "Окружающий мир",
                         "Электронные учебные модули", "Природоведение", "Химия. 8 класс"}));
  EXPECT_EQ(list->SecondGroupIndex, 4);
  EXPECT_EQ(list->GroupColor, 0xCFF1E4u);

  for (int i = 0; i < list->GetRowCount(); ++i) {
    SCOPED_TRACE(i);
    auto* row = dynamic_cast<TZynDSRCDisciplineRowEx*>(list->GetRow(i));
    ASSERT_TRUE(row);
    const bool group = i == 0 || i == 4;
    EXPECT_EQ(row->IsGroupRow(), group);
    EXPECT_EQ(row->IsSelectable(), !group);
    EXPECT_EQ(row->GetShowIcon(), !group);
    EXPECT_EQ(row->GetIndentWidth(), group ? 4 : 25);
    EXPECT_EQ(row->GetRowColor(), i < 4 ? list->Color : 0xCFF1E4u);
  }

  // Painted: the empty area below the last row in the group's tint.
  list->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list.get()));
  const QImage picture = Picture(*list);
  const int below = list->GetRow(list->GetRowCount() - 1)->Bounds().Bottom + 20;
  ASSERT_LT(below, picture.height() - 5);
  EXPECT_EQ(QColor(picture.pixel(150, below)), QColor(0xE4, 0xF1, 0xCF));

  // A click on a group row does not make it the current row.
  const TDSRect group = list->GetRow(4)->Bounds();
  QTest::mouseClick(list.get(), Qt::LeftButton, {}, QPoint(100, (group.Top + group.Bottom) / 2));
  EXPECT_NE(list->GetCurrentRow(), list->GetRow(4));
}

}  // namespace

// The common content explorer against the development server: its construction and teardown
// order, the first load on request 1, the empty-briefcase note and frame, the folder caption,
// the layout of its left panel and the in-place renaming check.
#include "BriefCaseExplorerTestSupport.h"
#include "BriefCaseTestSupport.h"

#include "ActionLinkedList.h"
#include "RTZMMPictureButton.h"
#include "TalTextPageControl.h"
#include "ZynModules.h"
#include "frmTalForm.h"
#include "objects/ZynActiveUserUtils.h"

#include <QLabel>
#include <QStackedWidget>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace briefcase_demo;

namespace {

class BriefCaseExplorerTest : public TLessonSessionTest {
 protected:
  void TearDown() override {
    SetMessageBoxHook({});
    explorer_.reset();
    ReleaseActiveUserCaches();
    Detach();
  }
  void Build(const char* Login = "teacher1") {
    AttachWithPictures({QString::fromLatin1(Login)});
    if (HasFatalFailure()) return;
    explorer_ = MakeForm<TTestContentExplorer>();
    explorer_->resize(1000, 700);
  }
  QLabel* Note() const {
    for (QLabel* label : explorer_->pnlContentViewer->findChildren<QLabel*>())
      if (label->text() == TfrmZynCommonContentExplorer::NoFoldersText) return label;
    return nullptr;
  }
  QColor PanePixel(int X, int Y) const { return explorer_->pnlContentViewer->grab().toImage().pixelColor(X, Y); }

  std::unique_ptr<TTestContentExplorer> explorer_;
};

TEST(BriefCaseExplorerOrder, BuildsAndTearsDownStepByStep) {
  // The shared pictures are cut on first use: the library must be there by then.
  LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  QStringList steps;
  {
    auto explorer = MakeForm<TRecordingExplorer>(&steps);
    EXPECT_EQ(steps, (QStringList{"CreateTree", "TreeCreated", "CreateContentView", "CreateContentList",
                                  "GetTreeCaption", "CreatePageControl", "CreateCaptionPage", "LoadToolbarGlyphs",
                                  "LinkActionControls", "UpdateCommandStates", "AssignTreeEvents",
                                  "UpdateEmptyState", "ConstructDescendant", "EndConstruction",
                                  "ArrangeToolbarButtons", "SetupPopupMenu"}));
    // What the steps made: the seven buttons bound to their actions in a row on the toolbar
    // panel, the content pane in the white panel of the caption page.
    EXPECT_EQ(explorer->ActionLinks()->Count(), 7);
    EXPECT_EQ(explorer->ActionLinks()->ActionOf(explorer->btnCreateTheme), explorer->acAddTheme);
    EXPECT_EQ(explorer->btnAddDocument->parentWidget(), explorer->ToolbarPanel());
    EXPECT_EQ(explorer->btnAddDocument->x(), 5);
    EXPECT_EQ(explorer->btnCreateTheme->x(), 5 + 26 + 5);
    EXPECT_LT(explorer->btnCut->x(), explorer->btnDelete->x());
    EXPECT_EQ(explorer->btnDelete->toolTip(), "Удалить");
    EXPECT_EQ(explorer->pnlContentViewer->parentWidget(), explorer->WhitePanel());
    EXPECT_EQ(explorer->CaptionPage()->Control(), explorer->WhitePanel());
    EXPECT_EQ(explorer->PageControl()->TabWidth(), 120);
    EXPECT_EQ(explorer->PageControl()->Page(0), explorer->CaptionPage());
    EXPECT_EQ(explorer->CaptionPage()->FirstColor(), QColor(198, 165, 23));
    EXPECT_FALSE(explorer->pcPrimary->isVisibleTo(explorer.get()));
    EXPECT_EQ(explorer->FolderGrid()->parentWidget(), explorer->pnlContentViewer);
    EXPECT_EQ(explorer->Tree()->FolderGrid, explorer->FolderGrid());
    steps.clear();
  }
  EXPECT_EQ(steps, (QStringList{"DetachEvents", "FreeContentView", "FreeTree", "FreeThemeSource"}));
}

TEST_F(BriefCaseExplorerTest, RequestOneLoadsOnceAndMarksLoadedAlsoWithoutATree) {
  Build();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(explorer_->Loaded());
  EXPECT_EQ(explorer_->ThemeSource(), nullptr);
  explorer_->Refresh();
  explorer_->Refresh();
  EXPECT_EQ(explorer_->loads, 1);
  EXPECT_TRUE(explorer_->Loaded());
  EXPECT_FALSE(explorer_->Loading());
  ASSERT_NE(explorer_->ThemeSource(), nullptr);
  EXPECT_EQ(explorer_->Tree()->topLevelItemCount(), kTopFolders.size());
  EXPECT_EQ(explorer_->CaptionPage()->Caption(), "Папка: \"Планы уроков\"");
  ITheme_var folder;
  ASSERT_TRUE(explorer_->GetCurrentFolder(folder));
  EXPECT_STREQ(CORBA::String_var(folder->GetName()).in(), "Планы уроков");
  IBaseObject_var object;
  EXPECT_FALSE(explorer_->GetSelectedObject(object));
  explorer_->FolderGrid()->SetCurrentRow(explorer_->FolderGrid()->GetRow(0));
  EXPECT_TRUE(explorer_->GetSelectedObject(object));

  auto other = MakeForm<TTestContentExplorer>();
  other->RemoveTree();
  other->Refresh();
  EXPECT_TRUE(other->Loaded());
  EXPECT_EQ(other->loads, 1);
}

TEST_F(BriefCaseExplorerTest, AnEmptyBriefcaseShowsTheNoteAndFrameUntilTheFirstFolder) {
  Build("teacher2");
  if (HasFatalFailure()) return;
  explorer_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer_.get()));
  explorer_->Refresh();
  EXPECT_TRUE(explorer_->NoFolders());
  ASSERT_NE(Note(), nullptr);
  EXPECT_FALSE(explorer_->FolderGrid()->isVisible());
  EXPECT_EQ(PanePixel(1, 1), QColor(42, 99, 158));
  EXPECT_EQ(PanePixel(0, 0), QColor(Qt::white));
  EXPECT_EQ(PanePixel(explorer_->pnlContentViewer->width() - 2, 20), QColor(42, 99, 158));
  EXPECT_EQ(explorer_->CaptionPage()->Caption(), QString());

  explorer_->ThemeSource()->AddFolder(nullptr, QString());
  explorer_->Tree()->EndEditing();
  EXPECT_FALSE(explorer_->NoFolders());
  EXPECT_EQ(Note(), nullptr);
  EXPECT_TRUE(explorer_->FolderGrid()->isVisible());
  EXPECT_NE(PanePixel(1, 1), QColor(42, 99, 158));
  EXPECT_EQ(explorer_->CaptionPage()->Caption(), "Папка: \"Новая папка\"");
}

TEST_F(BriefCaseExplorerTest, TheCaptionNamesTheFolderTrimmedAndTheTreePanelKeepsItsPlace) {
  Build();
  if (HasFatalFailure()) return;
  explorer_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer_.get()));
  explorer_->Refresh();
  TBriefCaseTree* tree = explorer_->Tree();
  tree->currentItem()->setText(0, QStringLiteral("  Планы уроков  "));
  tree->OnClick();
  EXPECT_EQ(explorer_->CaptionPage()->Caption(), "Папка: \"Планы уроков\"");

  for (const QSize size : {QSize(1000, 700), QSize(800, 500), QSize(1200, 900)}) {
    SCOPED_TRACE(size.width());
    explorer_->resize(size);
    QTest::qWait(20);
    const QRect panel = explorer_->pnlTreeConteiner->geometry();
    EXPECT_EQ(panel.topLeft(), QPoint(15, 15));
    EXPECT_EQ(panel.width(), explorer_->pnlLeft->width() - 37);
  }
  explorer_->pnlLeft->setFixedWidth(300);
  QTest::qWait(20);
  EXPECT_EQ(explorer_->pnlTreeConteiner->width(), 263);
}

TEST_F(BriefCaseExplorerTest, AReadOnlyFolderIsNotRenamedInPlace) {
  Build();
  if (HasFatalFailure()) return;
  explorer_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorer_.get()));
  explorer_->Refresh();
  TBriefCaseTree* tree = explorer_->Tree();
  QTreeWidgetItem* council = tree->topLevelItem(4);
  ASSERT_EQ(council->text(0), "Материалы к педсовету");
  tree->Select(council);
  tree->EditNode(council);
  EXPECT_FALSE(tree->IsEditing());
  tree->Select(tree->topLevelItem(1));
  tree->EditNode(tree->topLevelItem(1));
  EXPECT_TRUE(tree->IsEditing());
  tree->EndEditing();
}

}  // namespace

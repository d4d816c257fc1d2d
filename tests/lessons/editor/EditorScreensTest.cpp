// The item editor on a virtual X display against the development server, kept in screens/ for
// a reviewer: a demo slide with a selected container (grips, palette, toolbars), its popup menu
// over a selected word of a text with a formula, and a demo test (question and task).
#include "ZynLCLIEditor.h"
#include "ZynLCLIEditorPM.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynFrameRichEditToolBars.h"

#include "RichEditTal.h"

#include "LessonSession.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QAction>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class EditorScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();
    items_ = AsLesson(IBaseObject_var(control_->FindObjectByGUID(kFractions)))->GetLessonItems();

    // A window as the constructor lays it out: the toolbars above the panel that hosts the editor.
    window_ = std::make_unique<QWidget>();
    window_->resize(900, 620);
    window_->setWindowTitle(QStringLiteral("Редактор"));
    host_ = new QWidget(window_.get());
    host_->setGeometry(0, 40, 900, 580);
    editor_ = MakeEditor<TZynLCLIEditor>(host_, GetSkinData());
    editor_->ToolBars()->setParent(window_.get());
    editor_->ToolBars()->setGeometry(0, 0, 900, 40);
    editor_->SetToolBarsVisible(true);
    window_->show();
    editor_->AlignToHost();
  }
  void TearDown() override {
    window_.reset();
    items_ = ILessonItemList::_nil();
    Detach();
  }

  std::vector<TZynCommonLIIOContainer*> OwnContainers() {
    std::vector<TZynCommonLIIOContainer*> containers, own;
    TZynLCLIEditor::CollectIOContainers(editor_, containers);
    for (TZynCommonLIIOContainer* container : containers)
      if (container->OwnEnabled()) own.push_back(container);
    return own;
  }

  ILessonItemList_var items_;
  std::unique_ptr<QWidget> window_;
  QWidget* host_ = nullptr;
  TZynLCLIEditor* editor_ = nullptr;
};

TEST_F(EditorScreensTest, ASlideWithASelectedText) {
  editor_->SetMasterSlide(AsLessonMasterSlide(ILessonItem_var(items_->GetLessonItem(0))));
  editor_->SetEditable(true);
  editor_->SetItem(ILessonItem_var(items_->GetLessonItem(2)));
  const auto own = OwnContainers();
  ASSERT_EQ(own.size(), 3u);
  own[2]->SetSelected(true);
  ASSERT_EQ(editor_->SelectedContainer(), own[2]);
  SaveScreen(window_.get(), "editor-slide-selected");
}

TEST_F(EditorScreensTest, ThePopupMenuOverASelectedWord) {
  editor_->SetEditable(true);
  editor_->SetItem(ILessonItem_var(items_->GetLessonItem(2)));
  const auto own = OwnContainers();
  ASSERT_EQ(own.size(), 3u);
  own[2]->SetSelected(true);
  TRichEditTal* edit = own[2]->RichEdit();
  ASSERT_NE(edit, nullptr);
  // A formula at the end of the text, as the menu's second item puts it there.
  edit->moveCursor(QTextCursor::End);
  const TZynLCLIEditor::TFormulaPrompt kept = TZynLCLIEditor::FormulaPrompt();
  TZynLCLIEditor::FormulaPrompt() = [](QWidget*, QString& formula) {
    formula = QStringLiteral("S = π · r²");
    return true;
  };
  EXPECT_TRUE(editor_->InsertFormula(own[2]));
  TZynLCLIEditor::FormulaPrompt() = kept;
  QTextCursor word(edit->document());
  word.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
  edit->setTextCursor(word);
  // Below the text, so that the formula at its end stays in sight.
  const QPoint at = edit->viewport()->mapToGlobal(edit->cursorRect(word).bottomRight() + QPoint(0, 40));
  ASSERT_TRUE(editor_->PopupMenu()->PopupAt(at.x(), at.y()));
  EXPECT_TRUE(editor_->PopupMenu()->miInsertHyperlink->isEnabled());
  SaveScreenArea(window_.get(), "editor-popup-menu");
  editor_->PopupMenu()->hide();
}

TEST_F(EditorScreensTest, ATestWithItsQuestionAndTask) {
  editor_->SetEditable(true);
  editor_->SetItem(ILessonItem_var(items_->GetLessonItem(7)));
  SaveScreen(window_.get(), "editor-test");
}

}  // namespace

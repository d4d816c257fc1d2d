// The item editor on a virtual X display against the development server, kept in screens/ for
// a reviewer: a demo slide with a selected container (grips, palette, toolbars), its popup menu
// over a selected word of a text with a formula, a demo test (question and task), and demo slides
// at three scales with every text fitting its box.
#include "ZynLCLIEditor.h"
#include "ZynLCLIEditorPM.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynFrameRichEditToolBars.h"

#include "RichEditTal.h"

#include "LessonSession.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QTextDocument>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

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

// A text box shown at a scale shows its whole text at that scale: the font and the box are
// scaled together, as on the full-size slide. Every text container of the demo slides (the
// master slide's title band included) lays its text out no taller than its box, at the scales
// of the pickers (about a half), of a small constructor window and of the full-size slide.
TEST_F(EditorScreensTest, EveryTextFitsItsBoxAtEveryScale) {
  struct TSlide {
    const char* Lesson;
    int Index;
    const char* Name;
  };
  const TSlide slides[] = {
      {kCompare, 0, "compare-title"}, {kCompare, 2, "compare-pictures"}, {kFractions, 1, "fractions-what"},
      {kFractions, 2, "fractions-half"}, {kFractions, 6, "fractions-equal"},
  };
  editor_->SetEditable(true);
  for (const TSlide& slide : slides) {
    ILesson_var lesson = AsLesson(IBaseObject_var(control_->FindObjectByGUID(slide.Lesson)));
    ASSERT_FALSE(CORBA::is_nil(lesson));
    ILessonItemList_var items = lesson->GetLessonItems();
    editor_->SetMasterSlide(ILessonMasterSlide_var(lesson->GetMasterSlide()));
    for (const double scale : {0.5, 0.75, 1.0}) {
      const QString name = QStringLiteral("editor-texts-%1-%2").arg(QString::fromLatin1(slide.Name)).arg(int(scale * 100));
      SCOPED_TRACE(name.toStdString());
      host_->resize(int(800 * scale), int(500 * scale));
      editor_->AlignToHost();
      ASSERT_DOUBLE_EQ(editor_->Scale(), scale);
      editor_->SetItem(ILessonItem_var(items->GetLessonItem(slide.Index)));
      QApplication::processEvents();
      std::vector<TZynCommonLIIOContainer*> containers;
      TZynLCLIEditor::CollectIOContainers(editor_, containers);
      int texts = 0;
      for (TZynCommonLIIOContainer* container : containers) {
        TRichEditTal* edit = container->RichEdit();
        if (!edit || !container->isVisible()) continue;
        ++texts;
        const double laidOut = edit->document()->size().height();
        EXPECT_LE(laidOut, container->height())
            << edit->toPlainText().toStdString() << " in a box " << container->width() << " x " << container->height();
      }
      EXPECT_GT(texts, 0);
      SaveScreen(window_.get(), name.toUtf8().constData());
    }
  }
  host_->resize(900, 580);
  editor_->AlignToHost();
}

TEST_F(EditorScreensTest, ATestWithItsQuestionAndTask) {
  editor_->SetEditable(true);
  editor_->SetItem(ILessonItem_var(items_->GetLessonItem(7)));
  SaveScreen(window_.get(), "editor-test");
}

}  // namespace

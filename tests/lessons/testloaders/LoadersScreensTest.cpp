// The ten demo tests in the constructor on a virtual X display, kept in screens/ for a reviewer:
// question, task and each kind's answer part laid out on the editor.
#include "ZynLCLIEditor.h"

#include "ZynFrameRichEditToolBars.h"

#include "LessonSession.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

class LoadersScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();

    // The constructor's window: the toolbars above the panel that hosts the editor.
    window_ = std::make_unique<QWidget>();
    window_->resize(900, 620);
    window_->setWindowTitle(QStringLiteral("Конструктор"));
    host_ = new QWidget(window_.get());
    host_->setGeometry(0, 40, 900, 580);
    editor_ = MakeEditor<TZynLCLIEditor>(host_, GetSkinData());
    editor_->ToolBars()->setParent(window_.get());
    editor_->ToolBars()->setGeometry(0, 0, 900, 40);
    editor_->SetToolBarsVisible(true);
    editor_->SetEditable(true);
    window_->show();
    editor_->AlignToHost();
  }
  void TearDown() override {
    window_.reset();
    Detach();
  }

  ILessonItem_ptr Item(const char* lesson, int index) {
    ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(lesson)))->GetLessonItems();
    return items->GetLessonItem(index);
  }

  std::unique_ptr<QWidget> window_;
  QWidget* host_ = nullptr;
  TZynLCLIEditor* editor_ = nullptr;
};

TEST_F(LoadersScreensTest, EachKindInTheConstructor) {
  const struct {
    int kind;
    const char* lesson;
    int index;
  } tests[] = {{1, kFractions, 7}, {2, kFractions, 8}, {3, kFractions, 9}, {4, kFractions, 10}, {5, kSpeech, 1},
               {6, kFractions, 11}, {7, kSpeech, 2}, {8, kFractions, 12}, {9, kSpeech, 3}, {10, kSpeech, 4}};
  for (const auto& t : tests) {
    SCOPED_TRACE(t.kind);
    ILessonItem_var item = Item(t.lesson, t.index);
    ASSERT_EQ(AsLessonTest(item)->GetLessonTestType(), t.kind);
    editor_->SetItem(item);
    SaveScreen(window_.get(), QStringLiteral("constructor-kind-%1").arg(t.kind, 2, 10, QLatin1Char('0')).toUtf8().constData());
  }
}

}  // namespace

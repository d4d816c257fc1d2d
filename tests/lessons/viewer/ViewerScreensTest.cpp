// The ten demo tests in the viewer on a virtual X display, in mode 1 (a student answers, after a
// few answers given) and in mode 2 (the right answers shown), kept in screens/ for a reviewer.
#include "ZynLCLIViewer.h"
#include "ZynLCLTVLoaders.h"

#include "LessonSession.h"
#include "ZynLPTestItemsBoxes.h"

#include "ZynLPContinueSequenceItemContainer.h"
#include "ZynLPInputSomeTextSmallItemContainer.h"
#include "ZynPlayerAnswerContainers.h"

#include "ScreenShots.h"
#include "dtmdlZynSkinData.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ViewerScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures({"student1"});
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();

    // The player's panel: the viewer inside with its margin, on the player's grey.
    window_ = std::make_unique<QWidget>();
    window_->resize(808, 508);
    window_->setWindowTitle(QStringLiteral("Просмотр"));
    QPalette grey = window_->palette();
    grey.setColor(QPalette::Window, QColor(0xC8, 0xCD, 0xD6));
    window_->setPalette(grey);
    window_->setAutoFillBackground(true);
    viewer_ = MakeEditor<TZynLCLIViewer>(window_.get(), GetSkinData());
    window_->show();
    viewer_->AlignToHost();
  }
  void TearDown() override {
    window_.reset();
    Detach();
  }

  ILessonTest_var Test(const char* lesson, int index) {
    ILessonItemList_var items = AsLesson(IBaseObject_var(control_->FindObjectByGUID(lesson)))->GetLessonItems();
    return AsLessonTest(ILessonItem_var(items->GetLessonItem(index)));
  }

  std::unique_ptr<QWidget> window_;
  TZynLCLIViewer* viewer_ = nullptr;
};

TEST_F(ViewerScreensTest, EachKindAnsweringAndWithTheAnswers) {
  const struct {
    int kind;
    const char* lesson;
    int index;
  } tests[] = {{1, kFractions, 7}, {2, kFractions, 8}, {3, kFractions, 9}, {4, kFractions, 10}, {5, kSpeech, 1},
               {6, kFractions, 11}, {7, kSpeech, 2}, {8, kFractions, 12}, {9, kSpeech, 3}, {10, kSpeech, 4}};
  for (const auto& t : tests) {
    SCOPED_TRACE(t.kind);
    ILessonTest_var test = Test(t.lesson, t.index);
    ASSERT_EQ(test->GetLessonTestType(), t.kind);
    // The demo's sequence test hides nothing: its last item hidden, as the constructor writes it.
    if (t.kind == 6) {
      auto model = TestLoaderRegistry().GetModelClass(6)(test);
      AsModel<TZynVRLLessonTestContinueSequence>(model.get())->Items.back()->Reserved = -1;
      LessonObjectsPool()->Models->AddModel(test->GetObjectKey(), model);
    }
    for (const std::uint8_t mode : {1, 2}) {
      viewer_->Mode = mode;
      viewer_->SetItem(test);
      if (mode == 1) {
        // A typed answer in the edits, so that their text shows.
        if (auto* loader = dynamic_cast<TZynLCLTVSTLoader*>(viewer_->Loader()))
          loader->AnswerControl->Edit()->setText(QStringLiteral("1/3"));
        if (auto* box = viewer_->findChild<TZynLPInputSomeTextSmallTestItemsBox*>())
          if (auto* line = qobject_cast<TZynLPInputSomeTextSmallItemContainer*>(box->Items().front()))
            line->PlayerAnswerPart()->Edit()->setText(QStringLiteral("существительное"));
        if (auto* box = viewer_->findChild<TZynLPContinueSequenceTestItemsBox*>())
          for (TZynLCLTCommonItemContainer* row : box->Items())
            if (auto* item = qobject_cast<TZynLPContinueSequenceItemContainer*>(row); item && item->AnswerEdit())
              item->AnswerEdit()->setText(QStringLiteral("1/32"));
      }
      SaveScreen(window_.get(),
                 QStringLiteral("viewer-kind-%1-mode%2").arg(t.kind, 2, 10, QLatin1Char('0')).arg(mode).toUtf8().constData());
    }
  }
}

}  // namespace

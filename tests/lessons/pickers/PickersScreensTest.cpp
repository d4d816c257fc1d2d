// Both pickers on a virtual X display, opened as the teacher explorer would open them: the link
// picker on a lesson, the slide picker with two items checked, and a picker on an empty lesson.
// The pictures are kept in screens/ for a reviewer.
#include "ZynLessonPickers.h"
#include "fmReadOnlyLC.h"
#include "frmZynSLILC.h"

#include "LessonSession.h"
#include "ZynNavigatorOfLesson.h"

#include "ScreenShots.h"
#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kParts = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";

class PickersScreensTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  }

  // Runs Step on the picker once its modal loop runs and it is on the screen.
  template <class T>
  static void WhenShown(std::function<void(T*)> Action) {
    // The splash before the window runs events too: wait until the picker's own loop runs.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
      auto* picker = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!picker || !picker->InModalLoop()) return;
      timer->stop();
      timer->deleteLater();
      Action(picker);
    });
    timer->start(10);
  }
};

TEST_F(PickersScreensTest, BothPickersAndAnEmptyOne) {
  WhenShown<TfmReadOnlyLC>([](TfmReadOnlyLC* Picker) {
    Picker->Navigator->SelectItem(1);
    SaveScreen(Picker, "01-link-picker");
    Picker->btnInsert->click();
  });
  ILessonItem_var item;
  PickHyperLinkTargetSlide(Lesson(kCompare), item);
  EXPECT_FALSE(CORBA::is_nil(item));

  WhenShown<TfrmZynSLILC>([](TfrmZynSLILC* Picker) {
    for (int i : {0, 2}) Picker->Navigator->Click(Picker->Navigator->CheckBoxRect(i).center());
    SaveScreen(Picker, "02-slide-picker");
    Picker->btnInsert->click();
  });
  TLessonItemSeq items;
  EXPECT_TRUE(PickSlidesToInsert(Lesson(kFractions), Find(kParts), items));
  EXPECT_EQ(items.length(), 2u);

  WhenShown<TfmReadOnlyLC>([](TfmReadOnlyLC* Picker) {
    SaveScreen(Picker, "03-empty-picker");
    Picker->btnCancel->click();
  });
  PickHyperLinkTargetSlide(Lesson(kEmptyLesson), item);
  EXPECT_TRUE(CORBA::is_nil(item));
}

}  // namespace

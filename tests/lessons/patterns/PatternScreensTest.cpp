// The slide-pattern dialogs on a virtual X display: the select dialog with the five saved
// patterns (one selected) and with none, and the save dialog. Kept in screens/ for a reviewer.
#include "ModalDialogs.h"
#include "ZynSlidePatternDialogs.h"
#include "fmInputNameLessonSlidePatternDlg.h"
#include "fmZynLessonSlidePatternSelectDlg.h"

#include "ZynSPPGride.h"

#include "LessonSession.h"

#include "ScreenShots.h"
#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"
#include "grid/DSCellList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kHyperlinks = "{5E23C0A0-1D2B-4C3D-8E4F-000000000050}";

class PatternScreensTest : public TLessonSessionTest {
 protected:
  void Start(int Index) {
    AttachWithPictures({QStringLiteral("teacher1"), QStringLiteral("teacher2")}, Index);
    if (HasFatalFailure()) return;
    ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
    CreateLessonObjectsPool();
  }

  // A slide of the demo lessons with a stored preview; the first of «Гиперссылки» without one.
  ILessonItem_var SlideWithPreview() {
    for (const char* guid : {kFractions, kCompare, kSpeech}) {
      const ILessonItemList_var items = Lesson(guid)->GetLessonItems();
      for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
        ILessonItem_var item = items->GetLessonItem(i);
        const TTalSchoolPicture_var preview = item->GetPreview();
        if (item->GetItemType() == 1 && preview->length() > 0) return item;
      }
    }
    const ILessonItemList_var items = Lesson(kHyperlinks)->GetLessonItems();
    return items->GetLessonItem(0);
  }
};

TEST_F(PatternScreensTest, FivePatternsOneSelectedAndTheSaveDialog) {
  Start(0);
  if (HasFatalFailure()) return;
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    Dialog->Grid->SetCurrentCell(Dialog->Grid->GetRow(0)->Cells->GetCell(1));
    SaveScreen(Dialog, "01-pattern-select-five");
    Dialog->btnOK->click();
  });
  ILessonSlidePattern_var pattern;
  ExecuteSlidePatternSelectDialog(pattern);
  EXPECT_FALSE(CORBA::is_nil(pattern));

  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    SaveScreen(Dialog, "03-pattern-save");
    Dialog->btnCancel->click();
  });
  SaveSlideAsPattern(SlideWithPreview(), pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
}

TEST_F(PatternScreensTest, NoPatterns) {
  Start(1);
  if (HasFatalFailure()) return;
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    SaveScreen(Dialog, "02-pattern-select-none");
    Dialog->btnCancel->click();
  });
  ILessonSlidePattern_var pattern;
  ExecuteSlidePatternSelectDialog(pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
}

}  // namespace

#include "frmZynSLILC.h"

#include "ZynLCPickerRules.h"

#include "ZynNavigatorOfLesson.h"

#include "ZynFormControls.h"
#include "ZynModules.h"

#include <QLabel>

TfrmZynSLILC::TfrmZynSLILC(QWidget* Owner) : TfmReadOnlyLC(Owner) {
  setObjectName(QStringLiteral("frmZynSLILC"));
  lblCaption->setText(QStringLiteral("ВСТАВКА СЛАЙДОВ ИЗ ДРУГОГО УРОКА"));
}

void TfrmZynSLILC::AfterConstruction() {
  TfmReadOnlyLC::AfterConstruction();
  setWindowTitle(QStringLiteral("Вставка слайдов"));
}

int TfrmZynSLILC::NavigatorHeight() { return kSlidePickerNavigatorHeight; }

bool TfrmZynSLILC::HasValidSelection() { return Navigator && SlidePickerHasValidSelection(Navigator->CheckedCount()); }

void TfrmZynSLILC::LoadIconBitmap() {
  imgIcon->SetPicture(LoadResourcePicture(QStringLiteral("imgPlankaSlide")));
  imgIcon->resize(imgIcon->Picture().size());
}

void TfrmZynSLILC::CreateNavigator() {
  TfmReadOnlyLC::CreateNavigator();
  Navigator->SetCheckMode(true);
  Navigator->OnCheckChanged = [this](TZynNavigatorOfLessonItem*) { RunHandler([this] { UpdateInsertButton(); }); };
}

void TfrmZynSLILC::OpenNavigatorItem(QObject* /*Sender*/, int /*OldIndex*/, int NewIndex) {
  ILessonItem_var object;
  GetItemObject(NewIndex, object);
  LoadItemIntoEditor(object.in(), GetItemKey(NewIndex));
}

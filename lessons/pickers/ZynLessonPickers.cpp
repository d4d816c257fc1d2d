#include "ZynLessonPickers.h"

#include "frmZynSLILC.h"

#include "ZynLCUtils.h"
#include "ZynNavigatorOfLesson.h"

#include "ZynCaptions.h"
#include "ZynIntfConversions.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcPickers, "vintor.pickers")

// The waiting splash for as long as it lives, taken down also after a failure.
class TSplash {
 public:
  explicit TSplash(const QString& Text) {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, Text, tip);
  }
  ~TSplash() { HideWaitingSplash(); }
  TSplash(const TSplash&) = delete;
  TSplash& operator=(const TSplash&) = delete;
};

// The lesson set into Picker under the splash that names what opens.
void SetPickerLesson(TfmReadOnlyLC& Picker, ILesson_ptr Lesson) {
  TSplash splash(GetOpeningCaption(Lesson));
  Picker.SetLesson(Lesson);
}

// Copies that were made before a later one failed: they are not left behind without a place.
void DeleteCopies(TLessonItemSeq& Items) {
  for (CORBA::ULong i = 0; i < Items.length(); ++i) {
    if (CORBA::is_nil(Items[i])) continue;
    try {
      Items[i]->Delete();
    } catch (const CORBA::Exception& e) {
      qCWarning(lcPickers) << "a copied slide could not be deleted:" << e._name();
    }
  }
  Items.length(0);
}

}  // namespace

void PickHyperLinkTargetSlide(ILesson_ptr Lesson, ILessonItem_var& Item) {
  Item = ILessonItem::_nil();
  if (CORBA::is_nil(Lesson)) return;
  std::unique_ptr<TfmReadOnlyLC> picker = MakeForm<TfmReadOnlyLC>();
  TfrmZynCommonLForm::RunHandler([&] {
    picker->setWindowTitle(QStringLiteral("Вставить гиперссылку"));
    SetPickerLesson(*picker, Lesson);
    if (picker->ShowModal() != mrOk) return;
    picker->GetItemObject(picker->Navigator->CurrentIndex(), Item);
  });
}

bool PickSlidesToInsert(ILesson_ptr Lesson, IBaseObject_ptr Owner, TLessonItemSeq& Items) {
  Items.length(0);
  if (CORBA::is_nil(Lesson) || CORBA::is_nil(Owner)) return false;
  std::unique_ptr<TfrmZynSLILC> picker = MakeForm<TfrmZynSLILC>();
  bool result = false;
  TfrmZynCommonLForm::RunHandler([&] {
    SetPickerLesson(*picker, Lesson);
    const bool inserted = picker->ShowModal() == mrOk;
    // The dialog leaves the screen before anything else happens.
    QCoreApplication::processEvents();
    if (!inserted) return;
    TLessonItemSeq checked;
    picker->Navigator->GetCheckedItems(checked);
    TSplash splash(QStringLiteral("Идет копирование слайдов урока"));
    try {
      Items.length(checked.length());
      for (CORBA::ULong i = 0; i < checked.length(); ++i) {
        const IBaseObject_var copy = checked[i]->Copy(Owner);
        Items[i] = AsLessonItem(copy.in());
      }
    } catch (...) {
      DeleteCopies(Items);
      throw;
    }
    result = true;
  });
  return result;
}

// The read-only lesson pickers against the development server and its demo lessons (widgets
// offscreen): the empty notes, "Вставить" in both pickers, the copies of the checked items, the
// master slide rule, the layout at known client sizes and the viewer that takes no input.
#include "ZynLCPickerRules.h"
#include "ZynLessonPickers.h"
#include "fmReadOnlyLC.h"
#include "frmZynSLILC.h"

// The editor's design headers and the form controls' header both define BgrColor.
#define BgrColor ZynFormsBgrColor
#include "ZynFormControls.h"
#undef BgrColor

#include "ZynLCLIEditor.h"
#include "LessonSession.h"
#include "ZynLCPanel.h"
#include "ZynNavigatorOfLesson.h"

#include "ZynMessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const char* const kParts = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";       // own: receives the copies

class PickersServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return int(mrOk);
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    Detach();
  }


  // Runs Action on the picker once its modal loop runs.
  template <class T>
  static void WhenModal(std::function<void(T*)> Action) {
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
  // A click on item Index's check box.
  static void ToggleCheck(TfmReadOnlyLC* Picker, int Index) {
    Picker->Navigator->Click(Picker->Navigator->CheckBoxRect(Index).center());
  }

  QStringList messages_;
};

TEST_F(PickersServerTest, EmptyLessonsShowTheirNoteWithoutInsert) {
  const std::pair<const char*, const char*> cases[] = {
      {kEmptyLesson, "В уроке отсутствуют слайды."},
      {kEmptyPresentation, "В презентации отсутствуют слайды."},
      {kEmptyTestWork, "В контрольной работе отсутствуют тесты."},
  };
  for (const auto& [guid, note] : cases) {
    SCOPED_TRACE(note);
    for (const bool slides : {false, true}) {
      std::unique_ptr<TfmReadOnlyLC> picker =
          slides ? std::unique_ptr<TfmReadOnlyLC>(MakeForm<TfrmZynSLILC>()) : MakeForm<TfmReadOnlyLC>();
      picker->SetLesson(Lesson(guid));
      auto* label = picker->pnlContainer->findChild<QLabel*>(QString::fromUtf8(NoteLabelName));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text(), QString::fromUtf8(note));
      EXPECT_FALSE(picker->btnInsert->isVisibleTo(picker.get()));
      EXPECT_TRUE(picker->btnCancel->isVisibleTo(picker.get()));
      EXPECT_FALSE(picker->pnlLNavigator->isVisibleTo(picker.get()));
      EXPECT_FALSE(picker->pnlLIDesigner->isVisibleTo(picker.get()));
    }
  }
  // "Отмена" closes it with nothing picked.
  WhenModal<TfmReadOnlyLC>([](TfmReadOnlyLC* Picker) { Picker->btnCancel->click(); });
  ILessonItem_var item;
  PickHyperLinkTargetSlide(Lesson(kEmptyLesson), item);
  EXPECT_TRUE(CORBA::is_nil(item));
  // A lesson with items shows them again, without the note.
  auto picker = MakeForm<TfmReadOnlyLC>();
  picker->SetLesson(Lesson(kEmptyLesson));
  picker->SetLesson(Lesson(kCompare));
  EXPECT_EQ(picker->pnlContainer->findChild<QLabel*>(QString::fromUtf8(NoteLabelName)), nullptr);
  EXPECT_TRUE(picker->btnInsert->isVisibleTo(picker.get()));
  EXPECT_TRUE(picker->pnlLNavigator->isVisibleTo(picker.get()));
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(PickersServerTest, LinkPickerInsertsTheSelectedItem) {
  auto picker = MakeForm<TfmReadOnlyLC>();
  EXPECT_EQ(picker->windowTitle(), QStringLiteral("Вставка ссылки"));
  EXPECT_EQ(picker->lblCaption->text(), QStringLiteral("ВСТАВКА ССЫЛКИ НА СЛАЙД УРОКА"));
  ILesson_var compare = Lesson(kCompare);
  picker->SetLesson(compare);
  // The first item is selected and shown on load, the master slide not among the items.
  ASSERT_EQ(picker->Navigator->CurrentIndex(), 0);
  EXPECT_EQ(picker->Navigator->GetItemCount(), 7);
  EXPECT_FALSE(picker->Navigator->IsMasterSelected());
  EXPECT_TRUE(picker->btnInsert->isEnabled());
  ASSERT_FALSE(CORBA::is_nil(picker->ItemEditor->Item()));
  EXPECT_EQ(picker->ItemEditor->Item()->GetObjectKey(), picker->GetItemKey(0));
  EXPECT_TRUE(picker->lblLessonName->text().contains(QStringLiteral("Сравнение дробей")));
  picker->Navigator->SelectItem(3);
  EXPECT_EQ(picker->ItemEditor->Item()->GetObjectKey(), picker->GetItemKey(3));
  EXPECT_TRUE(picker->btnInsert->isEnabled());
  picker.reset();

  const ILessonItemList_var items = compare->GetLessonItems();
  ILessonItem_var expected;
  WhenModal<TfmReadOnlyLC>([&expected](TfmReadOnlyLC* Picker) {
    EXPECT_EQ(Picker->windowTitle(), QStringLiteral("Вставить гиперссылку"));
    Picker->Navigator->SelectItem(2);
    Picker->GetItemObject(2, expected);
    Picker->btnInsert->click();
  });
  ILessonItem_var item;
  PickHyperLinkTargetSlide(compare, item);
  ASSERT_FALSE(CORBA::is_nil(item));
  ASSERT_FALSE(CORBA::is_nil(expected));
  EXPECT_EQ(item->GetID(), expected->GetID());

  WhenModal<TfmReadOnlyLC>([](TfmReadOnlyLC* Picker) { Picker->btnCancel->click(); });
  PickHyperLinkTargetSlide(compare, item);
  EXPECT_TRUE(CORBA::is_nil(item));
  // No lesson, no window.
  PickHyperLinkTargetSlide(ILesson::_nil(), item);
  EXPECT_TRUE(CORBA::is_nil(item));
}

TEST_F(PickersServerTest, SlidePickerInsertStartsEnabledThenFollowsTheChecks) {
  auto picker = MakeForm<TfrmZynSLILC>();
  EXPECT_EQ(picker->windowTitle(), QStringLiteral("Вставка слайдов"));
  EXPECT_EQ(picker->lblCaption->text(), QStringLiteral("ВСТАВКА СЛАЙДОВ ИЗ ДРУГОГО УРОКА"));
  picker->SetLesson(Lesson(kCompare));
  EXPECT_TRUE(picker->Navigator->CheckMode());
  EXPECT_EQ(picker->Navigator->CheckedCount(), 0);
  EXPECT_TRUE(picker->btnInsert->isEnabled());
  ToggleCheck(picker.get(), 1);
  EXPECT_EQ(picker->Navigator->CheckedCount(), 1);
  EXPECT_TRUE(picker->btnInsert->isEnabled());
  // The selected item is shown, whatever is checked.
  EXPECT_EQ(picker->ItemEditor->Item()->GetObjectKey(), picker->GetItemKey(1));
  ToggleCheck(picker.get(), 1);
  EXPECT_FALSE(picker->btnInsert->isEnabled());
  picker->Navigator->SelectItem(2);
  EXPECT_FALSE(picker->btnInsert->isEnabled());
  ToggleCheck(picker.get(), 3);
  EXPECT_TRUE(picker->btnInsert->isEnabled());
}

TEST_F(PickersServerTest, SlidePickerCopiesTheCheckedItemsInOrderOwnedByOwner) {
  ILesson_var compare = Lesson(kCompare);
  IBaseObject_var owner = Find(kParts);
  TLessonItemSeq items;
  // Nothing without a lesson or an owner.
  EXPECT_FALSE(PickSlidesToInsert(ILesson::_nil(), owner, items));
  EXPECT_FALSE(PickSlidesToInsert(compare, IBaseObject::_nil(), items));
  EXPECT_EQ(items.length(), 0u);

  control_->ResetCallCounts();
  // "Вставить" with nothing checked: true and nothing copied.
  WhenModal<TfrmZynSLILC>([](TfrmZynSLILC* Picker) { Picker->btnInsert->click(); });
  EXPECT_TRUE(PickSlidesToInsert(compare, owner, items));
  EXPECT_EQ(items.length(), 0u);
  // "Отмена": false, nothing copied, though items were checked.
  WhenModal<TfrmZynSLILC>([](TfrmZynSLILC* Picker) {
    ToggleCheck(Picker, 0);
    Picker->btnCancel->click();
  });
  EXPECT_FALSE(PickSlidesToInsert(compare, owner, items));
  EXPECT_EQ(items.length(), 0u);
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Copy"), 0);

  // Checked third, then first: copied in the navigator's order.
  std::vector<std::int32_t> sources;
  WhenModal<TfrmZynSLILC>([&sources](TfrmZynSLILC* Picker) {
    ToggleCheck(Picker, 3);
    ToggleCheck(Picker, 1);
    for (int i : {1, 3}) sources.push_back(Picker->Navigator->GetItem(i)->LessonItem()->GetID());
    Picker->btnInsert->click();
  });
  ASSERT_TRUE(PickSlidesToInsert(compare, owner, items));
  ASSERT_EQ(items.length(), 2u);
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Copy"), 2);
  const std::int32_t ownerId = owner->GetID();
  for (CORBA::ULong i = 0; i < items.length(); ++i) {
    ASSERT_FALSE(CORBA::is_nil(items[i]));
    EXPECT_NE(items[i]->GetID(), sources[i]);
    // Copied into the receiving lesson, the current user's.
    ILesson_var into = items[i]->GetLesson();
    ASSERT_FALSE(CORBA::is_nil(into));
    EXPECT_EQ(into->GetID(), ownerId);
    IUser_var user = items[i]->GetOwner();
    ASSERT_FALSE(CORBA::is_nil(user));
    EXPECT_EQ(user->GetID(), CurrentUser->GetID());
    const ILessonItemList_var list = compare->GetLessonItems();
    // The copy is of the source at the same place.
    ILessonItem_var source;
    for (CORBA::Long k = 0; k < list->GetCount(); ++k) {
      ILessonItem_var candidate = list->GetLessonItem(k);
      if (candidate->GetID() == sources[i]) source = candidate;
    }
    ASSERT_FALSE(CORBA::is_nil(source));
    EXPECT_EQ(items[i]->GetObjectType(), source->GetObjectType());
    EXPECT_EQ(QString::fromUtf8(CORBA::String_var(items[i]->GetName()).in()),
              QString::fromUtf8(CORBA::String_var(source->GetName()).in()));
  }
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(PickersServerTest, AFailedCopyShowsTheErrorAndLeavesNoCopiesBehind) {
  ILesson_var compare = Lesson(kCompare);
  IBaseObject_var owner = Find(kParts);
  IVarnelControl_ptr control = control_.in();
  WhenModal<TfrmZynSLILC>([control](TfrmZynSLILC* Picker) {
    ToggleCheck(Picker, 1);
    ToggleCheck(Picker, 3);
    // Another workstation deletes the second item to copy meanwhile.
    control->DeleteObject(Picker->Navigator->GetItem(3)->LessonItem()->GetID());
    Picker->btnInsert->click();
  });
  control_->ResetCallCounts();
  TLessonItemSeq items;
  EXPECT_FALSE(PickSlidesToInsert(compare, owner, items));
  EXPECT_EQ(items.length(), 0u);
  EXPECT_EQ(messages_.size(), 1);
  // The first copy was made and is deleted again.
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Copy"), 2);
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Delete"), 1);
}

TEST_F(PickersServerTest, ControlWorkShowsAndCopiesItsFirstVariantOnly) {
  ILesson_var work = Lesson(kTestWork);
  IBaseObject_var owner = Find(kParts);
  std::vector<std::int32_t> firstVariant;
  int variantCount = 0;
  WhenModal<TfrmZynSLILC>([&](TfrmZynSLILC* Picker) {
    variantCount = Picker->Navigator->VariantCount();
    EXPECT_EQ(Picker->Navigator->CurrentVariantNumber(), 1);
    for (int i = 0; i < Picker->Navigator->GetItemCount(); ++i) {
      firstVariant.push_back(Picker->Navigator->GetItem(i)->LessonItem()->GetID());
      ToggleCheck(Picker, i);
    }
    Picker->btnInsert->click();
  });
  TLessonItemSeq items;
  ASSERT_TRUE(PickSlidesToInsert(work, owner, items));
  EXPECT_EQ(variantCount, 3);
  ASSERT_FALSE(firstVariant.empty());
  // One copy per item of the first variant, none of the others'.
  EXPECT_EQ(items.length(), firstVariant.size());
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Copy"), static_cast<CORBA::LongLong>(firstVariant.size()));
}

TEST_F(PickersServerTest, MasterSlideMadeForAnOwnLessonOnlyAndNothingElseWritten) {
  ILesson_var fractions = Lesson(kFractions);
  ILesson_var zones = Lesson(kZones);
  ASSERT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(fractions->GetMasterSlide())));
  ASSERT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(zones->GetMasterSlide())));
  control_->ResetCallCounts();
  {
    auto picker = MakeForm<TfmReadOnlyLC>();
    picker->SetLesson(zones);
    EXPECT_FALSE(picker->Navigator->IsMasterSelected());
    for (int i = 1; i < picker->Navigator->GetItemCount(); ++i) picker->Navigator->SelectItem(i);
    picker->close();
  }
  EXPECT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(zones->GetMasterSlide())));
  EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), 0);
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Update"), 0);
  {
    auto picker = MakeForm<TfrmZynSLILC>();
    picker->SetLesson(fractions);
    // The master slide is not among the items to pick.
    EXPECT_FALSE(picker->Navigator->IsMasterSelected());
    EXPECT_FALSE(picker->Navigator->GetItem(0)->IsMaster());
    for (int i = 1; i < picker->Navigator->GetItemCount(); ++i) picker->Navigator->SelectItem(i);
    picker->close();
  }
  ILessonMasterSlide_var made = fractions->GetMasterSlide();
  ASSERT_FALSE(CORBA::is_nil(made));
  EXPECT_EQ(made->GetObjectType(), 27);
  // The master slide and the lesson are stored; leaving items and closing writes nothing more.
  EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), 1);
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Update"), 2);
}

TEST_F(PickersServerTest, DesignerSizeFollowsTheClientSize) {
  for (const bool slides : {false, true}) {
    std::unique_ptr<TfmReadOnlyLC> picker =
        slides ? std::unique_ptr<TfmReadOnlyLC>(MakeForm<TfrmZynSLILC>()) : MakeForm<TfmReadOnlyLC>();
    picker->SetLesson(Lesson(kCompare));
    // A hidden window gets its resize events only when shown.
    picker->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
    for (const QSize client : {QSize(792, 573), QSize(1000, 700), QSize(640, 480)}) {
      SCOPED_TRACE(testing::Message() << (slides ? "slides " : "link ") << client.width() << "x" << client.height());
      picker->SetClientSize(client.width(), client.height());
      QApplication::sendPostedEvents();
      ASSERT_EQ(picker->WorkPanel->size(), client);
      const QRect container = picker->pnlContainer->geometry();
      EXPECT_EQ(container, QRect(11, 11, client.width() - 22, client.height() - 55));
      const QRect nav = picker->pnlLNavigator->geometry();
      EXPECT_EQ(nav.height(), slides ? 125 : 105);
      const int c = container.height() - (nav.top() + nav.height()) - 20;
      const QRect designer = picker->pnlLIDesigner->geometry();
      EXPECT_EQ(designer.height(), c);
      EXPECT_EQ(designer.width(), static_cast<int>(std::lround(c * 800.0 / 500.0)));
      EXPECT_EQ(designer.left(), (container.width() - designer.width()) / 2);
      EXPECT_EQ(designer.top(), nav.top() + nav.height() + 10);
      EXPECT_EQ(picker->shpDesigner->geometry(), designer.adjusted(-1, -1, 1, 1));
      const QRect cancel = picker->btnCancel->geometry();
      EXPECT_EQ(cancel.left() + cancel.width(), container.left() + container.width());
      EXPECT_EQ(cancel.top(), client.height() - 25 - 11);
      EXPECT_EQ(picker->btnInsert->geometry().right() + 1 + 3, cancel.left());
    }
  }
}

TEST_F(PickersServerTest, TheViewerTakesNoInput) {
  auto picker = MakeForm<TfmReadOnlyLC>();
  picker->SetLesson(Lesson(kCompare));
  picker->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(picker.get()));
  EXPECT_FALSE(picker->pnlLIDesigner->isEnabled());
  EXPECT_FALSE(picker->ItemEditor->isEnabled());
  EXPECT_FALSE(picker->ItemEditor->Editable());
  const QPoint centre = picker->ItemEditor->rect().center();
  QTest::mouseClick(picker->ItemEditor, Qt::LeftButton, {}, centre);
  QWidget* hit = picker->ItemEditor->childAt(centre);
  if (hit) QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(picker->ItemEditor, centre));
  EXPECT_EQ(picker->ItemEditor->SelectedContainer(), nullptr);
  EXPECT_FALSE(picker->ItemEditor->hasFocus());
  EXPECT_TRUE(picker->WorkPanel->PlainBackground());
  picker->hide();
}

}  // namespace

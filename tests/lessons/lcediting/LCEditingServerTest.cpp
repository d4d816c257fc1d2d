// The lesson constructor window's editing and saving against the development server (widgets
// offscreen): what leaving an item writes (store counters), new items, a maker-supplied lesson, the
// created master slide, the empty-lesson note, paste and delete hooks, the test view type, the
// editing buttons, the back button's order of effects and a server failure inside a handler.
#include "ZynLCEditRules.h"
#include "ZynLCPanel.h"
#include "frmZynCommonLC.h"

#include "ZynLCLICommonLoader.h"
#include "ZynLCLIEditor.h"
#include "LessonSession.h"
#include "ZynLCUtils.h"
#include "ZynLITypeBrowserItem.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynVRLLessonItemType.h"
#include "ZynVRLLessonTests.h"

#include "ZynCommandRequest.h"
#include "ZynMessageDialog.h"
#include "frmZynARMHForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The window with its saves and notes logged.
class TTestLC : public TfrmZynCommonLC {
 public:
  using TfrmZynCommonLC::TfrmZynCommonLC;
  void SaveChanges() override {
    if (OnSaveChanges) OnSaveChanges();
    TfrmZynCommonLC::SaveChanges();
  }
  void SaveLessonItem(int Index) override {
    Log << QStringLiteral("save item %1").arg(Index);
    TfrmZynCommonLC::SaveLessonItem(Index);
  }
  void ShowEmptyLessonHint(bool Show) override {
    Log << QStringLiteral("note %1 with %2 entries")
               .arg(Show)
               .arg(Navigator ? Navigator->GetItemCount() : -1);
    TfrmZynCommonLC::ShowEmptyLessonHint(Show);
  }
  QStringList Log;
  std::function<void()> OnSaveChanges;
};

// A main window that records the requests it gets and the window's state at that moment.
class TTestMainForm : public TfrmZynARMHForm {
 public:
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    if (OnCommand) OnCommand(Request);
    Handled = true;
  }
  std::function<void(TZynCommandRequest&)> OnCommand;
};

struct TMessage {
  QString Text;
  int Kind;
};

class LCEditingServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.push_back({Text, Kind});
      return mrOk;
    });
    lc_ = MakeForm<TTestLC>();
    lc_->resize(1000, 700);
  }
  void TearDown() override {
    lc_.reset();
    SetMessageBoxHook({});
    Detach();
  }

  // A stored lesson of the current user, without a master slide, holding one item per type
  // given (a slide layout, or a test kind when negative); with Variants variants and no items.
  ILesson_var NewLesson(const char* Name, std::initializer_list<int> Types, int Variants = 0) {
    ILesson_var lesson = AsLesson(IBaseObject_var(ServerRoot->CreateObject(20)).in());
    EXPECT_FALSE(CORBA::is_nil(lesson));
    lesson->SetName(Name);
    lesson->Update(CurrentUser);
    int order = 0;
    for (int type : Types) {
      ILessonItem_var item;
      if (type > 0) {
        TZynVRLLessonSlideType layout(type);
        EXPECT_TRUE(CreateDefaultItemObject(layout, item));
      } else {
        EXPECT_TRUE(CreateDefaultItemObject(TestItemType(-type), item));
      }
      item->SetLesson(lesson);
      item->SetOrder(++order);
      item->Update(CurrentUser);
    }
    for (int n = Variants; n >= 1; --n) {
      ILessonVariant_var variant =
          ILessonVariant::_narrow(IBaseObject_var(ServerRoot->CreateObject(46)).in());
      variant->SetNumber(n);
      variant->SetLesson(lesson);
      variant->Update(CurrentUser);
    }
    return lesson;
  }
  // A click on a type button of that item type, as the slide type browser reports it.
  void ClickType(const TZynVRLLessonItemType& Type) {
    TZynLITypeBrowserItem button(nullptr);
    button.SetItemType(Type);
    lc_->TypeBrowserClick(&button);
  }
  // Whether the slide list offers its layout buttons: it and every button enabled.
  bool LayoutButtonsEnabled() {
    const QList<QAbstractButton*> buttons = lc_->scrlbxSlides->findChildren<QAbstractButton*>();
    if (buttons.isEmpty()) return false;
    for (QAbstractButton* button : buttons)
      if (!button->isEnabled()) return false;
    return true;
  }
  TZynNavigatorOfLessonItem* Entry(int Index) { return lc_->Navigator->GetItem(Index); }
  QString ServerComment(int Index) {
    CORBA::String_var text = Entry(Index)->LessonItem()->GetComment();
    return QString::fromUtf8(text.in());
  }
  QLabel* Note() { return lc_->WorkPanel->findChild<QLabel*>(QString::fromUtf8(NoteLabelName)); }
  bool Shown(QWidget* Widget) { return Widget && Widget->isVisibleTo(lc_.get()); }

  std::unique_ptr<TTestLC> lc_;
  std::vector<TMessage> messages_;
};

TEST_F(LCEditingServerTest, LeavingAnItemWritesOnlyWhatChanged) {
  lc_->SetLesson(NewLesson("Три слайда", {1, 2, 3}));
  ASSERT_EQ(lc_->Navigator->GetItemCount(), 4);  // the created master slide leads
  ASSERT_TRUE(Entry(0)->IsMaster());
  EXPECT_TRUE(lc_->CanEditLesson());
  EXPECT_TRUE(lc_->ItemEditor->Editable());
  EXPECT_TRUE(LayoutButtonsEnabled());
  lc_->Navigator->SelectItem(1);
  EXPECT_FALSE(lc_->memLIComment->isReadOnly());

  // Unchanged: nothing is written and no thumbnail taken.
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(2);
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetLesson"), 0);
  EXPECT_FALSE(Entry(1)->PictureChanged());

  // Only the comment: the item is stored with its comment, without a new thumbnail.
  lc_->memLIComment->setPlainText(QStringLiteral("Повторить дома"));
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(3);
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetComment"), 1);
  EXPECT_EQ(Calls("IBaseObject.Update"), 1);
  EXPECT_EQ(ServerComment(2), QStringLiteral("Повторить дома"));
  // The memo shows the comment of the item opened.
  EXPECT_EQ(lc_->memLIComment->toPlainText(), QString());

  // A change of content: the 128 x 80 picture of the editor becomes the preview.
  lc_->ItemEditor->MarkAllChanged();
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(1);
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 1);
  EXPECT_GE(Calls("IBaseObject.Update"), 1);
  EXPECT_FALSE(Entry(3)->MustStore());
  // Orders follow the navigator's numbering: the first lesson item after the master slide is 1.
  EXPECT_EQ(Entry(3)->LessonItem()->GetOrder(), 3);

  // The save section (-3) saves the lesson; another section does not.
  lc_->Log.clear();
  lc_->SectionChanged(5, 0);
  EXPECT_TRUE(lc_->Log.isEmpty());
  lc_->SectionChanged(-3, 0);
  EXPECT_EQ(lc_->Log, QStringList({"save item 1"}));
  EXPECT_EQ(lc_->SaveSectionID, -3);
}

TEST_F(LCEditingServerTest, CreatedMasterSlideIsCommittedOnLeaving) {
  lc_->SetLesson(NewLesson("Без мастер-слайда", {1, 2}));
  ASSERT_TRUE(lc_->MasterSlideCreated);
  lc_->Navigator->SelectItem(1);
  // From an unchanged item onto the master slide: the item's picture is taken and committed.
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(0);
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 1);
  EXPECT_EQ(Calls("IBaseObject.Update"), 1);
  // Saving while the master slide is selected does the same for the master slide.
  control_->ResetCallCounts();
  lc_->SaveChanges();
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 1);
  EXPECT_GE(Calls("IBaseObject.Update"), 1);
  EXPECT_FALSE(Entry(0)->MustStore());
}

TEST_F(LCEditingServerTest, NewItemsAreAttachedToTheLessonOrKeepTheirVariant) {
  ILesson_var lesson = NewLesson("Новый слайд", {1});
  lc_->SetLesson(lesson);
  lc_->Navigator->SelectItem(1);
  ClickType(TZynVRLLessonSlideType(5));
  ASSERT_EQ(lc_->Navigator->CurrentIndex(), 2);
  ILessonItem_var added = ILessonItem::_duplicate(Entry(2)->LessonItem());
  EXPECT_EQ(lc_->ItemEditor->ShownItemKey(), added->GetObjectKey());
  EXPECT_EQ(added->GetObjectType(), 25);
  // An item that belongs nowhere (as a copy made for another owner may) is attached when left.
  added->SetLesson(ILesson::_nil());
  added->Update(CurrentUser);
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(1);
  EXPECT_EQ(Calls("ILessonItem.SetLesson"), 1);
  ILesson_var owner = added->GetLesson();
  ASSERT_FALSE(CORBA::is_nil(owner));
  EXPECT_EQ(owner->GetObjectKey(), lesson->GetObjectKey());

  // A control work: the new test goes into the variant and stays there when it is left.
  ILesson_var work = NewLesson("Контрольная", {}, 1);
  lc_->SetLesson(work);
  ASSERT_TRUE(lc_->IsControlWork);
  // Empty: the note, no navigator.
  ASSERT_NE(Note(), nullptr);
  EXPECT_FALSE(Shown(lc_->pnlLNavigator));
  ClickType(TestItemType(1));
  // The controls come back with the first item, which is open in the editor.
  EXPECT_EQ(Note(), nullptr);
  EXPECT_TRUE(Shown(lc_->pnlLNavigator));
  EXPECT_TRUE(Shown(lc_->pnlLIDesigner));
  ASSERT_EQ(lc_->Navigator->CurrentIndex(), 1);
  ILessonItem_var test = ILessonItem::_duplicate(Entry(1)->LessonItem());
  EXPECT_EQ(lc_->ItemEditor->ShownItemKey(), test->GetObjectKey());
  control_->ResetCallCounts();
  lc_->Navigator->SelectItem(0);
  EXPECT_EQ(Calls("ILessonItem.SetLesson"), 0);
  EXPECT_FALSE(CORBA::is_nil(ILessonVariant_var(test->GetVariant())));
  lc_->SetLesson(ILesson::_nil());
  lc_->SetLesson(work);
  EXPECT_EQ(lc_->Navigator->GetItemCount(), 2);
}

TEST_F(LCEditingServerTest, MakerSuppliedLessonIsNeverWritten) {
  ILesson_var zones = AsLesson(IBaseObject_var(control_->FindObjectByGUID(kZones)).in());
  control_->ResetCallCounts();
  lc_->SetLesson(zones);
  ASSERT_GE(lc_->Navigator->GetItemCount(), 2);
  EXPECT_FALSE(lc_->CanEditLesson());
  EXPECT_FALSE(lc_->CanEditComment());
  EXPECT_FALSE(lc_->ItemEditor->Editable());
  EXPECT_FALSE(lc_->Navigator->ToolBarAllowed());
  EXPECT_TRUE(lc_->memLIComment->isReadOnly());
  // The slide list is free again after the item opened, its layout buttons stay off.
  EXPECT_TRUE(lc_->scrlbxSlides->isEnabled());
  EXPECT_FALSE(LayoutButtonsEnabled());
  lc_->memLIComment->setPlainText(QStringLiteral("Чужой урок"));
  lc_->ItemEditor->MarkAllChanged();
  lc_->Navigator->SelectItem(1);
  ClickType(TZynVRLLessonSlideType(1));
  lc_->SaveChanges();
  EXPECT_TRUE(lc_->CanCloseLesson());
  lc_->CloseLesson(false);
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetPreview"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetComment"), 0);
  EXPECT_EQ(Calls("ILessonItem.SetLesson"), 0);
  EXPECT_FALSE(lc_->HasLesson());
}

TEST_F(LCEditingServerTest, DeletingTheLastItemShowsTheNoteFirst) {
  lc_->SetLesson(NewLesson("Один слайд", {4}));
  lc_->Navigator->SelectItem(1);
  EXPECT_EQ(Note(), nullptr);
  lc_->Log.clear();
  lc_->Navigator->DeleteCurrentItem();
  // The note came while the item was still there.
  ASSERT_FALSE(lc_->Log.isEmpty());
  EXPECT_EQ(lc_->Log.first(), QStringLiteral("note 1 with 2 entries"));
  EXPECT_EQ(lc_->Navigator->GetItemCount(), 1);
  ASSERT_NE(Note(), nullptr);
  EXPECT_EQ(Note()->text(), EmptyLessonNoteText(20, false));
  EXPECT_FALSE(Shown(lc_->pnlLNavigator));
  EXPECT_FALSE(Shown(lc_->btnSaveAsPattern));
  EXPECT_FALSE(lc_->EmptyForced);
  // A new slide brings navigator, editor and buttons back.
  ClickType(TZynVRLLessonSlideType(2));
  EXPECT_EQ(Note(), nullptr);
  EXPECT_TRUE(Shown(lc_->pnlLNavigator));
  EXPECT_TRUE(Shown(lc_->btnSaveAsPattern));
  EXPECT_TRUE(lc_->btnSaveAsPattern->isEnabled());

  // A presentation's note.
  ILesson_var presentation = AsLesson(IBaseObject_var(ServerRoot->CreateObject(24)).in());
  presentation->SetName("Пустая презентация");
  presentation->Update(CurrentUser);
  lc_->SetLesson(presentation);
  ASSERT_NE(Note(), nullptr);
  EXPECT_EQ(Note()->text(), EmptyLessonNoteText(24, false));
  // An empty control work's note.
  lc_->SetLesson(AsLesson(IBaseObject_var(control_->FindObjectByGUID(kEmptyTestWork)).in()));
  ASSERT_NE(Note(), nullptr);
  EXPECT_EQ(Note()->text(), EmptyLessonNoteText(20, true));
  EXPECT_TRUE(Note()->text().startsWith(QStringLiteral("В контрольной работе отсутствуют тесты.\n")));
}

TEST_F(LCEditingServerTest, PastingACopySavesTheSourceFirst) {
  lc_->SetLesson(NewLesson("Копирование", {1, 2}));
  lc_->Navigator->SelectItem(1);
  lc_->memLIComment->setPlainText(QStringLiteral("Для копии"));
  lc_->Navigator->CopyItem();
  lc_->Navigator->PasteItem();
  ASSERT_EQ(lc_->Navigator->GetItemCount(), 4);
  // The source was stored before the copy was made, so the copy carries its pending comment.
  EXPECT_EQ(ServerComment(1), QStringLiteral("Для копии"));
  EXPECT_EQ(ServerComment(2), QStringLiteral("Для копии"));
  // A cut item is moved, not copied: nothing is saved before it.
  lc_->Log.clear();
  lc_->Navigator->ClipboardMode = kNavClipCut;
  lc_->NavigatorBeforePaste(lc_->Navigator, Entry(1)->LessonItem(), false, 1);
  EXPECT_TRUE(lc_->Log.isEmpty());
  lc_->Navigator->ClipboardMode = kNavClipCopy;
  lc_->NavigatorBeforePaste(lc_->Navigator, Entry(1)->LessonItem(), false, 1);
  EXPECT_EQ(lc_->Log, QStringList({"save item 1"}));
}

TEST_F(LCEditingServerTest, TestViewTypesAndButtons) {
  // Items: 1 slide, 2 test of kind 10, 3 of kind 7, 4 of kind 1.
  lc_->SetLesson(NewLesson("Тесты", {1, -10, -7, -1}));
  lc_->Navigator->SelectItem(1);
  EXPECT_FALSE(Shown(lc_->pnlTestTypeView));
  EXPECT_TRUE(lc_->btnSaveAsPattern->isEnabled());
  EXPECT_TRUE(lc_->btnInserNewTextObject->isEnabled());
  EXPECT_TRUE(lc_->btnInserNewIOObject->isEnabled());

  // Kind 10 offers "Горизонтально" before "Вертикально"; its stored 0 is not offered: the first.
  lc_->btnInserNewTextObject->setChecked(true);
  lc_->Navigator->SelectItem(2);
  EXPECT_TRUE(Shown(lc_->pnlTestTypeView));
  ASSERT_EQ(lc_->cbTestTypeView->count(), 2);
  EXPECT_EQ(lc_->cbTestTypeView->itemText(0), QStringLiteral("Горизонтально"));
  EXPECT_EQ(lc_->cbTestTypeView->itemText(1), QStringLiteral("Вертикально"));
  EXPECT_EQ(lc_->cbTestTypeView->currentIndex(), 0);
  EXPECT_EQ(lc_->IndexOfViewType(1), 1);
  EXPECT_EQ(lc_->IndexOfViewType(4), 0);
  EXPECT_EQ(lc_->GetSelectedViewType(), 2);
  // Never for a test: save as pattern and both insert buttons, released.
  EXPECT_FALSE(lc_->btnSaveAsPattern->isEnabled());
  EXPECT_FALSE(lc_->btnInserNewTextObject->isEnabled());
  EXPECT_FALSE(lc_->btnInserNewIOObject->isEnabled());
  EXPECT_FALSE(lc_->btnInserNewTextObject->isChecked());
  // The user's choice goes to the test.
  lc_->cbTestTypeView->setCurrentIndex(1);
  lc_->cbTestTypeViewClick();
  TZynVRLCommonLessonTest* test = AsTestModel(lc_->ItemEditor->Loader()->GetItemModel());
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetViewType(), 1);
  // Not while the navigator is busy.
  lc_->cbTestTypeView->setCurrentIndex(0);
  lc_->Navigator->Busy = true;
  lc_->cbTestTypeViewClick();
  lc_->Navigator->Busy = false;
  EXPECT_EQ(test->GetViewType(), 1);
  lc_->cbTestTypeView->setCurrentIndex(-1);
  EXPECT_EQ(lc_->GetSelectedViewType(), 0);
  // The chosen type is offered again when the test is opened again.
  lc_->Navigator->SelectItem(3);
  lc_->Navigator->SelectItem(2);
  EXPECT_EQ(lc_->cbTestTypeView->currentIndex(), 1);

  lc_->Navigator->SelectItem(3);
  EXPECT_TRUE(Shown(lc_->pnlTestTypeView));
  ASSERT_EQ(lc_->cbTestTypeView->count(), 2);
  EXPECT_EQ(lc_->cbTestTypeView->itemText(0), QStringLiteral("Стандартный вид"));
  EXPECT_EQ(lc_->GetSelectedViewType(), 3);

  // Kind 1 has none: hidden, empty, and the fallbacks of an empty list.
  lc_->Navigator->SelectItem(4);
  EXPECT_FALSE(Shown(lc_->pnlTestTypeView));
  EXPECT_EQ(lc_->cbTestTypeView->count(), 0);
  EXPECT_EQ(lc_->IndexOfViewType(1), -1);
  EXPECT_EQ(lc_->GetSelectedViewType(), 0);
}

TEST_F(LCEditingServerTest, BackButtonSavesLeavesSectionEmptiesThenSendsClose) {
  auto main = MakeForm<TTestMainForm>();
  TfrmTalForm::SetApplicationMainForm(main.get());
  QStringList effects;
  const auto unhook = qScopeGuard([this] {
    lc_->OnSaveChanges = {};
    TfrmTalForm::SetApplicationMainForm(nullptr);
  });
  main->SetSectionActive(true);
  lc_->OnSaveChanges = [&] {
    effects << QStringLiteral("save section %1 lesson %2").arg(main->SectionActive).arg(lc_->HasLesson());
  };
  main->OnCommand = [&](TZynCommandRequest& Request) {
    auto* close = dynamic_cast<TZynCloseLessonCommand*>(&Request);
    ASSERT_NE(close, nullptr);
    effects << QStringLiteral("command %1 value %2 section %3 lesson %4")
                   .arg(Request.Command)
                   .arg(close->Value)
                   .arg(main->SectionActive)
                   .arg(lc_->HasLesson());
  };
  lc_->SetLesson(NewLesson("Назад", {1}));
  lc_->Navigator->SelectItem(1);
  lc_->lblCloseClick();
  EXPECT_EQ(effects, QStringList({"save section 1 lesson 1", "command 0 value 1 section 0 lesson 0"}));
  EXPECT_TRUE(CORBA::is_nil(lc_->ItemEditor->Item()));
  EXPECT_TRUE(CORBA::is_nil(lc_->Navigator->Lesson()));
  // Without the command: only the saving and emptying.
  effects.clear();
  lc_->SetLesson(NewLesson("Ещё", {1}));
  lc_->CloseLesson(false);
  EXPECT_EQ(effects.size(), 1);
}

TEST_F(LCEditingServerTest, ServerFailureInAHandlerRestoresStatesAndIsShown) {
  lc_->SetLesson(NewLesson("Сбой", {1, 2, 3}));
  lc_->Navigator->SelectItem(1);
  // The item being left goes away on the server before the selection moves.
  control_->DeleteObject(control_->GetStoreID(Entry(1)->LessonItem()));
  lc_->Navigator->SelectItem(2);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(lc_->Navigator->Busy);
  EXPECT_TRUE(lc_->scrlbxSlides->isEnabled());
  EXPECT_TRUE(lc_->lblClose->isEnabled());
  EXPECT_TRUE(lc_->pnlLeftControls->isEnabled());
  // The next selection opens normally.
  lc_->Navigator->SelectItem(3);
  EXPECT_EQ(lc_->ItemEditor->ShownItemKey(), Entry(3)->ObjectKey());
  EXPECT_EQ(messages_.size(), 1u);
}

}  // namespace

// The slide-pattern dialogs against the development server (widgets offscreen): the name rule,
// the stored copy and its name, a test item, the empty list's note, double clicks and OK.
#include "ModalDialogs.h"
#include "ZynSlidePatternDialogs.h"
#include "fmInputNameLessonSlidePatternDlg.h"
#include "fmZynLessonSlidePatternSelectDlg.h"

#include "CommonPreviewGride.h"
#include "ZynSPPGride.h"

#include "LessonSession.h"

#include "ZynFormControls.h"
#include "ZynMessageDialog.h"
#include "grid/DSCellList.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const kHyperlinks = "{5E23C0A0-1D2B-4C3D-8E4F-000000000050}";  // teacher1's, three slides
const char* const kThirdPattern = "{5E23C0A0-1D2B-4C3D-8E4F-000000000042}";  // «Рисунок и текст»
const char* const kFifthPattern = "{5E23C0A0-1D2B-4C3D-8E4F-000000000044}";  // «Вопрос и ответ»

class PatternDialogsTest : public TLessonSessionTest {
 protected:
  void SetUp() override { StartAs(0); }
  void StartAs(int Index) {
    AttachWithPictures({QStringLiteral("teacher1"), QStringLiteral("teacher2")}, Index);
    if (HasFatalFailure()) return;
    CreateLessonObjectsPool();
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return int(mrOk);
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    Detach();
  }

  ILessonItem_var FirstSlide() {
    const ILessonItemList_var items = Lesson(kHyperlinks)->GetLessonItems();
    return items->GetLessonItem(0);
  }
  // The first test item of the demo lessons.
  ILessonItem_var AnyTest() {
    for (const char* guid : {kFractions, kCompare, kSpeech}) {
      const ILessonItemList_var items = Lesson(guid)->GetLessonItems();
      for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
        ILessonItem_var item = items->GetLessonItem(i);
        if (item->GetItemType() == 2) return item;
      }
    }
    return ILessonItem::_nil();
  }
  static QString NameOf(ILessonItem_ptr Item) {
    const CORBA::String_var name = Item->GetName();
    return QString::fromUtf8(name.in());
  }
  CORBA::Long PatternCount() {
    const ILessonItemList_var list = CurrentUser->GetSlidePatterns();
    return list->GetCount();
  }

  QStringList messages_;
};

TEST_F(PatternDialogsTest, OkFollowsTheNameWithoutItsBlanks) {
  auto dialog = MakeForm<TfmInputNameLessonSlidePatternDlg>();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Сохранение шаблона слайда"));
  EXPECT_EQ(dialog->lblName->text(), QStringLiteral("Введите название шаблона слайда:"));
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  dialog->SetItem(FirstSlide());
  EXPECT_EQ(dialog->edtName->text(), QStringLiteral("Дроби вокруг нас"));
  EXPECT_TRUE(dialog->btnOK->isEnabled());
  const std::pair<const char*, bool> cases[] = {{"", false}, {"   ", false}, {" \t ", false},
                                                {" a", true},  {"b  ", true}, {"Шаблон", true}};
  for (const auto& [text, enabled] : cases) {
    dialog->edtName->setText(QString::fromUtf8(text));
    EXPECT_EQ(dialog->btnOK->isEnabled(), enabled) << '"' << text << '"';
  }
  // No item: an empty name.
  dialog->SetItem(ILessonItem::_nil());
  EXPECT_TRUE(dialog->edtName->text().isEmpty());
  EXPECT_FALSE(dialog->imgPreview->isVisibleTo(dialog.get()));
}

TEST_F(PatternDialogsTest, TheNameIsStoredAsTypedBlanksIncluded) {
  const CORBA::Long before = PatternCount();
  control_->ResetCallCounts();
  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("  Мой шаблон  "));
    Dialog->btnOK->click();
  });
  ILessonSlidePattern_var pattern;
  SaveSlideAsPattern(FirstSlide(), pattern);
  ASSERT_FALSE(CORBA::is_nil(pattern));
  EXPECT_EQ(NameOf(pattern), QStringLiteral("  Мой шаблон  "));
  EXPECT_EQ(Calls("IBaseObject.CopyAs"), 1);
  EXPECT_EQ(Calls("ILessonItem.SetName"), 1);
  EXPECT_EQ(PatternCount(), before + 1);
  // Listed by the next select dialog, last.
  const ILessonItemList_var list = CurrentUser->GetSlidePatterns();
  const ILessonItem_var last = list->GetLessonItem(list->GetCount() - 1);
  EXPECT_EQ(last->GetID(), pattern->GetID());
  EXPECT_EQ(NameOf(last), QStringLiteral("  Мой шаблон  "));
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(PatternDialogsTest, TheProposedNameConfirmedSetsNoName) {
  control_->ResetCallCounts();
  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    // Enter in the edit confirms.
    QTest::keyClick(Dialog->edtName, Qt::Key_Return);
  });
  ILessonSlidePattern_var pattern;
  SaveSlideAsPattern(FirstSlide(), pattern);
  ASSERT_FALSE(CORBA::is_nil(pattern));
  EXPECT_EQ(NameOf(pattern), QStringLiteral("Дроби вокруг нас"));
  EXPECT_EQ(Calls("IBaseObject.CopyAs"), 1);
  EXPECT_EQ(Calls("ILessonItem.SetName"), 0);
}

TEST_F(PatternDialogsTest, ATestItemOrCancelOrNoItemGiveNilAndCopyNothing) {
  const ILessonItem_var test = AnyTest();
  ASSERT_FALSE(CORBA::is_nil(test));
  const CORBA::Long before = PatternCount();
  control_->ResetCallCounts();
  ILessonSlidePattern_var pattern;
  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Тест"));
    Dialog->btnOK->click();
  });
  SaveSlideAsPattern(test, pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    QTest::keyClick(Dialog->edtName, Qt::Key_Escape);
  });
  SaveSlideAsPattern(FirstSlide(), pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
  SaveSlideAsPattern(ILessonItem::_nil(), pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
  EXPECT_EQ(Calls("IBaseObject.CopyAs"), 0);
  EXPECT_EQ(PatternCount(), before);
  EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
}

TEST_F(PatternDialogsTest, DoubleClickKeepsTheDialogOpenAndOkGivesTheSelected) {
  int doubleClicks = 0;
  CORBA::Long clickedId = 0;
  QObject* sender = nullptr;
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([&](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Выбор шаблона слайда"));
    EXPECT_EQ(Dialog->lblContainerCaption->text(), QStringLiteral("ШАБЛОНЫ СЛАЙДОВ"));
    TZynSPPGride* grid = Dialog->Grid;
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(Dialog->pnlWindowMain->findChild<QLabel*>(QString::fromUtf8(NoteLabelName)), nullptr);
    EXPECT_EQ(grid->ColumnCount, 4);
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_FALSE(Dialog->btnOK->isEnabled());
    // A double click on the third pattern: the event, the dialog stays.
    TCommonDSCell* third = grid->GetRow(0)->Cells->GetCell(2);
    QTest::mouseDClick(grid, Qt::LeftButton, {}, third->Bounds().ToQRect().center());
    QTest::qWait(50);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(sender, Dialog);
    EXPECT_TRUE(Dialog->InModalLoop());
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_TRUE(Dialog->btnOK->isEnabled());
    // The fifth selected by a click, then OK.
    TCommonDSCell* fifth = grid->GetRow(1)->Cells->GetCell(0);
    QTest::mouseClick(grid, Qt::LeftButton, {}, fifth->Bounds().ToQRect().center());
    EXPECT_TRUE(Dialog->btnOK->isEnabled());
    Dialog->btnOK->click();
  });
  ILessonSlidePattern_var pattern;
  ExecuteSlidePatternSelectDialog(pattern, [&](QObject* Sender, ILessonSlidePattern_ptr Pattern) {
    ++doubleClicks;
    sender = Sender;
    if (!CORBA::is_nil(Pattern)) clickedId = Pattern->GetID();
  });
  ASSERT_FALSE(CORBA::is_nil(pattern));
  EXPECT_EQ(pattern->GetID(), Find(kFifthPattern)->GetID());
  EXPECT_EQ(clickedId, Find(kThirdPattern)->GetID());

  // Cancel after a selection: nil.
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    Dialog->Grid->SetCurrentCell(Dialog->Grid->GetRow(0)->Cells->GetCell(0));
    EXPECT_TRUE(Dialog->btnOK->isEnabled());
    Dialog->btnCancel->click();
  });
  ExecuteSlidePatternSelectDialog(pattern);
  EXPECT_TRUE(CORBA::is_nil(pattern));
  EXPECT_TRUE(messages_.isEmpty());
}

class NoPatternsTest : public PatternDialogsTest {
 protected:
  void SetUp() override { StartAs(1); }
};

TEST_F(NoPatternsTest, TheNoteShowsAndOnlyCancelWorks) {
  bool checked = false;
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([&checked](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    auto* note = Dialog->pnlWindowMain->findChild<QLabel*>(QString::fromUtf8(NoteLabelName));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), TfmZynLessonSlidePatternSelectDlg::NoPatternsText());
    EXPECT_TRUE(note->text().contains(QStringLiteral("отсутствуют. \r\nДля сохранения")));
    EXPECT_TRUE(note->isVisible());
    // The empty grid lies under the note.
    EXPECT_EQ(Dialog->Grid->GetRowCount(), 0);
    EXPECT_TRUE(Dialog->Grid->geometry().intersects(
        QRect(Dialog->pnlContainer->mapFrom(Dialog->pnlWindowMain, note->pos()), note->size())));
    EXPECT_FALSE(Dialog->btnOK->isEnabled());
    // OK and Enter do nothing.
    Dialog->btnOK->click();
    QTest::keyClick(Dialog, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_TRUE(Dialog->InModalLoop());
    checked = true;
    Dialog->btnCancel->click();
  });
  ILessonSlidePattern_var pattern;
  ExecuteSlidePatternSelectDialog(pattern);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(CORBA::is_nil(pattern));
}

}  // namespace

// The dialog base and the rename dialog.
#include "FormsTestSupport.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "frmZynRenameDlg.h"

#include "ZynMessageDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class RenameDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    CurrentHelpContext = 10390;
    SetMessageBoxHook([this](const QString& text, std::uint8_t kind, TZynMsgDlgButtons buttons) {
      messages_ << text;
      EXPECT_EQ(kind, dkError);
      EXPECT_EQ(buttons, TZynMsgDlgButtons{mbOK});
      return 1;
    });
    dialog_ = MakeForm<TfrmZynRenameDlg>();
    dialog_->NameList = QStringList{QStringLiteral("уроки"), QStringLiteral("тесты")};
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }
  void TearDown() override {
    dialog_.reset();
    SetMessageBoxHook(nullptr);
  }

  void Type(const QString& text) {
    dialog_->edtName->setText(text);
  }

  // Runs ShowRenameDialog, doing Act on the dialog once it is up.
  static bool RunRename(QString& name, const QString& existing, std::function<void(TfrmZynRenameDlg*)> act) {
    QTimer::singleShot(0, [act] {
      if (!QTest::qWaitFor([] { return qobject_cast<TfrmZynRenameDlg*>(QApplication::activeModalWidget()) != nullptr; }))
        return;
      auto* dialog = qobject_cast<TfrmZynRenameDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(dialog);
    });
    return ShowRenameDialog(name, existing);
  }

  std::unique_ptr<TfrmZynRenameDlg> dialog_;
  QStringList messages_;
};

const QString DuplicateMessage = QStringLiteral("Объект с указанным именем уже существует.\r\nЗадайте другое имя.");

TEST_F(RenameDialog, LaysOutItsButtonsInTheCorner) {
  EXPECT_EQ(dialog_->size(), QSize(426, 127));
  EXPECT_EQ(dialog_->lblCaption->text(), QStringLiteral("Новое имя"));
  EXPECT_EQ(dialog_->btnCancel->geometry(), QRect(426 - 7 - 75, 104 - 7 - 25, 75, 25));
  EXPECT_EQ(dialog_->btnOK->geometry(), QRect(426 - 7 - 75 - 5 - 75, 104 - 7 - 25, 75, 25));
  EXPECT_EQ(dialog_->edtName->geometry(), QRect(8, 27, 409, 20));
}

TEST_F(RenameDialog, RefusesADuplicateInAnyCaseByButtonAndByEnterOnce) {
  Type(QStringLiteral("Уроки"));
  QTest::mouseClick(dialog_->btnOK, Qt::LeftButton);
  EXPECT_EQ(messages_, QStringList{DuplicateMessage});
  EXPECT_EQ(dialog_->ModalResult(), 0);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_TRUE(dialog_->edtName->hasFocus());

  // One click per Enter, from the edit and from the dialog itself.
  QTest::keyClick(dialog_->edtName, Qt::Key_Return);
  EXPECT_EQ(messages_.size(), 2);
  QTest::keyClick(dialog_.get(), Qt::Key_Enter);
  EXPECT_EQ(messages_.size(), 3);
  EXPECT_EQ(dialog_->ModalResult(), 0);

  // A trailing blank makes another name.
  Type(QStringLiteral("тесты "));
  QTest::keyClick(dialog_->edtName, Qt::Key_Return);
  EXPECT_EQ(messages_.size(), 3);
  EXPECT_EQ(dialog_->ModalResult(), 1);
}

TEST_F(RenameDialog, EmptyNameDisablesOKAndEnter) {
  Type(QString());
  EXPECT_FALSE(dialog_->btnOK->isEnabled());
  QTest::keyClick(dialog_->edtName, Qt::Key_Return);
  EXPECT_EQ(dialog_->ModalResult(), 0);
  EXPECT_TRUE(messages_.isEmpty());
  Type(QStringLiteral("Новая папка"));
  EXPECT_TRUE(dialog_->btnOK->isEnabled());
  QTest::keyClick(dialog_->edtName, Qt::Key_Escape);
  EXPECT_EQ(dialog_->ModalResult(), 2);
}

TEST_F(RenameDialog, ShowRenameDialogReturnsOnlyARealNewName) {
  dialog_.reset();
  const QString existing = QStringLiteral("Уроки\r\nТесты");
  struct TCase {
    const char* Name;
    QString Typed;
    Qt::Key Key;
    bool Result;
    QString Final;
  };
  const TCase cases[] = {
      {"new name", QStringLiteral("Новая"), Qt::Key_Return, true, QStringLiteral("Новая")},
      {"unchanged", QStringLiteral("Старая"), Qt::Key_Return, false, QStringLiteral("Старая")},
      {"blanks", QStringLiteral("   "), Qt::Key_Return, false, QStringLiteral("Старая")},
      {"trailing blank kept", QStringLiteral("Тесты "), Qt::Key_Return, true, QStringLiteral("Тесты ")},
      {"cancelled", QStringLiteral("Новая"), Qt::Key_Escape, false, QStringLiteral("Старая")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QString name = QStringLiteral("Старая");
    const QString typed = c.Typed;
    const Qt::Key key = c.Key;
    const bool result = RunRename(name, existing, [typed, key](TfrmZynRenameDlg* dialog) {
      EXPECT_EQ(dialog->edtName->text(), QStringLiteral("Старая"));
      dialog->edtName->setText(typed);
      QTest::keyClick(dialog->edtName, key);
    });
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(name, c.Final);
    EXPECT_EQ(CurrentHelpContext, 10390);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace

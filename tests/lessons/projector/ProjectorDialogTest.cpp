// The projector choice against the development server (offscreen): every active session listed
// in the server's order, a busy projector refused with its name, a free one chosen.
#include "frmProjectorDlg.h"

#include "LessonSession.h"
#include "FormsTestSupport.h"
#include "ZynFormControls.h"
#include "ZynMessageDialog.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProjectorDialogTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    LoadFormResources();
    Attach({"teacher1", "projector1", "projector2"});
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_ << Text;
      kinds_.push_back(Kind);
      return 1;
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    Detach();
  }

  static QStringList RowNames(TZynDSProjectorList* List) {
    QStringList names;
    for (int i = 0; i < List->GetRowCount(); ++i) names << RowDataOf(List->GetListRow(i))->GetName();
    return names;
  }
  static void Select(TfrmProjectorDlg* Dialog, int Index) {
    Dialog->List->SetCurrentRow(Dialog->List->GetListRow(Index));
  }
  int SessionOf(IActiveUser_ptr Session) { return control_->GetStoreID(Session); }

  QStringList messages_;
  std::vector<std::uint8_t> kinds_;
};

TEST_F(ProjectorDialogTest, WithoutSessionsOnlyCancelCloses) {
  for (const int session : server_->sessions()) control_->DropSession(session);
  auto dialog = MakeForm<TfrmProjectorDlg>();
  EXPECT_EQ(dialog->windowTitle(), "Выбор проектора");
  EXPECT_EQ(dialog->List->GetRowCount(), 0);
  EXPECT_FALSE(dialog->btnOK->isEnabled());
  IActiveUser_var session;
  EXPECT_FALSE(dialog->GetSelectedSession(session));
  dialog->CheckProjectorFree();
  EXPECT_EQ(dialog->ModalResult(), mrNone);

  // Cancel ends the modal loop with 2, and the caller gets no session.
  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TfrmProjectorDlg*>(QApplication::activeModalWidget());
    if (shown) shown->btnCancel->click();
  });
  IActiveUser_var chosen = IActiveUser::_duplicate(CurrentSession);
  EXPECT_FALSE(ExecuteProjectorDialog(chosen));
  EXPECT_TRUE(CORBA::is_nil(chosen));
}

TEST_F(ProjectorDialogTest, BusyProjectorIsRefusedByNameThenAFreeOneIsChosen) {
  control_->SetSessionBusy(server_->sessions()[1], true);
  auto dialog = MakeForm<TfrmProjectorDlg>();
  // Every session, the own one too, in the server's order.
  EXPECT_EQ(RowNames(dialog->List), QStringList({"Иванова Мария Петровна", "Кабинет 21", "Актовый зал"}));
  EXPECT_FALSE(dialog->btnOK->isEnabled());

  Select(dialog.get(), 1);
  EXPECT_TRUE(dialog->btnOK->isEnabled());
  dialog->btnOK->click();
  EXPECT_EQ(messages_, QStringList{"Проектор «Кабинет 21» уже используется. Выберите другой проектор или "
                                   "подождите пока устройство освободится."});
  EXPECT_EQ(kinds_, std::vector<std::uint8_t>{dkError});
  EXPECT_EQ(dialog->ModalResult(), mrNone);

  Select(dialog.get(), 2);
  dialog->btnOK->click();
  EXPECT_EQ(messages_.size(), 1);
  EXPECT_EQ(dialog->ModalResult(), mrOk);
  IActiveUser_var session;
  ASSERT_TRUE(dialog->GetSelectedSession(session));
  EXPECT_EQ(SessionOf(session), server_->sessions()[2]);
}

TEST_F(ProjectorDialogTest, ExecuteReturnsTheFreeSessionChosen) {
  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TfrmProjectorDlg*>(QApplication::activeModalWidget());
    if (!shown) return;
    shown->List->SetCurrentRow(shown->List->GetListRow(2));
    shown->btnOK->click();
  });
  IActiveUser_var session;
  ASSERT_TRUE(ExecuteProjectorDialog(session));
  EXPECT_EQ(SessionOf(session), server_->sessions()[2]);
  EXPECT_TRUE(messages_.isEmpty());
}

}  // namespace

// A reader's note against the development server: its cached text changes only once the server
// took it, and the notes window tells a failed store and keeps what was typed.
#include "ArticlesTestServer.h"

#include "ZynLibraryCaches.h"
#include "fmViewNotes.h"

#include "ZynMessageDialog.h"

#include "DevControl.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

class NoteSavingTest : public ArticlesServerFixture {
 protected:
  void SetUp() override {
    ArticlesServerFixture::SetUp();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return int(mrOk);
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    ArticlesServerFixture::TearDown();
  }
  // teacher2's note on page 3 of the short book, read on teacher2's workstation, which is then
  // gone: the server stores nothing for a session that has ended.
  std::shared_ptr<TZynCachNote> OthersNote() {
    const CORBA::Long session = server_->sessions()[1];
    IVarnel_var root2 = ConnectSessionRoot(*server_, session);
    IBaseObject_var teacher2 = root2->GetObjectByID(control_->FindUserByLogin("teacher2"));
    IUser_var user2 = IUser::_narrow(teacher2.in());
    const CORBA::String_var guid = As<IReaderBook>("books.short")->GetGUID();
    IBaseObject_var book = root2->GetObjectByGUID(guid.in());
    IReaderBook_var book2 = IReaderBook::_narrow(book.in());
    TReaderBookNoteList_var notes = book2->GetNotes(user2.in());
    control_->DropSession(session);
    EXPECT_EQ(notes->length(), 1u);
    return notes->length() == 1 ? std::make_shared<TZynCachNote>(notes[0].in()) : nullptr;
  }
  QStringList messages_;
};

TEST_F(NoteSavingTest, ARefusedUpdateLeavesTheCachedTextAsTheServerHasIt) {
  const std::shared_ptr<TZynCachNote> note = OthersNote();
  ASSERT_NE(note, nullptr);
  const QString before = note->Text;
  EXPECT_EQ(before, QStringLiteral("Заметка другого учителя."));
  EXPECT_THROW(note->SetText(QStringLiteral("Чужой текст")), CORBA::SystemException);
  EXPECT_EQ(note->Text, before);
  CORBA::String_var stored = note->Note->GetText();
  EXPECT_EQ(QString::fromUtf8(stored.in()), before);
  // The same text again is tried again, not taken for stored.
  EXPECT_THROW(note->SetText(QStringLiteral("Чужой текст")), CORBA::SystemException);
}

TEST_F(NoteSavingTest, TheNotesWindowTellsAFailedStoreAndKeepsTheTypedText) {
  const std::shared_ptr<TZynCachNote> note = OthersNote();
  ASSERT_NE(note, nullptr);
  auto window = MakeForm<TfmViewNotes>();
  window->SetNote(note.get());
  window->OnNoteChange = [&] { note->SetText(window->MemoText()); };
  window->show();
  window->memRBNote->setPlainText(QStringLiteral("Набранный текст"));
  window->hide();  // leaving the window stores the text
  // Told (once per leaving: hiding may also deactivate the window).
  ASSERT_FALSE(messages_.isEmpty());
  for (const QString& message : messages_)
    EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось сохранить заметку"))) << message.toStdString();
  EXPECT_EQ(window->MemoText(), QStringLiteral("Набранный текст"));
  EXPECT_EQ(note->Text, QStringLiteral("Заметка другого учителя."));
  window->OnNoteChange = nullptr;
}

}  // namespace

// Saving a slide's own rich text against the development server: a text changed on the server
// by someone else is never overwritten without the user's word, a cached copy that never showed
// the server's text is never written back, and a failed step (links, upload, new object) keeps
// the edit for the next save.
#include "EditorServerFixture.h"

#include "ZynMessageDialog.h"
#include "frmTalForm.h"

#include <QFile>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

TEST(WholeRtf, OnlyADocumentWithAllItsGroupsClosedIsWhole) {
  const std::pair<const char*, bool> cases[] = {
      {"{\\rtf1 Текст\\par}", true},
      {"  {\\rtf1 a}\r\n", true},
      {"{\\rtf1 {\\b a}\\} b\\{}", true},   // escaped braces count for nothing
      {"{\\rtf1 {\\*\\bin3 }}}x}}", true},  // \bin data may hold braces
      {"{\\rtf1 {\\b a}", false},           // cut short
      {"{\\rtf1 a}}", false},               // more closed than opened
      {"{\\rtf1 a} b", false},              // text after the document
      {"Файл не найден", false},
      {"", false},
  };
  for (const auto& [rtf, whole] : cases) EXPECT_EQ(IsWholeRtf(QByteArray(rtf)), whole) << rtf;
}

class EditorSavingTest : public EditorServerTest {
 protected:
  void SetUp() override {
    EditorServerTest::SetUp();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      questions_ << Text;
      return answer_;
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    SetSaveHyperlinksRoutine({});
    EditorServerTest::TearDown();
  }
  // A new slide whose one placed object shows a new text of the teacher's, shown editable.
  void ShowOwnText() {
    TZynVRLLessonSlideType layout(12);
    ASSERT_TRUE(CreateSlideObject(layout, slide_));
    slide_->Update(CurrentUser);
    TLIObjectSeq_var objects = slide_->GetLIObjects();
    ASSERT_TRUE(CreateDefaultTextObject(14, text_));
    objects[0]->SetInfoObject(text_);
    objects[0]->Update(CurrentUser);
    editor_->SetEditable(true);
    editor_->SetItem(slide_);
    ASSERT_EQ(Containers().size(), 1u);
    ASSERT_NE(Container()->RichEdit(), nullptr);
    name_ = QString::fromUtf8(TIOFilesInfo_var(text_->GetFilesInfo())->MediaFile.in());
  }
  TZynCommonLIIOContainer* Container() { return Containers().at(0); }
  // Typing in the text, as the editor marks it.
  void Type(const QString& Text) {
    QTextCursor cursor(Container()->RichEdit()->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Text);
    Container()->Item()->ChangeFlags |= TZynVRLLessonItem::ChangeRichText;
  }
  QByteArray ServerText() {
    QFile file(server_->filesDir() + '/' + MediaFilePath(name_).replace('\\', '/'));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Another workstation stores its own text under the same name.
  void OtherWriterStores(const QByteArray& Rtf) { ASSERT_TRUE(UploadMediaText(name_, Rtf)); }

  ILessonSlide_var slide_;
  IInfoObject_var text_;
  QString name_;
  QStringList questions_;
  int answer_ = mrYes;
};

TEST_F(EditorSavingTest, ATextChangedOnTheServerIsOverwrittenOnlyWhenTheUserSaysSo) {
  ShowOwnText();
  // Nobody else wrote: no question, the text goes up and its copy knows the new version.
  Type(QStringLiteral("первое "));
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_TRUE(questions_.isEmpty());
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 1);
  EXPECT_EQ(ServerText(), Container()->RichEdit()->SaveRtf());
  TServerFileVersion copy, server;
  ASSERT_TRUE(CachedCopyVersion(GetCacheFileName(name_), copy));
  ASSERT_TRUE(GetServerFileVersion(MediaFilePath(name_), server));
  EXPECT_EQ(copy, server);

  // Someone else stored meanwhile; the user keeps his text.
  OtherWriterStores("{\\rtf1\\ansi Text stored by another teacher meanwhile\\par}");
  Type(QStringLiteral("моё "));
  control_->ResetCallCounts();
  answer_ = mrYes;
  editor_->SaveItem();
  ASSERT_EQ(questions_.size(), 1);
  EXPECT_TRUE(questions_[0].startsWith(QStringLiteral("Текст изменён на сервере другим пользователем")))
      << questions_[0].toStdString();
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 1);
  EXPECT_EQ(ServerText(), Container()->RichEdit()->SaveRtf());
  EXPECT_FALSE(editor_->IsModified());

  // Again, and this time he takes the server's text: nothing is written, the server's is shown.
  // (Plain Latin letters: the RTF's bytes are read as Windows-1251.)
  const QByteArray theirs = "{\\rtf1\\ansi Another text from the server\\par}";
  OtherWriterStores(theirs);
  Type(QStringLiteral("не нужно "));
  control_->ResetCallCounts();
  answer_ = mrNo;
  editor_->SaveItem();
  EXPECT_EQ(questions_.size(), 2);
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 0);
  EXPECT_EQ(ServerText(), theirs);
  ASSERT_NE(Container()->RichEdit(), nullptr);
  EXPECT_TRUE(Container()->RichEdit()->toPlainText().contains(QStringLiteral("Another text from the server")))
      << Container()->RichEdit()->toPlainText().toStdString();
  EXPECT_FALSE(editor_->IsModified());
}

TEST_F(EditorSavingTest, ACachedCopyThatIsCutShortOrMissingIsNeverWrittenBack) {
  ShowOwnText();
  const QByteArray whole = ServerText();
  ASSERT_TRUE(IsWholeRtf(whole));
  const char* cases[] = {"cut short", "missing", "the not-found answer"};
  for (const char* what : cases) {
    SCOPED_TRACE(what);
    const QString cached = GetCacheFileName(name_);
    if (QByteArray(what) == "cut short") {
      ASSERT_TRUE(SaveTextToCacheFile(name_, whole.left(whole.size() / 2)));
    } else if (QByteArray(what) == "missing") {
      ASSERT_TRUE(QFile::remove(cached));
    } else {
      ASSERT_TRUE(SaveTextToCacheFile(name_, QByteArray(NotFoundText)));
    }
    Type(QStringLiteral("поверх "));
    control_->ResetCallCounts();
    editor_->SaveItem();
    EXPECT_EQ(Calls("IFileManager.OpenFile"), 0);
    EXPECT_EQ(ServerText(), whole);
  }
}

TEST_F(EditorSavingTest, AFailedStepKeepsTheEditAndTheNextSaveSendsIt) {
  ShowOwnText();
  const QByteArray before = ServerText();
  // The links go first: their failure leaves the server's text untouched.
  SetSaveHyperlinksRoutine([](TRichEditTal&, IInfoObject_ptr) { throw std::runtime_error("links refused"); });
  Type(QStringLiteral("со ссылкой "));
  control_->ResetCallCounts();
  EXPECT_THROW(editor_->SaveItem(), std::runtime_error);
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 0);
  EXPECT_EQ(ServerText(), before);
  EXPECT_TRUE(editor_->IsModified());
  SetSaveHyperlinksRoutine({});

  // No file manager to upload through: told, not taken for stored.
  const IFileManager_var fileManager = FileManager;
  FileManager = IFileManager::_nil();
  EXPECT_THROW(editor_->SaveItem(), std::runtime_error);
  FileManager = fileManager;
  EXPECT_TRUE(Container()->Item()->ChangeFlags & TZynVRLLessonItem::ChangeRichText);
  EXPECT_TRUE(editor_->IsModified());
  EXPECT_EQ(ServerText(), before);

  // The next save sends what the failed ones kept.
  control_->ResetCallCounts();
  editor_->SaveItem();
  EXPECT_EQ(Calls("IFileManager.OpenFile"), 1);
  EXPECT_EQ(ServerText(), Container()->RichEdit()->SaveRtf());
  EXPECT_FALSE(editor_->IsModified());
}

TEST_F(EditorSavingTest, ANewTextObjectIsCommittedOnlyWithItsFile) {
  const IFileManager_var fileManager = FileManager;
  FileManager = IFileManager::_nil();
  control_->ResetCallCounts();
  IInfoObject_var text;
  EXPECT_THROW(CreateDefaultTextObject(14, text), std::runtime_error);
  FileManager = fileManager;
  EXPECT_TRUE(CORBA::is_nil(text));
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 1);
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);
  EXPECT_EQ(Calls("IBaseObject.Delete"), 1);

  // With the file manager back the object comes with its file.
  control_->ResetCallCounts();
  ASSERT_TRUE(CreateDefaultTextObject(14, text));
  EXPECT_EQ(Calls("IBaseObject.Update"), 1);
  const QString name = QString::fromUtf8(TIOFilesInfo_var(text->GetFilesInfo())->MediaFile.in());
  QFile uploaded(server_->filesDir() + '/' + MediaFilePath(name).replace('\\', '/'));
  ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
  EXPECT_EQ(uploaded.readAll(), DefaultRichText(14));
}

}  // namespace

// The lesson constructor's commands against the development server (widgets offscreen), through a
// test host window that answers requests 3, 5, 7, 9, 11, 13 and 15, and through the main window's
// base handling, which answers none: hyperlinks by source kind, web and file links through the
// real link dialogs, copied slides, slide patterns, the insert buttons, undo and redo, printing and
// server failures inside a command.
#include "frmZynCommonLC.h"

#include "ModalDialogs.h"
#include "ZynHyperlinkDialogs.h"
#include "fmHyperlinkType.h"
#include "frmZynCreateLinkDlg.h"
#include "fmInputNameLessonSlidePatternDlg.h"
#include "fmZynLessonSlidePatternSelectDlg.h"
#include "ZynSPPGride.h"

// The editor's design headers and the form controls' header both define BgrColor.
#define BgrColor ZynFormsBgrColor
#include "ZynFormControls.h"
#undef BgrColor

#include "LessonSession.h"
#include "ZynCommonLIIOContainer.h"
#include "ZynLCExpandedPanel.h"
#include "ZynLCLIEditor.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"

#include "RichEditTal.h"

#include "ZynCommandRequest.h"
#include "ZynMessageDialog.h"
#include "ZynPictureButton.h"
#include "ZynServerFiles.h"
#include "ZynWaitingSplash.h"
#include "frmZynARMHForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Objects of the demo content that the host answers with.
const char* const kPicture = "{E7B10001-0000-4000-8000-000000000001}";  // an information object
const char* const kArticle = "{E7C03001-0000-4000-8000-000000003001}";  // «Солнечная система»
const char* const kBookPage = "{E7C08001-0000-4000-8000-000000008001}";
const char* const kPortalText = "portal/resources/17";

// Navigator entries of the fractions lesson once its master slide is made: 3 is the slide with
// a picture (own container 1) and the «Половина» text (own container 2).
constexpr int kTextSlide = 3;

// An object request that counts the live requests, to see that each one is freed.
struct TCountedObjectRequest : TZynObjectRequest {
  explicit TCountedObjectRequest(std::int32_t Command) : TZynObjectRequest(Command) { ++Live; }
  ~TCountedObjectRequest() override { --Live; }
  static inline int Live = 0;
};

class TTestLC : public TfrmZynCommonLC {
 public:
  using TfrmZynCommonLC::TfrmZynCommonLC;
  // A source kind given by the test (negative: the real source dialog).
  std::int32_t AskHyperlinkSourceKind() override {
    return SourceKind >= 0 ? SourceKind : TfrmZynCommonLC::AskHyperlinkSourceKind();
  }
  std::unique_ptr<TZynObjectRequest> CreateObjectRequest() override {
    return std::make_unique<TCountedObjectRequest>(3);
  }
  void LoadItemIntoEditor(ILessonItem_ptr Object, std::int32_t Key) override {
    Loaded << Key;
    TfrmZynCommonLC::LoadItemIntoEditor(Object, Key);
  }
  std::int32_t SourceKind = -1;
  QList<std::int32_t> Loaded;
};

// The main window of a workstation that routes the constructor's requests: it answers 3, 5, 7,
// 9, 11, 13 and 15 as the answering windows would, and leaves every other request unanswered.
class TTestHost : public TfrmZynARMHForm {
 public:
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    Commands << Request.Command;
    Kinds << Request.GetKind();
    if (Fail) throw CORBA::TRANSIENT();
    auto* object = dynamic_cast<TZynObjectRequest*>(&Request);
    auto* text = dynamic_cast<TZynStringRequest*>(&Request);
    auto* items = dynamic_cast<TZynLessonItemsRequest*>(&Request);
    switch (Request.Command) {
      case 3: object->Obj = Find(kPicture); break;
      case 5: object->Obj = Find(kArticle); break;
      case 7:
        text->ResultText = QStringLiteral("дробь ");
        text->ResultLinks = {{0, 5, QString::fromLatin1(kArticle), QString()}};
        break;
      case 9: object->Obj = IBaseObject::_duplicate(Slide.in()); break;
      case 11: object->Obj = Find(kBookPage); break;
      case 13:
        SentLesson = ILesson::_duplicate(items->Lesson.in());
        SetRequestLessonItems(*items, Copies);
        break;
      case 15: text->ResultText = QString::fromLatin1(kPortalText); break;
      default: return;
    }
    Handled = true;
  }
  IBaseObject_var Find(const char* Guid) { return Control->FindObjectByGUID(Guid); }

  IVarnelControl_ptr Control = IVarnelControl::_nil();
  ILessonItem_var Slide;
  TZynLessonItems Copies;
  ILesson_var SentLesson;
  bool Fail = false;
  QList<std::int32_t> Commands;
  QList<std::int32_t> Kinds;
};


// Chooses the source box Name in the source dialog.
void ChooseSource(const char* Name) {
  WhenModal<TfmTeacherHyperlinkType>([Name](TfmTeacherHyperlinkType* Dialog) {
    if (auto* box = Dialog->findChild<QRadioButton*>(QString::fromLatin1(Name))) box->setChecked(true);
    Dialog->btnOK->click();
  });
}

// Fills the link dialog and confirms it (or cancels it).
void FillLink(const QString& Description, const QString& Link, bool Confirm = true) {
  WhenModal<TfrmZynCreateLinkDlg>([=](TfrmZynCreateLinkDlg* Dialog) {
    Dialog->edtDescription->setText(Description);
    Dialog->edtLink->setText(Link);
    (Confirm ? Dialog->btnOK : Dialog->btnCancel)->click();
  });
}

struct TMessage {
  QString Text;
  int Kind;
};

class LCCommandsServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.push_back({Text, Kind});
      return int(mrOk);
    });
    host_ = MakeForm<TTestHost>();
    host_->Control = control_.in();
    TfrmTalForm::SetApplicationMainForm(host_.get());
    lc_ = MakeForm<TTestLC>();
    lc_->resize(1000, 700);
    lc_->show();
  }
  void TearDown() override {
    lc_.reset();
    TfrmTalForm::SetApplicationMainForm(nullptr);
    host_.reset();
    SetMessageBoxHook({});
    Detach();
  }

  // The fractions lesson opened on its text slide, the «Половина» text container selected
  // holding Text.
  TZynCommonLIIOContainer* OpenTextSlide(const QString& Text = QStringLiteral("Одна часть — это половина круга.")) {
    lc_->SetLesson(Lesson(kFractions));
    lc_->Navigator->SelectItem(kTextSlide);
    const std::vector<TZynCommonLIIOContainer*> own = OwnContainers();
    if (own.size() < 3 || !own[2]->RichEdit()) return nullptr;
    TZynCommonLIIOContainer* text = own[2];
    lc_->ItemEditor->SelectContainer(text);
    text->RichEdit()->setPlainText(Text);
    text->RichEdit()->LoadHLListFromArray({});
    return text;
  }
  std::vector<TZynCommonLIIOContainer*> OwnContainers() {
    std::vector<TZynCommonLIIOContainer*> all, own;
    TZynLCLIEditor::CollectIOContainers(lc_->ItemEditor, all);
    for (TZynCommonLIIOContainer* container : all)
      if (container->OwnEnabled()) own.push_back(container);
    return own;
  }
  static void Select(TZynCommonLIIOContainer* Text, int From, int To) {
    QTextCursor cursor(Text->RichEdit()->document());
    cursor.setPosition(From);
    cursor.setPosition(To, QTextCursor::KeepAnchor);
    Text->RichEdit()->setTextCursor(cursor);
  }
  static TTextHyperLinks Links(TZynCommonLIIOContainer* Text) { return Text->RichEdit()->GetHyperLinksArray(); }
  QString GuidOf(IBaseObject_ptr Object) {
    CORBA::String_var guid = Object->GetGUID();
    return QString::fromUtf8(guid.in());
  }
  QString GuidOf(const char* Guid) { return QString::fromLatin1(Guid); }
  // Copies for the current user of the first Count items of the speech lesson.
  TZynLessonItems CopiesOfSpeech(int Count) {
    ILessonItemList_var items = Lesson(kSpeech)->GetLessonItems();
    TZynLessonItems copies;
    for (int i = 0; i < Count; ++i) {
      ILessonItem_var item = items->GetLessonItem(i);
      copies.push_back(AsLessonItem(IBaseObject_var(item->Copy(CurrentUser.in())).in()));
    }
    return copies;
  }
  // Uses the main window's base handling in place of the host until the guard goes.
  auto UseBaseHandling() {
    auto base = std::make_shared<std::unique_ptr<TfrmZynARMHForm>>(MakeForm<TfrmZynARMHForm>());
    TfrmTalForm::SetApplicationMainForm(base->get());
    return qScopeGuard([this, base] { TfrmTalForm::SetApplicationMainForm(host_.get()); });
  }

  std::unique_ptr<TTestHost> host_;
  std::unique_ptr<TTestLC> lc_;
  std::vector<TMessage> messages_;
};

TEST_F(LCCommandsServerTest, HyperlinkSourceKindsSendTheirRequestsAndLinkWhatComesBack) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  const ILessonItemList_var speech = Lesson(kSpeech)->GetLessonItems();
  host_->Slide = speech->GetLessonItem(0);
  const struct {
    std::int32_t kind;
    QList<std::int32_t> commands;  // sent to the main window
    std::int32_t requestKind;
    QString address;  // linked over "часть"; empty: nothing
  } cases[] = {
      {0, {}, 0, {}},
      {1, {11}, 1, GuidOf(kBookPage)},
      {2, {5}, 1, GuidOf(kArticle)},
      {3, {9}, 1, GuidOf(host_->Slide.in())},
      {4, {15}, 2, QString::fromLatin1(kPortalText)},
      {7, {81}, 2, {}},           // no window answers the catalogue
      {1 | 0x80, {11}, 1, GuidOf(kBookPage)},  // only the low seven bits count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    text->RichEdit()->setPlainText(QStringLiteral("Одна часть — это половина круга."));
    text->RichEdit()->LoadHLListFromArray({});
    Select(text, 5, 10);
    host_->Commands.clear();
    host_->Kinds.clear();
    lc_->SourceKind = c.kind;
    lc_->InsertHyperlink();
    EXPECT_EQ(host_->Commands, c.commands);
    if (!c.commands.isEmpty()) {
      EXPECT_EQ(host_->Kinds.value(0), c.requestKind);
    }
    const TTextHyperLinks expected =
        c.address.isEmpty() ? TTextHyperLinks{} : TTextHyperLinks{{5, 10, c.address, QString()}};
    EXPECT_EQ(Links(text), expected);
    EXPECT_EQ(text->RichEdit()->toPlainText(), QStringLiteral("Одна часть — это половина круга."));
  }
  // Without a selection nothing is linked, and nothing is said.
  Select(text, 3, 3);
  text->RichEdit()->LoadHLListFromArray({});
  lc_->SourceKind = 2;
  lc_->InsertHyperlink();
  EXPECT_TRUE(Links(text).isEmpty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, WebLinkIsStoredWithoutItsSchemeWithTheDescriptionAsItsText) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  Select(text, 5, 10);
  ChooseSource("chbxWebLink");
  FillLink(QStringLiteral("доля"), QStringLiteral("HTTP://example.org/drobi"));
  lc_->InsertHyperlink();
  EXPECT_EQ(text->RichEdit()->toPlainText(), QStringLiteral("Одна доля — это половина круга."));
  EXPECT_EQ(Links(text), (TTextHyperLinks{{5, 9, QStringLiteral("example.org/drobi"), QString()}}));
  EXPECT_TRUE(host_->Commands.isEmpty());

  // The source dialog cancelled: nothing.
  Select(text, 0, 4);
  WhenModal<TfmTeacherHyperlinkType>([](TfmTeacherHyperlinkType* Dialog) { Dialog->btnCancel->click(); });
  lc_->InsertHyperlink();
  EXPECT_EQ(Links(text).size(), 1);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, FileLinkUploadsTheFileIntoANewFileObjectNamedByTheDescription) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("задание.txt"));
  const QByteArray bytes = QByteArray("Задание к уроку: ") + QByteArray(3000, 'x');
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Cancelling the link dialog creates nothing.
  Select(text, 5, 10);
  control_->ResetCallCounts();
  ChooseSource("chbxFileLink");
  FillLink(QStringLiteral("Задание"), path, false);
  lc_->InsertHyperlink();
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
  EXPECT_TRUE(Links(text).isEmpty());

  ChooseSource("chbxFileLink");
  FillLink(QStringLiteral("Задание"), path);
  lc_->InsertHyperlink();
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 1);
  const TTextHyperLinks links = Links(text);
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(text->RichEdit()->toPlainText(), QStringLiteral("Одна Задание — это половина круга."));
  EXPECT_EQ(links[0].StartPos, 5);
  IFileObject_var file;
  ASSERT_TRUE(IntfToFileObject(Find(links[0].Target.toLatin1().constData()).in(), file));
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(file->GetName()).in()), QStringLiteral("Задание"));
  // Its file name is only ever the uploaded "<GUID><ext>", never the local path.
  const QString stored = FileNamePart(QString::fromUtf8(CORBA::String_var(file->GetFileName()).in()));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}\\.txt$")).match(stored).hasMatch()) << stored.toStdString();
  EXPECT_NE(stored, links[0].Target + QStringLiteral(".txt"));
  // The upload is read back over TFTP as the same bytes.
  const QString back = dir.filePath(QStringLiteral("back.txt"));
  ASSERT_TRUE(TftpGet(QStringLiteral("127.0.0.1"), server_->tftpPort(), MediaFilePath(stored), back));
  QFile read(back);
  ASSERT_TRUE(read.open(QIODevice::ReadOnly));
  EXPECT_EQ(read.readAll(), bytes);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, FailedUploadDeletesTheFileObjectAndIsShown) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  QTemporaryDir dir;
  // An empty file cannot be uploaded.
  const QString path = dir.filePath(QStringLiteral("пусто.txt"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  Select(text, 5, 10);
  control_->ResetCallCounts();
  lc_->SourceKind = lskFileLink;
  FillLink(QStringLiteral("Пусто"), path);
  // As a click runs it: inside the window's handler.
  lc_->RunHandler([this] { lc_->InsertHyperlink(); });
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 1);
  EXPECT_EQ(Calls("IBaseObject.Delete"), 1);
  EXPECT_EQ(Calls("IBaseObject.Update"), 0);
  EXPECT_TRUE(Links(text).isEmpty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkError);
  EXPECT_TRUE(messages_[0].Text.startsWith(QStringLiteral("Не удалось сохранить"))) << messages_[0].Text.toStdString();
  EXPECT_TRUE(messages_[0].Text.contains(path));
  EXPECT_TRUE(messages_[0].Text.endsWith(QStringLiteral("файл на сервере")));

  // A file that does not exist: no object, no link, nothing said.
  messages_.clear();
  control_->ResetCallCounts();
  QString address = QStringLiteral("старый");
  lc_->CreateFileObjectForLink(dir.filePath(QStringLiteral("нет.txt")), QStringLiteral("Нет"), address);
  EXPECT_TRUE(address.isEmpty());
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
}

TEST_F(LCCommandsServerTest, ObjectsAndTextsFromTheBaseGoIntoTheSelectedContainer) {
  TZynCommonLIIOContainer* text = OpenTextSlide(QStringLiteral("Одна часть."));
  ASSERT_NE(text, nullptr);
  TZynCommonLIIOContainer* picture = OwnContainers()[1];
  EXPECT_FALSE(lc_->btnLCEditorUndo->isEnabled());

  // Text at the caret, its link moved by the caret position.
  Select(text, 5, 5);
  lc_->InsertStringObject();
  EXPECT_EQ(host_->Commands, QList<std::int32_t>{7});
  EXPECT_EQ(host_->Kinds, QList<std::int32_t>{2});
  EXPECT_EQ(text->RichEdit()->toPlainText(), QStringLiteral("Одна дробь часть."));
  EXPECT_EQ(Links(text), (TTextHyperLinks{{5, 10, GuidOf(kArticle), QString()}}));

  // The object into the selected container, as an undoable step.
  lc_->ItemEditor->SelectContainer(picture);
  lc_->InsertIOObjectFromBase();
  EXPECT_EQ(host_->Commands, (QList<std::int32_t>{7, 3}));
  ASSERT_FALSE(CORBA::is_nil(picture->IOObject()));
  EXPECT_EQ(GuidOf(picture->IOObject()), GuidOf(kPicture));
  EXPECT_TRUE(lc_->btnLCEditorUndo->isEnabled());
  EXPECT_FALSE(lc_->btnLCEditorRedo->isEnabled());
  EXPECT_EQ(TCountedObjectRequest::Live, 0);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, MainWindowBaseHandlingInsertsNothing) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  TZynCommonLIIOContainer* picture = OwnContainers()[1];
  const QString pictureBefore = CORBA::is_nil(picture->IOObject()) ? QString() : GuidOf(picture->IOObject());
  ASSERT_FALSE(pictureBefore.isEmpty());  // an answer of nothing must not empty it
  const int entries = lc_->Navigator->GetItemCount();
  const auto base = UseBaseHandling();

  lc_->ItemEditor->SelectContainer(picture);
  lc_->InsertIOObjectFromBase();
  EXPECT_EQ(CORBA::is_nil(picture->IOObject()) ? QString() : GuidOf(picture->IOObject()), pictureBefore);
  EXPECT_EQ(lc_->ItemEditor->HistoryCount(), 0);

  lc_->ItemEditor->SelectContainer(text);
  Select(text, 5, 10);
  lc_->InsertStringObject();
  for (std::int32_t kind : {1, 2, 3, 4, 7}) {
    lc_->SourceKind = kind;
    lc_->InsertHyperlink();
  }
  EXPECT_EQ(text->RichEdit()->toPlainText(), QStringLiteral("Одна часть — это половина круга."));
  EXPECT_TRUE(Links(text).isEmpty());

  lc_->CopySlidesFromLesson();
  EXPECT_EQ(lc_->Navigator->GetItemCount(), entries);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_TRUE(host_->Commands.isEmpty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, CopiedSlidesLandInOrderAfterTheSelectedOneAndOnlyTheLastOpens) {
  lc_->SetLesson(Lesson(kFractions));
  lc_->Navigator->SelectItem(1);
  const int entries = lc_->Navigator->GetItemCount();
  host_->Copies = CopiesOfSpeech(3);
  ASSERT_EQ(host_->Copies.size(), 3u);
  lc_->Loaded.clear();
  ASSERT_FALSE(lc_->Navigator->Busy);
  lc_->CopySlidesFromLesson();
  EXPECT_EQ(host_->Commands, QList<std::int32_t>{13});
  EXPECT_EQ(host_->Kinds, QList<std::int32_t>{4});
  EXPECT_EQ(GuidOf(host_->SentLesson.in()), GuidOf(kFractions));
  ASSERT_EQ(lc_->Navigator->GetItemCount(), entries + 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(GuidOf(lc_->Navigator->GetItem(2 + i)->LessonItem()), GuidOf(host_->Copies[i].in())) << i;
  EXPECT_EQ(lc_->Navigator->CurrentIndex(), 4);
  EXPECT_EQ(lc_->Loaded, QList<std::int32_t>{lc_->Navigator->GetItem(4)->ObjectKey()});
  EXPECT_EQ(lc_->ItemEditor->ShownItemKey(), lc_->Navigator->GetItem(4)->ObjectKey());
  EXPECT_TRUE(lc_->ItemEditor->IsModified());
  EXPECT_FALSE(lc_->Navigator->Busy);
  EXPECT_EQ(WaitingSplashDepth(), 0);

  // A busy navigator stays busy, and nothing opens.
  host_->Copies = CopiesOfSpeech(2);
  lc_->Loaded.clear();
  lc_->Navigator->Busy = true;
  lc_->CopySlidesFromLesson();
  EXPECT_TRUE(lc_->Navigator->Busy);
  lc_->Navigator->Busy = false;
  EXPECT_EQ(lc_->Navigator->GetItemCount(), entries + 5);
  EXPECT_TRUE(lc_->Loaded.isEmpty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, SlideSavedAsPatternUnderTheCurrentUser) {
  ASSERT_NE(OpenTextSlide(), nullptr);
  const int before = ILessonItemList_var(CurrentUser->GetSlidePatterns())->GetCount();
  control_->ResetCallCounts();
  WhenModal<TfmInputNameLessonSlidePatternDlg>([](TfmInputNameLessonSlidePatternDlg* Dialog) {
    Dialog->edtName->setText(QStringLiteral("Половина круга"));
    Dialog->btnOK->click();
  });
  lc_->btnSaveAsPattern->click();
  EXPECT_TRUE(lc_->btnSaveAsPattern->isEnabled());
  EXPECT_EQ(Calls("IBaseObject.CopyAs"), 1);
  const ILessonItemList_var patterns = CurrentUser->GetSlidePatterns();
  ASSERT_EQ(patterns->GetCount(), before + 1);
  const ILessonItem_var made = patterns->GetLessonItem(before);
  EXPECT_EQ(made->GetObjectType(), 26);
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(made->GetName()).in()), QStringLiteral("Половина круга"));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, ChosenPatternBecomesANewSlideAfterTheSelectedOne) {
  ASSERT_NE(OpenTextSlide(), nullptr);
  const int entries = lc_->Navigator->GetItemCount();
  const int shownKey = lc_->ItemEditor->ShownItemKey();
  ILessonSlide_var shown = AsLessonSlide(lc_->Navigator->GetItem(kTextSlide)->LessonItem());
  ASSERT_FALSE(CORBA::is_nil(shown));
  const CORBA::ULong shownObjects = TLIObjectSeq_var(shown->GetLIObjects())->length();
  lc_->CollapseSidePanel(lc_->SlidesPanel, true);

  // The second pattern, «Два столбца», chosen in the dialog.
  WhenModal<TfmZynLessonSlidePatternSelectDlg>([](TfmZynLessonSlidePatternSelectDlg* Dialog) {
    QWidget* grid = Dialog->Grid;
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() * 3 / 8, TZynSPPRow::RowHeight / 2));
    Dialog->btnOK->click();
  });
  control_->ResetCallCounts();
  QTest::mouseClick(lc_->lblOtherPattern, Qt::LeftButton);
  EXPECT_FALSE(lc_->SlidesPanel->Expanded());
  EXPECT_EQ(Calls("IBaseObject.CopyAs"), 1);
  ASSERT_EQ(lc_->Navigator->GetItemCount(), entries + 1);
  ILessonItem_ptr made = lc_->Navigator->GetItem(kTextSlide + 1)->LessonItem();
  EXPECT_EQ(made->GetObjectType(), 25);
  EXPECT_EQ(QString::fromUtf8(CORBA::String_var(made->GetName()).in()), QStringLiteral("Два столбца"));
  EXPECT_EQ(lc_->Navigator->CurrentIndex(), kTextSlide + 1);
  // The slide that was shown is as it was.
  EXPECT_NE(lc_->ItemEditor->ShownItemKey(), shownKey);
  EXPECT_EQ(TLIObjectSeq_var(shown->GetLIObjects())->length(), shownObjects);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // Cancelled: nothing.
  WhenModal<TfmZynLessonSlidePatternSelectDlg>(
      [](TfmZynLessonSlidePatternSelectDlg* Dialog) { Dialog->btnCancel->click(); });
  lc_->ApplyOtherPattern();
  EXPECT_EQ(lc_->Navigator->GetItemCount(), entries + 1);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, InsertButtonsExcludeEachOtherAndASecondPushEndsTheMode) {
  ASSERT_NE(OpenTextSlide(), nullptr);
  QToolButton* textButton = lc_->btnInserNewTextObject;
  QToolButton* mediaButton = lc_->btnInserNewIOObject;
  ASSERT_TRUE(textButton->isEnabled());
  ASSERT_TRUE(mediaButton->isEnabled());

  mediaButton->click();
  EXPECT_TRUE(mediaButton->isChecked());
  EXPECT_EQ(lc_->ItemEditor->InsertKind, 2);
  textButton->click();
  EXPECT_TRUE(textButton->isChecked());
  EXPECT_FALSE(mediaButton->isChecked());
  EXPECT_EQ(lc_->ItemEditor->InsertKind, 1);
  textButton->click();
  EXPECT_FALSE(textButton->isChecked());
  EXPECT_FALSE(mediaButton->isChecked());
  EXPECT_EQ(lc_->ItemEditor->InsertKind, 0);

  // The drawing's end releases both; another button is no insert button.
  mediaButton->click();
  lc_->ItemEditor->GetRectEnded(QRect(), false);
  EXPECT_FALSE(mediaButton->isChecked());
  lc_->ToggleInsertMode(lc_->btnSaveAsPattern);
  EXPECT_FALSE(textButton->isChecked());
  EXPECT_FALSE(mediaButton->isChecked());
  // Moving to another item releases them too.
  textButton->click();
  lc_->Navigator->SelectItem(1);
  EXPECT_FALSE(textButton->isChecked());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, UndoAndRedoKeysWorkThroughTheActions) {
  TZynCommonLIIOContainer* text = OpenTextSlide();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(lc_->acLCEditorUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(lc_->acLCEditorRedo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_TRUE(lc_->bsSkinPopupMenu1->actions().contains(lc_->acLCEditorUndo));
  EXPECT_TRUE(lc_->bsSkinPopupMenu1->actions().contains(lc_->acLCEditorRedo));
  lc_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(lc_.get()));

  // An empty history: the buttons are off, the keys do nothing.
  EXPECT_FALSE(lc_->btnLCEditorUndo->isEnabled());
  EXPECT_FALSE(lc_->btnLCEditorRedo->isEnabled());
  QTest::keyClick(lc_.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(lc_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(lc_->ItemEditor->HistoryCount(), 0);
  EXPECT_FALSE(lc_->btnLCEditorUndo->isEnabled());

  // One step: Ctrl+Z takes it back, Ctrl+Y does it again, the buttons follow.
  TZynCommonLIIOContainer* picture = OwnContainers()[1];
  const QString before = CORBA::is_nil(picture->IOObject()) ? QString() : GuidOf(picture->IOObject());
  lc_->ItemEditor->SelectContainer(picture);
  lc_->InsertIOObjectFromBase();
  ASSERT_EQ(lc_->ItemEditor->HistoryCount(), 1);
  QTest::keyClick(lc_.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CORBA::is_nil(picture->IOObject()) ? QString() : GuidOf(picture->IOObject()), before);
  EXPECT_FALSE(lc_->btnLCEditorUndo->isEnabled());
  EXPECT_TRUE(lc_->btnLCEditorRedo->isEnabled());
  QTest::keyClick(lc_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(GuidOf(picture->IOObject()), GuidOf(kPicture));
  EXPECT_TRUE(lc_->btnLCEditorUndo->isEnabled());
  EXPECT_FALSE(lc_->btnLCEditorRedo->isEnabled());
  lc_->btnLCEditorUndo->click();
  EXPECT_TRUE(lc_->btnLCEditorRedo->isEnabled());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(LCCommandsServerTest, PrintingALessonOfTestsWarnsAndOpensNoDialog) {
  lc_->SetLesson(Lesson(kTestWork));
  lc_->CollapseSidePanel(lc_->MenuPanel, true);
  bool dialogShown = false;
  // Whatever modal window would open is closed and noted.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      dialogShown = true;
      modal->close();
    }
  });
  guard.start(20);
  lc_->btnPrint->click();
  guard.stop();
  EXPECT_FALSE(dialogShown);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Text, QStringLiteral("В уроке нет слайдов для печати."));
  EXPECT_EQ(messages_[0].Kind, dkWarning);
  EXPECT_TRUE(lc_->btnPrint->isEnabled());
  EXPECT_FALSE(lc_->MenuPanel->Expanded());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LCCommandsServerTest, ServerFailureFreesTheRequestReenablesTheButtonAndIsShown) {
  ASSERT_NE(OpenTextSlide(), nullptr);
  // The answering window fails: the request is freed and the error shown.
  host_->Fail = true;
  lc_->ItemEditor->SelectContainer(OwnContainers()[1]);
  lc_->RunHandler([this] { lc_->InsertIOObjectFromBase(); });
  EXPECT_EQ(TCountedObjectRequest::Live, 0);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkError);
  host_->Fail = false;

  // Saving as a pattern fails when the slide has gone from the server: the button comes back.
  messages_.clear();
  lc_->ItemEditor->MarkAllChanged();
  control_->DeleteObject(control_->GetStoreID(lc_->Navigator->GetCurrentItem()->LessonItem()));
  lc_->btnSaveAsPattern->setEnabled(true);
  lc_->btnSaveAsPattern->click();
  EXPECT_TRUE(lc_->btnSaveAsPattern->isEnabled());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

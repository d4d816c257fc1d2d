// The player window against the development server and its demo lessons (widgets offscreen):
// loading and the reload rule, captions, variants, hyperlinks, steps, the answer check, closing,
// the viewing history, numbered buttons, commands to the main window and server failures.
#include "ZynLIHistory.h"
#include "ZynLinkLabel.h"
#include "frmZynCommonLP.h"

#include "ZynLCLIViewer.h"
#include "LessonSession.h"
#include "ZynLCUtils.h"
#include "ZynNavigatorOfLesson.h"

#include "ZynCommandRequest.h"
#include "ZynMessageDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const char* const kArticle = "{E7C03001-0000-4000-8000-000000003001}";
const char* const kDeletedArticle = "{E7C0305A-0000-4000-8000-00000000305A}";
const char* const kDictionary = "{E7C0305B-0000-4000-8000-00000000305B}";
const char* const kBookPage = "{E7C08001-0000-4000-8000-000000008001}";
const char* const kDeletedLessonSlide = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B0C}";
const char* const kFileObject = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";

// Catches the addresses the desktop would open.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  TUrlCatcher() {
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
  }
  ~TUrlCatcher() override {
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }
  QList<QUrl> Urls;
 public slots:
  void Open(const QUrl& Url) { Urls << Url; }
};

// The player with its steps counted and a variant combo of its own.
class TTestPlayer : public TfrmZynCommonLP {
 public:
  explicit TTestPlayer(QWidget* Owner = nullptr) : TfrmZynCommonLP(Owner), Combo(new QComboBox(this)) {}
  QComboBox* GetVariantsComboBox() override { return Combo; }
  void LoadLesson() override {
    Log << QStringLiteral("load");
    TfrmZynCommonLP::LoadLesson();
  }
  void SaveChanges() override { Log << QStringLiteral("save"); }
  void SaveLessonItem(int Index) override { Log << QStringLiteral("save item %1").arg(Index); }
  void SetLesson(ILesson_ptr Lesson) override {
    ++SetLessonCalls;
    TfrmZynCommonLP::SetLesson(Lesson);
  }
  bool CanSetLesson(ILesson_ptr Lesson) override { return !RefuseLessons && TfrmZynCommonLP::CanSetLesson(Lesson); }

  QComboBox* Combo;
  QStringList Log;
  int SetLessonCalls = 0;
  bool RefuseLessons = false;
};

// A main window that records the requests it gets.
class TTestMainForm : public TfrmZynARMHForm {
 public:
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    Commands.push_back(Request.Command);
    Handled = true;
  }
  std::vector<int> Commands;
};

struct TMessage {
  QString Text;
  int Kind;
};

class WindowsServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons) {
      messages_.push_back({Text, Kind});
      return answer_;
    });
    TfrmZynCommonLForm::ArticleOpener() = [this](IBaseObject_ptr Object) { opened_.push_back(Object->GetID()); };
    TfrmZynCommonLForm::BookPageOpener() = [this](IReaderBookPage_ptr Page) { opened_.push_back(Page->GetID()); };
    player_ = MakeForm<TTestPlayer>();
    player_->resize(800, 630);
  }
  void TearDown() override {
    player_.reset();
    SetMessageBoxHook({});
    TfrmZynCommonLForm::ArticleOpener() = {};
    TfrmZynCommonLForm::BookPageOpener() = {};
    Detach();
  }

  ILessonItem_var ItemOf(const char* guid, int index) {
    ILessonItemList_var items = Lesson(guid)->GetLessonItems();
    return items->GetLessonItem(index);
  }
  // A stored lesson of the current user with Slides slides and Variants variants.
  ILesson_var NewLesson(const char* name, int Slides, int Variants) {
    ILesson_var lesson = AsLesson(IBaseObject_var(ServerRoot->CreateObject(20)).in());
    EXPECT_FALSE(CORBA::is_nil(lesson));
    lesson->SetName(name);
    lesson->Update(CurrentUser);
    for (int i = 1; i <= Slides; ++i) {
      ILessonItem_var slide;
      TZynVRLLessonSlideType layout(2);
      EXPECT_TRUE(CreateDefaultItemObject(layout, slide));
      slide->SetLesson(lesson);
      slide->SetOrder(i);
      slide->Update(CurrentUser);
    }
    for (int n = Variants; n >= 1; --n) {
      ILessonVariant_var variant = ILessonVariant::_narrow(IBaseObject_var(ServerRoot->CreateObject(46)).in());
      EXPECT_FALSE(CORBA::is_nil(variant));
      variant->SetNumber(n);
      variant->SetLesson(lesson);
      variant->Update(CurrentUser);
    }
    return lesson;
  }
  int IndexOfType(int type) {
    for (int i = 0; i < player_->Navigator->GetItemCount(); ++i)
      if (player_->Navigator->GetItem(i)->LessonItem()->GetObjectType() == type) return i;
    return -1;
  }
  std::vector<std::int32_t> HistoryIds() {
    std::vector<std::int32_t> ids;
    for (const TZynLIHistory::TEntry& entry : player_->History->Items) ids.push_back(entry.ItemID);
    return ids;
  }
  std::int32_t IdAt(int index) { return player_->Navigator->GetItem(index)->LessonItem()->GetID(); }

  std::unique_ptr<TTestPlayer> player_;
  std::vector<TMessage> messages_;
  std::vector<std::int32_t> opened_;
  int answer_ = mrYes;
};

TEST_F(WindowsServerTest, ReloadRuleCaptionAndClearing) {
  ILesson_var fractions = Lesson(kFractions);
  player_->SetLesson(fractions);
  EXPECT_EQ(player_->Log, QStringList({"load"}));
  EXPECT_EQ(player_->windowTitle(), QStringLiteral("  Урок «Обыкновенные дроби» "));
  EXPECT_EQ(player_->lblCaptionName->text(), player_->windowTitle());
  EXPECT_FALSE(player_->pnlCaption->isVisibleTo(player_.get()));
  EXPECT_FALSE(player_->pnlNavigation->isVisibleTo(player_.get()));
  EXPECT_EQ(player_->CurrentIndex, -1);
  EXPECT_EQ(player_->Viewer->Mode, 2);
  EXPECT_FALSE(player_->IsControlWork);
  // A player loads the same lesson again...
  player_->SetCurrentIndex(1);
  player_->SetLesson(fractions);
  EXPECT_EQ(player_->Log, QStringList({"load", "load"}));
  EXPECT_EQ(player_->CurrentIndex, -1);
  EXPECT_TRUE(CORBA::is_nil(player_->Viewer->Item()));
  // ...but not a maker-supplied one.
  ILesson_var zones = Lesson(kZones);
  player_->SetLesson(zones);
  player_->SetLesson(zones);
  EXPECT_EQ(player_->Log.count("load"), 3);
  // A control work of type 20.
  player_->SetLesson(Lesson(kTestWork));
  EXPECT_TRUE(player_->IsControlWork);
  EXPECT_EQ(player_->windowTitle(), QStringLiteral("  Контрольная работа «Контрольная работа: дроби» "));
  // Nil always clears.
  player_->SetLesson(ILesson::_nil());
  EXPECT_FALSE(player_->HasLesson());
  EXPECT_TRUE(CORBA::is_nil(player_->Navigator->Lesson()));
  EXPECT_EQ(player_->windowTitle(), QString());
  EXPECT_EQ(player_->Combo->count(), 0);
}

TEST_F(WindowsServerTest, TwelveVariantsInNumericOrder) {
  player_->SetLesson(NewLesson("Двенадцать вариантов", 0, 12));
  ASSERT_EQ(player_->Combo->count(), 12);
  QStringList texts;
  for (int i = 0; i < 12; ++i) texts << player_->Combo->itemText(i);
  EXPECT_EQ(texts, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(player_->Combo->currentIndex(), 0);
  EXPECT_EQ(player_->GetCurrentVariant(), 1);
  player_->Log.clear();
  player_->Combo->setCurrentIndex(9);
  emit player_->Combo->activated(9);
  EXPECT_EQ(player_->GetCurrentVariant(), 10);
  EXPECT_EQ(player_->Log, QStringList({"save item -1"}));
  // The current variant again: nothing saved or switched.
  emit player_->Combo->activated(9);
  EXPECT_EQ(player_->Log.size(), 1);
  EXPECT_EQ(player_->GetCurrentVariant(), 10);
  // A caller's choice moves the combo too.
  player_->SelectVariant(3);
  EXPECT_EQ(player_->Combo->currentIndex(), 2);
  EXPECT_EQ(player_->GetCurrentVariant(), 3);
}

TEST_F(WindowsServerTest, LinksToArticlesPagesAndSlides) {
  player_->SetLesson(Lesson(kFractions));
  const std::int32_t article = Find(kArticle)->GetID();
  const std::int32_t dictionary = Find(kDictionary)->GetID();
  const std::int32_t page = Find(kBookPage)->GetID();
  player_->OpenLinkedObject(player_->Viewer, Find(kArticle));
  player_->OpenLinkedObject(player_->Viewer, Find(kDictionary));
  player_->OpenLinkedObject(player_->Viewer, Find(kBookPage));
  player_->OpenLinkedObject(player_->Viewer, Find(kDeletedArticle));
  player_->OpenLinkedObject(player_->Viewer, IBaseObject::_nil());
  player_->OpenLinkedObject(player_->Viewer, Lesson(kZones));  // no link target kind
  EXPECT_EQ(opened_, std::vector<std::int32_t>({article, dictionary, page}));
  // A slide of this lesson is shown without a question.
  player_->OpenLinkedObject(player_->Viewer, ItemOf(kFractions, 3));
  EXPECT_EQ(player_->CurrentIndex, 3);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(player_->Log, QStringList({"load"}));
}

TEST_F(WindowsServerTest, LinkIntoAnotherLessonAsksOnceAndSavesFirst) {
  ILesson_var fractions = Lesson(kFractions);
  player_->SetLesson(fractions);
  player_->Log.clear();
  ILessonItem_var zonesSlide = ItemOf(kZones, 1);
  // No: nothing changes.
  answer_ = mrNo;
  player_->OpenLinkedObject(player_->Viewer, zonesSlide);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkWarning);
  EXPECT_EQ(messages_[0].Text,
            QStringLiteral("Внимание! часть урока на которую будет осуществлен переход находится в уроке "
                           "'Природные зоны России' продолжить? (все внесенные изменения, будут сохранены, "
                           "трансляция урока будет завершена)"));
  EXPECT_TRUE(player_->Log.isEmpty());
  EXPECT_EQ(player_->Navigator->LessonKey, fractions->GetObjectKey());
  // Yes: saved before the load, asked once, the slide shown there.
  answer_ = mrYes;
  player_->OpenLinkedObject(player_->Viewer, zonesSlide);
  EXPECT_EQ(messages_.size(), 2u);
  EXPECT_EQ(player_->Log, QStringList({"save", "load"}));
  EXPECT_EQ(player_->Navigator->LessonKey, Lesson(kZones)->GetObjectKey());
  EXPECT_EQ(player_->CurrentIndex, 1);
  EXPECT_EQ(player_->Viewer->Item()->GetID(), zonesSlide->GetID());
}

TEST_F(WindowsServerTest, LinksIntoUnusableLessonsAreIgnored) {
  player_->SetLesson(Lesson(kFractions));
  player_->Log.clear();
  // A lesson never stored reads id 0.
  ILesson_var unstored = AsLesson(IBaseObject_var(ServerRoot->CreateObject(20)).in());
  ILessonItem_var slide;
  TZynVRLLessonSlideType layout(2);
  ASSERT_TRUE(CreateDefaultItemObject(layout, slide));
  slide->SetLesson(unstored);
  slide->Update(CurrentUser);
  ASSERT_EQ(ILesson_var(slide->GetLesson())->GetID(), 0);
  player_->OpenLinkedObject(player_->Viewer, slide);
  // An item of no lesson.
  ILessonItem_var orphan;
  ASSERT_TRUE(CreateDefaultItemObject(layout, orphan));
  orphan->Update(CurrentUser);
  player_->GoToLinkedItem(orphan, true);
  player_->GoToLinkedItem(ILessonItem::_nil(), true);
  // A deleted lesson.
  player_->OpenLinkedObject(player_->Viewer, Find(kDeletedLessonSlide));
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(player_->Log.isEmpty());
  // A lesson that refuses to load is tried once, not again and again.
  player_->RefuseLessons = true;
  const int calls = player_->SetLessonCalls;
  player_->GoToLinkedItem(ItemOf(kZones, 1), false);
  EXPECT_EQ(player_->SetLessonCalls, calls + 1);
}

TEST_F(WindowsServerTest, WebAndFileLinksOpenOnTheDesktop) {
  TUrlCatcher catcher;
  player_->SetLesson(Lesson(kFractions));
  // As the viewer raises them.
  player_->Viewer->OnHyperlinkTextClick(QStringLiteral("www.example.org/drobi"));
  player_->Viewer->OnHyperlinkTextClick(QStringLiteral("javascript:alert(1)"));
  player_->Viewer->OnHyperlinkTextClick(QStringLiteral("file:///etc/passwd"));
  player_->OpenWebAddress(QStringLiteral("https://example.org/"));
  EXPECT_EQ(catcher.Urls, QList<QUrl>({QUrl("http://www.example.org/drobi"), QUrl("https://example.org/")}));
  // A file object's document is downloaded and opened as a local file.
  catcher.Urls.clear();
  player_->Viewer->OnHyperlinkObjectClick(player_->Viewer, Find(kFileObject));
  ASSERT_EQ(catcher.Urls.size(), 1) << (messages_.empty() ? std::string() : messages_[0].Text.toStdString());
  EXPECT_TRUE(catcher.Urls[0].isLocalFile());
  EXPECT_TRUE(catcher.Urls[0].toLocalFile().endsWith("{5D2A7C10-4E6B-4F3A-9B21-6C0D8E1F2A31}.rtf"));
  EXPECT_TRUE(QFileInfo::exists(catcher.Urls[0].toLocalFile()));
}

TEST_F(WindowsServerTest, StepsAtTheEnds) {
  player_->SetLesson(Lesson(kFractions));
  const int count = player_->Navigator->GetItemCount();
  ASSERT_GT(count, 2);
  EXPECT_FALSE(player_->CanGoBack());
  EXPECT_TRUE(player_->CanGoForward());
  EXPECT_FALSE(player_->lbBack->isEnabled());
  EXPECT_TRUE(player_->lbForward->isEnabled());
  player_->lbForward->Click();
  EXPECT_EQ(player_->CurrentIndex, 0);
  EXPECT_EQ(player_->Viewer->Item()->GetID(), IdAt(0));
  player_->SelectItem(count - 1);
  EXPECT_TRUE(player_->CanGoBack());
  EXPECT_FALSE(player_->CanGoForward());
  player_->StepForward();  // past the end: nothing
  EXPECT_EQ(player_->CurrentIndex, count - 1);
  player_->StepBack();
  EXPECT_EQ(player_->CurrentIndex, count - 2);
  // An index out of range shows nothing.
  player_->SetCurrentIndex(count + 5);
  EXPECT_TRUE(CORBA::is_nil(player_->Viewer->Item()));

  // One item: neither way; no master slide is made for a lesson without one.
  control_->ResetCallCounts();
  player_->SetLesson(NewLesson("Один слайд", 1, 0));
  EXPECT_TRUE(CORBA::is_nil(player_->MasterSlide));
  EXPECT_EQ(control_->GetCallCount("ILesson.SetMasterSlide"), 0);
  player_->SelectItem(0);
  EXPECT_FALSE(player_->CanGoBack());
  EXPECT_FALSE(player_->CanGoForward());
}

TEST_F(WindowsServerTest, AnswerCheckShowsOneBox) {
  player_->SetLesson(Lesson(kFractions));
  const int test = IndexOfType(28);
  ASSERT_GE(test, 0);
  player_->SelectItem(test == 0 ? 1 : 0);
  EXPECT_TRUE(player_->btnAnswer->isHidden());
  // Unanswered, the answer is wrong.
  player_->Viewer->Mode = 1;
  player_->SelectItem(test);
  EXPECT_FALSE(player_->btnAnswer->isHidden());
  player_->btnAnswer->click();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Text, QStringLiteral("Неправильно!"));
  EXPECT_EQ(messages_[0].Kind, dkInformation);
  EXPECT_EQ(player_->CurrentIndex, test);
  EXPECT_EQ(player_->Viewer->Item()->GetID(), IdAt(test));
  // The box follows the viewer's judgement, one box a click.
  player_->SelectItem(test == 0 ? 1 : 0);
  player_->Viewer->Mode = 2;
  player_->SelectItem(test);
  const bool right = player_->Viewer->CheckAnswer();
  player_->btnAnswer->click();
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1].Text, right ? QStringLiteral("Правильно!") : QStringLiteral("Неправильно!"));
  player_->ShowAnswerResult(true);
  EXPECT_EQ(messages_.back().Text, QStringLiteral("Правильно!"));
}

TEST_F(WindowsServerTest, CloseHidesAndReleasesTheLesson) {
  player_->SetLesson(Lesson(kFractions));
  player_->show();
  player_->SelectItem(IndexOfType(28));
  EXPECT_TRUE(player_->close());
  EXPECT_FALSE(player_->isVisible());
  EXPECT_FALSE(player_->HasLesson());
  EXPECT_TRUE(CORBA::is_nil(player_->Navigator->Lesson()));
  EXPECT_TRUE(CORBA::is_nil(player_->Viewer->Item()));
  EXPECT_EQ(player_->ModalResult(), mrCancel);
  // Reused: the next lesson loads into the same window.
  player_->SetLesson(Lesson(kFractions));
  EXPECT_TRUE(player_->HasLesson());
  // Full screen takes the screen's geometry.
  player_->ShowFullScreen(false);
  EXPECT_EQ(player_->frameGeometry(), player_->screen()->geometry());
  player_->close();
}

TEST_F(WindowsServerTest, HistoryBackTwiceThenANewItem) {
  player_->SetLesson(Lesson(kFractions));
  ASSERT_GE(player_->Navigator->GetItemCount(), 5);
  player_->SelectItem(0);
  player_->SelectItem(1);
  player_->SelectItem(1);
  player_->SelectItem(2);
  EXPECT_EQ(HistoryIds(), std::vector<std::int32_t>({IdAt(0), IdAt(1), IdAt(2)}));
  EXPECT_TRUE(player_->lblPredSlide->isEnabled());
  EXPECT_FALSE(player_->lblNextSlide->isEnabled());
  player_->lblPredSlide->Click();
  player_->lblPredSlide->Click();
  EXPECT_EQ(player_->CurrentIndex, 0);
  EXPECT_FALSE(player_->lblPredSlide->isEnabled());
  EXPECT_TRUE(player_->lblNextSlide->isEnabled());
  player_->SelectItem(4);
  EXPECT_EQ(HistoryIds(), std::vector<std::int32_t>({IdAt(0), IdAt(4)}));
  EXPECT_EQ(player_->History->Index, 1);
  // Back to an item of another lesson loads it without a question.
  player_->SetLesson(Lesson(kZones));
  player_->SelectItem(0);
  player_->HistoryBack();
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(player_->Navigator->LessonKey, Lesson(kFractions)->GetObjectKey());
  EXPECT_EQ(player_->CurrentIndex, 4);
  player_->ClearHistory();
  EXPECT_EQ(player_->History->Index, -1);
  EXPECT_TRUE(player_->History->Items.empty());
}

TEST_F(WindowsServerTest, NumberedButtonsSelectItems) {
  player_->SetLesson(Lesson(kBench));
  ASSERT_EQ(player_->Navigator->GetItemCount(), 40);
  player_->pnlNavigation1->resize(900, 31);
  player_->SelectItem(14);
  player_->RebuildNumberButtons();
  auto captions = [](QWidget* panel) {
    QStringList list;
    for (QToolButton* b : panel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) list << b->text();
    return list;
  };
  EXPECT_EQ(captions(player_->pnlNav), QStringList({"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}));
  EXPECT_EQ(captions(player_->pnlNavBack), QStringList({"1-10"}));
  EXPECT_EQ(captions(player_->pnlNavForward), QStringList({"21-30", "31-40"}));
  // Centred: both halves take (900 - 300) / 2; the back range keeps to the right edge.
  EXPECT_EQ(player_->pnlNavBack->width(), 300);
  EXPECT_EQ(player_->pnlNav->geometry(), QRect(300, 0, 300, 31));
  EXPECT_EQ(player_->pnlNavBack->findChild<QToolButton*>()->x(), 240);
  player_->pnlNavForward->findChildren<QToolButton*>()[1]->click();
  EXPECT_EQ(player_->CurrentIndex, 30);
  EXPECT_EQ(player_->NumberButtons.size(), 13u);
  player_->RebuildNumberButtons();
  EXPECT_EQ(captions(player_->pnlNavBack), QStringList({"21-30", "11-20", "1-10"}));
  EXPECT_EQ(player_->NumberButtons.size(), 13u);
  EXPECT_FALSE(player_->tmrAutoClose->isActive());
  EXPECT_EQ(player_->tmrAutoClose->interval(), 7000);
}

TEST_F(WindowsServerTest, CommandsGoToTheMainWindow) {
  auto main = MakeForm<TTestMainForm>();
  TfrmTalForm::SetApplicationMainForm(main.get());
  TZynCommandRequest request(11);
  bool handled = false;
  player_->ExecuteCommand(request, handled);
  EXPECT_TRUE(handled);
  handled = true;
  TZynCommandRequest done(15);
  player_->ExecuteCommand(done, handled);
  EXPECT_EQ(main->Commands, std::vector<int>({11}));
  TfrmTalForm::SetApplicationMainForm(nullptr);
}

TEST_F(WindowsServerTest, ServerFailureInAHandlerIsShown) {
  player_->SetLesson(Lesson(kFractions));
  // The target goes away on the server before the click is handled.
  IBaseObject_var article = Find(kArticle);
  control_->DeleteObject(control_->GetStoreID(article));
  player_->Viewer->OnHyperlinkObjectClick(player_->Viewer, article);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, dkError);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(opened_.empty());
}

}  // namespace

#include "WindowsServerTest.moc"

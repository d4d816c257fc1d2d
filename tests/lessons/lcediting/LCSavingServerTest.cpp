// The lesson constructor's saves against the development server when the server fails them: a
// save that did not store is told and keeps the lesson open with its edits on every attempt, a
// retry after a time-out in the middle of a slide's save sends every step not yet stored, and
// closing the window with a failed save asks first.
#include "frmZynCommonLC.h"

#include "LessonSession.h"
#include "ModalDialogs.h"
#include "ZynLCLIEditor.h"
#include "ZynLCUtils.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"
#include "ZynVRLLessonItemType.h"

#include "Orb.h"
#include "ZynMessageDialog.h"
#include "frmZynMessageDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace {

struct TMessage {
  QString Text;
  int Kind;
  TZynMsgDlgButtons Buttons;
};

class LCSavingServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
    if (HasFatalFailure()) return;
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons Buttons) {
      messages_.push_back({Text, Kind, Buttons});
      return Buttons.Has(mbYes) ? answer_ : int(mrOk);
    });
    lc_ = MakeForm<TfrmZynCommonLC>();
    lc_->resize(1000, 700);
  }
  void TearDown() override {
    Resume();
    TOrb::SetCallTimeout(TOrb::DefaultCallTimeoutMs);
    lc_.reset();
    SetMessageBoxHook({});
    Detach();
  }

  // A stored lesson of the current user holding one slide per layout given.
  ILesson_var NewLesson(const char* Name, std::initializer_list<int> Layouts) {
    ILesson_var lesson = AsLesson(IBaseObject_var(ServerRoot->CreateObject(20)).in());
    EXPECT_FALSE(CORBA::is_nil(lesson));
    lesson->SetName(Name);
    lesson->Update(CurrentUser);
    int order = 0;
    for (int layout : Layouts) {
      TZynVRLLessonSlideType type(layout);
      ILessonItem_var item;
      EXPECT_TRUE(CreateDefaultItemObject(type, item));
      item->SetLesson(lesson);
      item->SetOrder(++order);
      item->Update(CurrentUser);
    }
    return lesson;
  }
  // The server falls silent (its process stopped), with calls timing out quickly; and goes on.
  void Stall() {
    TOrb::SetCallTimeout(1500);
    if (server_->pid() > 0) {
      ::kill(pid_t(server_->pid()), SIGSTOP);
      // The signal stops each of the server's threads only when it next runs: on a busy machine
      // one may still answer a call or two. Wait until every thread is stopped.
      QElapsedTimer waited;
      waited.start();
      while (!AllThreadsStopped(server_->pid()) && waited.elapsed() < 5000) QThread::msleep(1);
    }
    stalled_ = true;
  }
  static bool AllThreadsStopped(qint64 Pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(Pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty()) return false;
    for (const QString& thread : threads) {
      QFile stat(tasks.filePath(thread + QStringLiteral("/stat")));
      if (!stat.open(QIODevice::ReadOnly)) return false;
      // The state follows the command name, which is in parentheses.
      const QByteArray line = stat.readAll();
      const qsizetype close = line.lastIndexOf(')');
      if (close < 0 || close + 2 >= line.size() || line.at(close + 2) != 'T') return false;
    }
    return true;
  }
  void Resume() {
    if (stalled_ && server_ && server_->pid() > 0) ::kill(pid_t(server_->pid()), SIGCONT);
    stalled_ = false;
  }
  static QString Comment(ILessonItem_ptr Item) {
    CORBA::String_var text = Item->GetComment();
    return QString::fromUtf8(text.in());
  }
  int Questions() const {
    return int(std::count_if(messages_.begin(), messages_.end(), [](const TMessage& m) {
      return m.Buttons == TZynMsgDlgButtons{mbYes, mbNo} &&
             m.Text.startsWith(QStringLiteral("Не удалось сохранить изменения урока. Закрыть без сохранения?"));
    }));
  }

  std::unique_ptr<TfrmZynCommonLC> lc_;
  std::vector<TMessage> messages_;
  int answer_ = mrNo;
  bool stalled_ = false;
};

TEST_F(LCSavingServerTest, AFailedSaveIsToldAndKeepsTheLessonOpenOnEveryAttempt) {
  const ILesson_var lesson = NewLesson("Перезапуск", {1, 2});
  lc_->SetLesson(lesson);
  lc_->Navigator->SelectItem(1);
  lc_->memLIComment->setPlainText(QStringLiteral("Не потерять"));

  // The server does not answer: the user keeps his edits.
  Stall();
  EXPECT_FALSE(lc_->CloseLesson(false));
  Resume();
  TOrb::SetCallTimeout(TOrb::DefaultCallTimeoutMs);
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(lc_->HasLesson());

  // Started again, the server no longer knows the lesson: still no silent close.
  control_->DeleteObject(control_->GetStoreID(lesson.in()));
  EXPECT_FALSE(lc_->CanCloseLesson());
  EXPECT_FALSE(lc_->CloseLesson(false));
  EXPECT_EQ(Questions(), 3);
  EXPECT_TRUE(lc_->HasLesson());
  EXPECT_EQ(lc_->memLIComment->toPlainText(), QStringLiteral("Не потерять"));

  // The save section tells the failure without a question.
  const std::size_t before = messages_.size();
  lc_->SectionChanged(ZynLC::SaveSection, 0);
  ASSERT_EQ(messages_.size(), before + 1);
  EXPECT_EQ(messages_.back().Kind, dkError);
  EXPECT_TRUE(messages_.back().Text.startsWith(QStringLiteral("Не удалось сохранить изменения урока: ")));

  // Given up, the lesson closes, and the window's destructor does not try again.
  answer_ = mrYes;
  EXPECT_TRUE(lc_->CloseLesson(false));
  EXPECT_FALSE(lc_->HasLesson());
  const std::size_t told = messages_.size();
  lc_.reset();
  EXPECT_EQ(messages_.size(), told);
}

TEST_F(LCSavingServerTest, ARetryAfterATimeOutBetweenTheSlideAndItsPreviewSendsWhatWasNotStored) {
  const ILesson_var lesson = NewLesson("Тайм-аут", {1, 2});
  lc_->SetLesson(lesson);
  lc_->Navigator->SelectItem(1);
  const ILessonItem_var slide = ILessonItem::_duplicate(lc_->Navigator->GetItem(1)->LessonItem());
  lc_->memLIComment->setPlainText(QStringLiteral("Комментарий слайда"));
  lc_->ItemEditor->MarkAllChanged();

  // The slide's own objects are stored; the server falls silent before the preview.
  bool stalledOnce = false;
  lc_->Navigator->OnItemSaving = [&](TZynNavigatorOfLessonItem*) {
    if (stalledOnce) return;
    stalledOnce = true;
    Stall();
  };
  EXPECT_FALSE(lc_->CloseLesson(false));
  Resume();
  TOrb::SetCallTimeout(TOrb::DefaultCallTimeoutMs);
  lc_->Navigator->OnItemSaving = nullptr;
  ASSERT_TRUE(stalledOnce);
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(lc_->HasLesson());
  EXPECT_EQ(Comment(slide.in()), QString());

  // The retry stores the preview and the comment and closes. (The call that timed out may still
  // reach the server now; it only staged a preview, which the retry stores anyway.)
  EXPECT_TRUE(lc_->CloseLesson(false));
  EXPECT_EQ(Questions(), 1);
  EXPECT_FALSE(lc_->HasLesson());
  EXPECT_EQ(Comment(slide.in()), QStringLiteral("Комментарий слайда"));
  const TTalSchoolPicture_var preview = slide->GetPreview();
  EXPECT_GT(preview->length(), 0u);
}

TEST_F(LCSavingServerTest, ClosingTheWindowWithAFailedSaveAsksAndStaysOpenOnNo) {
  const ILesson_var lesson = NewLesson("Окно", {1});
  lc_->show();
  lc_->SetLesson(lesson);
  lc_->Navigator->SelectItem(1);
  lc_->memLIComment->setPlainText(QStringLiteral("Несохранённое"));
  control_->DeleteObject(control_->GetStoreID(lesson.in()));

  // The program's own box this time.
  SetMessageBoxHook({});
  const auto hookAgain = qScopeGuard([this] {
    SetMessageBoxHook([this](const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons Buttons) {
      messages_.push_back({Text, Kind, Buttons});
      return int(mrOk);
    });
  });
  QString asked;
  WhenModal<TfrmZynMessageDlg>([&](TfrmZynMessageDlg* Box) {
    asked = Box->TextLabel->text();
    Box->SetModalResult(mrNo);
  });
  EXPECT_FALSE(lc_->close());
  EXPECT_TRUE(lc_->isVisible());
  EXPECT_TRUE(asked.contains(QStringLiteral("Закрыть без сохранения?"))) << asked.toStdString();
  EXPECT_TRUE(lc_->HasLesson());

  asked.clear();
  WhenModal<TfrmZynMessageDlg>([&](TfrmZynMessageDlg* Box) {
    asked = Box->TextLabel->text();
    Box->SetModalResult(mrYes);
  });
  EXPECT_TRUE(lc_->close());
  EXPECT_FALSE(lc_->isVisible());
  EXPECT_FALSE(asked.isEmpty());
}

}  // namespace

// The encyclopaedia article window against the development server: history, links, the
// illustration strip, insert mode and the guards of its full-screen entry point.
#include "ArticlesTestServer.h"

#include "RunLoop.h"

#include "TalSchoolFramePosition.h"
#include "ZynArtHistoryBuffer.h"
#include "ZynIllustration.h"
#include "fZynArticle.h"

#include "ZynFormControls.h"
#include "SplashShows.h"
#include "ZynWaitingSplash.h"
#include "frmZynWaitingSplashV3.h"

#include "FormPositionOnFullScreen.h"
#include "RichEditTal.h"
#include "RtfReader.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TVRLArticleRef Entry(const char* title) {
  auto entry = std::make_shared<TVRLArticleObject>();
  entry->Title = QString::fromUtf8(title);
  return entry;
}

QStringList Titles(const TZynArtHistoryBuffer& history) {
  QStringList titles;
  for (const auto& e : history.Entries()) titles << e->Title;
  return titles;
}

// The window's own steps, without a window: loading pushes the entry left, Back hands over the
// entry being left.
TEST(ArtHistoryBuffer, BackForwardAndLoadingFromTheMiddle) {
  TZynArtHistoryBuffer history;
  TVRLArticleRef current;
  const auto load = [&](const char* title) {
    history.Push(current);
    current = Entry(title);
  };
  load("A");
  load("B");
  load("C");
  history.Pending = current;
  current = history.GoBack();
  EXPECT_EQ(current->Title, "B");
  EXPECT_EQ(history.BackEntry()->Title, "A");
  EXPECT_EQ(history.ForwardEntry()->Title, "C");
  EXPECT_EQ(Titles(history), (QStringList{"A", "B", "C"}));

  current = history.GoForward();
  EXPECT_EQ(current->Title, "C");
  EXPECT_EQ(history.BackEntry()->Title, "B");
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_EQ(Titles(history), (QStringList{"A", "B", "C"}));  // neither step pushed anything

  history.Pending = current;
  current = history.GoBack();
  load("D");
  EXPECT_EQ(Titles(history), (QStringList{"A", "B"}));
  EXPECT_EQ(history.BackEntry()->Title, "B");
  EXPECT_FALSE(history.CanGoForward());
}

TEST(IllustrationTitle, GenericCaptionInAnyCaseIsNotShown) {
  const std::pair<const char*, bool> cases[] = {
      {"Иллюстрация к статье [Земля]", true}, {"ИЛЛЮСТРАЦИЯ К СТАТЬЕ [", true}, {"иллюстрация к статье [x", true},
      {"Иллюстрация к статье Земля", false},  {"Земля: рисунок 1", false},      {"", false}};
  for (const auto& [title, generic] : cases) EXPECT_EQ(IsGenericIllustrationTitle(QString::fromUtf8(title)), generic) << title;
}

class ArticleViewerTest : public ArticlesServerFixture {
 protected:
  void TearDown() override {
    FreeArticleWindow();
    ArticlesServerFixture::TearDown();
  }
  TfZynArticle* Show(const char* name, int insertMode = 0, TfZynArticle::TInsertEvent onInsert = nullptr) {
    ShowObjectFullScreen(Object(name).in(), insertMode, std::move(onInsert));
    return ArticleWindow();
  }
  static QString Title(TfZynArticle* window) { return window->lblTitle->text(); }
  // The index of the shown text's link to the named object.
  int LinkTo(TfZynArticle* window, const char* name) {
    CORBA::String_var guid = Object(name)->GetGUID();
    TRichEditTal* edit = window->RichEdit();
    for (int i = 0; edit && i < edit->HyperLinkCount(); ++i) {
      if (edit->HyperLink(i).Target == QString::fromUtf8(guid.in())) return i;
    }
    ADD_FAILURE() << "no link to " << name;
    return -1;
  }
  // Closes the full-screen form once it shows; whether one showed.
  static std::unique_ptr<QTimer> CloseFullScreenWhenShown(bool& shown, std::function<void()> meanwhile = nullptr) {
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [&shown, meanwhile] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFormPositionOnFullScreen*>(w) && w->isVisible()) {
          shown = true;
          if (meanwhile) meanwhile();
          CloseFullScreenForm();
          return;
        }
      }
    });
    timer->start(20);
    return timer;
  }
};

TEST_F(ArticleViewerTest, WalksTheHistoryOfShownArticles) {
  TfZynArticle* window = Show("articles.article.1");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Title(window), QStringLiteral("Солнечная система"));
  EXPECT_FALSE(window->lbBack->isEnabled());
  Show("articles.article.2");
  Show("articles.article.3");
  window->lbBackClick();
  EXPECT_EQ(Title(window), QStringLiteral("Земля"));
  EXPECT_TRUE(window->lbBack->isEnabled());
  EXPECT_TRUE(window->lbForward->isEnabled());
  EXPECT_EQ(window->History().BackEntry()->Title, QStringLiteral("Солнечная система"));
  EXPECT_EQ(window->History().ForwardEntry()->Title, QStringLiteral("Луна"));
  window->lbForwardClick();
  EXPECT_EQ(Title(window), QStringLiteral("Луна"));
  window->lbBackClick();
  Show("articles.article.4");
  EXPECT_EQ(Title(window), QStringLiteral("Мировой океан"));
  EXPECT_EQ(Titles(window->History()), (QStringList{"Солнечная система", "Земля"}));
  EXPECT_FALSE(window->lbForward->isEnabled());
  // Closing frees the entries; the next article starts a new history.
  window->close();
  EXPECT_TRUE(window->History().Entries().empty());
  EXPECT_EQ(window->Current, nullptr);
  Show("articles.article.5");
  EXPECT_FALSE(window->lbBack->isEnabled());
}

// The text's download runs a nested event loop: history steps that come meanwhile are dropped,
// so that the current entry stays the article on screen.
TEST_F(ArticleViewerTest, HistoryStepsWhileAnArticleIsShownAreIgnored) {
  TfZynArticle* window = Show("articles.article.1");
  Show("articles.article.2");
  int duringShow = 0;
  QTimer stepper;
  QObject::connect(&stepper, &QTimer::timeout, [&] {
    if (!window->ShowBusy) return;
    ++duringShow;
    window->lbBackClick();
    window->LinkTarget = Object("articles.article.8");
    window->OpenLinkTarget();
  });
  stepper.start(0);
  Show("articles.article.3");
  stepper.stop();
  ASSERT_GT(duringShow, 0);
  EXPECT_EQ(window->Current->Title, QStringLiteral("Луна"));
  EXPECT_EQ(Title(window), QStringLiteral("Луна"));
  EXPECT_EQ(Titles(window->History()), (QStringList{"Солнечная система", "Земля"}));
  window->lbBackClick();
  EXPECT_EQ(Title(window), QStringLiteral("Земля"));
}

TEST_F(ArticleViewerTest, TypesOtherThanArticlesShowNoTitleAndNoText) {
  struct Case {
    const char* name;
    const char* title;
    bool text;
  } cases[] = {{"articles.article.6", "Вулканы", true},
               {"articles.dictionary.halley", "Комета Галлея", true},
               {"books.short.page.1", "", false}};
  for (const Case& c : cases) {
    TfZynArticle* window = Show(c.name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Title(window), QString::fromUtf8(c.title)) << c.name;
    EXPECT_EQ(window->RichEdit() != nullptr, c.text) << c.name;
  }
}

TEST_F(ArticleViewerTest, SecondCallWhileOneRunsIsIgnored) {
  bool shown = false;
  bool busyMeanwhile = false;
  const auto timer = CloseFullScreenWhenShown(shown, [&] {
    busyMeanwhile = ShowObjectFullScreenBusy();
    ShowObjectFullScreen(Object("articles.article.1").in(), 0, nullptr);
  });
  // An information object opens in a full-screen frame; the article asked for meanwhile never shows.
  ShowObjectFullScreen(Object("articles.illustration.1").in(), 0, nullptr);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(busyMeanwhile);
  EXPECT_EQ(ArticleWindow(), nullptr);
  EXPECT_FALSE(ShowObjectFullScreenBusy());
  EXPECT_NE(Show("articles.article.1"), nullptr);
}

TEST_F(ArticleViewerTest, FailedShowLeavesAUsableViewer) {
  TfZynArticle* window = Show("articles.article.1");
  ASSERT_NE(window, nullptr);
  window->SetArticle(Object("articles.article.5").in());
  // The text object goes between reading the article and showing it.
  control_->DeleteObject(Object("articles.text.5")->GetID());
  EXPECT_ANY_THROW(window->Refresh());
  EXPECT_FALSE(window->ShowBusy);
  EXPECT_FALSE(window->IllustrationsBusy);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_FALSE(ShowObjectFullScreenBusy());
  Show("articles.article.6");
  EXPECT_EQ(Title(window), QStringLiteral("Вулканы"));
  EXPECT_NE(window->RichEdit(), nullptr);
}

TEST_F(ArticleViewerTest, IllustrationStripPagesToTheLastAndLoadsEveryPreview) {
  TfZynArticle* window = Show("articles.article.2");  // twelve illustrations
  ASSERT_NE(window, nullptr);
  const int count = int(window->Illustrations.size());
  ASSERT_EQ(count, 12);
  const int visible = window->VisibleIllustrationCount();
  ASSERT_GT(visible, 1);
  ASSERT_LT(visible, count);
  EXPECT_TRUE(window->pnlIllustrations->isVisibleTo(window));
  EXPECT_FALSE(window->btnScrollUp->isVisibleTo(window));
  std::vector<int> firsts;
  while (window->btnScrollDown->isEnabled() && firsts.size() < 20) {
    window->IllustrationsPageDown();
    firsts.push_back(window->FirstIllustration);
  }
  EXPECT_EQ(firsts.back(), count - visible);
  for (std::size_t i = 0; i + 1 < firsts.size(); ++i) EXPECT_EQ(firsts[i], int(i + 1) * visible);
  // The last illustration is the lowest one shown.
  int lowest = -1;
  int lowestTop = -1;
  for (int i = 0; i < count; ++i) {
    TIllustration& ill = *window->Illustrations[std::size_t(i)];
    EXPECT_EQ(ill.Shown, i >= count - visible) << i;
    if (ill.Shown && ill.Box->y() > lowestTop) {
      lowestTop = ill.Box->y();
      lowest = i;
    }
  }
  EXPECT_EQ(lowest, count - 1);
  EXPECT_TRUE(window->btnScrollUp->isEnabled());
  EXPECT_TRUE(RunLoopUntil([&] { return window->AllIllustrationsLoaded; }));
  for (const auto& ill : window->Illustrations) EXPECT_TRUE(ill->Loaded);

  // Without illustrations the strip goes and the text takes its place.
  Show("articles.article.3");
  EXPECT_FALSE(window->pnlIllustrations->isVisibleTo(window));
  EXPECT_EQ(window->pnlText->x(), 40);
}

TEST_F(ArticleViewerTest, GenericIllustrationTitlesShowNoLabel) {
  TfZynArticle* window = Show("articles.article.1");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Illustrations.size(), 3u);
  EXPECT_EQ(window->Illustrations[0]->CaptionLabel->text(), QStringLiteral("Солнечная система: рисунок 1"));
  EXPECT_EQ(window->Illustrations[1]->CaptionLabel->text(), QString());
  EXPECT_EQ(window->Illustrations[2]->CaptionLabel->text(), QString());
  EXPECT_EQ(window->Illustrations[0]->Box->title(), QStringLiteral("Иллюстрация"));
}

// The waiting splash goes up over an article whose text is fetched, not over one cached; one
// rich edit shows article after article, and a click on its link is handled once, by the
// window alone.
TEST_F(ArticleViewerTest, SplashOnlyOverTextsBeingFetchedAndOneEditForAll) {
  const std::pair<const char*, bool> steps[] = {{"articles.article.1", true},
                                                {"articles.article.3", true},
                                                {"articles.article.1", false},
                                                {"articles.article.3", false}};
  TRichEditTal* edit = nullptr;
  for (const auto& [name, fetched] : steps) {
    TSplashShows splash;
    TfZynArticle* window = Show(name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(splash.Count > 0, fetched) << name;
    EXPECT_EQ(WaitingSplashDepth(), 0) << name;
    ASSERT_NE(window->RichEdit(), nullptr) << name;
    EXPECT_FALSE(window->RichEdit()->toPlainText().isEmpty()) << name;
    if (edit) {
      EXPECT_EQ(window->RichEdit(), edit) << name;
    }
    edit = window->RichEdit();
  }
  TfZynArticle* window = ArticleWindow();
  EXPECT_EQ(Title(window), QStringLiteral("Луна"));
  const int link = LinkTo(window, "articles.article.2");
  control_->ResetCallCounts();
  emit edit->HyperLinkClick(edit, link);
  EXPECT_TRUE(RunLoopUntil([&] { return Title(window) == QStringLiteral("Земля"); }));
  EXPECT_EQ(control_->GetCallCount("IVarnel.GetObjectByGUID"), 1);
  EXPECT_EQ(control_->GetCallCount("IVarnel.FindDigestArticle"), 0);
}

TEST_F(ArticleViewerTest, LinksOpenArticlesAndObjectsButNotDeletedOnes) {
  TfZynArticle* window = Show("articles.article.3");
  ASSERT_NE(window, nullptr);
  const std::size_t entries = window->History().Entries().size();
  window->HyperLinkClick(window->RichEdit(), LinkTo(window, "articles.deleted"));
  RunLoopFor(100);
  EXPECT_EQ(Title(window), QStringLiteral("Луна"));
  EXPECT_EQ(window->History().Entries().size(), entries);

  window->HyperLinkClick(window->RichEdit(), LinkTo(window, "articles.article.2"));
  EXPECT_TRUE(RunLoopUntil([&] { return Title(window) == QStringLiteral("Земля"); }));
  EXPECT_TRUE(window->lbBack->isEnabled());

  Show("articles.article.4");
  bool shown = false;
  const auto timer = CloseFullScreenWhenShown(shown);
  window->HyperLinkClick(window->RichEdit(), LinkTo(window, "articles.illustration.4"));
  EXPECT_TRUE(RunLoopUntil([&] { return shown; }));
  RunLoopFor(50);
  EXPECT_EQ(Title(window), QStringLiteral("Мировой океан"));
}

TEST_F(ArticleViewerTest, InsertWithoutHandlerOrSelectionOnlyCloses) {
  struct Case {
    bool handler;
    bool selection;
    bool handed;
  } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    int handed = 0;
    TfZynArticle::TInsertEvent onInsert;
    if (c.handler) onInsert = [&](const QString&, const TTextHyperLinks&) { ++handed; };
    TfZynArticle* window = Show("articles.article.9", 1, onInsert);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->btnInsertMM->isVisibleTo(window));
    if (c.selection) {
      QTextCursor cursor(window->RichEdit()->document());
      cursor.setPosition(3);
      cursor.setPosition(20, QTextCursor::KeepAnchor);
      window->RichEdit()->setTextCursor(cursor);
    }
    EXPECT_EQ(window->btnInsertMM->isEnabled(), c.selection);
    window->btnInsertMMMouseClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(handed, c.handed ? 1 : 0) << c.handler << c.selection;
  }
}

TEST_F(ArticleViewerTest, InsertHandsTheSelectionWithItsLinksAndLeavesTheArticle) {
  QString rtf;
  TTextHyperLinks links;
  TfZynArticle* window = Show("articles.article.1", 1, [&](const QString& text, const TTextHyperLinks& l) {
    rtf = text;
    links = l;
  });
  ASSERT_NE(window, nullptr);
  TRichEditTal* edit = window->RichEdit();
  ASSERT_NE(edit, nullptr);
  const QString shown = edit->toPlainText();
  const QString cached = window->Frame()->StaticIO.MediaPath;
  QFile file(cached);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << cached.toStdString();
  const QByteArray before = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
  file.close();

  // From "О нашей" to three characters short of the end of "планетами-гигантами": one whole link
  // and one cut.
  const int from = shown.indexOf(QStringLiteral("О нашей"));
  const int giants = shown.indexOf(QStringLiteral("планетами-гигантами"));
  const int to = giants + int(QStringLiteral("планетами-гигантами").size()) - 3;
  ASSERT_GE(from, 0);
  QTextCursor cursor(edit->document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  window->btnInsertMMMouseClick();

  QTextDocument handed;
  ASSERT_TRUE(RtfReader::Read(rtf.toLatin1(), &handed));
  EXPECT_EQ(handed.toPlainText(), shown.mid(from, to - from));
  CORBA::String_var earth = Object("articles.article.2")->GetGUID();
  CORBA::String_var giantsGuid = Object("articles.article.7")->GetGUID();
  const int earthAt = shown.indexOf(QStringLiteral("«Земля»")) - from;
  EXPECT_EQ(links, (TTextHyperLinks{{earthAt, earthAt + 7, QString::fromUtf8(earth.in()), QStringLiteral("Статья")},
                                     {giants - from, to - from, QString::fromUtf8(giantsGuid.in()),
                                      QStringLiteral("Статья")}}));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1), before);
}

}  // namespace

// The portal page and its browser with the real web engine on local pages, against the
// development server's session: sections followed by the tabs, the picker and the web link
// request, the user's web permission 2 refusing every navigation, and the Flash notice.
#include "DesktopsTestSupport.h"

#include "fmQelvo.h"

#include "ZynCommandRequest.h"
#include "ZynGraphicTabs.h"
#include "frmTalForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

// Before the application object: the engine's renderer refuses to start as root with its
// sandbox on, and offscreen there is no GPU.
const bool kEngineSetUp = [] {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
  return true;
}();

bool WriteText(const QString& Path, const QByteArray& Text) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Text) == Text.size();
}

// Counts how often the page area is laid out and how often F1 came from inside the page.
class TCountingBrowser : public TVintorTalBrowser {
 public:
  using TVintorTalBrowser::TVintorTalBrowser;
  int Layouts = 0;
  int HelpKeys = 0;

 protected:
  void AlignWebBrowser() override {
    ++Layouts;
    TVintorTalBrowser::AlignWebBrowser();
  }
  void DoOnDocumentHelp() override {
    ++HelpKeys;
    TVintorTalBrowser::DoOnDocumentHelp();
  }
};

class PortalPageTest : public TDesktopsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kEngineSetUp);
    ASSERT_TRUE(pages_.isValid());
    // One local page serves the portal's sections by its query, as "portal.html?ludora/".
    ASSERT_TRUE(WriteText(pages_.filePath("portal.html"),
                          "<html><head><title>portal</title></head><body>section</body></html>"));
    ASSERT_TRUE(WriteText(pages_.filePath("other.html"), "<html><body>other</body></html>"));
    ASSERT_TRUE(WriteText(pages_.filePath("long.html"),
                          "<html><body style='margin:0'><div style='width:3000px;height:5000px'>long</div>"
                          "</body></html>"));
    ASSERT_TRUE(WriteText(pages_.filePath("link.html"),
                          "<html><body><a id='go' href='other.html'>go</a><script>"
                          "setTimeout(function() { document.getElementById('go').click(); }, 1500);"
                          "</script></body></html>"));
    ASSERT_TRUE(WriteText(pages_.filePath("flash.html"),
                          "<html><head><title>loading</title></head><body><p>ролик:</p>"
                          "<embed src='movie.swf' type='application/x-shockwave-flash' width='320' height='200'>"
                          "<object data='other.swf' width='100' height='50'></object>"
                          "<script>window.onload = function() {"
                          "  var n = document.querySelectorAll('.vintor-flash-notice');"
                          "  var left = document.querySelectorAll('embed, object').length;"
                          "  document.title = 'notices:' + n.length + ':' + left + ':' + (n.length ? n[0].textContent : '');"
                          "};</script></body></html>"));
    base_ = QUrl::fromLocalFile(pages_.filePath("portal.html")).toString() + "?";
    AttachWithPictures();
    host_ = std::make_unique<QWidget>();
    host_->resize(900, 600);
    new QVBoxLayout(host_.get());
    host_->layout()->setContentsMargins(0, 0, 0, 0);
  }
  void TearDown() override {
    page_.reset();
    host_.reset();
    Detach();
  }
  QString Page(const char* Name) const { return QUrl::fromLocalFile(pages_.filePath(Name)).toString(); }

  TfmQelvo* MakePage() {
    page_ = MakeForm<TfmVintorQelvo>(nullptr, base_);
    host_->layout()->addWidget(page_->SectionSheet());
    host_->show();
    auto inner = page_->Browser()->OnNavigateComplete;
    page_->Browser()->OnNavigateComplete = [this, inner](bool Ok) {
      ++loads_;
      loaded_ = page_->Browser()->LocationURL();
      inner(Ok);
    };
    return page_.get();
  }
  bool WaitForAddress(TTalBrowser* Browser, const QString& Address) {
    return RunLoopUntil([&] { return Browser->LocationURL() == Address; }, 30000);
  }
  // The page finished loading there (a user acts on a page once it is there).
  bool WaitForLoaded(const QString& Address) {
    return RunLoopUntil([&] { return loaded_ == Address; }, 30000);
  }
  void SetWebPermission(int Value) {
    IOptionsObject_var options;
    CurrentUserOptions(options);
    options->WriteInteger(WebPermissionSection, WebPermissionKey, Value);
  }

  QTemporaryDir pages_;
  QString base_;
  std::unique_ptr<QWidget> host_;
  std::unique_ptr<TfmQelvo> page_;
  int loads_ = 0;
  QString loaded_;
};

TEST_F(PortalPageTest, SectionsFollowThePageShownAndTheTabs) {
  TfmQelvo* page = MakePage();
  EXPECT_EQ(page->GetHelpContext(), 9350);
  ASSERT_TRUE(WaitForLoaded(base_ + "literature/"));
  EXPECT_EQ(page->CurrentSection(), 1);
  EXPECT_EQ(page->TabControl()->TabIndex(), 0);
  ASSERT_TRUE(RunLoopUntil([&] { return loads_ == 1; }, 10000));

  // The current section again: no load.
  page->SelectSection(1);
  RunLoopFor(800);
  EXPECT_EQ(loads_, 1);

  // A tab chosen by the user.
  page->TabControl()->OnChange(2);
  ASSERT_TRUE(WaitForLoaded(base_ + "mp3/"));
  EXPECT_EQ(page->CurrentSection(), 3);

  // A page inside another section: that section's start page, and its tab.
  page->Browser()->Navigate(base_ + "ludora/chess.html");
  ASSERT_TRUE(WaitForLoaded(base_ + "ludora/")) << loaded_.toStdString();
  EXPECT_EQ(page->CurrentSection(), 2);
  EXPECT_EQ(page->TabControl()->TabIndex(), 1);

  // A page of no section changes nothing.
  page->Browser()->Navigate(Page("other.html"));
  ASSERT_TRUE(WaitForLoaded(Page("other.html")));
  RunLoopFor(500);
  EXPECT_EQ(page->CurrentSection(), 2);
  EXPECT_EQ(page->Browser()->LocationURL(), Page("other.html"));
}

TEST_F(PortalPageTest, TheWebLinkRequestAnswersThePickedAddressOrNothing) {
  TfmQelvo* page = MakePage();
  ASSERT_TRUE(WaitForAddress(page->Browser(), base_ + "literature/"));
  TZynWebBrowser* browser = page->Browser();
  for (const bool insert : {true, false}) {
    TZynCommandRequest request(15);
    request.Text = "before";
    QTimer::singleShot(300, [&] {
      EXPECT_TRUE(browser->PickerMode());
      EXPECT_TRUE(browser->BottomPanel()->isVisible());
      (insert ? browser->BottomPanel()->InsertButton() : browser->BottomPanel()->CancelButton())->click();
    });
    bool handled = false;
    page->ExecuteCommand(request, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(request.Text, insert ? base_ + "literature/" : QString());
    EXPECT_FALSE(browser->PickerMode());
    EXPECT_FALSE(browser->BottomPanel()->isVisible());
  }
  // Any other command is not this page's.
  TZynCommandRequest other(16);
  bool handled = false;
  page->ExecuteCommand(other, handled);
  EXPECT_FALSE(handled);
  EXPECT_FALSE(browser->PickerMode());
}

TEST_F(PortalPageTest, PickerLaysOutOncePerChangeAndReportsTheAddressOrNothing) {
  auto* browser = TTalBrowser::Make<TCountingBrowser>(host_.get());
  host_->layout()->addWidget(browser);
  host_->show();
  std::vector<QString> picked;
  browser->OnLinkPicked = [&picked](const QString& Text) { picked.push_back(Text); };
  browser->Navigate(Page("other.html"));
  ASSERT_TRUE(WaitForAddress(browser, Page("other.html")));
  RunLoopFor(300);
  const QRect browsing = browser->WebControl()->geometry();
  const int before = browser->Layouts;
  browser->ShowPicker(true);
  const int laidOut = browser->Layouts;
  EXPECT_GT(laidOut, before);
  browser->ShowPicker(true);
  EXPECT_EQ(browser->Layouts, laidOut);
  const QRect picking = browser->WebControl()->geometry();
  EXPECT_EQ(picking.bottom(), browsing.bottom() - (ZynBottomPanelHeight - C_SPACE_BEETWEEN_BORDERS));
  // The frame lines stay around the page area.
  EXPECT_EQ(browser->BorderLine(3)->geometry(), ZynBorderShapes(picking).Bottom);
  browser->CancelPick();
  browser->ShowPicker(true);
  browser->InsertPickedPage();
  EXPECT_EQ(picked, (std::vector<QString>{QString(), Page("other.html")}));
  EXPECT_EQ(browser->WebControl()->geometry(), browsing);
  EXPECT_EQ(browser->BorderLine(1)->geometry(), ZynBorderShapes(browsing).Top);
}

TEST_F(PortalPageTest, OuterBarsFollowThePageAndF1InsideThePageReachesTheBrowser) {
  auto* browser = TTalBrowser::Make<TCountingBrowser>(host_.get());
  host_->layout()->addWidget(browser);
  host_->show();
  browser->Navigate(Page("long.html"));
  QScrollBar* vertical = browser->VScrollBar();
  QScrollBar* horizontal = browser->HScrollBar();
  ASSERT_TRUE(RunLoopUntil([&] { return !vertical->isHidden() && vertical->maximum() > 4000; }, 30000));
  EXPECT_FALSE(horizontal->isHidden());
  const QRect web = browser->WebControl()->geometry();
  EXPECT_EQ(vertical->geometry(), ZynScrollBarPlaces(web, vertical->sizeHint().width(), 0).Vertical);
  EXPECT_EQ(vertical->maximum(), 5000 - web.height());
  // The outer bar scrolls the page, and the page's position comes back to the bar.
  vertical->setValue(1200);
  ASSERT_TRUE(RunLoopUntil([&] { return browser->WebView()->ScrollPosition().y() == 1200; }, 10000));
  browser->WebView()->ScrollTo(QPoint(0, 300));
  EXPECT_TRUE(RunLoopUntil([&] { return vertical->value() == 300; }, 10000));

  QWidget* proxy = browser->WebControl()->focusProxy();
  ASSERT_NE(proxy, nullptr);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(proxy, &f1);
  EXPECT_EQ(browser->HelpKeys, 1);
}

TEST_F(PortalPageTest, WebPermissionTwoRefusesTypedLinkAndHistoryNavigations) {
  auto* browser = TTalBrowser::Make<TVintorTalBrowser>(host_.get());
  host_->layout()->addWidget(browser);
  host_->show();
  browser->Navigate(Page("other.html"));
  ASSERT_TRUE(WaitForAddress(browser, Page("other.html")));
  browser->Navigate(Page("link.html"));
  ASSERT_TRUE(WaitForAddress(browser, Page("link.html")));
  SetWebPermission(2);
  // The page's own link, clicked by its script.
  RunLoopFor(2500);
  EXPECT_EQ(browser->LocationURL(), Page("link.html"));
  browser->Navigate(Page("flash.html"));
  RunLoopFor(1000);
  EXPECT_EQ(browser->LocationURL(), Page("link.html"));
  browser->WebView()->GoBack();
  RunLoopFor(1000);
  EXPECT_EQ(browser->LocationURL(), Page("link.html"));
  // Allowed again: the same going back works.
  SetWebPermission(0);
  browser->WebView()->GoBack();
  EXPECT_TRUE(WaitForAddress(browser, Page("other.html")));
}

TEST_F(PortalPageTest, AFlashMovieShowsTheNoticeInItsPlace) {
  auto* browser = TTalBrowser::Make<TVintorTalBrowser>(host_.get());
  host_->layout()->addWidget(browser);
  host_->show();
  browser->Navigate(Page("flash.html"));
  ASSERT_TRUE(RunLoopUntil([&] { return browser->WebView()->Title().startsWith("notices:"); }, 30000));
  EXPECT_EQ(browser->WebView()->Title(), "notices:2:0:" + TalFlashNotice());
}

}  // namespace

// The browser's web engine module: the view of the browser control, loaded with the first
// browser, not with the program.
#include "TalWebView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

TTalNavigationKind KindOf(QWebEnginePage::NavigationType Type) {
  switch (Type) {
    case QWebEnginePage::NavigationTypeTyped: return TTalNavigationKind::Typed;
    case QWebEnginePage::NavigationTypeLinkClicked: return TTalNavigationKind::Link;
    case QWebEnginePage::NavigationTypeFormSubmitted: return TTalNavigationKind::Form;
    case QWebEnginePage::NavigationTypeRedirect: return TTalNavigationKind::Redirect;
    case QWebEnginePage::NavigationTypeBackForward: return TTalNavigationKind::History;
    case QWebEnginePage::NavigationTypeReload: return TTalNavigationKind::Reload;
    default: return TTalNavigationKind::Other;
  }
}

// Every navigation asks the browser; pages never open windows of their own.
class TTalWebPage : public QWebEnginePage {
 public:
  TTalWebPage(ITalWebView* View, QObject* Parent) : QWebEnginePage(Parent), view_(View) {}

 protected:
  bool acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool MainFrame) override {
    if (view_->AcceptNavigation && !view_->AcceptNavigation(Url, KindOf(Type), MainFrame)) return false;
    return QWebEnginePage::acceptNavigationRequest(Url, Type, MainFrame);
  }
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

 private:
  ITalWebView* view_;
};

class TTalWebView : public QWebEngineView, public ITalWebView {
 public:
  TTalWebView(QWidget* Parent, const QString& FlashScript) : QWebEngineView(Parent) {
    auto* page = new TTalWebPage(this, this);
    setPage(page);
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    // The browser's own scroll bars follow the page.
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    QWebEngineScript flash;
    flash.setName(QStringLiteral("vintor-flash-notice"));
    flash.setSourceCode(FlashScript);
    flash.setInjectionPoint(QWebEngineScript::DocumentReady);
    flash.setWorldId(QWebEngineScript::ApplicationWorld);
    flash.setRunsOnSubFrames(true);
    page->scripts().insert(flash);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool Ok) {
      WatchFocusProxy();
      if (OnLoadFinished) OnLoadFinished(Ok);
    });
    connect(page, &QWebEnginePage::scrollPositionChanged, this, [this] {
      if (OnScrollChanged) OnScrollChanged();
    });
    connect(page, &QWebEnginePage::contentsSizeChanged, this, [this] {
      if (OnScrollChanged) OnScrollChanged();
    });
    connect(page, &QWebEnginePage::linkHovered, this, [this](const QString& Url) {
      if (OnStatusText) OnStatusText(Url);
    });
    WatchFocusProxy();
  }

  QWidget* Widget() override { return this; }
  void Navigate(const QUrl& Address) override { load(Address); }
  void GoBack() override { back(); }
  void GoForward() override { forward(); }
  void Stop() override { stop(); }
  void Refresh() override { reload(); }
  QUrl Address() const override { return url(); }
  QString Title() const override { return title(); }
  QPoint ScrollPosition() const override { return page()->scrollPosition().toPoint(); }
  QSize ContentsSize() const override { return page()->contentsSize().toSize(); }
  void ScrollTo(const QPoint& Position) override {
    page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);").arg(Position.x()).arg(Position.y()),
                          QWebEngineScript::ApplicationWorld);
  }

 protected:
  // F1 inside the page reaches the render widget, the view's focus proxy, not the view.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == proxy_ && Event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F1 && OnHelpKey) {
      OnHelpKey();
      return true;
    }
    return QWebEngineView::eventFilter(Watched, Event);
  }
  void childEvent(QChildEvent* Event) override {
    QWebEngineView::childEvent(Event);
    if (Event->type() == QEvent::ChildPolished) WatchFocusProxy();
  }

 private:
  void WatchFocusProxy() {
    QWidget* proxy = focusProxy();
    if (!proxy || proxy == proxy_) return;
    proxy_ = proxy;
    proxy->installEventFilter(this);
  }

  QPointer<QWidget> proxy_;
};

}  // namespace

extern "C" Q_DECL_EXPORT ITalWebView* VintorMakeTalWebView(QWidget* Parent, const QString& FlashScript) {
  return new TTalWebView(Parent, FlashScript);
}

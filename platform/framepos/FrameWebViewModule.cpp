// The web view module: the web engine and everything under it load with the first web page,
// not with the program.
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* VintorMakeFrameWebView(QWidget* Parent, const QUrl& Page) {
  auto* view = new QWebEngineView(Parent);
  QWebEngineSettings* s = view->settings();
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  // A page from a lesson package must not read the teacher's files through a script.
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
  view->setUrl(Page);
  return view;
}

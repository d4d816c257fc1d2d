#include "FrameWebView.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

QWidget* MakeFrameWebView(QWidget* Parent, const QUrl& Page) {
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

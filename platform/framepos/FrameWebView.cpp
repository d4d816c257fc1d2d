#include "FrameWebView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QWidget>

// Qt Gui's context that every later context shares with; the web engine renders through it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

using TMakeWebView = QWidget* (*)(QWidget*, const QUrl&);

// Beside the executable first; programs run from the build tree (tests, benchmarks) find the
// module where it was built.
TMakeWebView ResolveModule() {
  // The engine needs a context shared by all. Qt makes one at start when asked to
  // (Qt::AA_ShareOpenGLContexts), which loads the OpenGL driver into every start of the program;
  // it is made here instead, before the engine loads.
  if (!qt_gl_global_share_context()) {
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    shared->create();
    qt_gl_set_global_share_context(shared);
  }
  QStringList places{QCoreApplication::applicationDirPath() + QStringLiteral("/" VINTOR_WEBVIEW_MODULE_NAME)};
#ifdef VINTOR_WEBVIEW_MODULE_PATH
  places << QStringLiteral(VINTOR_WEBVIEW_MODULE_PATH);
#endif
  for (const QString& place : places) {
    if (!QFileInfo::exists(place)) continue;
    QLibrary module(place);
    // The engine keeps threads and process-wide state: it stays loaded until the process ends.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (auto make = reinterpret_cast<TMakeWebView>(module.resolve("VintorMakeFrameWebView"))) return make;
    qWarning("The web view module %s cannot be loaded: %s", qPrintable(place), qPrintable(module.errorString()));
  }
  return nullptr;
}

}  // namespace

QWidget* MakeFrameWebView(QWidget* Parent, const QUrl& Page) {
  static const TMakeWebView make = ResolveModule();
  return make ? make(Parent, Page) : nullptr;
}

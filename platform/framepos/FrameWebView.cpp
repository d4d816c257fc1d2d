#include "FrameWebView.h"

#include "ProgramModule.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWidget>

// Qt Gui's context that every later context shares with; the web engine renders through it.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

using TMakeWebView = QWidget* (*)(QWidget*, const QUrl&);

TMakeWebView ResolveModule() {
  PrepareWebEngineContext();
  return reinterpret_cast<TMakeWebView>(
      ResolveProgramModule(VINTOR_WEBVIEW_MODULE_NAME, VINTOR_WEBVIEW_MODULE_PATH, "VintorMakeFrameWebView"));
}

}  // namespace

void PrepareWebEngineContext() {
  // The engine needs a context shared by all. Qt makes one at start when asked to
  // (Qt::AA_ShareOpenGLContexts), which loads the OpenGL driver into every start of the program;
  // it is made here instead, before the engine loads.
  if (!qt_gl_global_share_context()) {
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    shared->create();
    qt_gl_set_global_share_context(shared);
  }
}

QWidget* MakeFrameWebView(QWidget* Parent, const QUrl& Page) {
  static const TMakeWebView make = ResolveModule();
  return make ? make(Parent, Page) : nullptr;
}

#include "ZynWaitingSplash.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

std::unique_ptr<QWidget> g_splash;

}  // namespace

void ShowWaitingSplash(const QString& Title, const QString& Text, const QString& Hint) {
  g_splash = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
  g_splash->setWindowTitle(Title);
  auto* layout = new QVBoxLayout(g_splash.get());
  layout->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(Title.toHtmlEscaped())));
  layout->addWidget(new QLabel(Text));
  if (!Hint.isEmpty()) layout->addWidget(new QLabel(Hint));
  g_splash->show();
  // Shown before the work starts, which keeps the loop from painting it.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HideWaitingSplash() { g_splash.reset(); }

bool WaitingSplashVisible() { return g_splash != nullptr; }

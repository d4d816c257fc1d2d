// The real web view of a local page: a script in the page must not read local files.
#include "FrameWebView.h"

#include "RunLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// Before the application object: the engine's renderer refuses to start as root with its
// sandbox on, and offscreen there is no GPU.
const bool kEngineSetUp = [] {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return true;
}();

bool WriteText(const QString& Path, const QByteArray& Text) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Text) == Text.size();
}

// The page tries to read Target with a synchronous request and puts what happened in its title.
QByteArray ReadingPage(const QString& Target) {
  return "<html><head><title>loading</title><script>\n"
         "window.onload = function() {\n"
         "  var result;\n"
         "  try {\n"
         "    var request = new XMLHttpRequest();\n"
         "    request.open('GET', '" +
         QUrl::fromLocalFile(Target).toEncoded() +
         "', false);\n"
         "    request.send();\n"
         "    result = 'read:' + request.responseText;\n"
         "  } catch (e) {\n"
         "    result = 'refused';\n"
         "  }\n"
         "  document.title = result;\n"
         "};\n"
         "</script></head><body>page</body></html>";
}

}  // namespace

TEST(FrameWebViewTest, ALocalPageCannotReadAFileOutsideItsFolder) {
  ASSERT_TRUE(kEngineSetUp);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("page"));
  const QString secret = dir.filePath("secret.txt");
  const QString page = dir.filePath("page/index.html");
  ASSERT_TRUE(WriteText(secret, "the teacher's secret"));
  ASSERT_TRUE(WriteText(page, ReadingPage(secret)));

  QWidget host;
  host.resize(400, 300);
  host.show();
  QWidget* made = MakeFrameWebView(&host, QUrl::fromLocalFile(page));
  auto* view = qobject_cast<QWebEngineView*>(made);
  ASSERT_NE(view, nullptr);
  view->resize(400, 300);
  view->show();

  const auto done = [&] { return view->title() == "refused" || view->title().startsWith("read:"); };
  ASSERT_TRUE(RunLoopUntil(done, 60000)) << "the page never ran its script; title: " << view->title().toStdString();
  EXPECT_EQ(view->title().toStdString(), "refused");
}

// The real web view of a local page: the engine loads with the first page, and a script in the
// page must not read local files.
#include "FrameWebView.h"

#include "RunLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

// Before the application object: the engine's renderer refuses to start as root with its
// sandbox on, and offscreen there is no GPU.
const bool kEngineSetUp = [] {
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --no-sandbox");
  return true;
}();

bool EngineLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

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
  EXPECT_FALSE(EngineLoaded()) << "the web engine was loaded before the first web page";
  QWidget* view = MakeFrameWebView(&host, QUrl::fromLocalFile(page));
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->inherits("QWebEngineView"));
  EXPECT_TRUE(EngineLoaded());
  view->resize(400, 300);
  view->show();

  const auto title = [&] { return view->property("title").toString(); };
  const auto done = [&] { return title() == "refused" || title().startsWith("read:"); };
  ASSERT_TRUE(RunLoopUntil(done, 60000)) << "the page never ran its script; title: " << title().toStdString();
  EXPECT_EQ(title().toStdString(), "refused");
}

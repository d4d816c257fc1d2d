// vintor.arm itself, on the virtual display that xvfb-run provides.
#include "DevServer.h"
#include "SilentListener.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A copy of the program in a folder of its own, with a settings file that points
// at the test's server (the program reads the settings beside its executable).
class Workstation {
 public:
  explicit Workstation(int orbPort, const QString& moreOptions = QString()) {
    exe_ = dir_.filePath("vintor.arm");
    EXPECT_TRUE(QFile::copy(qEnvironmentVariable("VINTOR_APP"), exe_));
    QFile ini(dir_.filePath("Tal_School.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[SERVER]\r\nNameServer=127.0.0.1\r\nIPServer=127.0.0.1\r\n"
                             "[Options]\r\nORBPort=%1\r\n%2")
                  .arg(orbPort)
                  .arg(moreOptions)
                  .toLatin1());
  }

  void Start(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");  // the real window system of the virtual display
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(exe_, args);
    ASSERT_TRUE(process_.waitForStarted(10000));
  }

  QProcess& Process() { return process_; }
  QString Folder() const { return dir_.path(); }

  ~Workstation() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }

 private:
  QTemporaryDir dir_;
  QString exe_;
  QProcess process_;
};

// Output of an X client, in a locale that keeps window titles readable.
QString RunX(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  process.setProcessEnvironment(env);
  process.start(program, args);
  process.waitForFinished(10000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The program's main window: a top-level window of class "vintor.arm" (Qt's own helper windows,
// such as its selection owner, have none) with the program's title. Empty while there is none.
QString MainWindowId() {
  static const QRegularExpression line(R"(^\s*(0x[0-9a-f]+) .*\("vintor\.arm" )",
                                       QRegularExpression::MultilineOption);
  for (auto it = line.globalMatch(RunX("xwininfo", {"-root", "-tree"})); it.hasNext();) {
    const QString id = it.next().captured(1);
    if (RunX("xprop", {"-id", id, "_NET_WM_NAME"}).contains(QStringLiteral("ИИП «Тал-Школа»"))) return id;
  }
  return {};
}

QString WaitForMainWindow(int ms) {
  QDeadlineTimer deadline(ms);
  for (;;) {
    const QString id = MainWindowId();
    if (!id.isEmpty() || deadline.hasExpired()) return id;
    QThread::msleep(200);
  }
}

bool OneColour(const QImage& image) {
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

// A picture of the window once it shows more than one colour (a window not yet painted is all
// background); kept for whoever looks into a failure.
QImage WaitForPaintedWindow(const QString& id, int ms) {
  const QString shot =
      QDir(qEnvironmentVariable("VINTOR_E2E_SHOTS", QDir::tempPath())).filePath("e2e-main.png");
  QDeadlineTimer deadline(ms);
  QImage image;
  do {
    QFile::remove(shot);
    QProcess::execute("import", {"-window", id, shot});
    image = QImage(shot);
    if (!OneColour(image)) break;
    QThread::msleep(200);
  } while (!deadline.hasExpired());
  return image;
}

TEST(Workstation, WrongArgumentCountEndsAtOnceWithoutWindow) {
  for (const QStringList& args : {QStringList{}, QStringList{"1", "2"}}) {
    TSilentListener server;  // nothing may be contacted
    ASSERT_NE(server.Port(), 0);
    Workstation ws(server.Port());
    ws.Start(args);
    ASSERT_TRUE(ws.Process().waitForFinished(20000));
    EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ws.Process().exitCode(), 0);
    server.AcceptWaiting();
    EXPECT_EQ(server.Accepted(), 0u);
    EXPECT_TRUE(MainWindowId().isEmpty());
  }
}

TEST(Workstation, AttachesToTheSessionAndShowsTheMainWindow) {
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();

  Workstation ws(server.port());
  ws.Start({QString::number(server.sessions().at(0))});
  const QString id = WaitForMainWindow(60000);
  ASSERT_FALSE(id.isEmpty()) << RunX("xwininfo", {"-root", "-tree"}).toStdString();
  EXPECT_EQ(ws.Process().state(), QProcess::Running);

  const QImage shot = WaitForPaintedWindow(id, 30000);
  EXPECT_FALSE(shot.isNull());
  EXPECT_FALSE(OneColour(shot));

  // The school name the server reported was written to the settings file.
  QFile ini(ws.Folder() + "/Tal_School.ini");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("[School]"));
}

// Both hosts fail: no window, no message, and a status that tells the launcher so.
TEST(Workstation, NoServerMeansNoWindowAndFailureStatus) {
  Workstation ws(1);  // nothing listens on port 1
  ws.Start({"5"});
  ASSERT_TRUE(ws.Process().waitForFinished(60000));
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_NE(ws.Process().exitCode(), 0);
}

// A server that takes the connection and never answers ends the start like an unreachable one,
// after the time-out on each host (for the call that opens the connection, the connect time-out
// of 5 s where that is longer than the call time-out).
TEST(Workstation, SilentServerEndsLikeNoServer) {
  constexpr int kCallTimeoutMs = 2000;
  constexpr int kConnectTimeoutMs = 5000;
  TSilentListener silent;
  ASSERT_NE(silent.Port(), 0);
  Workstation ws(silent.Port(), QStringLiteral("CallTimeout=%1\r\n").arg(kCallTimeoutMs));
  ws.Start({"5"});
  QDeadlineTimer deadline(2 * (kConnectTimeoutMs + kCallTimeoutMs) + 60000);
  while (!ws.Process().waitForFinished(100) && !deadline.hasExpired()) silent.AcceptWaiting();
  ASSERT_EQ(ws.Process().state(), QProcess::NotRunning) << "still waiting for the silent server";
  EXPECT_GT(silent.Accepted(), 0u);
  EXPECT_EQ(ws.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_NE(ws.Process().exitCode(), 0);
}

}  // namespace

// vintor.arm itself, on the virtual display that xvfb-run provides.
#include "DevServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A copy of the program in a folder of its own, with a settings file that points
// at the test's server (the program reads the settings beside its executable).
class Workstation {
 public:
  explicit Workstation(int orbPort) {
    exe_ = dir_.filePath("vintor.arm");
    EXPECT_TRUE(QFile::copy(qEnvironmentVariable("VINTOR_APP"), exe_));
    QFile ini(dir_.filePath("Tal_School.ini"));
    EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[SERVER]\r\nNameServer=127.0.0.1\r\nIPServer=127.0.0.1\r\n[Options]\r\nORBPort=%1\r\n")
                  .arg(orbPort)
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

QString TopLevelWindows() {
  QProcess xwininfo;
  xwininfo.start("xwininfo", {"-root", "-children"});
  xwininfo.waitForFinished(10000);
  return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

bool WaitForWindow(const QString& text, int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    if (TopLevelWindows().contains(text)) return true;
    QThread::msleep(200);
  }
  return false;
}

TEST(Workstation, WrongArgumentCountEndsAtOnceWithoutWindow) {
  for (const QStringList& args : {QStringList{}, QStringList{"1", "2"}}) {
    Workstation ws(1);  // no server needed: nothing may be contacted
    ws.Start(args);
    ASSERT_TRUE(ws.Process().waitForFinished(20000));
    EXPECT_EQ(ws.Process().exitCode(), 0);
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
  ASSERT_TRUE(WaitForWindow("vintor", 30000)) << TopLevelWindows().toStdString();
  EXPECT_EQ(ws.Process().state(), QProcess::Running);

  // The school name the server reported was written to the settings file.
  QFile ini(ws.Folder() + "/Tal_School.ini");
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains("[School]"));

  // A screenshot of the display for whoever looks into a failure.
  const QString shot = QDir(qEnvironmentVariable("VINTOR_E2E_SHOTS", QDir::tempPath())).filePath("e2e-main.png");
  QProcess::execute("import", {"-window", "root", shot});
  EXPECT_TRUE(QFile::exists(shot));
}

TEST(Workstation, NoServerMeansNoWindow) {
  Workstation ws(1);  // nothing listens on port 1
  ws.Start({"5"});
  ASSERT_TRUE(ws.Process().waitForFinished(60000));
  EXPECT_EQ(ws.Process().exitCode(), 0);
}

}  // namespace

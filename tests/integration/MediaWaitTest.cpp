// The lesson's media wait as the user meets it: the waiting splash while files come, and one
// message saying why files did not, against the development server over loopback.
#include "DevServer.h"
#include "Orb.h"
#include "SplashShows.h"
#include "TestFiles.h"
#include "UdpPort.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynLCMediaDownload.h"
#include "ZynMediaDownloader.h"
#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class MediaWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    LoginWithParams(server_->sessions()[0], 0);
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return 1;
    });
    for (const QString& name : names_) {
      const QString onServer = server_->filesDir() + '/' + MediaFilePath(name).replace('\\', '/');
      QDir().mkpath(QFileInfo(onServer).absolutePath());
      PutFile(onServer, "{\\rtf1 text}");
    }
  }
  void TearDown() override {
    SetMessageBoxHook({});
    WaitForMediaDownloads();
    SetTftpReceiveTimeout(DefaultTftpReceiveTimeoutMs);
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }
  QString Names() const { return names_.join("\r\n"); }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  QStringList messages_;
  const QStringList names_{"{0A000000-0000-0000-0000-0000000000A1}.rtf", "{0A000000-0000-0000-0000-0000000000A2}.rtf",
                           "{0A000000-0000-0000-0000-0000000000A3}.rtf"};
};

// A file service that never answers: the splash is up while the client waits, then one message
// for all the files, and the wait ends.
TEST_F(MediaWaitTest, SilentFileServiceShowsTheSplashThenOneMessage) {
  SetTftpReceiveTimeout(int(MediaSplashDelay.count()) * 3);
  TUdpPort silent;  // bound, never answering, and no port the service can move to
  VNApplication()->TftpPort = silent.port();
  TSplashShows shows;
  DownloadMediaFilesWaiting(Names());
  EXPECT_EQ(shows.Count, 1);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(FileServiceFailureText(true))) << messages_[0].toStdString();
}

// A cache folder that cannot be written: one message naming it, nothing else in the way.
TEST_F(MediaWaitTest, UnwritableCacheFolderGivesOneMessage) {
  PutFile(settings_.filePath("plain"), "x");
  VNApplication()->Options().CachePath = settings_.filePath("plain") + "/Cache/";
  DownloadMediaFilesWaiting(Names());
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QString::fromUtf8("Не удалось сохранить файл в папку кэша"))) << messages_[0].toStdString();

  // Files that all come say nothing.
  messages_.clear();
  VNApplication()->Options().CachePath = settings_.filePath("Cache") + '/';
  DownloadMediaFilesWaiting(Names());
  EXPECT_TRUE(messages_.isEmpty());
  for (const QString& name : names_) EXPECT_TRUE(MediaFileCached(name)) << name.toStdString();
}

}  // namespace

// Server files through the local cache, against the development server over loopback.
#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "TestFiles.h"
#include "UdpPort.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynMediaDownloader.h"
#include "ZynMediaFilters.h"
#include "ZynServerFiles.h"
#include "ZynTeacherDocuments.h"
#include "ZynVNApplication.h"

#include "Codepage.h"
#include "TftpClient.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

class FilesCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    app().Options().NameServer = "127.0.0.1";
    app().Options().ORBPort = server_->port();
    ASSERT_TRUE(app().Connect());
    LoginWithParams(server_->sessions()[0], 0);
    ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    ASSERT_FALSE(CORBA::is_nil(FileManager));
  }
  void TearDown() override {
    WaitForMediaDownloads();
    SetTftpReceiveTimeout(DefaultTftpReceiveTimeoutMs);
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }
  TZynVNARMApplication& app() { return *VNApplication(); }
  QString Cache() { return app().Options().CachePath; }
  // The server's file for a server path.
  QString OnServer(QString serverPath) const {
    return server_->filesDir() + '/' + serverPath.replace('\\', '/');
  }
  void PutOnServer(const QString& serverPath, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(OnServer(serverPath)).absolutePath());
    PutFile(OnServer(serverPath), bytes);
  }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
};

const QString kGuid = "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}.jpg";

// Another workstation's save changes the server's version: the copy is fetched again, and only then.
TEST_F(FilesCacheTest, CachedCopyIsFetchedAgainOnlyWhenTheServerVersionDiffers) {
  PutOnServer(MediaFilePath(kGuid), "first");
  QString path;
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(path, Cache() + kGuid);
  EXPECT_EQ(FileBytes(path), "first");
  EXPECT_TRUE(MediaFileCached(kGuid));
  auto transfers = TftpTransferCount();
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(TftpTransferCount(), transfers);

  // A second writer through the file manager, then one that keeps the size but not the time.
  ASSERT_TRUE(UploadMediaText(kGuid, "second"));
  QFile onServer(OnServer(MediaFilePath(kGuid)));
  const struct {
    const char* step;
    std::function<void()> change;
    QByteArray expected;
  } steps[] = {
      {"uploaded", [] {}, "second"},
      {"same size, later time",
       [&] {
         PutOnServer(MediaFilePath(kGuid), "third!");
         ASSERT_TRUE(onServer.open(QIODevice::ReadWrite));
         ASSERT_TRUE(onServer.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
         onServer.close();
       },
       "third!"},
      // A copy kept before versions were recorded is not trusted.
      {"no version on record", [&] { QFile::remove(path + ".version"); }, "third!"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.step);
    step.change();
    EXPECT_FALSE(MediaFileCached(kGuid));
    transfers = TftpTransferCount();
    FetchMediaFile(kGuid, QString(), 0, path);
    EXPECT_EQ(TftpTransferCount(), transfers + 1);
    EXPECT_EQ(FileBytes(path), step.expected);
    EXPECT_TRUE(MediaFileCached(kGuid));
  }
}

// Half a text reads as an empty one, and an edit of it would replace the server's whole text.
TEST_F(FilesCacheTest, TruncatedRtfIsFetchedAgainAndNeverValid) {
  const QString rtfName = "{3F2504E0-4F89-11D3-9A0C-0305E82C3302}.rtf";
  const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard \\'c0\\'c1\\par}";
  PutOnServer(MediaFilePath(rtfName), rtf);
  QString path;
  FetchMediaFile(rtfName, QString(), 0, path);
  ASSERT_EQ(FileBytes(path), rtf);
  PutFile(path, rtf.left(rtf.size() / 2));
  EXPECT_FALSE(IsValidCachedCopy(path));
  EXPECT_FALSE(MediaFileCached(rtfName));
  FetchMediaFile(rtfName, QString(), 0, path);
  EXPECT_EQ(FileBytes(path), rtf);

  // Also where the server's version cannot be asked, a cut text is no copy to use.
  PutFile(path, rtf.left(rtf.size() / 2));
  FileManager = IFileManager::_nil();
  EXPECT_FALSE(IsValidCachedCopy(path));
  EXPECT_FALSE(CachedCopyIsCurrent(path, MediaFilePath(rtfName)));
}

// Two server files of one name are two cache files.
TEST_F(FilesCacheTest, OneNameInTwoServerFoldersIsTwoCacheFiles) {
  PutOnServer("docs\\a\\plan.txt", "from a");
  PutOnServer("docs\\b\\plan.txt", "from b");
  QString a, b;
  FetchCachedFile("docs\\a\\plan.txt", QString(), QString(), a);
  FetchCachedFile("docs/b/plan.txt", QString(), QString(), b);
  EXPECT_EQ(a, Cache() + "docs/a/plan.txt");
  EXPECT_EQ(b, Cache() + "docs/b/plan.txt");
  EXPECT_EQ(FileBytes(a), "from a");
  EXPECT_EQ(FileBytes(b), "from b");
}

TEST_F(FilesCacheTest, TwoThreadsFetchingOneFileMakeOneTransfer) {
  const QByteArray content(2 * 1024 * 1024, 'm');
  PutOnServer(MediaFilePath(kGuid), content);
  const auto transfers = TftpTransferCount();
  QString paths[2];
  std::thread a([&] { FetchMediaFile(kGuid, QString(), 0, paths[0]); });
  std::thread b([&] { FetchMediaFile(kGuid, QString(), 0, paths[1]); });
  a.join();
  b.join();
  EXPECT_EQ(TftpTransferCount(), transfers + 1);
  EXPECT_EQ(paths[0], Cache() + kGuid);
  EXPECT_EQ(paths[1], Cache() + kGuid);
  EXPECT_EQ(FileBytes(paths[0]), content);
}

// Server names whose file-name part cannot be a file of the cache folder fetch nothing.
TEST_F(FilesCacheTest, ServerNamesNeverLeaveTheCacheFolder) {
  PutOnServer("escape.txt", "x");
  for (const QString remote : {"a\\..", "a/.", "folder\\", "..\\..\\escape.txt"}) {
    QString path;
    try {
      FetchCachedFile(remote, QString(), QString(), path);
    } catch (...) {
      // The server refuses names with "..": a failed transfer, and nothing written.
    }
    EXPECT_TRUE(path == remote || path == Cache() + "escape.txt") << path.toStdString();
  }
  EXPECT_EQ(QDir(settings_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"Cache", "DSCache", "Tal_School.ini"}));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(settings_.path()).absolutePath() + "/escape.txt"));
}

// The server's answer for a missing file is no media file, in whatever letter case it is on
// disk, and is fetched again once the server has the file.
TEST_F(FilesCacheTest, NotFoundAnswerIsNotAValidCopy) {
  QString path;
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(path, MediaFilePath(kGuid));
  EXPECT_TRUE(IsNotFoundStubFile(Cache() + kGuid));

  PutOnServer(MediaFilePath(kGuid), "real");
  for (const QString& stub : {QString::fromUtf8(NotFoundText), QString::fromUtf8(NotFoundText).toUpper()}) {
    PutFile(Cache() + kGuid, ToWin1251(stub));
    EXPECT_TRUE(IsStubOrEmptyFile(Cache() + kGuid));
    FetchMediaFile(kGuid, QString(), 0, path);
    EXPECT_EQ(path, Cache() + kGuid);
    EXPECT_EQ(FileBytes(path), "real");
  }
}

TEST_F(FilesCacheTest, EmptyDownloadIsDeleted) {
  PutOnServer(MediaFilePath(kGuid), QByteArray());
  QString path;
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(path, MediaFilePath(kGuid));
  EXPECT_FALSE(QFileInfo::exists(Cache() + kGuid));
}

// A service that answers with an error is up and shared: the client tries again by itself, a
// few times, and never restarts it.
TEST_F(FilesCacheTest, AnsweredErrorsAreRetriedWithoutRestartingTheService) {
  IVarnelControl_var control = ConnectControl(*server_);
  ASSERT_FALSE(CORBA::is_nil(control));
  control->ResetCallCounts();
  QTemporaryDir local;
  const auto transfers = TftpTransferCount();
  // The server refuses a name that climbs out of its folder with an error packet.
  EXPECT_THROW(TftpGet("127.0.0.1", app().TftpPort, "..\\escape.txt", local.filePath("x")), ETftpError);
  EXPECT_GT(TftpTransferCount(), transfers + 1);
  EXPECT_LE(TftpTransferCount(), transfers + TftpAttempts);
  EXPECT_EQ(control->GetCallCount("IVarnel.RestartFileTransfer"), 0);
}

// A service that does not answer at all is restarted once, on the port this client uses.
TEST_F(FilesCacheTest, SilentServiceIsRestartedOnceOnTheClientsPort) {
  PutOnServer(MediaFilePath(kGuid), "media");
  SetTftpReceiveTimeout(1500);
  IVarnelControl_var control = ConnectControl(*server_);
  ASSERT_FALSE(CORBA::is_nil(control));
  control->StopFileTransfer();
  control->ResetCallCounts();
  QString path;
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(FileBytes(path), "media");
  EXPECT_EQ(control->GetCallCount("IVarnel.RestartFileTransfer"), 1);

  // The restart moves the service to the port the client uses.
  QFile::remove(path);
  TUdpPort next;
  app().TftpPort = next.port();
  next.Release();
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(FileBytes(path), "media");
  EXPECT_EQ(ServerRoot->GetFileTransferPort(), app().TftpPort);
}

// A port that never answers and that the service cannot take: the downloads give up after the
// time-out with one reason for every file, and nothing is left behind.
TEST_F(FilesCacheTest, UnreachableServiceGivesUpWithOneReason) {
  const QString other = "{0A000000-0000-0000-0000-000000000002}.mp3";
  PutOnServer(MediaFilePath(kGuid), "picture");
  PutOnServer(MediaFilePath(other), "sound");
  SetTftpReceiveTimeout(1000);
  TUdpPort taken;
  app().TftpPort = taken.port();
  const auto started = std::chrono::steady_clock::now();
  const QStringList failures = DownloadMediaFiles(kGuid + "\n" + other);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
  EXPECT_EQ(failures, QStringList{FileServiceFailureText(true)});
  EXPECT_TRUE(failures.value(0).contains(QString::fromUtf8("Сервер файлов не отвечает")));
  EXPECT_FALSE(QFileInfo::exists(Cache() + kGuid));
  EXPECT_FALSE(QFileInfo::exists(Cache() + other));
  EXPECT_THROW(FetchMediaFile(kGuid, QString(), 0, *std::make_unique<QString>()), EZynServerFileError);
}

// A cache folder that cannot be written: every file fails for that one reason, said once.
TEST_F(FilesCacheTest, UnwritableCacheFolderIsReportedOnce) {
  const QString other = "{0A000000-0000-0000-0000-000000000002}.rtf";
  PutOnServer(MediaFilePath(kGuid), QByteArray(64 * 1024, 'p'));
  PutOnServer(MediaFilePath(other), "{\\rtf1 text}");
  const QString names = kGuid + "\n" + other;

  // A cache path under a regular file: no folder can be made there (also for root, whom
  // permissions would not stop).
  PutFile(settings_.filePath("plain"), "x");
  app().Options().CachePath = settings_.filePath("plain") + "/Cache/";
  QStringList failures = DownloadMediaFiles(names);
  ASSERT_EQ(failures.size(), 1) << failures.join('|').toStdString();
  EXPECT_TRUE(failures[0].startsWith(QString::fromUtf8("Не удалось сохранить файл в папку кэша"))) << failures[0].toStdString();

  // Read-only by permissions, where they bind.
  if (::geteuid() != 0) {
    const QString readOnly = settings_.filePath("ro") + '/';
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    app().Options().CachePath = readOnly;
    failures = DownloadMediaFiles(names);
    EXPECT_EQ(failures, QStringList{CacheWriteFailureText(settings_.filePath("ro"), EACCES)});
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // Full: a file-size limit on this process (the server runs in its own) cuts the write short,
  // as a full disk would.
  app().Options().CachePath = settings_.filePath("Cache") + '/';
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &old), 0);
  rlimit limit{}, saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  limit = saved;
  limit.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  QString path;
  try {
    FetchMediaFile(kGuid, QString(), 0, path);
    ADD_FAILURE() << "a file past the limit was written";
  } catch (const EZynServerFileError& error) {
    EXPECT_EQ(error.Text, CacheWriteFailureText(QFileInfo(Cache() + kGuid).absolutePath(), EFBIG));
    EXPECT_TRUE(error.Text.contains(QString::fromUtf8("нет места на диске")));
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &old, nullptr);
  EXPECT_FALSE(QFileInfo::exists(Cache() + kGuid));
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(FileBytes(path).size(), 64 * 1024);
}

TEST_F(FilesCacheTest, OtherCacheFoldersAndNoHost) {
  PutOnServer("Updates\\vintor-2.zip", "package");
  QString path;
  FetchToCacheFolder("Updates\\vintor-2.zip", path);
  EXPECT_EQ(path, Cache() + "vintor-2/vintor-2.zip");
  EXPECT_EQ(FileBytes(path), "package");
  FetchToCacheFolder("Updates\\missing.zip", path);  // the not-found answer is no package
  EXPECT_EQ(path, "");

  PutOnServer("OCCache\\OCEnCacheDat.ocdat", "index");
  FetchEncyclopediaIndex(path);
  EXPECT_EQ(path, app().Options().DSCachePath + "OCCache/OCEnCacheDat.ocdat");
  EXPECT_EQ(FileBytes(path), "index");

  app().Host = " ";
  const auto transfers = TftpTransferCount();
  FetchMediaFile(kGuid, QString(), 0, path);
  EXPECT_EQ(path, MediaFilePath(kGuid));
  EXPECT_EQ(TftpTransferCount(), transfers);
}

TEST_F(FilesCacheTest, UploadsGoInBlocks) {
  // Larger than one message of the server's ORB: one write of it all would be refused.
  QByteArray content(5 * 1024 * 1024 + 17, '\0');
  for (int i = 0; i < content.size(); ++i) content[i] = char((i * 131) ^ (i >> 9));
  QTemporaryDir local;
  PutFile(local.filePath("big.bin"), content);
  ASSERT_TRUE(UploadFile("docs\\big.bin", local.filePath("big.bin")));
  EXPECT_EQ(FileBytes(OnServer("docs\\big.bin")), content);

  PutFile(local.filePath("empty.bin"), QByteArray());
  EXPECT_FALSE(UploadFile("docs\\empty.bin", local.filePath("empty.bin")));
  EXPECT_FALSE(UploadFile("docs\\none.bin", local.filePath("none.bin")));

  ASSERT_TRUE(UploadMediaText(kGuid, "text"));
  EXPECT_EQ(FileBytes(OnServer(MediaFilePath(kGuid))), "text");
}

// An upload that failed anywhere is never reported as done, and a stream that cannot be read
// never replaces the server's file with nothing.
TEST_F(FilesCacheTest, FailedUploadsAreNeverSuccess) {
  QTemporaryDir local;
  PutFile(local.filePath("a.bin"), "content");
  QBuffer stream;
  stream.setData("stream");
  stream.open(QIODevice::ReadOnly);
  const QString refused = "..\\outside.bin";  // the file manager refuses to open it
  EXPECT_ANY_THROW(UploadFile(refused, local.filePath("a.bin")));
  EXPECT_ANY_THROW(UploadMediaText("..\\..\\x.rtf", "text"));
  EXPECT_ANY_THROW(UploadMediaStream("..\\..\\x.rtf", stream, true));

  ASSERT_TRUE(UploadMediaText(kGuid, "kept"));
  QBuffer closed;
  closed.setData("never read");
  EXPECT_FALSE(UploadMediaStream(kGuid, closed, false));
  EXPECT_EQ(FileBytes(OnServer(MediaFilePath(kGuid))), "kept");
}

TEST_F(FilesCacheTest, UserXmlFileIsKeptOnlyWithItsMarker) {
  QString remote, local;
  UserXmlFileName("Speed", remote);
  CacheXmlFileName("Speed", local);
  const QByteArray marked = "<?xml version=\"1.0\" encoding=\"uft-8\"?><r/>";
  ASSERT_TRUE(StoreUserXmlFile("Speed", marked));
  EXPECT_EQ(FileBytes(OnServer(remote)), marked);
  EXPECT_EQ(FileBytes(local), marked);

  QFile::remove(local);
  QString path;
  FetchUserXmlFile("Speed", path);
  EXPECT_EQ(path, local);
  EXPECT_EQ(FileBytes(path), marked);

  const QByteArray unmarked = "<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>";
  ASSERT_TRUE(StoreUserXmlFile("Speed", unmarked));
  QFile::remove(local);
  FetchUserXmlFile("Speed", path);
  EXPECT_EQ(path, local);
  EXPECT_FALSE(QFileInfo::exists(local));

  // A local copy that cannot be written is reported, and no old copy is left to be read back.
  ASSERT_TRUE(StoreUserXmlFile("Speed", marked));
  ASSERT_TRUE(QFile::remove(local));
  ASSERT_TRUE(QDir().mkpath(local + "/in-the-way"));  // a folder where the file should go
  EXPECT_FALSE(StoreUserXmlFile("Speed", unmarked));
  EXPECT_EQ(FileBytes(OnServer(remote)), unmarked);  // the server has the text all the same
}

// Each user of a workstation keeps a data file of their own.
TEST_F(FilesCacheTest, UserXmlFileIsKeyedByTheUser) {
  QString remote, local;
  UserXmlFileName("Speed", remote);
  CacheXmlFileName("Speed", local);
  CORBA::String_var guid = CurrentUser->GetGUID();
  EXPECT_EQ(local, Cache() + QString::fromUtf8(guid.in()) + "/Speed_TMFile.xml");
}

TEST_F(FilesCacheTest, MediaListFetchesEachFileOnce) {
  const QString other = "{0A000000-0000-0000-0000-000000000002}.mp3";
  PutOnServer(MediaFilePath(kGuid), "picture");
  PutOnServer(MediaFilePath(other), "sound");
  const auto transfers = TftpTransferCount();
  DownloadMediaFiles(kGuid + "\r\n" + other + "\r\n" + kGuid);
  EXPECT_EQ(TftpTransferCount(), transfers + 2);
  EXPECT_EQ(FileBytes(Cache() + kGuid), "picture");
  EXPECT_EQ(FileBytes(Cache() + other), "sound");
  DownloadMediaFiles(kGuid + "\r\n" + other);
  EXPECT_EQ(TftpTransferCount(), transfers + 2);
}

TEST_F(FilesCacheTest, ShutDownWaitsForFileThreadsPastTheLimit) {
  PutOnServer(MediaFilePath(kGuid), QByteArray(256 * 1024, 'm'));
  TZynMFileDownloader downloader(kGuid);
  downloader.Limit = std::chrono::milliseconds(0);
  downloader.Execute();  // gives up waiting at once; the thread goes on
  WaitForMediaDownloads();
  EXPECT_EQ(FileBytes(Cache() + kGuid).size(), 256 * 1024);
}

class DocumentsTest : public FilesCacheTest {
 protected:
  template <class T>
  typename T::_var_type Find(const char* guid) {
    IVarnelControl_var control = ConnectControl(*server_);
    CORBA::Object_var object = control->FindObjectByGUID(guid);
    return T::_narrow(object);
  }
  ITheme_var Folder() { return Find<ITheme>(kFolderGuid); }
  static constexpr const char* kFolderGuid = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F11}";
  QTemporaryDir local_;
};

// A second document of one file name in one folder is refused and leaves the first intact.
TEST_F(DocumentsTest, StoresOpensAndDeletesOneDocumentPerFileName) {
  ITheme_var folder = Folder();
  ASSERT_FALSE(CORBA::is_nil(folder));
  QDir().mkpath(local_.filePath("b"));
  const QString first = local_.filePath("План урока.txt"), second = local_.filePath("b/План урока.txt");
  PutFile(first, "первый");
  PutFile(second, "второй");

  auto document = TUserTeacherDocument::Create(folder, first);
  EXPECT_EQ(document->ServerName, QString(kFolderGuid) + "\\План урока.txt");
  EXPECT_EQ(document->Index, -1);
  EXPECT_EQ(document->SaveToServer("  "), -1);
  EXPECT_EQ(document->SaveToServer(first), 0);
  EXPECT_TRUE(document->IsStored(document->ServerName));
  EXPECT_EQ(FileBytes(OnServer(document->ServerName)), "первый");

  auto copy = TUserTeacherDocument::Create(folder, second);
  EXPECT_EQ(copy->SaveToServer(second), -1);
  EXPECT_EQ(FileBytes(OnServer(document->ServerName)), "первый");

  QString path;
  document->Open(false, path);
  EXPECT_EQ(path, Cache() + kFolderGuid + "/План урока.txt");
  EXPECT_EQ(FileBytes(path), "первый");

  EXPECT_TRUE(document->CanDelete());
  EXPECT_TRUE(document->Delete());
  EXPECT_FALSE(document->IsStored(document->ServerName));
}

TEST_F(DocumentsTest, WithoutFolderOrFileNothingIsStored) {
  EXPECT_THROW(TUserTeacherDocument::Create(ITheme::_nil(), QString()), EZynDocumentError);
  auto loose = TUserTeacherDocument::Create(ITheme::_nil(), local_.filePath("a.txt"));
  EXPECT_EQ(loose->ServerName, "");
  EXPECT_EQ(loose->StoreFile("x"), -1);
  EXPECT_FALSE(loose->IsStored("x"));
  EXPECT_FALSE(loose->Delete());
}

TEST_F(DocumentsTest, OneIconPerExtensionInAnyLetterCase) {
  ITheme_var folder = Folder();
  auto upper = TUserTeacherDocument::Create(folder, local_.filePath("A.DOCX"));
  auto lower = TUserTeacherDocument::Create(folder, local_.filePath("b.docx"));
  const QPixmap* icon = upper->GetIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->size(), QSize(16, 20));
  EXPECT_EQ(lower->GetIcon(), icon);
  EXPECT_EQ(QDir(Cache()).entryList(QDir::Files), QStringList());  // the probe file is gone
  ClearDocumentIconCache();
}

TEST_F(DocumentsTest, NewFolderNameAvoidsTheSiblingsNames) {
  IBriefCaseList_var siblings = Find<IBriefCaseList>("{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F1F}");
  ASSERT_FALSE(CORBA::is_nil(siblings));
  TZynThemeNameCreator creator;
  QString name;
  creator.NewName("НОВАЯ ПАПКА", siblings, name);
  EXPECT_EQ(name, "новая папка (2)");
  creator.NewName("Отчёты", siblings, name);
  EXPECT_EQ(name, "отчёты");
}

TEST_F(DocumentsTest, CatalogueThemesSortByTheirOrder) {
  std::vector<ICommonRTheme_var> themes;
  for (const char* guid : {"{0D3A9E61-6B2C-4F7A-8E15-2C4B6A8D0E21}", "{0D3A9E61-6B2C-4F7A-8E15-2C4B6A8D0E22}",
                           "{0D3A9E61-6B2C-4F7A-8E15-2C4B6A8D0E23}"}) {
    themes.push_back(Find<ICommonRTheme>(guid));
    ASSERT_FALSE(CORBA::is_nil(themes.back()));
  }
  SortRThemeList(themes);
  std::vector<CORBA::Long> orders;
  for (const auto& theme : themes) orders.push_back(theme->GetOrder());
  EXPECT_EQ(orders, (std::vector<CORBA::Long>{1, 2, 3}));
}

}  // namespace

// Connect and attach of the application object against the development server.
#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "TestFiles.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynMessageDialog.h"
#include "ZynSelfUpdate.h"
#include "ZynVNApplication.h"
#include "ZynVersion.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Stands in for the development server at a second loopback address and passes its traffic on,
// whole GIOP messages at a time, until a request names the given operation (any request, when
// empty); from then on it stalls (takes what arrives and never answers) or breaks (closes) every
// connection, as a server that falls silent or goes away would. Object references in the
// server's replies are made to name the relay's address, so every later call comes through it.
class TFailingRelay {
 public:
  enum class TMode { Stall, Break };

  TFailingRelay(const char* address, int port, std::string operation, TMode mode)
      : address_(address), port_(port), operation_(std::move(operation)), mode_(mode) {
    if (address_.size() != kServerAddress.size() || ::pipe(stop_) != 0) return;
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int reuse = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(std::uint16_t(port));
    ::inet_pton(AF_INET, address, &at.sin_addr);
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listen_, 16) != 0) {
      return;
    }
    listening_ = true;
    acceptor_ = std::thread([this] { Accept(); });
  }

  ~TFailingRelay() {
    if (stop_[1] >= 0) (void)::write(stop_[1], "x", 1);  // wakes every thread for good
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& t : connections_) t.join();
    for (int fd : {listen_, stop_[0], stop_[1]})
      if (fd >= 0) ::close(fd);
  }

  bool Listening() const { return listening_; }
  bool Failed() const { return failed_; }

 private:
  // The address the development server listens on; a replacement must be as long, so that the
  // encoded references stay valid.
  static inline const std::string kServerAddress = "127.0.0.1";
  static constexpr std::size_t kGiopHeader = 12;

  void Accept() {
    pollfd fds[2] = {{listen_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents & POLLIN) return;
      const int client = ::accept(listen_, nullptr, nullptr);
      if (client >= 0) connections_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(std::uint16_t(port_));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!(failed_ && mode_ == TMode::Break) &&
        ::connect(server, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
      Relay(client, server);
    }
    ::close(server);
    ::close(client);
  }

  // Takes the complete GIOP messages off the front of pending.
  static std::vector<std::string> WholeMessages(std::string& pending) {
    std::vector<std::string> messages;
    while (pending.size() >= kGiopHeader) {
      const auto* h = reinterpret_cast<const unsigned char*>(pending.data());
      const bool little = h[6] & 1;
      const std::uint32_t body = little ? h[8] | h[9] << 8 | h[10] << 16 | std::uint32_t(h[11]) << 24
                                        : std::uint32_t(h[8]) << 24 | h[9] << 16 | h[10] << 8 | h[11];
      if (pending.size() < kGiopHeader + body) break;
      messages.push_back(pending.substr(0, kGiopHeader + body));
      pending.erase(0, kGiopHeader + body);
    }
    return messages;
  }

  static bool SendAll(int fd, const std::string& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }

  void Relay(int client, int server) {
    const std::string trigger = operation_ + '\0';
    std::string fromClient, fromServer;
    char buffer[16384];
    pollfd fds[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 3, -1) < 0) continue;
      if (fds[2].revents & POLLIN) return;
      if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = ::read(client, buffer, sizeof buffer);
        if (n <= 0) return;
        fromClient.append(buffer, std::size_t(n));
        for (const std::string& message : WholeMessages(fromClient)) {
          if (operation_.empty() || message.find(trigger) != std::string::npos) failed_ = true;
          if (failed_ && mode_ == TMode::Break) return;
          if (!failed_ && !SendAll(server, message)) return;
        }
      }
      if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = ::read(server, buffer, sizeof buffer);
        if (n <= 0) return;
        fromServer.append(buffer, std::size_t(n));
        for (std::string& message : WholeMessages(fromServer)) {
          for (auto at = message.find(kServerAddress); at != std::string::npos;
               at = message.find(kServerAddress, at + 1)) {
            message.replace(at, address_.size(), address_);
          }
          if (!failed_ && !SendAll(client, message)) return;
        }
      }
    }
  }

  const std::string address_;
  const int port_;
  const std::string operation_;
  const TMode mode_;
  int stop_[2] = {-1, -1};
  int listen_ = -1;
  bool listening_ = false;
  std::atomic<bool> failed_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor only, until it is joined
};

QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void ExpectNoServerObjects(const TZynVNApplication& app) {
  EXPECT_FALSE(app.IsConnected());
  EXPECT_TRUE(CORBA::is_nil(ServerRoot));
  EXPECT_TRUE(CORBA::is_nil(UserManager));
  EXPECT_TRUE(CORBA::is_nil(FileManager));
  EXPECT_TRUE(CORBA::is_nil(SchoolInfo));
  EXPECT_TRUE(app.Host.isEmpty());
}

class ConnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "student1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_EQ(server_->sessions().size(), 2u);
    ASSERT_TRUE(settings_.isValid());
    programFolderBefore_ = Listing(QCoreApplication::applicationDirPath());
    CreateVNApplication(QString(), SettingsFile());
    app().Options().ORBPort = server_->port();
  }
  void TearDown() override {
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    // The next test starts its server from a process without the ORB's threads: a process that
    // forks with threads running may not start threads of its own under ThreadSanitizer.
    TOrb::Shutdown();
  }
  TZynVNARMApplication& app() { return *VNApplication(); }
  QString SettingsFile() const { return settings_.filePath("Tal_School.ini"); }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  QStringList programFolderBefore_;
};

TEST_F(ConnectTest, FallsBackToTheSecondHostAndAttachesToTheSession) {
  app().Options().NameServer = "";  // no name server configured
  app().Options().IPServer = "127.0.0.1";
  ASSERT_TRUE(app().Connect());
  EXPECT_EQ(app().Host, "127.0.0.1");
  EXPECT_EQ(app().TftpPort, server_->tftpPort());
  EXPECT_FALSE(CORBA::is_nil(FileManager));
  EXPECT_FALSE(CORBA::is_nil(SchoolInfo));
  EXPECT_FALSE(app().Options().SchoolName.isEmpty());

  LoginWithParams(server_->sessions()[1], 0);
  ASSERT_FALSE(CORBA::is_nil(CurrentSession));
  EXPECT_EQ(CurrentSession->GetID(), server_->sessions()[1]);
  ASSERT_FALSE(CORBA::is_nil(CurrentUser));
  CORBA::String_var login = CurrentUser->GetLogin();
  EXPECT_STREQ(login.in(), "student1");
}

// The settings file, the school name in it and the cache folders stay in the settings folder;
// nothing is written beside the executable.
TEST_F(ConnectTest, WritesOnlyIntoTheSettingsFolder) {
  app().Options().NameServer = "127.0.0.1";
  ASSERT_TRUE(app().Connect());
  EXPECT_EQ(Listing(settings_.path()), (QStringList{"Cache", "DSCache", "Tal_School.ini"}));
  EXPECT_TRUE(FileBytes(SettingsFile()).contains("[School]"));
  EXPECT_EQ(Listing(QCoreApplication::applicationDirPath()), programFolderBefore_);
}

// A settings file that cannot be written costs the school name on disk, not the connection.
TEST_F(ConnectTest, ReadOnlySettingsFileDoesNotStopTheConnect) {
  app().Options().NameServer = "127.0.0.1";
  const QByteArray before = FileBytes(SettingsFile());
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(QFile::setPermissions(SettingsFile(), QFileDevice::ReadOwner));
  ASSERT_TRUE(app().Connect());
  EXPECT_TRUE(app().IsConnected());
  EXPECT_FALSE(app().Options().SchoolName.isEmpty());
  EXPECT_EQ(FileBytes(SettingsFile()), before);
}

TEST_F(ConnectTest, UnknownSessionLeavesNoCurrentUser) {
  app().Options().NameServer = "127.0.0.1";
  ASSERT_TRUE(app().Connect());
  EXPECT_FALSE(app().Login(-1, 8, 0));
  EXPECT_TRUE(CORBA::is_nil(CurrentSession));
  EXPECT_TRUE(CORBA::is_nil(CurrentUser));
}

TEST_F(ConnectTest, NoServerOnEitherHost) {
  app().Options().NameServer = "127.0.0.1";
  app().Options().IPServer = "127.0.0.1";
  server_->stop();
  EXPECT_FALSE(app().Connect());
  ExpectNoServerObjects(app());
}

// The name-server host binds, then breaks off or falls silent in one of the calls that follow:
// that host has failed, the IP-server host is tried, and a later reconnect to the failing host
// leaves nothing of the earlier connection behind.
TEST_F(ConnectTest, HostThatFailsAfterTheBindCountsAsFailed) {
  using TMode = TFailingRelay::TMode;
  const struct {
    const char* operation;  // empty: the first request, a server that never answers
    TMode mode;
  } cases[] = {
      {"GetUserManager", TMode::Break}, {"GetFileManager", TMode::Break},
      {"GetSchoolInfo", TMode::Break},  {"GetFileTransferPort", TMode::Break},
      {"", TMode::Stall},               {"GetFileTransferPort", TMode::Stall},
  };
  app().Options().NameServer = "127.0.0.2";  // the relay, on the server's port
  app().Options().IPServer = "127.0.0.1";
  // Short, but far above what a call to the development server takes on a loaded machine.
  app().Options().CallTimeout = 3000;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + (c.mode == TMode::Break ? " breaks" : " stalls"));
    TFailingRelay relay("127.0.0.2", server_->port(), c.operation, c.mode);
    ASSERT_TRUE(relay.Listening());

    ASSERT_TRUE(app().Connect());
    EXPECT_TRUE(relay.Failed());
    EXPECT_EQ(app().Host, "127.0.0.1");
    EXPECT_EQ(app().TftpPort, server_->tftpPort());

    EXPECT_FALSE(app().ConnectTo(false));
    ExpectNoServerObjects(app());
  }
}

// An Ed25519 key pair of the test's own; signs packages as the release process would.
class TSigningKey {
 public:
  TSigningKey() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (ctx && EVP_PKEY_keygen_init(ctx) == 1) EVP_PKEY_keygen(ctx, &key_);
    EVP_PKEY_CTX_free(ctx);
  }
  ~TSigningKey() { EVP_PKEY_free(key_); }
  TSigningKey(const TSigningKey&) = delete;
  TSigningKey& operator=(const TSigningKey&) = delete;

  QString PublicKey() const {
    QByteArray raw(32, '\0');
    std::size_t size = raw.size();
    EVP_PKEY_get_raw_public_key(key_, reinterpret_cast<unsigned char*>(raw.data()), &size);
    return QString::fromLatin1(raw.toBase64());
  }
  QByteArray Sign(const QByteArray& data) const {
    QByteArray signature(64, '\0');
    std::size_t size = signature.size();
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                   reinterpret_cast<const unsigned char*>(data.constData()), std::size_t(data.size()));
    EVP_MD_CTX_free(ctx);
    return signature;
  }

 private:
  EVP_PKEY* key_ = nullptr;
};

const QString kUpdateAborted = QStringLiteral(
    "Обновление системы прервано. Невозможно скачать файл обновления. Приложение будет закрыто.");

QString VersionMessage(const char* which) {
  return QStringLiteral("Сервер «Тал-Школы», к которому производится подключение, имеет более %1 версию. "
                        "Продолжение работы невозможно. Пожалуйста, свяжитесь с вашим системным администратором.")
      .arg(QString::fromUtf8(which));
}

// The server's version check: each test arranges the server's version record and update
// package; the message boxes are recorded, not shown, and the updater is a script that writes
// down its arguments.
class VersionCheckTest : public ConnectTest {
 protected:
  void SetUp() override {
    ConnectTest::SetUp();
    if (HasFatalFailure()) return;
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
    app().Options().NameServer = "127.0.0.1";
    SetMessageDialogHook([this](const QString& text, int kind, QMessageBox::StandardButtons buttons) {
      EXPECT_EQ(kind, dkError);
      EXPECT_EQ(buttons, QMessageBox::Ok);
      messages_ << text;
      return int(QMessageBox::Ok);
    });
    ASSERT_TRUE(updaterDir_.isValid());
    UpdaterProgramPath = updaterDir_.filePath("updater.sh");
    PutFile(UpdaterProgramPath, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n")
                                    .arg(UpdaterArgsFile())
                                    .toUtf8());
    QFile::setPermissions(UpdaterProgramPath, QFile::ReadOwner | QFile::ExeOwner);
  }
  void TearDown() override {
    SetMessageDialogHook(nullptr);
    UpdaterProgramPath.clear();
    control_ = IVarnelControl::_nil();
    ConnectTest::TearDown();
  }

  void ServerVersion(const TVersionRecord& record) {
    TByteSeq bytes;
    bytes.length(TVersionRecord::Size);
    std::copy(record.Bytes.begin(), record.Bytes.end(), bytes.get_buffer());
    control_->SetVersionRecord(bytes);
  }
  static TVersionRecord OtherVersion(std::int32_t ordinal) {
    TVersionRecord record = CurrentVersionRecord();
    record.SetGuid({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    record.SetOrdinal(ordinal);
    return record;
  }
  // A fresh application object: a terminated one stays terminated.
  void Restart() {
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    CreateVNApplication(QString(), SettingsFile());
    app().Options().NameServer = "127.0.0.1";
    app().Options().ORBPort = server_->port();
    messages_.clear();
  }
  QString UpdaterArgsFile() const { return updaterDir_.filePath("args"); }
  // The arguments the updater was started with, once it has written them.
  QStringList UpdaterArgs() {
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(UpdaterArgsFile()) && !deadline.hasExpired()) QThread::msleep(20);
    QThread::msleep(100);  // the script writes one short file; let it finish
    return QString::fromUtf8(FileBytes(UpdaterArgsFile())).split('\n', Qt::SkipEmptyParts);
  }

  IVarnelControl_var control_;
  QStringList messages_;
  QTemporaryDir updaterDir_;
  TSigningKey key_;
};

// Only the identity decides: another ordinal or name of the same version is accepted.
TEST_F(VersionCheckTest, SameIdentityWithAnotherOrdinalIsAccepted) {
  TVersionRecord record = CurrentVersionRecord();
  record.SetOrdinal(record.Ordinal() + 7);
  record.SetName("5.2.9");
  ServerVersion(record);
  ASSERT_TRUE(app().Connect());
  EXPECT_FALSE(app().Terminated());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(VersionCheckTest, AnotherVersionIsRefusedAsEarlierOrLater) {
  const std::int32_t own = CurrentVersionRecord().Ordinal();
  const struct {
    std::int32_t ordinal;
    const char* word;
  } cases[] = {{own - 1, "раннюю"}, {own, "позднюю"}, {own + 1, "позднюю"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ordinal);
    Restart();
    ServerVersion(OtherVersion(c.ordinal));
    // The connect itself succeeds: attach and the rest of the start run on to an immediate end.
    ASSERT_TRUE(app().Connect());
    EXPECT_TRUE(app().Terminated());
    EXPECT_EQ(app().Run(), 0);
    EXPECT_EQ(messages_, QStringList{VersionMessage(c.word)});
  }
}

// A package the program cannot have, or cannot trust, is not run: the update is reported
// aborted, then the version message follows.
TEST_F(VersionCheckTest, UpdateThatCannotBeHadOrTrustedIsNotRun) {
  const QByteArray package = "package bytes";
  PutFile(server_->filesDir() + "/signed.tar", package);
  PutFile(server_->filesDir() + "/signed.tar.sig", key_.Sign(package));
  PutFile(server_->filesDir() + "/forged.tar", package + "!");
  PutFile(server_->filesDir() + "/forged.tar.sig", key_.Sign(package));
  PutFile(server_->filesDir() + "/unsigned.tar", package);
  TSigningKey otherKey;
  const struct {
    const char* file;
    QString publicKey;
  } cases[] = {
      {"missing.tar", key_.PublicKey()},      // the server's not-found answer
      {"unsigned.tar", key_.PublicKey()},     // no signature beside it
      {"forged.tar", key_.PublicKey()},       // signature of other bytes
      {"signed.tar", otherKey.PublicKey()},   // signed by someone else
      {"signed.tar", QString()},              // no key configured
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Restart();
    app().Options().UpdatePublicKey = c.publicKey;
    ServerVersion(OtherVersion(CurrentVersionRecord().Ordinal() + 1));
    control_->SetUpdateFileName(c.file);
    ASSERT_TRUE(app().Connect());
    EXPECT_TRUE(app().Terminated());
    EXPECT_EQ(messages_, (QStringList{kUpdateAborted, VersionMessage("позднюю")}));
  }
  EXPECT_FALSE(QFileInfo::exists(UpdaterArgsFile()));
}

// A signed package: the updater gets it from a private folder with the program's path, the
// settings file and the process id, and the program ends without a message.
TEST_F(VersionCheckTest, SignedUpdateStartsTheUpdater) {
  const QByteArray package = "package bytes";
  PutFile(server_->filesDir() + "/vintor-update.tar", package);
  PutFile(server_->filesDir() + "/vintor-update.tar.sig", key_.Sign(package));
  app().Options().UpdatePublicKey = key_.PublicKey();
  ServerVersion(OtherVersion(CurrentVersionRecord().Ordinal() + 1));
  control_->SetUpdateFileName("vintor-update.tar");

  ASSERT_TRUE(app().Connect());
  EXPECT_TRUE(app().Terminated());
  EXPECT_TRUE(messages_.isEmpty());
  const QStringList args = UpdaterArgs();
  ASSERT_EQ(args.size(), 4) << args.join(' ').toStdString();
  EXPECT_EQ(QFileInfo(args[0]).fileName(), "vintor-update.tar");
  EXPECT_NE(QFileInfo(args[0]).absolutePath(), QDir::tempPath());  // a folder of its own
  EXPECT_EQ(FileBytes(args[0]), package);
  EXPECT_EQ(args[1], QCoreApplication::applicationFilePath());
  EXPECT_EQ(args[2], SettingsFile());
  EXPECT_EQ(args[3], QString::number(QCoreApplication::applicationPid()));
  QDir(QFileInfo(args[0]).absolutePath()).removeRecursively();
}

}  // namespace

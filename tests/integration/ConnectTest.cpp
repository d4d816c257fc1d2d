// Connect and attach of the application object against the development server.
#include "DevServer.h"
#include "Orb.h"
#include "TestFiles.h"
#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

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

}  // namespace

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "DevServer.h"
#include "TftpClient.h"
#include "TftpServer.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below a folder, relative to it.
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(fs::relative(entry.path(), folder).string());
  }
  return names;
}

// A bare loopback UDP socket that speaks TFTP packets by hand, for peers that misbehave.
class TRawPeer {
 public:
  TRawPeer() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address_), sizeof address_);
    socklen_t length = sizeof address_;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address_), &length);
    const timeval patience{10, 0};  // a silent counterpart fails the test instead of hanging it
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~TRawPeer() { ::close(fd_); }
  std::uint16_t Port() const { return ntohs(address_.sin_port); }

  // Receives one packet and remembers its sender as the peer.
  std::string Receive() {
    char buffer[2048];
    socklen_t length = sizeof peer_;
    const ssize_t got =
        ::recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer_), &length);
    return std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  void SendTo(std::uint16_t port, const std::string& packet) {
    peer_ = address_;
    peer_.sin_port = htons(port);
    Send(packet);
  }
  void Send(const std::string& packet) {
    ::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&peer_), sizeof peer_);
  }

 private:
  int fd_;
  sockaddr_in address_{};
  sockaddr_in peer_{};
};

std::string NotFoundBytes() {
  QStringEncoder encoder("windows-1251");
  const QByteArray bytes = encoder.encode(QString::fromUtf8("Файл не найден, приносим свои извинения."));
  return bytes.toStdString();
}

// A server under a fresh folder: root/ is served, local/ receives downloads, and anything
// that escapes the root would land next to them.
class TftpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    base_ = fs::path(temp_.path().toStdString());
    root_ = base_ / "root";
    local_ = base_ / "local";
    fs::create_directories(root_);
    fs::create_directories(local_);
    server_ = std::make_unique<TTftpServer>(root_);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }

  TTftpClient Client() const { return TTftpClient("127.0.0.1", server_->Port()); }

  QTemporaryDir temp_;
  fs::path base_, root_, local_;
  std::unique_ptr<TTftpServer> server_;
};

TEST_F(TftpTest, GetsLargeFileByteForByte) {
  const std::string content = RandomBytes(10 * 1024 * 1024 + 123, 1);
  WriteFile(root_ / "big.bin", content);

  Client().Get("big.bin", local_ / "big.bin");

  EXPECT_EQ(ReadFile(local_ / "big.bin"), content);
  EXPECT_EQ(Listing(local_), std::set<std::string>{"big.bin"});
}

// Sizes at the block edges: an empty file, and a file of exactly one big block that ends
// with an empty data packet.
TEST_F(TftpTest, PutThenGetRoundTrip) {
  for (std::size_t size : {0ul, 1ul, 512ul, 65464ul, 65465ul, 3ul * 65464, 3 * 1024 * 1024ul}) {
    SCOPED_TRACE(size);
    const std::string content = RandomBytes(size, static_cast<unsigned>(size));
    const std::string remote = "{5A1F}\\up" + std::to_string(size) + "_TMFile.xml";
    WriteFile(base_ / "source.bin", content);

    Client().Put(base_ / "source.bin", remote);
    EXPECT_EQ(ReadFile(root_ / "{5A1F}" / ("up" + std::to_string(size) + "_TMFile.xml")), content);

    const fs::path back = local_ / ("back" + std::to_string(size));
    Client().Get(remote, back);
    ASSERT_TRUE(fs::exists(back));
    EXPECT_EQ(ReadFile(back), content);
  }
  // Only the finished files, no temporaries.
  EXPECT_EQ(Listing(root_).size(), 8u);
}

TEST_F(TftpTest, PutReplacesExistingFile) {
  WriteFile(root_ / "data.xml", "old content that is longer");
  WriteFile(base_ / "source.xml", "new");
  Client().Put(base_ / "source.xml", "data.xml");
  EXPECT_EQ(ReadFile(root_ / "data.xml"), "new");
}

TEST_F(TftpTest, MissingFileArrivesAsNotFoundText) {
  const std::string expected = NotFoundBytes();
  ASSERT_EQ(expected.size(), 40u);

  Client().Get("OCCache\\NoSuchFile.ocdat", local_ / "missing.ocdat");

  EXPECT_EQ(ReadFile(local_ / "missing.ocdat"), expected);
  EXPECT_FALSE(fs::exists(root_ / "OCCache"));  // a read creates no folders
}

TEST_F(TftpTest, RefusesNamesOutsideRoot) {
  WriteFile(base_ / "x", "outside");
  WriteFile(base_ / "source.bin", "payload");
  const std::set<std::string> before = Listing(base_);

  for (const char* name : {"..\\x", "../x", "a/../../x", "a\\..\\..\\x", "/etc/passwd", "\\etc", "C:\\x",
                           "c:x", "..", ".", "...", "a/./x", "a//x", "a/"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Client().Get(name, local_ / "got"), ETftpError);
    EXPECT_FALSE(fs::exists(local_ / "got"));
    EXPECT_THROW(Client().Put(base_ / "source.bin", name), ETftpError);
  }
  EXPECT_EQ(Listing(base_), before);
  EXPECT_EQ(ReadFile(base_ / "x"), "outside");
}

TEST_F(TftpTest, RefusesLinksOutOfRoot) {
  WriteFile(base_ / "outside" / "secret.txt", "secret");
  WriteFile(base_ / "source.bin", "payload");
  fs::create_directory_symlink(base_ / "outside", root_ / "dirlink");
  fs::create_symlink(base_ / "outside" / "secret.txt", root_ / "filelink");

  EXPECT_THROW(Client().Get("dirlink/secret.txt", local_ / "got"), ETftpError);
  EXPECT_THROW(Client().Get("filelink", local_ / "got"), ETftpError);
  EXPECT_FALSE(fs::exists(local_ / "got"));
  EXPECT_THROW(Client().Put(base_ / "source.bin", "dirlink\\new.txt"), ETftpError);
  EXPECT_THROW(Client().Put(base_ / "source.bin", "dirlink\\sub\\new.txt"), ETftpError);
  EXPECT_EQ(Listing(base_ / "outside"), std::set<std::string>{"secret.txt"});

  // A link that stays inside the root is an ordinary file.
  WriteFile(root_ / "real.txt", "inside");
  fs::create_symlink(root_ / "real.txt", root_ / "inlink");
  Client().Get("inlink", local_ / "inlink");
  EXPECT_EQ(ReadFile(local_ / "inlink"), "inside");
}

// Names that a URL parser would read as options, escapes, queries or dot segments must
// reach the server as they are. Decoys hold what a misread name would fetch instead.
TEST_F(TftpTest, NamesTravelLiterally) {
  WriteFile(root_ / "a", "decoy a");
  WriteFile(root_ / "A", "decoy A");
  WriteFile(root_ / "q", "decoy q");
  struct Case {
    std::string remote;
    fs::path onDisk;
  };
  const Case cases[] = {
      {"a;mode=netascii", "a;mode=netascii"},
      {"%41", "%41"},
      {"q?x=1#y", "q?x=1#y"},
      {"OCCache\\OCEnCacheDat.ocdat", fs::path("OCCache") / "OCEnCacheDat.ocdat"},
      {"{0F3B}\\Урок 1_TMFile.xml", fs::path("{0F3B}") / "Урок 1_TMFile.xml"},
      {"sub/./../a", ""},  // refused, not folded into "a"
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    const fs::path local = local_ / std::to_string(index++);
    if (c.onDisk.empty()) {
      EXPECT_THROW(Client().Get(c.remote, local), ETftpError);
      continue;
    }
    WriteFile(root_ / c.onDisk, "content of " + c.remote);
    Client().Get(c.remote, local);
    EXPECT_EQ(ReadFile(local), "content of " + c.remote);
  }
}

TEST_F(TftpTest, StoppedServerFailsThenRestartsOnSamePort) {
  WriteFile(root_ / "file.bin", "served");
  const std::uint16_t port = server_->Port();
  server_->Stop();
  EXPECT_FALSE(server_->Running());

  TTftpClient client("127.0.0.1", port);
  client.SetReceiveTimeout(1000);
  EXPECT_THROW(client.Get("file.bin", local_ / "file.bin"), ETftpError);
  EXPECT_TRUE(Listing(local_).empty());

  std::string error;
  ASSERT_TRUE(server_->Start(&error)) << error;
  EXPECT_EQ(server_->Port(), port);
  client.Get("file.bin", local_ / "file.bin");
  EXPECT_EQ(ReadFile(local_ / "file.bin"), "served");
}

// A server that sends one full block and then an error: the half-received file must not
// survive, and an older copy under the target name stays untouched.
TEST(TftpClientTest, FailedDownloadLeavesNoPartialFile) {
  QTemporaryDir temp;
  const fs::path folder(temp.path().toStdString());
  WriteFile(folder / "target.bin", "previous copy");

  TRawPeer server;
  std::thread fake([&server] {
    server.Receive();                                  // RRQ
    server.Send("\0\3\0\1"s + std::string(512, 'z'));  // DATA 1: options ignored, a full block
    server.Receive();                                  // ACK 1
    server.Send("\0\5\0\0broken\0"s);
  });

  TTftpClient client("127.0.0.1", server.Port());
  client.SetReceiveTimeout(5000);
  EXPECT_THROW(client.Get("file.bin", folder / "target.bin"), ETftpError);
  fake.join();

  EXPECT_EQ(Listing(folder), std::set<std::string>{"target.bin"});
  EXPECT_EQ(ReadFile(folder / "target.bin"), "previous copy");
}

// A server that sends the first block and then nothing more: the download gives up after the
// receive time-out and leaves no file.
TEST(TftpClientTest, ServerSilentAfterFirstBlockTimesOut) {
  QTemporaryDir temp;
  const fs::path folder(temp.path().toStdString());

  TRawPeer server;
  std::thread fake([&server] {
    server.Receive();                                  // RRQ
    server.Send("\0\3\0\1"s + std::string(512, 'z'));  // DATA 1, then silence
    server.Receive();                                  // ACK 1
  });

  TTftpClient client("127.0.0.1", server.Port());
  client.SetReceiveTimeout(1000);
  EXPECT_THROW(client.Get("file.bin", folder / "target.bin"), ETftpError);
  fake.join();
  EXPECT_TRUE(Listing(folder).empty());
}

// While an upload runs nobody sees a half file under its name, and one that breaks off
// leaves nothing behind, not even its temporary.
TEST_F(TftpTest, BrokenUploadLeavesNoFile) {
  TRawPeer uploader;
  uploader.SendTo(server_->Port(), "\0\2half.bin\0octet\0"s);
  ASSERT_EQ(uploader.Receive(), "\0\4\0\0"s);
  uploader.Send("\0\3\0\1"s + std::string(512, 'z'));
  ASSERT_EQ(uploader.Receive(), "\0\4\0\1"s);  // the block is on disk now

  Client().Get("half.bin", local_ / "half.bin");
  EXPECT_EQ(ReadFile(local_ / "half.bin"), NotFoundBytes());

  uploader.Send("\0\5\0\0gone\0"s);
  server_->Stop();  // waits for the transfer to end
  EXPECT_TRUE(Listing(root_).empty());
}

TEST_F(TftpTest, LocalFileProblemsAreNotTransferErrors) {
  WriteFile(root_ / "file.bin", "content");
  EXPECT_THROW(Client().Get("file.bin", local_ / "no such folder" / "file.bin"), ETftpFileError);
  EXPECT_THROW(Client().Put(local_ / "no such file", "up.bin"), ETftpFileError);
  EXPECT_FALSE(fs::exists(root_ / "up.bin"));
}

// A local file that stops growing (disk full, file size limit) is a file error, which another
// transfer would not cure, and leaves no partial file.
TEST_F(TftpTest, LocalWriteFailureIsAFileError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WriteFile(root_ / "big.bin", RandomBytes(1024 * 1024, 31));
  // Runs in a process of its own, which alone gets the file size limit.
  const auto downloadPastTheLimit = [this] {
    const rlimit limit{256 * 1024, 256 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of ending the process
    try {
      Client().Get("big.bin", local_ / "big.bin");
      std::fputs("downloaded past the limit\n", stderr);
    } catch (const ETftpFileError&) {
      std::fputs(Listing(local_).empty() ? "file error, nothing left\n" : "partial file left\n", stderr);
    } catch (const ETftpError& error) {
      std::fprintf(stderr, "transfer error: %s\n", error.what());
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(downloadPastTheLimit(), ::testing::ExitedWithCode(0), "file error, nothing left");
}

// Local names near the file system's 255-byte limit still download: the temporary file beside
// them has a short name of its own.
TEST_F(TftpTest, NamesNearTheLengthLimitDownload) {
  WriteFile(root_ / "file.bin", "content");
  std::string cyrillic;
  for (int i = 0; i < 117; ++i) cyrillic += "ж";
  for (const std::string& name : {cyrillic + ".bin", std::string(251, 'a') + ".bin"}) {
    SCOPED_TRACE(name.size());
    Client().Get("file.bin", local_ / name);
    EXPECT_EQ(ReadFile(local_ / name), "content");
  }
  EXPECT_EQ(Listing(local_).size(), 2u);
}

TEST(TftpClientTest, BadHostIsTransferError) {
  QTemporaryDir temp;
  const fs::path local = fs::path(temp.path().toStdString()) / "file";
  for (const char* host : {"", "host/path", "user@host", "host:69"}) {
    SCOPED_TRACE(host);
    EXPECT_THROW(TTftpClient(host, 69).Get("file", local), ETftpError);
  }
  TTftpClient unknown("no-such-host.invalid", 69);
  unknown.SetReceiveTimeout(1000);
  EXPECT_THROW(unknown.Get("file", local), ETftpError);
  EXPECT_FALSE(fs::exists(local));
}

TEST_F(TftpTest, TwoThreadsDownloadAtOnce) {
  const std::string first = RandomBytes(6 * 1024 * 1024, 11), second = RandomBytes(5 * 1024 * 1024, 12);
  WriteFile(root_ / "first.bin", first);
  WriteFile(root_ / "second.bin", second);

  std::string errors[2];
  auto fetch = [this, &errors](int index, const char* name) {
    try {
      // Several rounds so that the transfers overlap.
      for (int round = 0; round < 3; ++round) Client().Get(name, local_ / name);
    } catch (const ETftpError& error) {
      errors[index] = error.what();
    }
  };
  std::thread a(fetch, 0, "first.bin"), b(fetch, 1, "second.bin");
  a.join();
  b.join();

  EXPECT_EQ(errors[0], "");
  EXPECT_EQ(errors[1], "");
  EXPECT_EQ(ReadFile(local_ / "first.bin"), first);
  EXPECT_EQ(ReadFile(local_ / "second.bin"), second);
}

// The same transfers through the development server process and its files folder.
TEST(TftpDevServerTest, ServesFilesFolder) {
  const QString executable = DevServer::executable();
  if (executable.isEmpty() || !QFileInfo(executable).isExecutable()) {
    GTEST_SKIP() << "no development server built";
  }
  DevServer server;
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  const fs::path files(server.filesDir().toStdString());
  const std::string content = RandomBytes(2 * 1024 * 1024, 21);
  WriteFile(files / "OCCache" / "OCEnCacheDat.ocdat", content);

  QTemporaryDir temp;
  const fs::path local(temp.path().toStdString());
  TTftpClient client("127.0.0.1", static_cast<std::uint16_t>(server.tftpPort()));
  client.Get("OCCache\\OCEnCacheDat.ocdat", local / "index.ocdat");
  EXPECT_EQ(ReadFile(local / "index.ocdat"), content);

  client.Get("OCCache\\missing.ocdat", local / "missing.ocdat");
  EXPECT_EQ(ReadFile(local / "missing.ocdat"), NotFoundBytes());

  // Writes go through a session's announced upload; a bare write request is refused.
  WriteFile(local / "up.xml", "uploaded");
  EXPECT_THROW(client.Put(local / "up.xml", "{0F3B}\\Урок_TMFile.xml"), ETftpError);
  EXPECT_FALSE(fs::exists(files / "{0F3B}" / "Урок_TMFile.xml"));
}

}  // namespace

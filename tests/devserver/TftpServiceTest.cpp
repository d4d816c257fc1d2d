#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TftpServer.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kPatience = std::chrono::seconds(60);

std::size_t ThreadCount() {
  const fs::directory_iterator tasks("/proc/self/task");
  return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below a folder, relative to it. The server may remove entries meanwhile: a walk
// that trips over one shows as "?".
std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // Lexically: an entry the server removes meanwhile must not make the listing throw.
    names.insert(it->path().lexically_relative(folder).string());
  }
  if (error) names.insert("?");
  return names;
}

std::string Repeat(const std::string& part, std::size_t count, const std::string& separator = "") {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? separator : "") + part;
  return text;
}

std::string Number(std::uint16_t value) {
  return {static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
}

std::string Request(std::uint16_t opcode, const std::string& name, const std::vector<std::string>& options = {}) {
  std::string packet = Number(opcode) + name + '\0' + "octet"s + '\0';
  for (const std::string& option : options) packet += option + '\0';
  return packet;
}
std::string Rrq(const std::string& name, const std::vector<std::string>& options = {}) {
  return Request(1, name, options);
}
std::string Wrq(const std::string& name) { return Request(2, name); }
std::string Data(std::uint16_t block, const std::string& bytes) { return Number(3) + Number(block) + bytes; }
std::string Ack(std::uint16_t block) { return Number(4) + Number(block); }
const std::string kGoodbye = "\0\5\0\0bye\0"s;

bool IsBusy(const std::string& packet) {
  return packet.compare(0, 4, "\0\5\0\0"s) == 0 && packet.find("busy") != std::string::npos;
}

// A loopback UDP socket that speaks TFTP by hand.
class TPeer {
 public:
  TPeer() : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    peer_ = address;
  }
  ~TPeer() { ::close(fd_); }
  TPeer(const TPeer&) = delete;
  TPeer& operator=(const TPeer&) = delete;

  void SendTo(std::uint16_t port, const std::string& packet) {
    peer_.sin_port = htons(port);
    Reply(packet);
  }
  // To whoever sent the last packet received: a transfer's own port.
  void Reply(const std::string& packet) {
    ::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&peer_), sizeof peer_);
  }
  // The next packet, or nothing after waitMs of silence.
  std::optional<std::string> Receive(int waitMs = 10000) {
    pollfd fds{fd_, POLLIN, 0};
    if (::poll(&fds, 1, waitMs) != 1) return std::nullopt;
    std::string buffer(70000, '\0');
    socklen_t length = sizeof peer_;
    const ssize_t got =
        ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&peer_), &length);
    if (got < 0) return std::nullopt;
    buffer.resize(static_cast<std::size_t>(got));
    return buffer;
  }

 private:
  int fd_;
  sockaddr_in peer_{};
};

// A plain download with 512-byte blocks; nothing when the server answers with an error.
std::optional<std::string> Fetch(std::uint16_t port, const std::string& name) {
  TPeer peer;
  peer.SendTo(port, Rrq(name));
  std::string content;
  for (std::uint16_t block = 1;; ++block) {
    const auto packet = peer.Receive();
    if (!packet || packet->compare(0, 4, Number(3) + Number(block)) != 0) return std::nullopt;
    content += packet->substr(4);
    peer.Reply(Ack(block));
    if (packet->size() < 4 + 512) return content;
  }
}

// A download that waits out "busy" answers.
std::optional<std::string> FetchWhenFree(std::uint16_t port, const std::string& name) {
  const auto deadline = Clock::now() + kPatience;
  while (true) {
    if (auto content = Fetch(port, name)) return content;
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

template <typename Condition>
bool WaitFor(Condition condition) {
  const auto deadline = Clock::now() + kPatience;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

class TftpServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    root_ = fs::path(temp_.path().toStdString()) / "root";
    fs::create_directories(root_);
    server_ = std::make_unique<TTftpServer>(root_);
  }

  void Start(std::size_t maxTransfers = TTftpServer::kDefaultMaxTransfers) {
    server_->SetMaxTransfers(maxTransfers);
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }
  std::uint16_t Port() const { return server_->Port(); }

  QTemporaryDir temp_;
  fs::path root_;
  std::unique_ptr<TTftpServer> server_;
};

// Thousands of requests from hundreds of ports: those beyond the limit hear "busy" at once,
// the server never holds more threads than the limit, and it serves normally afterwards.
TEST_F(TftpServiceTest, FloodIsAnsweredBusyWithBoundedThreads) {
  constexpr std::size_t kLimit = 4;
  WriteFile(root_ / "hello.txt", "hello");
  Start(kLimit);
  const std::size_t before = ThreadCount();  // the listener runs, no worker yet

  std::size_t most = 0;
  int busy = 0;
  {
    std::vector<std::unique_ptr<TPeer>> peers;
    for (int i = 0; i < 250; ++i) peers.push_back(std::make_unique<TPeer>());
    auto drain = [&] {
      for (const auto& peer : peers) {
        while (const auto packet = peer->Receive(0)) busy += IsBusy(*packet);
      }
      most = std::max(most, ThreadCount());
    };
    for (int round = 0; round < 12; ++round) {
      for (std::size_t i = 0; i < peers.size(); ++i) {
        // Never answered: each accepted transfer would hold its thread through every resend.
        peers[i]->SendTo(Port(), i % 2 ? Wrq("flood/" + std::to_string(i) + "/x.bin") : Rrq("missing.bin"));
      }
      drain();
    }
    // A slow server (a sanitizer build) may still be working through the backlog.
    WaitFor([&] {
      drain();
      return busy > 0;
    });
  }
  EXPECT_LE(most, before + kLimit);
  EXPECT_GT(busy, 0);

  EXPECT_EQ(FetchWhenFree(Port(), "hello.txt"), "hello");
  EXPECT_EQ(Listing(root_), std::set<std::string>{"hello.txt"});  // requests alone make nothing
}

// With every place taken a request is refused at once; a client that goes silent gets its
// block resent five times and is dropped, which frees its place.
TEST_F(TftpServiceTest, SilentClientIsDroppedAfterItsResends) {
  WriteFile(root_ / "file.txt", "content");
  Start(1);
  TPeer silent;
  silent.SendTo(Port(), Rrq("file.txt"));
  ASSERT_EQ(silent.Receive(), Data(1, "content"));

  TPeer other;
  other.SendTo(Port(), Rrq("file.txt"));
  const auto refused = other.Receive();
  ASSERT_TRUE(refused);
  EXPECT_TRUE(IsBusy(*refused));

  EXPECT_EQ(FetchWhenFree(Port(), "file.txt"), "content");
  int resent = 0;
  while (const auto packet = silent.Receive(0)) {
    EXPECT_EQ(*packet, Data(1, "content"));
    ++resent;
  }
  EXPECT_EQ(resent, 5);
}

// Malformed, oversized and hostile requests get an error (or, for bad option values, the file
// without the option), and the service keeps answering.
TEST_F(TftpServiceTest, HostilePacketsAreRefusedAndServiceKeepsAnswering) {
  WriteFile(root_ / "file.txt", "content");
  Start();
  const std::size_t threads = ThreadCount();

  const std::string illegal = "\0\5\0\4"s, denied = "\0\5\0\2"s, data = Data(1, "content");
  struct Case {
    const char* label;
    std::string packet;
    std::string reply;  // how the first answer starts; empty: no answer at all
  } cases[] = {
      {"empty", "", illegal},
      {"one byte", "\1", illegal},
      {"opcode only", "\0\1"s, illegal},
      {"name without NUL", "\0\1file.txt"s, illegal},
      {"no mode", "\0\1file.txt\0"s, illegal},
      {"mode without NUL", "\0\1file.txt\0octet"s, illegal},
      {"unknown mode", "\0\1file.txt\0mail\0"s, illegal},
      {"empty name", "\0\1\0octet\0"s, illegal},
      {"unknown opcode", "\0\11file.txt\0octet\0"s, illegal},
      {"opcode 0xFFFF", "\xFF\xFF" "file.txt\0octet\0"s, illegal},
      {"data to the request port", Data(1, "abc"), illegal},
      {"ack to the request port", Ack(1), illegal},
      {"option without value", Rrq("file.txt", {"blksize"}), illegal},
      {"oversized", Rrq("file.txt", {"x", Repeat("x\0"s, 30000)}), illegal},
      {"error to the request port", "\0\5\0\0x\0"s, ""},  // answering could loop between servers
      {"blksize 0", Rrq("file.txt", {"blksize", "0"}), data},
      {"blksize 7", Rrq("file.txt", {"blksize", "7"}), data},
      {"blksize not a number", Rrq("file.txt", {"blksize", "8x"}), data},
      {"blksize too long", Rrq("file.txt", {"blksize", "99999999999999999999"}), data},
      {"timeout 0", Rrq("file.txt", {"timeout", "0"}), data},
      {"timeout 256", Rrq("file.txt", {"timeout", "256"}), data},
      {"negative tsize", Rrq("file.txt", {"tsize", "-1"}), data},
      {"huge blksize", Rrq("file.txt", {"blksize", "100000"}), "\0\6blksize\0"s + "65464\0"s},
      {"repeated option", Rrq("file.txt", {"blksize", "8", "BLKSIZE", "1024"}), "\0\6blksize\0"s + "8\0"s},
      {"unknown option", Rrq("file.txt", {"windowsize", "16"}), data},
      {"parent folder", Rrq("../file.txt"), denied},
      {"drive", Rrq("C:\\file.txt"), denied},
      {"control character", Rrq("fi\1le.txt"), denied},
      {"too deep", Rrq(Repeat("d", 17, "/")), denied},
      {"too long", Rrq(std::string(1100, 'n')), denied},
      {"write outside", Wrq("../up.bin"), denied},
      {"write too deep", Wrq(Repeat("d", 17, "/")), denied},
      {"write onto a folder", Wrq("sub"), denied},
  };
  fs::create_directory(root_ / "sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TPeer peer;
    peer.SendTo(Port(), c.packet);
    if (c.reply.empty()) peer.SendTo(Port(), Rrq("file.txt"));  // the next answer is to this
    const auto answer = peer.Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->substr(0, c.reply.empty() ? data.size() : c.reply.size()),
              c.reply.empty() ? data : c.reply);
    if (answer->compare(0, 2, "\0\5"s) != 0) peer.Reply(kGoodbye);
  }

  EXPECT_EQ(Fetch(Port(), "file.txt"), "content");
  EXPECT_LE(ThreadCount(), threads + TTftpServer::kDefaultMaxTransfers);
  EXPECT_EQ(Listing(root_), (std::set<std::string>{"file.txt", "sub"}));
}

// An upload makes its folders only when data arrives: a request alone leaves nothing. The
// name may be as deep as the limit allows.
TEST_F(TftpServiceTest, UploadMakesFoldersOnlyOnceDataArrives) {
  Start();
  const std::string name = Repeat("d", 15, "\\") + "\\file.bin";
  TPeer up;
  up.SendTo(Port(), Wrq(name));
  ASSERT_EQ(up.Receive(), Ack(0));
  EXPECT_TRUE(Listing(root_).empty());

  up.Reply(Data(1, "payload"));
  ASSERT_EQ(up.Receive(), Ack(1));
  EXPECT_EQ(ReadFile(root_ / Repeat("d", 15, "/") / "file.bin"), "payload");
  EXPECT_EQ(Listing(root_).size(), 16u);  // the folders and the file, no temporary
}

// A file name near the file-system limit (254 bytes) still uploads: the temporary name is short.
TEST_F(TftpServiceTest, LongFileNameUploads) {
  Start();
  const std::string name = Repeat("\xD0\xAF", 125) + ".txt";
  TPeer up;
  up.SendTo(Port(), Wrq(name));
  ASSERT_EQ(up.Receive(), Ack(0));
  up.Reply(Data(1, "long"));
  ASSERT_EQ(up.Receive(), Ack(1));
  EXPECT_EQ(ReadFile(root_ / name), "long");
}

// An upload that breaks off, by the client's error or by its silence, takes away its temporary
// file and the folders it made, and only those.
TEST_F(TftpServiceTest, BrokenUploadLeavesNothingItMade) {
  fs::create_directories(root_ / "kept");
  Start();
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent client" : "client error");
    TPeer up;
    up.SendTo(Port(), Wrq("kept\\made\\inner\\x.bin"));
    ASSERT_EQ(up.Receive(), Ack(0));
    up.Reply(Data(1, std::string(512, 'z')));
    ASSERT_EQ(up.Receive(), Ack(1));
    const fs::path inner = root_ / "kept" / "made" / "inner";
    ASSERT_TRUE(fs::is_directory(inner));
    EXPECT_EQ(Listing(inner).size(), 1u);  // the temporary file, under a name of its own
    EXPECT_FALSE(fs::exists(inner / "x.bin"));

    if (!silent) up.Reply(kGoodbye);
    EXPECT_TRUE(WaitFor([&] { return Listing(root_) == std::set<std::string>{"kept"}; }));
  }
}

}  // namespace

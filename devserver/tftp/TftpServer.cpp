#include "TftpServer.h"

#include "ServerPaths.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// "Файл не найден, приносим свои извинения." in Windows-1251.
constexpr char kNotFoundText[] =
    "\xD4\xE0\xE9\xEB\x20\xED\xE5\x20\xED\xE0\xE9\xE4\xE5\xED\x2C\x20\xEF\xF0\xE8\xED"
    "\xEE\xF1\xE8\xEC\x20\xF1\xE2\xEE\xE8\x20\xE8\xE7\xE2\xE8\xED\xE5\xED\xE8\xFF\x2E";
constexpr std::string_view kNotFound(kNotFoundText, sizeof kNotFoundText - 1);
static_assert(kNotFound.size() == 40);

enum TOpcode : std::uint16_t { kRrq = 1, kWrq = 2, kData = 3, kAck = 4, kError = 5, kOack = 6 };
enum TErrorCode : std::uint16_t {
  kUndefined = 0,
  kAccessViolation = 2,
  kDiskFull = 3,
  kIllegalOperation = 4
};

constexpr std::size_t kDefaultBlockSize = 512;
constexpr std::size_t kMaxBlockSize = 65464;  // RFC 2348
constexpr int kDefaultTimeoutMs = 1000;
constexpr int kMaxRetransmits = 5;
constexpr std::size_t kMaxPacket = kMaxBlockSize + 4;

// Owns a file descriptor.
class TFd {
 public:
  TFd() = default;
  explicit TFd(int fd) : fd_(fd) {}
  TFd(TFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  TFd& operator=(TFd&& other) noexcept {
    Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~TFd() { Reset(); }
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

std::uint16_t GetU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

void PutU16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value >> 8);
  out += static_cast<char>(value & 0xFF);
}

std::string Packet(TOpcode opcode, std::uint16_t number) {
  std::string packet;
  PutU16(packet, opcode);
  PutU16(packet, number);
  return packet;
}

std::string OackPacket(const std::string& options) {
  std::string packet;
  PutU16(packet, kOack);
  return packet + options;
}

std::string ErrorPacket(TErrorCode code, std::string_view message) {
  std::string packet = Packet(kError, code);
  packet.append(message);
  packet += '\0';
  return packet;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

struct TRequest {
  TOpcode opcode = kRrq;
  std::string name;
  std::vector<std::pair<std::string, std::string>> options;  // names lower-cased
};

// RRQ/WRQ: opcode, name, mode, then option/value pairs, each string NUL-terminated.
std::optional<TRequest> ParseRequest(const unsigned char* data, std::size_t size) {
  if (size < 4) return std::nullopt;
  TRequest request;
  const std::uint16_t opcode = GetU16(data);
  if (opcode != kRrq && opcode != kWrq) return std::nullopt;
  request.opcode = static_cast<TOpcode>(opcode);

  std::vector<std::string> fields;
  std::size_t start = 2;
  while (start < size) {
    const auto* end = static_cast<const unsigned char*>(std::memchr(data + start, 0, size - start));
    if (!end) return std::nullopt;
    fields.emplace_back(reinterpret_cast<const char*>(data + start), end - (data + start));
    start = static_cast<std::size_t>(end - data) + 1;
  }
  if (fields.size() < 2 || fields.size() % 2 != 0 || fields[0].empty()) return std::nullopt;
  // netascii is served as octet: the files are binary either way.
  const std::string mode = Lower(fields[1]);
  if (mode != "octet" && mode != "netascii") return std::nullopt;
  request.name = std::move(fields[0]);
  for (std::size_t i = 2; i < fields.size(); i += 2)
    request.options.emplace_back(Lower(fields[i]), fields[i + 1]);
  return request;
}

std::optional<unsigned long long> ParseNumber(const std::string& text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  unsigned long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

bool IsInside(const fs::path& root, const fs::path& path) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

// Maps a name from the network to a path under the root, or nothing when the name may reach
// outside it. Both '/' and '\' separate folders. For writes the missing folders are created.
std::optional<fs::path> ResolveName(const fs::path& root, const std::string& name, bool forWrite) {
  const auto parts = SplitServerPath(name);
  if (!parts) return std::nullopt;

  std::error_code error;
  fs::path path = root;
  for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
    path /= (*parts)[i];
    if (!forWrite) continue;
    if (!fs::exists(path, error)) fs::create_directory(path, error);
    // A folder that is a link out of the root stops the walk before anything is made inside it.
    const fs::path real = fs::canonical(path, error);
    if (error || !IsInside(root, real) || !fs::is_directory(real, error)) return std::nullopt;
  }
  path /= parts->back();

  if (forWrite) {
    // The file itself is replaced by a rename, which never follows a link at the target.
    return path;
  }
  if (!fs::exists(path, error)) return path;
  fs::path real = fs::canonical(path, error);
  if (error || !IsInside(root, real)) return std::nullopt;
  return real;
}

// One transfer: its own socket connected to the client, so the kernel drops strangers.
class TSession {
 public:
  TSession(TFd socket, int stopFd) : socket_(std::move(socket)), stopFd_(stopFd), buffer_(kMaxPacket + 1) {}

  void Run(const TRequest& request, const fs::path& root) {
    if (request.opcode == kRrq) {
      ServeRead(request, root);
    } else {
      ServeWrite(request, root);
    }
  }

 private:
  enum class TVerdict { kWait, kDone, kAbort, kResend };

  void Send(const std::string& packet) { (void)::send(socket_.Get(), packet.data(), packet.size(), 0); }

  // Sends the packet and waits for an answer that `judge` accepts, resending on silence.
  // False when the transfer is over: no answer, an error packet, a gone client, or a stop.
  template <typename Judge>
  bool Exchange(const std::string& packet, Judge judge) {
    for (int tries = 0; tries <= kMaxRetransmits; ++tries) {
      Send(packet);
      const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
      std::size_t size = 0;
      while (Wait(deadline, &size)) {
        if (size < 4) continue;
        if (GetU16(buffer_.data()) == kError) return false;
        const TVerdict verdict = judge(buffer_.data(), size);
        if (verdict == TVerdict::kDone) return true;
        if (verdict == TVerdict::kAbort) return false;
        if (verdict == TVerdict::kResend) Send(packet);
      }
      if (stopped_) return false;
    }
    return false;
  }

  // Receives one packet before the deadline; false on timeout, stop or socket failure.
  bool Wait(Clock::time_point deadline, std::size_t* size) {
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd fds[2] = {{socket_.Get(), POLLIN, 0}, {stopFd_, POLLIN, 0}};
      const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0 || fds[1].revents != 0) {
        stopped_ = true;
        return false;
      }
      if (ready == 0) return false;
      const ssize_t got = ::recv(socket_.Get(), buffer_.data(), buffer_.size(), 0);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got < 0) {  // e.g. the client's port is closed
        stopped_ = true;
        return false;
      }
      *size = static_cast<std::size_t>(got);
      return true;
    }
  }

  // Accepts blksize and timeout; tsize is answered by the caller. Returns the OACK body.
  std::string Negotiate(const TRequest& request, std::optional<unsigned long long> tsize) {
    std::string body;
    auto accept = [&body](const std::string& name, const std::string& value) {
      body += name;
      body += '\0';
      body += value;
      body += '\0';
    };
    for (const auto& [name, value] : request.options) {
      const auto number = ParseNumber(value);
      if (name == "blksize" && number && *number >= 8) {
        blockSize_ = static_cast<std::size_t>(std::min<unsigned long long>(*number, kMaxBlockSize));
        accept(name, std::to_string(blockSize_));
      } else if (name == "timeout" && number && *number >= 1 && *number <= 255) {
        timeoutMs_ = static_cast<int>(*number) * 1000;
        accept(name, value);
      } else if (name == "tsize" && number && tsize) {
        accept(name, std::to_string(*tsize));
      }
    }
    return body;
  }

  void ServeRead(const TRequest& request, const fs::path& root) {
    const auto path = ResolveName(root, request.name, false);
    if (!path) return Send(ErrorPacket(kAccessViolation, "Access violation"));

    TFd file;
    std::string_view stub;
    unsigned long long size = 0;
    std::error_code error;
    if (fs::is_regular_file(*path, error)) {
      file.Reset(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
      struct stat info {};
      if (!file || ::fstat(file.Get(), &info) != 0)
        return Send(ErrorPacket(kAccessViolation, "Cannot open file"));
      size = static_cast<unsigned long long>(info.st_size);
    } else {
      stub = kNotFound;
      size = stub.size();
    }

    // libcurl refuses a tsize of 0, so an empty file is announced without one.
    const std::string options = Negotiate(request, size > 0 ? std::optional(size) : std::nullopt);
    if (!options.empty()) {
      const bool acked = Exchange(OackPacket(options), [](const unsigned char* data, std::size_t) {
        return GetU16(data) == kAck && GetU16(data + 2) == 0 ? TVerdict::kDone : TVerdict::kWait;
      });
      if (!acked) return;
    }

    std::string packet;
    std::size_t offset = 0;
    for (std::uint16_t block = 1;; ++block) {
      packet = Packet(kData, block);
      packet.resize(4 + blockSize_);
      std::size_t filled = 0;
      if (file) {
        while (filled < blockSize_) {
          const ssize_t got = ::read(file.Get(), packet.data() + 4 + filled, blockSize_ - filled);
          if (got < 0 && errno == EINTR) continue;
          if (got < 0) return Send(ErrorPacket(kUndefined, "Read error"));
          if (got == 0) break;
          filled += static_cast<std::size_t>(got);
        }
      } else {
        filled = std::min(blockSize_, stub.size() - offset);
        std::memcpy(packet.data() + 4, stub.data() + offset, filled);
        offset += filled;
      }
      packet.resize(4 + filled);
      // A stale ACK is ignored, never answered with a resend (the Sorcerer's Apprentice bug).
      const bool acked = Exchange(packet, [block](const unsigned char* data, std::size_t) {
        return GetU16(data) == kAck && GetU16(data + 2) == block ? TVerdict::kDone : TVerdict::kWait;
      });
      if (!acked || filled < blockSize_) return;
    }
  }

  void ServeWrite(const TRequest& request, const fs::path& root) {
    const auto path = ResolveName(root, request.name, true);
    std::error_code error;
    if (!path || fs::is_directory(*path, error))
      return Send(ErrorPacket(kAccessViolation, "Access violation"));

    // The upload grows under a hidden temporary name and is renamed into place when whole.
    std::string pattern = (path->parent_path() / ("." + path->filename().string() + ".XXXXXX")).string();
    TFd file(::mkstemp(pattern.data()));
    if (!file) return Send(ErrorPacket(kAccessViolation, "Cannot create file"));
    ::fchmod(file.Get(), 0644);
    const fs::path temp = pattern;
    bool stored = false;
    struct TRemoveTemp {
      const fs::path& temp;
      const bool& stored;
      ~TRemoveTemp() {
        std::error_code ignored;
        if (!stored) fs::remove(temp, ignored);
      }
    } removeTemp{temp, stored};

    std::optional<unsigned long long> tsize;
    for (const auto& [name, value] : request.options) {
      if (name == "tsize") tsize = ParseNumber(value);
    }
    const std::string options = Negotiate(request, tsize);
    std::string reply = options.empty() ? Packet(kAck, 0) : OackPacket(options);

    std::uint16_t expected = 1;
    bool last = false;
    bool failed = false;
    auto judge = [&](const unsigned char* data, std::size_t size) {
      if (GetU16(data) != kData) return TVerdict::kWait;
      const std::uint16_t block = GetU16(data + 2);
      if (block == static_cast<std::uint16_t>(expected - 1)) return TVerdict::kResend;  // our ACK was lost
      if (block != expected) return TVerdict::kWait;
      const std::size_t length = size - 4;
      if (length > blockSize_) return TVerdict::kWait;
      std::size_t written = 0;
      while (written < length) {
        const ssize_t put = ::write(file.Get(), data + 4 + written, length - written);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
          failed = true;
          return TVerdict::kAbort;
        }
        written += static_cast<std::size_t>(put);
      }
      last = length < blockSize_;
      return TVerdict::kDone;
    };

    while (true) {
      if (!Exchange(reply, judge)) {
        if (failed) Send(ErrorPacket(kDiskFull, "Cannot write file"));
        return;
      }
      reply = Packet(kAck, expected);
      if (last) break;
      ++expected;
    }

    // In place before the last ACK, so the client's success means the file is there.
    if (::close(file.Release()) != 0) return Send(ErrorPacket(kDiskFull, "Cannot store file"));
    fs::rename(temp, *path, error);
    if (error) return Send(ErrorPacket(kAccessViolation, "Cannot store file"));
    stored = true;
    Send(reply);

    // Stay a moment to answer a resent last block in case the final ACK was lost.
    std::size_t size = 0;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
    while (Wait(deadline, &size)) {
      if (size >= 4 && GetU16(buffer_.data()) == kData && GetU16(buffer_.data() + 2) == expected) Send(reply);
    }
  }

  TFd socket_;
  int stopFd_;
  std::vector<unsigned char> buffer_;
  std::size_t blockSize_ = kDefaultBlockSize;
  int timeoutMs_ = kDefaultTimeoutMs;
  bool stopped_ = false;
};

std::string SocketError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

class TTftpServer::TImpl {
 public:
  TImpl(fs::path root, std::string host, std::uint16_t port)
      : root_(std::move(root)), host_(std::move(host)), port_(port) {}

  ~TImpl() { Stop(); }

  bool Start(std::string* error) {
    std::lock_guard lock(lifecycle_);
    if (running_) return true;
    auto fail = [&](const std::string& why) {
      if (error) *error = why;
      socket_.Reset();
      return false;
    };

    std::error_code fsError;
    fs::create_directories(root_, fsError);
    realRoot_ = fs::canonical(root_, fsError);
    if (fsError || !fs::is_directory(realRoot_, fsError)) return fail("no files folder " + root_.string());

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port_.load());
    const int resolved =
        ::getaddrinfo(host_.empty() ? nullptr : host_.c_str(), service.c_str(), &hints, &found);
    if (resolved != 0) return fail("cannot resolve " + host_ + ": " + ::gai_strerror(resolved));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);

    socket_.Reset(::socket(found->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket_) return fail(SocketError("cannot create a UDP socket"));
    if (::bind(socket_.Get(), found->ai_addr, found->ai_addrlen) != 0) {
      return fail(SocketError("cannot bind UDP " + host_ + ":" + service));
    }
    localLength_ = sizeof local_;
    ::getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&local_), &localLength_);
    port_ = ntohs(local_.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local_)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&local_)->sin_port);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return fail(SocketError("cannot create a pipe"));
    stopRead_.Reset(pipeFds[0]);
    stopWrite_.Reset(pipeFds[1]);

    running_ = true;
    listener_ = std::thread(&TImpl::Listen, this);
    return true;
  }

  void Stop() {
    std::lock_guard lock(lifecycle_);
    if (!running_) return;
    // The pipe stays readable, waking the listener and every transfer at once.
    (void)!::write(stopWrite_.Get(), "x", 1);
    listener_.join();
    socket_.Reset();
    stopRead_.Reset();
    stopWrite_.Reset();
    running_ = false;
  }

  bool Running() const { return running_; }
  std::uint16_t Port() const { return port_; }

 private:
  struct TTransfer {
    std::string peer;
    std::atomic<bool> finished{false};
    std::thread thread;
  };

  void Listen() {
    std::vector<unsigned char> buffer(kMaxPacket);
    while (true) {
      pollfd fds[2] = {{socket_.Get(), POLLIN, 0}, {stopRead_.Get(), POLLIN, 0}};
      const int ready = ::poll(fds, 2, -1);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0 || fds[1].revents != 0) break;

      sockaddr_storage peer{};
      socklen_t peerLength = sizeof peer;
      const ssize_t got = ::recvfrom(socket_.Get(), buffer.data(), buffer.size(), 0,
                                     reinterpret_cast<sockaddr*>(&peer), &peerLength);
      if (got < 0) continue;
      Reap(false);

      const auto request = ParseRequest(buffer.data(), static_cast<std::size_t>(got));
      if (!request) {
        const std::string packet = ErrorPacket(kIllegalOperation, "Illegal TFTP operation");
        ::sendto(socket_.Get(), packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&peer),
                 peerLength);
        continue;
      }
      // A resent request of a transfer already under way is not a new transfer.
      std::string key(reinterpret_cast<const char*>(&peer), peerLength);
      const bool known = std::any_of(transfers_.begin(), transfers_.end(),
                                     [&](const auto& transfer) { return transfer->peer == key; });
      if (known) continue;

      TFd socket(::socket(peer.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
      sockaddr_storage local = local_;
      if (local.ss_family == AF_INET6) {
        reinterpret_cast<sockaddr_in6*>(&local)->sin6_port = 0;
      } else {
        reinterpret_cast<sockaddr_in*>(&local)->sin_port = 0;
      }
      if (!socket || ::bind(socket.Get(), reinterpret_cast<sockaddr*>(&local), localLength_) != 0 ||
          ::connect(socket.Get(), reinterpret_cast<sockaddr*>(&peer), peerLength) != 0) {
        continue;
      }

      auto transfer = std::make_unique<TTransfer>();
      transfer->peer = std::move(key);
      TTransfer* raw = transfer.get();
      raw->thread = std::thread([this, raw, req = *request, socket = std::move(socket)]() mutable {
        TSession(std::move(socket), stopRead_.Get()).Run(req, realRoot_);
        raw->finished = true;
      });
      transfers_.push_back(std::move(transfer));
    }
    Reap(true);
  }

  // Joins finished transfer threads, or all of them when the server stops.
  void Reap(bool all) {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      if (all || (*it)->finished) {
        (*it)->thread.join();
        it = transfers_.erase(it);
      } else {
        ++it;
      }
    }
  }

  const fs::path root_;
  const std::string host_;
  std::atomic<std::uint16_t> port_;
  fs::path realRoot_;
  std::mutex lifecycle_;
  std::atomic<bool> running_{false};
  TFd socket_;
  TFd stopRead_;
  TFd stopWrite_;
  sockaddr_storage local_{};
  socklen_t localLength_ = 0;
  std::thread listener_;
  std::list<std::unique_ptr<TTransfer>> transfers_;  // the listener's own
};

TTftpServer::TTftpServer(std::filesystem::path root, std::string host, std::uint16_t port)
    : impl_(std::make_unique<TImpl>(std::move(root), std::move(host), port)) {}

TTftpServer::~TTftpServer() = default;

bool TTftpServer::Start(std::string* error) { return impl_->Start(error); }
void TTftpServer::Stop() { impl_->Stop(); }
bool TTftpServer::Running() const { return impl_->Running(); }
std::uint16_t TTftpServer::Port() const { return impl_->Port(); }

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
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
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
// A request carries a name within the limits of ServerPaths.h and a few options; anything
// longer is refused before it is parsed.
constexpr std::size_t kMaxRequest = 2048;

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
  std::vector<std::pair<std::string, std::string>> options;  // known ones only, lower-cased, each once
};

// RRQ/WRQ: opcode, name, mode, then option/value pairs, each string NUL-terminated.
std::optional<TRequest> ParseRequest(const unsigned char* data, std::size_t size) {
  if (size < 4 || size > kMaxRequest) return std::nullopt;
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
  for (std::size_t i = 2; i < fields.size(); i += 2) {
    std::string name = Lower(fields[i]);
    if (name != "blksize" && name != "tsize" && name != "timeout") continue;
    // The first of a repeated option counts, so the answer never names one twice.
    const bool seen = std::any_of(request.options.begin(), request.options.end(),
                                  [&name](const auto& option) { return option.first == name; });
    if (!seen) request.options.emplace_back(std::move(name), std::move(fields[i + 1]));
  }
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

// The file an upload writes. Nothing is made on disk until Open, which the first data
// block calls; until Commit renames the whole file into place, the destructor takes away
// the temporary file and every folder the upload made.
class TUploadTarget {
 public:
  // target: ResolveServerPath(root, name), already checked.
  TUploadTarget(const fs::path& root, std::string name, fs::path target)
      : root_(root), name_(std::move(name)), target_(std::move(target)) {
    const auto parts = SplitServerPath(name_);
    fs::path folder = root;
    for (std::size_t i = 0; parts && i + 1 < parts->size(); ++i) folders_.push_back(folder /= (*parts)[i]);
  }
  ~TUploadTarget() {
    if (committed_) return;
    file_.Reset();
    if (!temp_.empty()) ::unlink(temp_.c_str());
    // rmdir leaves a folder that meanwhile holds someone else's file.
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) ::rmdir(it->c_str());
  }
  TUploadTarget(const TUploadTarget&) = delete;
  TUploadTarget& operator=(const TUploadTarget&) = delete;

  bool Opened() const { return bool(file_); }

  // Makes the missing folders and the hidden temporary file beside the target.
  bool Open() {
    // Another upload that gives up may remove a folder this one found: then make it again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!MakeFolders()) return false;
      // Checked again now that the folders exist, before anything is written through them.
      if (!ResolveServerPath(root_, name_)) return false;
      // A short name: a target name near the file-system limit must still fit.
      std::string pattern = (target_.parent_path() / ".tftp-XXXXXX").string();
      file_.Reset(::mkostemp(pattern.data(), O_CLOEXEC));
      if (file_) {
        ::fchmod(file_.Get(), 0644);
        temp_ = pattern;
        return true;
      }
      if (errno != ENOENT) return false;
    }
    return false;
  }

  bool Write(const unsigned char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
      const ssize_t put = ::write(file_.Get(), data + written, size - written);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      written += static_cast<std::size_t>(put);
    }
    return true;
  }

  // The whole file appears under its name at once; a rename never follows a link there.
  bool Commit() {
    if (::close(file_.Release()) != 0) return false;
    std::error_code error;
    fs::rename(temp_, target_, error);
    if (error) return false;
    committed_ = true;
    return true;
  }

 private:
  bool MakeFolders() {
    for (const fs::path& folder : folders_) {
      if (::mkdir(folder.c_str(), 0755) == 0) {
        created_.push_back(folder);
      } else if (errno != EEXIST) {
        return false;
      }
    }
    return true;
  }

  const fs::path root_;
  const std::string name_;
  const fs::path target_;
  std::vector<fs::path> folders_;  // the target's folders below the root, outermost first
  std::vector<fs::path> created_;  // those this upload made
  fs::path temp_;
  TFd file_;
  bool committed_ = false;
};

// One transfer: its own socket connected to the client, so the kernel drops strangers.
// Its memory is one packet buffer and one block, whatever the client asks for.
class TSession {
 public:
  TSession(TFd socket, int stopFd) : socket_(std::move(socket)), stopFd_(stopFd), buffer_(kMaxPacket + 1) {}

  void Run(const TRequest& request, const fs::path& root, const TTftpServer::TWriteFilter& writeFilter) {
    if (request.opcode == kRrq) {
      ServeRead(request, root);
    } else {
      ServeWrite(request, root, writeFilter);
    }
  }

 private:
  enum class TVerdict { kWait, kDone, kAbort, kResend };

  void Send(const std::string& packet) { (void)::send(socket_.Get(), packet.data(), packet.size(), 0); }

  // Sends the packet and waits for an answer that `judge` accepts, resending on silence.
  // False when the transfer is over: no answer after the last resend, an error packet, a
  // gone client, or a stop. Each wait ends at its deadline however much noise arrives.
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
    const auto path = ResolveServerPath(root, request.name);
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

  void ServeWrite(const TRequest& request, const fs::path& root, const TTftpServer::TWriteFilter& writeFilter) {
    const auto path = ResolveServerPath(root, request.name);
    std::error_code error;
    if (!path || fs::is_directory(*path, error) || (writeFilter && !writeFilter(request.name)))
      return Send(ErrorPacket(kAccessViolation, "Access violation"));
    // The upload grows under a hidden temporary name and is renamed into place when whole.
    TUploadTarget target(root, request.name, *path);

    std::optional<unsigned long long> tsize;
    for (const auto& [name, value] : request.options) {
      if (name == "tsize") tsize = ParseNumber(value);
    }
    const std::string options = Negotiate(request, tsize);
    std::string reply = options.empty() ? Packet(kAck, 0) : OackPacket(options);

    std::uint16_t expected = 1;
    bool last = false;
    std::string failure;
    auto judge = [&](const unsigned char* data, std::size_t size) {
      if (GetU16(data) != kData) return TVerdict::kWait;
      const std::uint16_t block = GetU16(data + 2);
      if (block == static_cast<std::uint16_t>(expected - 1)) return TVerdict::kResend;  // our ACK was lost
      if (block != expected) return TVerdict::kWait;
      const std::size_t length = size - 4;
      if (length > blockSize_) return TVerdict::kWait;
      // A request alone leaves nothing behind: folders and file come with the first block.
      if (!target.Opened() && !target.Open()) {
        failure = ErrorPacket(kAccessViolation, "Cannot create file");
        return TVerdict::kAbort;
      }
      if (!target.Write(data + 4, length)) {
        failure = ErrorPacket(kDiskFull, "Cannot write file");
        return TVerdict::kAbort;
      }
      last = length < blockSize_;
      return TVerdict::kDone;
    };

    while (true) {
      if (!Exchange(reply, judge)) {
        if (!failure.empty()) Send(failure);
        return;
      }
      reply = Packet(kAck, expected);
      if (last) break;
      ++expected;
    }

    // In place before the last ACK, so the client's success means the file is there.
    if (!target.Commit()) return Send(ErrorPacket(kDiskFull, "Cannot store file"));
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

// The listener parses requests and hands each to a worker of a pool that grows on demand up
// to the limit and lives until Stop. Beyond the limit a client is told at once that the server
// is busy, so no flood makes more threads, sockets or queued requests than the limit.
class TTftpServer::TImpl {
 public:
  TImpl(fs::path root, std::string host, std::uint16_t port)
      : root_(std::move(root)), host_(std::move(host)), port_(port) {}

  ~TImpl() { Stop(); }

  void SetMaxTransfers(std::size_t count) { maxTransfers_ = std::max<std::size_t>(count, 1); }
  void SetWriteFilter(TTftpServer::TWriteFilter filter) {
    std::lock_guard lock(mutex_);
    writeFilter_ = std::make_shared<const TTftpServer::TWriteFilter>(std::move(filter));
  }

  bool Start(std::string* error) {
    std::lock_guard lock(lifecycle_);
    if (running_) return true;
    auto fail = [&](const std::string& why) {
      if (error) *error = why;
      socket_.Reset();
      stopRead_.Reset();
      stopWrite_.Reset();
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

    {
      std::lock_guard jobsLock(mutex_);
      stopping_ = false;
    }
    try {
      listener_ = std::thread(&TImpl::Listen, this);
    } catch (const std::system_error& e) {
      return fail(std::string("cannot start the TFTP listener: ") + e.what());
    }
    running_ = true;
    return true;
  }

  void Stop() {
    std::lock_guard lock(lifecycle_);
    if (!running_) return;
    // The pipe stays readable, waking the listener and every transfer at once.
    (void)!::write(stopWrite_.Get(), "x", 1);
    listener_.join();
    {
      std::lock_guard jobsLock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    // Only the listener starts workers, and it has ended.
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
    jobs_.clear();
    peers_.clear();
    busy_ = 0;
    socket_.Reset();
    stopRead_.Reset();
    stopWrite_.Reset();
    running_ = false;
  }

  bool Restart(std::uint16_t port, std::string* error) {
    Stop();
    const std::uint16_t old = port_;
    port_ = port;
    if (Start(error)) return true;
    port_ = old;
    Start(nullptr);
    return false;
  }

  bool Running() const { return running_; }
  std::uint16_t Port() const { return port_; }

 private:
  struct TJob {
    TRequest request;
    TFd socket;
    std::string peer;
  };

  void Listen() {
    // One byte more than a request may have, so that a longer one shows as too long.
    std::vector<unsigned char> buffer(kMaxRequest + 1);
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
      const auto size = static_cast<std::size_t>(got);
      // An error is never answered: two servers could otherwise bounce errors forever.
      if (size >= 2 && GetU16(buffer.data()) == kError) continue;

      auto request = ParseRequest(buffer.data(), size);
      if (!request) {
        SendTo(peer, peerLength, ErrorPacket(kIllegalOperation, "Illegal TFTP operation"));
        continue;
      }
      Dispatch(std::move(*request), peer, peerLength);
    }
  }

  void SendTo(const sockaddr_storage& peer, socklen_t peerLength, const std::string& packet) {
    (void)::sendto(socket_.Get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&peer),
                   peerLength);
  }

  void Dispatch(TRequest request, const sockaddr_storage& peer, socklen_t peerLength) {
    std::string key(reinterpret_cast<const char*>(&peer), peerLength);
    const TPlace place = Reserve(key);
    if (place == TPlace::kResent) return;
    if (place == TPlace::kBusy) return Busy(peer, peerLength);
    TFd socket = TransferSocket(peer, peerLength);
    std::lock_guard lock(mutex_);
    if (!socket) {
      --busy_;
      peers_.erase(key);
      return Busy(peer, peerLength);
    }
    jobs_.push_back(TJob{std::move(request), std::move(socket), std::move(key)});
    wake_.notify_one();
  }

  enum class TPlace { kTaken, kResent, kBusy };

  // Takes a place for the peer's transfer. A resent request of a transfer already under way
  // is not a new transfer.
  TPlace Reserve(const std::string& peer) {
    std::lock_guard lock(mutex_);
    if (peers_.count(peer) != 0) return TPlace::kResent;
    if (busy_ >= maxTransfers_ || (busy_ >= workers_.size() && !StartWorker())) return TPlace::kBusy;
    ++busy_;
    peers_.insert(peer);
    return TPlace::kTaken;
  }

  void Busy(const sockaddr_storage& peer, socklen_t peerLength) {
    SendTo(peer, peerLength, ErrorPacket(kUndefined, "Server busy, try again later"));
  }

  // Under mutex_. A thread that cannot be made costs this request a busy answer, never the
  // process.
  bool StartWorker() {
    try {
      workers_.emplace_back(&TImpl::Work, this);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // A socket of the transfer's own, bound beside the listening one and connected to the peer.
  TFd TransferSocket(const sockaddr_storage& peer, socklen_t peerLength) const {
    TFd socket(::socket(peer.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_storage local = local_;
    if (local.ss_family == AF_INET6) {
      reinterpret_cast<sockaddr_in6*>(&local)->sin6_port = 0;
    } else {
      reinterpret_cast<sockaddr_in*>(&local)->sin_port = 0;
    }
    if (!socket || ::bind(socket.Get(), reinterpret_cast<sockaddr*>(&local), localLength_) != 0 ||
        ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&peer), peerLength) != 0) {
      return TFd();
    }
    return socket;
  }

  void Work() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      TJob job = std::move(jobs_.front());
      jobs_.pop_front();
      const auto filter = writeFilter_;
      lock.unlock();
      try {
        TSession(std::move(job.socket), stopRead_.Get()).Run(job.request, realRoot_, *filter);
      } catch (const std::exception&) {
        // A transfer that breaks unexpectedly ends alone; the worker serves on.
      }
      lock.lock();
      --busy_;
      peers_.erase(job.peer);
    }
  }

  const fs::path root_;
  const std::string host_;
  std::atomic<std::uint16_t> port_;
  std::atomic<std::size_t> maxTransfers_{TTftpServer::kDefaultMaxTransfers};
  fs::path realRoot_;
  std::shared_ptr<const TTftpServer::TWriteFilter> writeFilter_ =
      std::make_shared<const TTftpServer::TWriteFilter>();  // under mutex_
  std::mutex lifecycle_;
  std::atomic<bool> running_{false};
  TFd socket_;
  TFd stopRead_;
  TFd stopWrite_;
  sockaddr_storage local_{};
  socklen_t localLength_ = 0;
  std::thread listener_;

  std::mutex mutex_;  // guards what follows
  std::condition_variable wake_;
  std::vector<std::thread> workers_;  // started by the listener only
  std::deque<TJob> jobs_;             // accepted, not yet taken by a worker
  std::set<std::string> peers_;       // clients with a transfer accepted and not finished
  std::size_t busy_ = 0;              // transfers accepted and not finished
  bool stopping_ = false;
};

TTftpServer::TTftpServer(std::filesystem::path root, std::string host, std::uint16_t port)
    : impl_(std::make_unique<TImpl>(std::move(root), std::move(host), port)) {}

TTftpServer::~TTftpServer() = default;

void TTftpServer::SetMaxTransfers(std::size_t count) { impl_->SetMaxTransfers(count); }
void TTftpServer::SetWriteFilter(TWriteFilter filter) { impl_->SetWriteFilter(std::move(filter)); }
bool TTftpServer::Start(std::string* error) { return impl_->Start(error); }
void TTftpServer::Stop() { impl_->Stop(); }
bool TTftpServer::Restart(std::uint16_t port, std::string* error) { return impl_->Restart(port, error); }
bool TTftpServer::Running() const { return impl_->Running(); }
std::uint16_t TTftpServer::Port() const { return impl_->Port(); }

#include "TftpClient.h"

// The function pointers below stand in for the type-checking macros.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>

namespace {

// RFC 2348 upper limit: a 64 KiB datagram less the IP and UDP headers.
constexpr long kBlockSize = 65464;

// libcurl and the TLS, Kerberos and LDAP libraries it links are loaded on the first transfer,
// not at program start: most sessions start without one, and the program starts faster and
// smaller without them.
struct TCurlApi {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_perform) easy_perform = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
};

template <typename F>
void Resolve(void* library, const char* name, F* function) {
  *function = reinterpret_cast<F>(dlsym(library, name));
  if (!*function) throw ETftpError(std::string("libcurl cannot start: no ") + name);
}

const TCurlApi& Curl() {
  // Loaded and initialised once (curl_global_init is not thread-safe itself); call_once
  // retries if it throws. The library stays loaded until the process ends.
  static TCurlApi api;
  static std::once_flag once;
  std::call_once(once, [] {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) throw ETftpError(std::string("libcurl cannot start: ") + dlerror());
    TCurlApi loaded;
    Resolve(library, "curl_global_init", &loaded.global_init);
    Resolve(library, "curl_easy_init", &loaded.easy_init);
    Resolve(library, "curl_easy_setopt", &loaded.easy_setopt);
    Resolve(library, "curl_easy_perform", &loaded.easy_perform);
    Resolve(library, "curl_easy_strerror", &loaded.easy_strerror);
    Resolve(library, "curl_easy_cleanup", &loaded.easy_cleanup);
    if (loaded.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw ETftpError("libcurl cannot start");
    api = loaded;
  });
  return api;
}

struct CurlCleanup {
  void operator()(CURL* handle) const { Curl().easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileClose>;

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The host goes into the URL as it is, so only a plain name, an IPv4 or an IPv6 address is accepted.
std::string UrlHost(const std::string& host) {
  bool name = !host.empty(), ipv6 = !host.empty();
  for (char c : host) {
    name = name && (IsAsciiAlnum(c) || c == '.' || c == '-' || c == '_');
    ipv6 = ipv6 && (IsHexDigit(c) || c == ':' || c == '.');
  }
  if (name) return host;
  if (ipv6 && host.find(':') != std::string::npos) return "[" + host + "]";
  throw ETftpError("invalid host name \"" + host + "\"");
}

// Escapes everything but letters, digits and "-_~": a dot, slash, ';', '?', '#' or '%' in a
// server name must reach the server literally, not be read by the URL parser.
std::string EscapeName(const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size() * 3);
  for (char c : name) {
    if (IsAsciiAlnum(c) || c == '-' || c == '_' || c == '~') {
      out += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

// The transfer's local file and the first error reading or writing it, which tells a local
// failure from a network one when libcurl reports the aborted transfer.
struct TLocalFile {
  std::FILE* file;
  int error = 0;

  void NoteError() {
    if (error == 0) error = errno != 0 ? errno : EIO;
  }
};

size_t WriteToFile(char* data, size_t size, size_t count, void* context) {
  auto* local = static_cast<TLocalFile*>(context);
  errno = 0;
  const size_t written = std::fwrite(data, size, count, local->file);
  if (written != count) local->NoteError();
  return written * size;
}

size_t ReadFromFile(char* buffer, size_t size, size_t count, void* context) {
  auto* local = static_cast<TLocalFile*>(context);
  errno = 0;
  const size_t read = std::fread(buffer, size, count, local->file);
  if (read == 0 && std::ferror(local->file)) {
    local->NoteError();
    return CURL_READFUNC_ABORT;
  }
  return read * size;
}

// A fresh hidden file next to the target, so that the target only ever holds a whole file. Its
// name is short and does not grow with the target's: a target name near the file system's limit
// must still be downloadable.
FileHandle CreateTempFile(const std::filesystem::path& target, std::filesystem::path* tempPath) {
  thread_local std::mt19937_64 random{std::random_device{}()};
  int error = 0;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[24];
    std::snprintf(name, sizeof name, ".dl-%016llx", static_cast<unsigned long long>(random()));
    *tempPath = target.parent_path() / name;
    // "x": fails instead of reusing an existing file or following a planted link.
    if (std::FILE* file = std::fopen(tempPath->c_str(), "wbx")) return FileHandle(file);
    error = errno;
    if (error != EEXIST) break;
  }
  throw ETftpFileError("cannot write local file " + target.string() + ": " + std::generic_category().message(error),
                       error);
}

// A folder's entries to disk (a rename in it). A folder that cannot be opened or synced
// loses nothing that the file system has not already promised.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

class TTransfer {
 public:
  TTransfer(const std::string& url, int timeoutMs) : handle_(Curl().easy_init()) {
    if (!handle_) throw ETftpError("libcurl cannot create a transfer");
    errorText_[0] = '\0';
    SetOption(CURLOPT_URL, url.c_str());
    SetOption(CURLOPT_PROTOCOLS_STR, "tftp");
    SetOption(CURLOPT_ERRORBUFFER, errorText_);
    // Several clients run on their own threads; signals would cross them.
    SetOption(CURLOPT_NOSIGNAL, 1L);
    SetOption(CURLOPT_TFTP_BLKSIZE, kBlockSize);
    // libcurl has no receive timeout for TFTP: the connect timeout bounds the wait for the
    // server's first answer, the low-speed limit a server that falls silent mid-transfer.
    SetOption(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs));
    SetOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
    SetOption(CURLOPT_LOW_SPEED_TIME, static_cast<long>((timeoutMs + 999) / 1000));
  }

  template <typename T>
  void SetOption(CURLoption option, T value) {
    Curl().easy_setopt(handle_.get(), option, value);
  }

  // Runs the transfer; a failure throws with libcurl's reason, or with the local file's when
  // reading or writing it broke the transfer off.
  void Perform(const std::string& what, const TLocalFile& local) {
    const CURLcode code = Curl().easy_perform(handle_.get());
    if (code == CURLE_OK) return;
    if (local.error != 0) {
      throw ETftpFileError(what + ": local file: " + std::generic_category().message(local.error), local.error);
    }
    std::string reason = Curl().easy_strerror(code);
    if (errorText_[0] != '\0' && reason != errorText_) reason += std::string(" (") + errorText_ + ")";
    // No service there, or one that fell silent; anything else answered or failed here.
    const bool noAnswer = code == CURLE_OPERATION_TIMEDOUT || code == CURLE_COULDNT_CONNECT ||
                          code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR;
    throw ETftpError(what + ": " + reason, noAnswer, code == CURLE_TFTP_ILLEGAL);
  }

 private:
  CurlHandle handle_;
  char errorText_[CURL_ERROR_SIZE];
};

}  // namespace

TTftpClient::TTftpClient(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}

void TTftpClient::SetReceiveTimeout(int milliseconds) {
  receiveTimeoutMs_ = milliseconds > 0 ? milliseconds : 1;
}

std::string TTftpClient::Url(const std::string& remoteName) const {
  if (port_ == 0) throw ETftpError("no transfer port");
  if (remoteName.empty() || remoteName.find('\0') != std::string::npos) {
    throw ETftpError("invalid server file name");
  }
  return "tftp://" + UrlHost(host_) + ":" + std::to_string(port_) + "/" + EscapeName(remoteName);
}

void TTftpClient::Get(const std::string& remoteName, const std::filesystem::path& localPath) const {
  const std::string what = "download of \"" + remoteName + "\"";
  TTransfer transfer(Url(remoteName), receiveTimeoutMs_);

  std::filesystem::path tempPath;
  FileHandle file = CreateTempFile(localPath, &tempPath);
  auto removeTemp = [&] {
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(tempPath, ignored);
  };

  TLocalFile local{file.get()};
  transfer.SetOption(CURLOPT_WRITEFUNCTION, WriteToFile);
  transfer.SetOption(CURLOPT_WRITEDATA, &local);
  try {
    transfer.Perform(what, local);
  } catch (...) {
    removeTemp();
    throw;
  }
  // On disk before the rename and the rename on disk before the caller goes on: after a power
  // cut the target holds the old file or the new one, never an empty one.
  std::error_code failure;
  if (std::fflush(file.get()) != 0 || ::fsync(::fileno(file.get())) != 0) failure.assign(errno, std::generic_category());
  if (std::fclose(file.release()) != 0 && !failure) failure.assign(errno, std::generic_category());
  if (!failure) std::filesystem::rename(tempPath, localPath, failure);
  if (!failure) SyncFolder(localPath.parent_path());
  if (failure) {
    removeTemp();
    throw ETftpFileError(what + ": cannot write local file " + localPath.string() + ": " + failure.message(),
                         failure.value());
  }
}

void TTftpClient::Put(const std::filesystem::path& localPath, const std::string& remoteName) const {
  const std::string what = "upload of \"" + remoteName + "\"";
  TTransfer transfer(Url(remoteName), receiveTimeoutMs_);

  FileHandle file(std::fopen(localPath.c_str(), "rb"));
  std::error_code sizeError;
  const auto size = file ? std::filesystem::file_size(localPath, sizeError) : 0;
  if (!file || sizeError) throw ETftpFileError(what + ": cannot read local file " + localPath.string());

  TLocalFile local{file.get()};
  transfer.SetOption(CURLOPT_UPLOAD, 1L);
  transfer.SetOption(CURLOPT_READFUNCTION, ReadFromFile);
  transfer.SetOption(CURLOPT_READDATA, &local);
  transfer.SetOption(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
  transfer.Perform(what, local);
}

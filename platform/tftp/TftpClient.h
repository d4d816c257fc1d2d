#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// A failed transfer: no answer, a server that fell silent, an error packet from the
// server. Callers restart the server's transfer service and try once more on this one.
class ETftpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A local file that cannot be written or read, also one that fails in the middle of a
// transfer (disk full, file too large). Not a transfer failure: retrying the transfer
// would not help.
class ETftpFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Trivial FTP client (octet mode) over libcurl.
class TTftpClient {
 public:
  static constexpr int DefaultReceiveTimeoutMs = 50000;

  TTftpClient(std::string host, std::uint16_t port);

  void SetReceiveTimeout(int milliseconds);

  // Downloads remoteName into localPath, which only ever holds a whole file.
  void Get(const std::string& remoteName, const std::filesystem::path& localPath) const;
  // Uploads localPath as remoteName.
  void Put(const std::filesystem::path& localPath, const std::string& remoteName) const;

 private:
  std::string Url(const std::string& remoteName) const;

  std::string host_;
  std::uint16_t port_;
  int receiveTimeoutMs_ = DefaultReceiveTimeoutMs;
};

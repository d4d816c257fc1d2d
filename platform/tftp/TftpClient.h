#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// A failed transfer: no answer, a server that fell silent, an error packet from the
// server. Callers may try again after a pause. NoAnswer: the service never answered or fell
// silent; TurnedAway: it answered with the error of no defined reason that a busy server sends.
class ETftpError : public std::runtime_error {
 public:
  explicit ETftpError(const std::string& what, bool noAnswer = false, bool turnedAway = false)
      : std::runtime_error(what), NoAnswer(noAnswer), TurnedAway(turnedAway) {}
  bool NoAnswer;
  bool TurnedAway;
};

// A local file that cannot be written or read, also one that fails in the middle of a
// transfer (disk full, file too large). Not a transfer failure: retrying the transfer
// would not help. Errno: the system's reason (0 when unknown).
class ETftpFileError : public std::runtime_error {
 public:
  explicit ETftpFileError(const std::string& what, int error = 0) : std::runtime_error(what), Errno(error) {}
  int Errno;
};

// Trivial FTP client (octet mode) over libcurl.
class TTftpClient {
 public:
  static constexpr int DefaultReceiveTimeoutMs = 50000;

  TTftpClient(std::string host, std::uint16_t port);

  void SetReceiveTimeout(int milliseconds);

  // Downloads remoteName into localPath, which only ever holds a whole file: the download is
  // written to disk before it is renamed into place, and the rename before Get returns.
  void Get(const std::string& remoteName, const std::filesystem::path& localPath) const;
  // Uploads localPath as remoteName.
  void Put(const std::filesystem::path& localPath, const std::string& remoteName) const;

 private:
  std::string Url(const std::string& remoteName) const;

  std::string host_;
  std::uint16_t port_;
  int receiveTimeoutMs_ = DefaultReceiveTimeoutMs;
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Trivial FTP server (RFC 1350 with the blksize, tsize and timeout options of RFC 2348/2349)
// for the development server. Serves and stores files under one root folder and never
// reaches outside it: every name goes through ResolveServerPath (ServerPaths.h). Every
// transfer runs on its own socket, served by a pool of at most SetMaxTransfers threads; a
// request beyond that is answered at once with an error saying the server is busy. A client
// that goes silent is dropped after five resends.
//
// An upload grows in a hidden temporary file beside its target and is renamed into place
// when whole. Its missing folders are made when the first data block arrives; an upload that
// fails or is abandoned leaves neither its temporary file nor the folders it made.
//
// A read of a missing file succeeds with the Windows-1251 text "Файл не найден, приносим
// свои извинения." as its whole content, which is what the client expects of a server.
class TTftpServer {
 public:
  static constexpr std::size_t kDefaultMaxTransfers = 32;

  // port 0: a free port is chosen at the first Start and kept for later ones.
  explicit TTftpServer(std::filesystem::path root, std::string host = "127.0.0.1", std::uint16_t port = 0);
  ~TTftpServer();
  TTftpServer(const TTftpServer&) = delete;
  TTftpServer& operator=(const TTftpServer&) = delete;

  // Decides which write requests are served, by the client's name as it came (already one that
  // stays inside the root); a refused one is answered with the access-violation error and
  // writes nothing. Without a filter every write inside the root is served. Set before Start.
  using TWriteFilter = std::function<bool(const std::string& name)>;
  void SetWriteFilter(TWriteFilter filter);
  // The most transfers served at once (at least 1); takes effect for the next request.
  void SetMaxTransfers(std::size_t count);
  // Binds the port and starts serving; creates the root folder when it is missing.
  bool Start(std::string* error = nullptr);
  // Stops serving; transfers in flight end. Start binds the same port again.
  void Stop();
  // Stops, then serves on port (0: a free one). When that port cannot be bound, serving goes
  // on at the old port and the result is false.
  bool Restart(std::uint16_t port, std::string* error = nullptr);
  bool Running() const;
  std::uint16_t Port() const;

 private:
  class TImpl;
  std::unique_ptr<TImpl> impl_;
};

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

// Files written by clients into the server's files folder. Each open file is written to a
// temporary file beside its target and renamed into place when it is closed, so that a
// reader (the file transfer) never sees half a file.
//
// An upload belongs to the session that opened it: only that session writes and closes it
// (another one is told the handle is unknown). At most maxOpen are open at once (for all
// clients together), and one that is not written for idleTimeout is dropped by CloseIdle as
// if it had failed.
class TFileUploads {
 public:
  enum class TResult { Ok, BadPath, Refused, NoFile, Busy, Failed };
  using TClock = std::chrono::steady_clock;

  explicit TFileUploads(std::filesystem::path root, std::size_t maxOpen = 32,
                        TClock::duration idleTimeout = std::chrono::minutes(5));
  ~TFileUploads();
  TFileUploads(const TFileUploads&) = delete;
  TFileUploads& operator=(const TFileUploads&) = delete;

  // Create false needs an existing file; the written bytes replace its content either way.
  // The target must pass mayWrite (given the path within the root), or the result is Refused.
  TResult Open(std::string_view serverPath, bool create, std::int32_t session, std::int32_t* handle,
               const std::function<bool(const std::filesystem::path&)>& mayWrite = {});
  // False for a handle that is not open or not the session's.
  bool Write(std::int32_t handle, std::int32_t session, const std::uint8_t* data, std::size_t size);
  bool Close(std::int32_t handle, std::int32_t session);
  // True while an open upload writes the file a client names serverPath.
  bool IsOpenTarget(std::string_view serverPath) const;

  // Drops the uploads not written since now - idleTimeout, removing their temporary files;
  // how many.
  std::size_t CloseIdle(TClock::time_point now = TClock::now());
  TClock::duration IdleTimeout() const { return idleTimeout_; }
  std::size_t OpenCount() const;

 private:
  struct TUpload {
    std::int32_t session = 0;
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::ofstream stream;
    TClock::time_point lastUse;
  };

  static void Discard(TUpload& upload);

  const std::filesystem::path root_;
  const std::size_t maxOpen_;
  const TClock::duration idleTimeout_;
  mutable std::mutex mutex_;
  std::map<std::int32_t, std::unique_ptr<TUpload>> uploads_;
  std::int32_t nextHandle_ = 1;
};

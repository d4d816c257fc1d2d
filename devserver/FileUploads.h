#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

// Files written by clients into the server's files folder. Each open file is written to a
// temporary file beside its target and renamed into place when it is closed, so that a
// reader (the file transfer) never sees half a file.
class TFileUploads {
 public:
  enum class TResult { Ok, BadPath, NoFile, Failed };

  explicit TFileUploads(std::filesystem::path root);
  ~TFileUploads();

  // Create false needs an existing file; the written bytes replace its content either way.
  TResult Open(std::string_view serverPath, bool create, std::int32_t* handle);
  bool Write(std::int32_t handle, const std::uint8_t* data, std::size_t size);
  bool Close(std::int32_t handle);

 private:
  struct TUpload {
    std::filesystem::path target;
    std::filesystem::path temporary;
    std::ofstream stream;
  };

  const std::filesystem::path root_;
  std::mutex mutex_;
  std::map<std::int32_t, std::unique_ptr<TUpload>> uploads_;
  std::int32_t nextHandle_ = 1;
};

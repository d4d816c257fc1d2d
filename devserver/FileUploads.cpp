#include "FileUploads.h"

#include <string>

#include "ServerPaths.h"

TFileUploads::TFileUploads(std::filesystem::path root) : root_(std::move(root)) {}

TFileUploads::~TFileUploads() {
  std::error_code ignored;
  for (auto& [handle, upload] : uploads_) {
    upload->stream.close();
    std::filesystem::remove(upload->temporary, ignored);
  }
}

TFileUploads::TResult TFileUploads::Open(std::string_view serverPath, bool create, std::int32_t* handle) {
  const auto target = ResolveServerPath(root_, serverPath);
  if (!target) return TResult::BadPath;
  std::error_code error;
  if (!create && !std::filesystem::is_regular_file(*target, error)) return TResult::NoFile;
  std::filesystem::create_directories(target->parent_path(), error);
  if (error) return TResult::Failed;

  std::lock_guard lock(mutex_);
  const std::int32_t id = nextHandle_++;
  auto upload = std::make_unique<TUpload>();
  upload->target = *target;
  upload->temporary =
      target->parent_path() / ("." + target->filename().string() + ".upload-" + std::to_string(id));
  upload->stream.open(upload->temporary, std::ios::binary | std::ios::trunc);
  if (!upload->stream) return TResult::Failed;
  uploads_.emplace(id, std::move(upload));
  *handle = id;
  return TResult::Ok;
}

bool TFileUploads::Write(std::int32_t handle, const std::uint8_t* data, std::size_t size) {
  std::lock_guard lock(mutex_);
  const auto it = uploads_.find(handle);
  if (it == uploads_.end()) return false;
  it->second->stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return bool(it->second->stream);
}

bool TFileUploads::Close(std::int32_t handle) {
  std::unique_ptr<TUpload> upload;
  {
    std::lock_guard lock(mutex_);
    const auto it = uploads_.find(handle);
    if (it == uploads_.end()) return false;
    upload = std::move(it->second);
    uploads_.erase(it);
  }
  upload->stream.close();
  std::error_code error;
  if (upload->stream.fail()) {
    std::filesystem::remove(upload->temporary, error);
    return false;
  }
  std::filesystem::rename(upload->temporary, upload->target, error);
  if (!error) return true;
  std::error_code ignored;
  std::filesystem::remove(upload->temporary, ignored);
  return false;
}

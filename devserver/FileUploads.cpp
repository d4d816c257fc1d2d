#include "FileUploads.h"

#include <string>
#include <vector>

#include "ServerPaths.h"

TFileUploads::TFileUploads(std::filesystem::path root, std::size_t maxOpen, TClock::duration idleTimeout)
    : root_(std::move(root)), maxOpen_(maxOpen), idleTimeout_(idleTimeout) {}

TFileUploads::~TFileUploads() {
  for (auto& [handle, upload] : uploads_) Discard(*upload);
}

void TFileUploads::Discard(TUpload& upload) {
  upload.stream.close();
  std::error_code ignored;
  std::filesystem::remove(upload.temporary, ignored);
}

TFileUploads::TResult TFileUploads::Open(std::string_view serverPath, bool create, std::int32_t session,
                                         std::int32_t* handle,
                                         const std::function<bool(const std::filesystem::path&)>& mayWrite) {
  const auto target = ResolveServerPath(root_, serverPath);
  if (!target) return TResult::BadPath;
  if (mayWrite && !mayWrite(target->lexically_relative(root_))) return TResult::Refused;
  std::error_code error;
  if (!create && !std::filesystem::is_regular_file(*target, error)) return TResult::NoFile;

  std::lock_guard lock(mutex_);
  // Counted before anything is made on disk: a refused upload leaves no trace.
  if (uploads_.size() >= maxOpen_) return TResult::Busy;
  std::filesystem::create_directories(target->parent_path(), error);
  if (error) return TResult::Failed;
  const std::int32_t id = nextHandle_++;
  auto upload = std::make_unique<TUpload>();
  upload->session = session;
  upload->target = *target;
  // A short name: a target name near the file-system limit must still fit.
  upload->temporary = target->parent_path() / (".upload-" + std::to_string(id));
  upload->stream.open(upload->temporary, std::ios::binary | std::ios::trunc);
  if (!upload->stream) return TResult::Failed;
  upload->lastUse = TClock::now();
  uploads_.emplace(id, std::move(upload));
  *handle = id;
  return TResult::Ok;
}

bool TFileUploads::Write(std::int32_t handle, std::int32_t session, const std::uint8_t* data, std::size_t size) {
  std::lock_guard lock(mutex_);
  const auto it = uploads_.find(handle);
  if (it == uploads_.end() || it->second->session != session) return false;
  TUpload& upload = *it->second;
  upload.lastUse = TClock::now();
  upload.stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return bool(upload.stream);
}

bool TFileUploads::Close(std::int32_t handle, std::int32_t session) {
  std::unique_ptr<TUpload> upload;
  {
    std::lock_guard lock(mutex_);
    const auto it = uploads_.find(handle);
    if (it == uploads_.end() || it->second->session != session) return false;
    upload = std::move(it->second);
    uploads_.erase(it);
  }
  upload->stream.close();
  if (upload->stream.fail()) {
    Discard(*upload);
    return false;
  }
  std::error_code error;
  std::filesystem::rename(upload->temporary, upload->target, error);
  if (!error) return true;
  Discard(*upload);
  return false;
}

std::size_t TFileUploads::CloseIdle(TClock::time_point now) {
  std::vector<std::unique_ptr<TUpload>> idle;
  {
    std::lock_guard lock(mutex_);
    for (auto it = uploads_.begin(); it != uploads_.end();) {
      if (now - it->second->lastUse >= idleTimeout_) {
        idle.push_back(std::move(it->second));
        it = uploads_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Outside the lock: removing files may be slow, and the handles are already gone.
  for (const auto& upload : idle) Discard(*upload);
  return idle.size();
}

std::size_t TFileUploads::OpenCount() const {
  std::lock_guard lock(mutex_);
  return uploads_.size();
}

bool TFileUploads::IsOpenTarget(std::string_view serverPath) const {
  const auto target = ResolveServerPath(root_, serverPath);
  if (!target) return false;
  const auto wanted = target->lexically_normal();
  std::lock_guard lock(mutex_);
  for (const auto& [handle, upload] : uploads_) {
    if (upload->target.lexically_normal() == wanted) return true;
  }
  return false;
}

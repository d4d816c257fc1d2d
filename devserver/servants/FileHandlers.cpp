// IFileManager: clients write files into the server's files folder. The calls name no
// session, so uploads are bounded for all clients together (see TFileUploads).
#include "Handlers.h"
#include "ServerPaths.h"
#include "ServerState.h"

#include <chrono>
#include <filesystem>

void RegisterFileHandlers(TServantHandlers& h) {
  h.IFileManager_OpenFile = [](const TCall& call, const char* path, CORBA::Boolean create,
                               CORBA::Long /*mode*/) -> CORBA::Long {
    std::int32_t handle = 0;
    switch (call.state.uploads.Open(path ? path : "", create, &handle)) {
      case TFileUploads::TResult::Ok:
        return handle;
      case TFileUploads::TResult::BadPath:
      case TFileUploads::TResult::NoFile:
        RefuseParam();
      case TFileUploads::TResult::Busy:
      case TFileUploads::TResult::Failed:
        break;
    }
    throw CORBA::NO_RESOURCES(0, CORBA::COMPLETED_NO);
  };

  h.IFileManager_WriteFile = [](const TCall& call, CORBA::Long handle, const TByteSeq& data,
                                CORBA::LongLong count) {
    if (count < 0 || static_cast<CORBA::ULongLong>(count) > data.length()) RefuseParam();
    if (!call.state.uploads.Write(handle, data.get_buffer(), static_cast<std::size_t>(count))) RefuseParam();
  };

  h.IFileManager_CloseFile = [](const TCall& call, CORBA::Long handle) {
    if (!call.state.uploads.Close(handle)) RefuseParam();
  };

  h.IFileManager_GetFileVersion = [](const TCall& call, const char* path, CORBA::LongLong& size,
                                     CORBA::LongLong& changeTime) {
    size = -1;
    changeTime = 0;
    const auto target = ResolveServerPath(call.state.filesDir, path ? path : "");
    if (!target) RefuseParam();
    std::error_code error;
    if (!std::filesystem::is_regular_file(*target, error)) return;
    const auto bytes = std::filesystem::file_size(*target, error);
    if (error) return;
    const auto changed = std::filesystem::last_write_time(*target, error);
    if (error) return;
    // Nanoseconds would do as well; milliseconds are what the interface promises.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(changed).time_since_epoch();
    size = static_cast<CORBA::LongLong>(bytes);
    changeTime = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  };
}

// IFileManager: clients write files into the server's files folder. An upload is its session's
// own; uploads are bounded for all clients together (see TFileUploads).
#include "Handlers.h"
#include "ServerPaths.h"
#include "ServerState.h"

#include <sys/stat.h>

void RegisterFileHandlers(TServantHandlers& h) {
  h.IFileManager_OpenFile = [](const TCall& call, const char* path, CORBA::Boolean create,
                               CORBA::Long /*mode*/) -> CORBA::Long {
    const std::int32_t caller = RequireCaller(call);
    std::int32_t handle = 0;
    const auto mayWrite = [&](const std::filesystem::path& relative) {
      return call.state.MayWriteFile(relative, caller);
    };
    switch (call.state.uploads.Open(path ? path : "", create, call.session, &handle, mayWrite)) {
      case TFileUploads::TResult::Ok:
        return handle;
      case TFileUploads::TResult::Refused:
        throw CORBA::NO_PERMISSION(0, CORBA::COMPLETED_NO);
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
    if (!call.state.uploads.Write(handle, call.session, data.get_buffer(), static_cast<std::size_t>(count)))
      RefuseParam();
  };

  h.IFileManager_CloseFile = [](const TCall& call, CORBA::Long handle) {
    if (!call.state.uploads.Close(handle, call.session)) RefuseParam();
  };

  h.IFileManager_GetFileVersion = [](const TCall& call, const char* path, CORBA::LongLong& size,
                                     CORBA::LongLong& changeTime) {
    size = -1;
    changeTime = 0;
    const auto target = ResolveServerPath(call.state.filesDir, path ? path : "");
    if (!target) RefuseParam();
    struct stat info {};
    if (::stat(target->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    size = static_cast<CORBA::LongLong>(info.st_size);
    changeTime = static_cast<CORBA::LongLong>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
  };
}

// IFileManager: clients write files into the server's files folder. The calls name no
// session, so uploads are bounded for all clients together (see TFileUploads).
#include "Handlers.h"
#include "ServerState.h"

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
}

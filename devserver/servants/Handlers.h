#pragma once

struct TServantHandlers;

// The hand-written operations, one file per area. Each fills its slots of the table.
void RegisterBaseObjectHandlers(TServantHandlers& handlers);
void RegisterUserHandlers(TServantHandlers& handlers);
void RegisterSessionHandlers(TServantHandlers& handlers);
void RegisterFileHandlers(TServantHandlers& handlers);
void RegisterRootHandlers(TServantHandlers& handlers);
void RegisterDocumentHandlers(TServantHandlers& handlers);
void RegisterInfoObjectHandlers(TServantHandlers& handlers);
void RegisterLessonHandlers(TServantHandlers& handlers);
void RegisterEncyclopediaHandlers(TServantHandlers& handlers);
void RegisterReaderBookHandlers(TServantHandlers& handlers);
void RegisterThemeHandlers(TServantHandlers& handlers);
void RegisterSearchHandlers(TServantHandlers& handlers);
void RegisterPDEHandlers(TServantHandlers& handlers);

inline void RegisterAllHandlers(TServantHandlers& handlers) {
  RegisterBaseObjectHandlers(handlers);
  RegisterUserHandlers(handlers);
  RegisterSessionHandlers(handlers);
  RegisterFileHandlers(handlers);
  RegisterRootHandlers(handlers);
  RegisterDocumentHandlers(handlers);
  RegisterInfoObjectHandlers(handlers);
  RegisterLessonHandlers(handlers);
  RegisterEncyclopediaHandlers(handlers);
  RegisterReaderBookHandlers(handlers);
  RegisterThemeHandlers(handlers);
  RegisterSearchHandlers(handlers);
  RegisterPDEHandlers(handlers);
}

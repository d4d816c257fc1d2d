// Lessons, their variants, items and tests.
#include "Handlers.h"
#include "ServerState.h"

void RegisterLessonHandlers(TServantHandlers& /*h*/) {}

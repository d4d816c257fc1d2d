#include "Handlers.h"

void RegisterReaderBookHandlers(TServantHandlers&) {}

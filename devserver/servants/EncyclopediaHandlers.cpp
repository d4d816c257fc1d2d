#include "Handlers.h"

void RegisterEncyclopediaHandlers(TServantHandlers&) {}

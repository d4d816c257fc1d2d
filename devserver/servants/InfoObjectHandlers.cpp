// Information objects, their files, view data and links; digest articles and previews.
#include "Handlers.h"
#include "ServerState.h"

void RegisterInfoObjectHandlers(TServantHandlers& /*h*/) {}

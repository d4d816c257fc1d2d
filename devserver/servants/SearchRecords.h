#pragma once

#include "DevServants.hh"
#include "UserSearchIndex.h"

// A personal-index record as the client sends it; its UserID goes into folderId.
TUserSearchRecord SearchRecordOf(const TUserSearchInfo& info);

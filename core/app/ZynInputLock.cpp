#include "ZynInputLock.h"

const void* InputLockOwner = nullptr;
TInputLockCallback InputLockCallback;

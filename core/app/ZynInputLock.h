#pragma once

#include <functional>

// What an input lock covers.
enum TZynInputKind : unsigned { ikMouse = 1u << 0, ikKeyboard = 1u << 1 };
constexpr unsigned ikAll = ikMouse | ikKeyboard;

// The one owner of the application-wide input lock and its lock-change operation (Lock true
// adds a lock of each kind in Which, false takes one away); both empty when nobody registered.
using TInputLockCallback = std::function<void(bool Lock, unsigned Which)>;
extern const void* InputLockOwner;
extern TInputLockCallback InputLockCallback;

// Locks mouse and keyboard while the program is busy: input that arrives meanwhile is
// dropped, not kept for later. Nothing happens while nobody owns the lock. A mouse capture
// or popup of the active window in progress ends. Calls nest: each LockInput needs one
// UnlockInput, and input is free again when every lock is gone.
void LockInput();
void UnlockInput();

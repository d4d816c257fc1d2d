#pragma once

#include <Varnel.hh>

#include <cstdint>

// Views of the current user (CurrentUser), computed lazily and kept for the run. With no
// current user the views are nil, the role and the id 0 and the web permission 2.

// The teacher view, narrowed on the first call only (also when that finds none).
void CurrentUserAsTeacher(IUserTeacher_var& Teacher);
bool TryCurrentUserAsTeacher(IUserTeacher_var& Teacher);
// The student view, the same way.
void CurrentUserAsStudent(IUserStudent_var& Student);
// The role code, asked again on each call while it is 0.
std::int32_t GetCurrentUserRole();
// The allowed-user view, narrowed afresh on every call.
void CurrentUserAsAllowedUser(ICVAllowedUser_var& AllowedUser);
// The id, read while the kept value is 0 and a current user exists.
std::int32_t CurrentUserID();
// The options object, asked while none is kept. Precondition: CurrentUser is assigned.
void CurrentUserOptions(IOptionsObject_var& Options);
// The option "Web" of section "Permision" (default 0) as a byte; 2 without a current user.
std::uint8_t CurrentUserWebPermission();

// Releases the kept references and forgets every view (shut-down, before the ORB goes;
// tests that change the current user).
void ReleaseActiveUserCaches();

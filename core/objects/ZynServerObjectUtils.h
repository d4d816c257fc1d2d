#pragma once

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// Small routines on server objects and users.

// ID when some element of Seq reports that id (elements tested from the first), else -1.
std::int32_t FindObjectIDInSeq(const TBaseObjectSeq& Seq, std::int64_t ID);

// Stores Obj's changed attributes on behalf of User (IBaseObject.Update), with the
// hourglass cursor while ShowHourglass (the previous cursor comes back, also on a
// failure). False, and nothing done, when Obj or User is nil; no fallback to the
// current user (see TargetOrCurrentUser). Server failures pass to the caller.
bool ApplyWithHourglass(IBaseObject_ptr Obj, IUser_ptr User, bool ShowHourglass);
// Copy becomes the server's copy of Obj for Owner (IBaseObject.Copy), with the hourglass
// as above. Nothing, and Copy untouched, when Obj or Owner is nil.
void CloneWithHourglass(IBaseObject_ptr Obj, IBaseObject_ptr Owner, bool ShowHourglass, IBaseObject_var& Copy);

// Owner is cleared, then gets Obj's owner; whether it is assigned.
bool GetObjectOwner(IBaseObject_ptr Obj, IUser_var& Owner);
// Res is Ref, or CurrentUser when Ref is nil.
void TargetOrCurrentUser(IUser_ptr Ref, IUser_var& Res);

// Empty for an empty Name; else a blank, Name's first character and Separator.
void NameInitial(const QString& Name, const QString& Separator, QString& S);
// The surname, then the initial of the first name and, WithPatronymic, of the patronymic.
void FormatUserName(const TUserNameDetail& Detail, bool WithPatronymic, const QString& Separator, QString& S);
// FormatUserName of User's name detail; empty for a nil user.
void GetUserDisplayName(IUser_ptr User, bool WithPatronymic, const QString& Separator, QString& S);
// The code of User's role object (1 administrator ... 6 supervisor); 0 for a nil user or
// one without a role.
std::int32_t UserRoleCode(IUser_ptr User);

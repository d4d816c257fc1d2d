#pragma once

#include <Varnel.hh>

// The teacher's classes and the current user's organiser records (objects of type code
// 95, at most one per user and object). The organiser is kept by the teacher's and the
// student's workstations only (module indexes 2 and 3); elsewhere both record operations
// make no server call.

// Whether Obj is, by id, one of Teacher's classes; false for a nil Teacher or Obj.
bool IsObjectInObjectList(IUserTeacher_ptr Teacher, IBaseObject_ptr Obj);

// Makes sure the current user has an organiser record for Obj and stores it. Rec is
// cleared and not filled.
void SaveOrganiserRecord(IBaseObject_ptr Obj, IOrganiserObject_var& Rec);
// Deletes the current user's organiser record for Obj, for supplied content only.
void DeleteOrganiserRecord(IBaseObject_ptr Obj);

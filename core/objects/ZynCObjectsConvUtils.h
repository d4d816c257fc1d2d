#pragma once

#include "ZynCContentObjects.h"
#include "ZynCPDEObjects.h"
#include "ZynCProjectObjects.h"
#include "ZynCSchoolObjects.h"
#include "ZynCUserObjects.h"

// Checked casts of client objects. Res becomes Obj when Obj is an instance of the named
// class or of one derived from it, nullptr otherwise (also for a nil Obj); the result
// tells whether Res is assigned. The test is on the class tree, not on type codes.
bool ObjToUser(TZynCBaseObject* Obj, TZynCUser*& Res);
bool ObjToClass(TZynCBaseObject* Obj, TZynCClass*& Res);
bool ObjToGroup(TZynCBaseObject* Obj, TZynCGroup*& Res);
bool ObjToStudentGroup(TZynCBaseObject* Obj, TZynCStudentGroup*& Res);
bool ObjToDiscipline(TZynCBaseObject* Obj, TZynCDiscipline*& Res);
bool ObjToUserTeacherDiscipline(TZynCBaseObject* Obj, TZynCUserTeacherDiscipline*& Res);
bool ObjToSchoolInfo(TZynCBaseObject* Obj, TZynCSchoolInfo*& Res);
bool ObjToPDELessonResult(TZynCBaseObject* Obj, TZynCPDELessonResult*& Res);
bool ObjToPDEPracticumResult(TZynCBaseObject* Obj, TZynCPDEPracticumResult*& Res);
bool ObjToPDESpeedOfReadResult(TZynCBaseObject* Obj, TZynCPDESpeedOfReadResult*& Res);
bool ObjToPDELearningToSpendTimeEffectivelyResult(TZynCBaseObject* Obj,
                                                  TZynCPDELearningToSpendTimeEffectivelyResult*& Res);
bool ObjToPDEImprovingAttentionResult(TZynCBaseObject* Obj, TZynCPDEImprovingAttentionResult*& Res);
bool ObjToPDEMusicResult(TZynCBaseObject* Obj, TZynCPDEMusicResult*& Res);
bool ObjToPDEArchitectureResult(TZynCBaseObject* Obj, TZynCPDEArchitectureResult*& Res);

// The function form of ObjToSchoolInfo.
TZynCSchoolInfo* ObjAsSchoolInfo(TZynCBaseObject* Obj);

#include "ZynCObjectsConvUtils.h"

namespace {

template <class C>
bool ObjTo(TZynCBaseObject* Obj, C*& Res) {
  Res = dynamic_cast<C*>(Obj);
  return Res != nullptr;
}

}  // namespace

bool ObjToUser(TZynCBaseObject* Obj, TZynCUser*& Res) { return ObjTo(Obj, Res); }
bool ObjToClass(TZynCBaseObject* Obj, TZynCClass*& Res) { return ObjTo(Obj, Res); }
bool ObjToGroup(TZynCBaseObject* Obj, TZynCGroup*& Res) { return ObjTo(Obj, Res); }
bool ObjToStudentGroup(TZynCBaseObject* Obj, TZynCStudentGroup*& Res) { return ObjTo(Obj, Res); }
bool ObjToDiscipline(TZynCBaseObject* Obj, TZynCDiscipline*& Res) { return ObjTo(Obj, Res); }
bool ObjToUserTeacherDiscipline(TZynCBaseObject* Obj, TZynCUserTeacherDiscipline*& Res) { return ObjTo(Obj, Res); }
bool ObjToSchoolInfo(TZynCBaseObject* Obj, TZynCSchoolInfo*& Res) { return ObjTo(Obj, Res); }
bool ObjToPDELessonResult(TZynCBaseObject* Obj, TZynCPDELessonResult*& Res) { return ObjTo(Obj, Res); }
bool ObjToPDEPracticumResult(TZynCBaseObject* Obj, TZynCPDEPracticumResult*& Res) { return ObjTo(Obj, Res); }
bool ObjToPDESpeedOfReadResult(TZynCBaseObject* Obj, TZynCPDESpeedOfReadResult*& Res) { return ObjTo(Obj, Res); }
bool ObjToPDELearningToSpendTimeEffectivelyResult(TZynCBaseObject* Obj,
                                                  TZynCPDELearningToSpendTimeEffectivelyResult*& Res) {
  return ObjTo(Obj, Res);
}
bool ObjToPDEImprovingAttentionResult(TZynCBaseObject* Obj, TZynCPDEImprovingAttentionResult*& Res) {
  return ObjTo(Obj, Res);
}
bool ObjToPDEMusicResult(TZynCBaseObject* Obj, TZynCPDEMusicResult*& Res) { return ObjTo(Obj, Res); }
bool ObjToPDEArchitectureResult(TZynCBaseObject* Obj, TZynCPDEArchitectureResult*& Res) { return ObjTo(Obj, Res); }

TZynCSchoolInfo* ObjAsSchoolInfo(TZynCBaseObject* Obj) {
  TZynCSchoolInfo* res = nullptr;
  ObjToSchoolInfo(Obj, res);
  return res;
}

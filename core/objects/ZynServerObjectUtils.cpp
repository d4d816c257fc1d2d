#include "ZynServerObjectUtils.h"

#include "ZynModules.h"

#include "ZynGlobalVariables.h"

#include <QCoreApplication>
#include <QGuiApplication>

std::int32_t FindObjectIDInSeq(const TBaseObjectSeq& Seq, std::int64_t ID) {
  for (CORBA::ULong i = 0; i < Seq.length(); ++i) {
    IBaseObject_ptr element = Seq[i];
    if (CORBA::is_nil(element)) continue;
    if (std::int64_t(element->GetID()) == ID) return std::int32_t(ID);
  }
  return -1;
}

bool ApplyWithHourglass(IBaseObject_ptr Obj, IUser_ptr User, bool ShowHourglass) {
  if (CORBA::is_nil(Obj) || CORBA::is_nil(User)) return false;
  THourglassCursor hourglass(ShowHourglass);
  Obj->Update(User);
  return true;
}

void CloneWithHourglass(IBaseObject_ptr Obj, IBaseObject_ptr Owner, bool ShowHourglass, IBaseObject_var& Copy) {
  if (CORBA::is_nil(Obj) || CORBA::is_nil(Owner)) return;
  THourglassCursor hourglass(ShowHourglass);
  Copy = Obj->Copy(Owner);
}

bool GetObjectOwner(IBaseObject_ptr Obj, IUser_var& Owner) {
  Owner = IUser::_nil();
  if (!CORBA::is_nil(Obj)) Owner = Obj->GetOwner();
  return !CORBA::is_nil(Owner);
}

void TargetOrCurrentUser(IUser_ptr Ref, IUser_var& Res) {
  Res = IUser::_duplicate(CORBA::is_nil(Ref) ? CurrentUser.in() : Ref);
}

void NameInitial(const QString& Name, const QString& Separator, QString& S) {
  S.clear();
  if (Name.isEmpty()) return;
  S = QLatin1Char(' ') + Name.left(1) + Separator;
}

void FormatUserName(const TUserNameDetail& Detail, bool WithPatronymic, const QString& Separator, QString& S) {
  QString initial;
  S = QString::fromUtf8(Detail.SurName.in());
  NameInitial(QString::fromUtf8(Detail.FirstName.in()), Separator, initial);
  S += initial;
  if (WithPatronymic) {
    NameInitial(QString::fromUtf8(Detail.Patronymic.in()), Separator, initial);
    S += initial;
  }
}

void GetUserDisplayName(IUser_ptr User, bool WithPatronymic, const QString& Separator, QString& S) {
  S.clear();
  if (CORBA::is_nil(User)) return;
  const TUserNameDetail_var detail = User->GetNameDetail();
  FormatUserName(detail.in(), WithPatronymic, Separator, S);
}

std::int32_t UserRoleCode(IUser_ptr User) {
  if (CORBA::is_nil(User)) return 0;
  const IUserRole_var role = User->GetRole();
  return CORBA::is_nil(role) ? 0 : role->GetCode();
}

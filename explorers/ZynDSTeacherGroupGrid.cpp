#include "ZynDSTeacherGroupGrid.h"

#include "grid/DSRowList.h"

#include "notify/ZynNotify.h"
#include "objects/ZynCObjectsConvUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

QString FromServerText(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

std::int32_t IdOfRef(CORBA::Object_ptr Object) {
  IBaseObject_var base = IBaseObject::_narrow(Object);
  return CORBA::is_nil(base) ? 0 : base->GetID();
}

}  // namespace

// Row data ---------------------------------------------------------------------------------

TRDCTeacherGroup::TRDCTeacherGroup(const TClassGroupEx& Item)
    : Class(IClass::_duplicate(Item.Class.in())),
      Group(IGroup::_duplicate(Item.Group.in())),
      Discipline(IDiscipline::_duplicate(Item.Discipline.in())),
      ClassName(FromServerText(Item.ClassName.in())),
      GroupName(FromServerText(Item.GroupName.in())),
      DisciplineName(FromServerText(Item.DisciplineName.in())) {
  UpdateName();
}

std::int32_t TRDCTeacherGroup::GetClassID() {
  if (classID_ < 0) classID_ = IdOfRef(Class.in());
  return classID_;
}

std::int32_t TRDCTeacherGroup::GetGroupID() {
  if (groupID_ < 0) groupID_ = IdOfRef(Group.in());
  return groupID_;
}

std::int32_t TRDCTeacherGroup::GetDisciplineID() {
  if (disciplineID_ < 0) disciplineID_ = IdOfRef(Discipline.in());
  return disciplineID_;
}

void TRDCTeacherGroup::SetClassName(const QString& Value) {
  ClassName = Value;
  UpdateName();
}

void TRDCTeacherGroup::SetGroupName(const QString& Value) {
  GroupName = Value;
  UpdateName();
}

void TRDCTeacherGroup::SetDisciplineName(const QString& Value) {
  DisciplineName = Value;
  UpdateName();
}

void TRDCTeacherGroup::UpdateName() {
  Name = CORBA::is_nil(Group) ? ClassName
                              : QStringLiteral("%1 %2 %3").arg(ClassName, DisciplineName, GroupName);
}

// Row --------------------------------------------------------------------------------------

std::unique_ptr<TCommonDSCell> TZynDSTeacherGroupListRow::CreateNameCell() {
  if (!Data) return nullptr;
  return MakeElement<TZynDSTeacherGroupListNameCell>(this, Data);
}

// Sessions ---------------------------------------------------------------------------------

void TZynAUNProviderForTGP::UserConnected(IActiveUser_ptr Session) { SessionChanged(Session); }

void TZynAUNProviderForTGP::UserDisconnected(IActiveUser_ptr Session) { SessionChanged(Session); }

void TZynAUNProviderForTGP::SessionChanged(IActiveUser_ptr Session) {
  if (!List || CORBA::is_nil(Session)) return;
  IUser_var user = Session->GetUser();
  IUserStudent_var student;
  if (!IntfToUserStudent(user, student)) return;
  IClass_var cls = student->GetClass();
  if (CORBA::is_nil(cls)) return;
  if (List->HasClass(cls->GetID())) List->Reload();
}

// List -------------------------------------------------------------------------------------

TZynDSTeacherGroupList::TZynDSTeacherGroupList(QWidget* Owner) : TCustomDSList(Owner) {
  BorderColor = 0xCCCCCC;
  Color = 0xFFFFFF;
  Notify = std::make_unique<TNotify>();
  Notify->OnNotify = [this](const TClientNotifyInfo& Info) { HandleNotification(Info); };
  TNotifyObjectTypeSet types;
  for (const int type : {3, 4, 5, 30, 52}) types.set(size_t(type));
  Notify->SetObjectTypes(types);
  ClearNotifyAttrFilter(Notify->Filter);
  // Of classes, groups and disciplines only a new name matters.
  for (const int type : {3, 4, 5}) Notify->Filter[size_t(type)].set(33);
  SessionProvider = std::make_unique<TZynAUNProviderForTGP>(this);
}

TZynDSTeacherGroupList::~TZynDSTeacherGroupList() {
  SessionProvider.reset();
  Notify.reset();
}

void TZynDSTeacherGroupList::SetTeacher(IUserTeacher_ptr Value) {
  ClearRows();
  Teacher = IUserTeacher::_duplicate(Value);
  TeacherID = CORBA::is_nil(Teacher) ? 0 : Teacher->GetID();
}

void TZynDSTeacherGroupList::LoadData() {
  ClearData();
  if (CORBA::is_nil(Teacher) || CORBA::is_nil(ServerRoot)) return;
  TClassGroupExSeq_var groups = ServerRoot->GetTeacherClassGroups(Teacher);
  for (CORBA::ULong i = 0; i < groups->length(); ++i) AppendRowData(std::make_unique<TRDCTeacherGroup>(groups[i]));
}

std::unique_ptr<TCommonDSRow> TZynDSTeacherGroupList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSTeacherGroupListRow>(this, std::move(Data));
}

TRDCTeacherGroup* TZynDSTeacherGroupList::GroupOfRow(int Index) {
  return dynamic_cast<TRDCTeacherGroup*>(RowDataOf(GetRow(Index)));
}

bool TZynDSTeacherGroupList::HasClass(std::int32_t ClassID) {
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TRDCTeacherGroup* group = GroupOfRow(i); group && group->GetClassID() == ClassID) return true;
  }
  return false;
}

void TZynDSTeacherGroupList::Reload() {
  ClearRows();
  RefreshList();
}

void TZynDSTeacherGroupList::HandleNotification(const TClientNotifyInfo& Info) {
  if (Info.Kind == 0 || Info.Kind == 2) {
    if (Info.ObjectType == 30) AssignmentChanged(Info);
    else if (Info.ObjectType == 52) MembershipChanged(Info);
  } else if (Info.Kind == 1) {
    NameChanged(Info);
  }
}

void TZynDSTeacherGroupList::AssignmentChanged(const TClientNotifyInfo& Info) {
  TZynCUserTeacherDiscipline* assignment = nullptr;
  if (CORBA::is_nil(Teacher) || !ObjToUserTeacherDiscipline(Info.Object, assignment)) return;
  // The client object answers with the last values it read; a deleted assignment whose values
  // were never read cannot be matched, and the list is read again instead.
  std::int32_t teacher = 0, cls = 0, group = 0;
  try {
    teacher = ClientObjectID(assignment->GetTeacher());
    cls = ClientObjectID(assignment->GetClass());
    group = ClientObjectID(assignment->GetGroup());
  } catch (const CORBA::Exception&) {
    teacher = cls = 0;
  }
  if (teacher == 0 || cls == 0) {
    Reload();
    return;
  }
  if (teacher != TeacherID) return;
  bool found = false;
  for (int i = 0; i < GetRowCount() && !found; ++i) {
    TRDCTeacherGroup* row = GroupOfRow(i);
    found = row && (row->GetClassID() == cls || row->GetGroupID() == group);
  }
  if ((Info.Kind == 2 && !found) || (Info.Kind == 0 && found)) Reload();
}

void TZynDSTeacherGroupList::MembershipChanged(const TClientNotifyInfo& Info) {
  TZynCStudentGroup* membership = nullptr;
  if (!ObjToStudentGroup(Info.Object, membership) || CORBA::is_nil(UserManager)) return;
  std::int32_t group = 0;
  try {
    TZynCUser* student = membership->GetStudent();
    IBaseObject_var studentRef;
    if (!student || !student->GetServerObject(studentRef)) return;
    IUser_var user;
    if (!IntfToUser(studentRef, user) || !UserManager->IsUserActive(user)) return;
    group = ClientObjectID(membership->GetGroup());
  } catch (const CORBA::Exception&) {
    return;
  }
  bool found = false;
  for (int i = 0; i < GetRowCount() && !found; ++i) {
    TRDCTeacherGroup* row = GroupOfRow(i);
    found = row && row->GetGroupID() == group;
  }
  if ((Info.Kind == 2 && !found) || (Info.Kind == 0 && found)) Reload();
}

void TZynDSTeacherGroupList::NameChanged(const TClientNotifyInfo& Info) {
  if (!Info.Object) return;
  const std::int32_t id = ClientObjectID(Info.Object);
  QString name;
  std::int32_t (TRDCTeacherGroup::*idOf)() = nullptr;
  void (TRDCTeacherGroup::*setName)(const QString&) = nullptr;
  TZynCClass* cls = nullptr;
  TZynCGroup* group = nullptr;
  TZynCDiscipline* discipline = nullptr;
  if (Info.ObjectType == 3 && ObjToClass(Info.Object, cls)) {
    cls->GetName(name);
    idOf = &TRDCTeacherGroup::GetClassID;
    setName = &TRDCTeacherGroup::SetClassName;
  } else if (Info.ObjectType == 4 && ObjToGroup(Info.Object, group)) {
    group->GetName(name);
    idOf = &TRDCTeacherGroup::GetGroupID;
    setName = &TRDCTeacherGroup::SetGroupName;
  } else if (Info.ObjectType == 5 && ObjToDiscipline(Info.Object, discipline)) {
    discipline->GetName(name);
    idOf = &TRDCTeacherGroup::GetDisciplineID;
    setName = &TRDCTeacherGroup::SetDisciplineName;
  } else {
    return;
  }
  for (int i = 0; i < GetRowCount(); ++i) {
    TRDCTeacherGroup* row = GroupOfRow(i);
    if (row && (row->*idOf)() == id) (row->*setName)(name);
  }
  update();
}

// Popup ------------------------------------------------------------------------------------

TZynDSTeacherGroupPopup::TZynDSTeacherGroupPopup(QWidget* Owner) : TZynDSTeacherGroupList(Owner) {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  resize(128, 48);
}

void TZynDSTeacherGroupPopup::ShowAt(int X, int Y) {
  if (Showing) return;
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1 << 20, 1 << 20);
  X = std::min(std::max(0, X), area.width() - width());
  Y = std::min(std::max(0, Y), area.height() - height());
  move(X, Y);
  TCustomDSList::SetCurrentRow(nullptr);
  show();
  Showing = true;
}

void TZynDSTeacherGroupPopup::Hide() {
  hide();
  HotCell = nullptr;
  PressedCell = nullptr;
  Showing = false;
}

void TZynDSTeacherGroupPopup::GetSelectedClassGroup(TClassGroup& ClassGroup) {
  auto* data = dynamic_cast<TRDCTeacherGroup*>(RowDataOf(CurrentRow));
  ClassGroup.Class = data ? IClass::_duplicate(data->Class.in()) : IClass::_nil();
  ClassGroup.Group = data ? IGroup::_duplicate(data->Group.in()) : IGroup::_nil();
}

void TZynDSTeacherGroupPopup::SetCurrentRow(TCommonDSRow* Row) {
  Hide();
  TZynDSTeacherGroupList::SetCurrentRow(Row);
}

void TZynDSTeacherGroupPopup::Refresh() {
  TZynDSTeacherGroupList::Refresh();
  if (!AutoSize) return;
  resize(width(), std::max(3, GetRowCount()) * 16);
  FitWidth();
}

void TZynDSTeacherGroupPopup::HandleNotification(const TClientNotifyInfo& Info) {
  TZynDSTeacherGroupList::HandleNotification(Info);
  if (AutoSize) FitWidth();
}

void TZynDSTeacherGroupPopup::FitWidth() {
  const QFontMetrics metrics(ListFont(false));
  int widest = 0;
  for (int i = 0; i < GetRowCount(); ++i) {
    if (TRDCTeacherGroup* group = GroupOfRow(i)) widest = std::max(widest, metrics.horizontalAdvance(group->Name));
  }
  resize(std::max(128, widest + 16), height());
}

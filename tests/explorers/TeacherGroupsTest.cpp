// The teacher's class-group list and popup: names, the popup's size and place, and, against the
// development server, the list kept current by change records and by students' sessions.
#include "ZynDSTeacherGroupGrid.h"

#include "LessonSession.h"

#include "DevControl.h"
#include "lists/CustomDSActionCell.h"
#include "FormsTestSupport.h"
#include "RunLoop.h"
#include "notify/ZynClientMessageManager.h"
#include "objects/ZynCObjectsUtils.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

const char* const kFirstGroupAssignment = "{3C5A9E10-7B2D-4F61-A8C4-000000000011}";  // teacher1, 6 «А», «1 группа»
const char* const kOtherTeacherAssignment = "{3C5A9E10-7B2D-4F61-A8C4-000000000012}";  // teacher2
const char* const kStudent1Membership = "{3C5A9E10-7B2D-4F61-A8C4-000000000001}";  // English group 1
const char* const kStudent2Membership = "{3C5A9E10-7B2D-4F61-A8C4-000000000002}";

TClassGroupEx Item(const char* Class, const char* Discipline, const char* Group) {
  TClassGroupEx item;
  item.ClassName = Class;
  item.DisciplineName = Discipline;
  item.GroupName = Group;
  return item;
}

// A popup over a fixed number of class groups, no server needed.
class TFixedPopup : public TZynDSTeacherGroupPopup {
 public:
  using TZynDSTeacherGroupPopup::TZynDSTeacherGroupPopup;
  void LoadData() override {
    ClearData();
    for (const QString& name : names) {
      TClassGroupEx item = Item(name.toUtf8().constData(), "", "");
      AppendRowData(std::make_unique<TRDCTeacherGroup>(item));
    }
  }
  QStringList names;
};

TEST(TeacherGroupNames, AClassGroupWithoutAGroupIsNamedByItsClassAlone) {
  TRDCTeacherGroup group(Item("5 «А»", "Математика", ""));
  EXPECT_EQ(group.Name, QStringLiteral("5 «А»"));
  group.SetDisciplineName(QStringLiteral("Физика"));
  group.SetClassName(QStringLiteral("5 «Б»"));
  EXPECT_EQ(group.Name, QStringLiteral("5 «Б»"));
  EXPECT_EQ(group.GetGroupID(), 0);
}

TEST(TeacherGroupPopup, SizeClampingAndASecondShowAt) {
  LoadFormResources();
  auto popup = MakeGrid<TFixedPopup>();
  popup->AutoSize = true;
  for (int count : {0, 1, 2}) {
    popup->names.clear();
    for (int i = 0; i < count; ++i) popup->names << QStringLiteral("5 «А»");
    popup->ClearRows();
    popup->RefreshList();
    EXPECT_EQ(popup->height(), 48) << count;
    EXPECT_EQ(popup->width(), 128) << count;
  }
  popup->names = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                  QString(60, QChar(u'Ш'))};
  popup->ClearRows();
  popup->RefreshList();
  EXPECT_EQ(popup->height(), 80);
  EXPECT_EQ(popup->width(), QFontMetrics(ListFont(false)).horizontalAdvance(popup->names.last()) + 16);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  popup->ShowAt(screen.width() - 10, screen.height() - 5);
  EXPECT_TRUE(popup->Showing);
  EXPECT_EQ(popup->pos(), QPoint(screen.width() - popup->width(), screen.height() - popup->height()));
  EXPECT_EQ(popup->CurrentRow, nullptr);
  popup->ShowAt(10, 10);
  EXPECT_EQ(popup->pos(), QPoint(screen.width() - popup->width(), screen.height() - popup->height()));
  popup->Hide();
  EXPECT_FALSE(popup->Showing);
  popup->ShowAt(-50, -50);
  EXPECT_EQ(popup->pos(), QPoint(0, 0));

  // A pick closes the popup, then reports the row's class group.
  TClassGroup picked;
  int picks = 0;
  popup->OnRowSelected = [&](TCustomDSList*, TCommonDSRow*) {
    ++picks;
    EXPECT_FALSE(popup->Showing);
  };
  popup->SetCurrentRow(popup->GetRow(0));
  EXPECT_EQ(picks, 1);
  popup->SetCurrentRow(nullptr);
  popup->GetSelectedClassGroup(picked);
  EXPECT_TRUE(CORBA::is_nil(picked.Class));
  EXPECT_TRUE(CORBA::is_nil(picked.Group));
}

class TeacherGroupsServerTest : public TLessonSessionTest {
 protected:
  void Start(const QStringList& Logins) {
    AttachWithPictures(Logins);
    if (HasFatalFailure()) return;
    IUserTeacher_var teacher;
    ASSERT_TRUE(IntfToUserTeacher(CurrentUser, teacher));
    // Made at program start in the workstation; the list's session watch registers with it.
    CreateClientMessageManager();
    ClientMessageManager->SetFastMode(true);
    list_ = MakeGrid<TZynDSTeacherGroupPopup>();
    list_->AutoSize = true;
    list_->SetTeacher(teacher);
    list_->RefreshList();
    control_->ResetCallCounts();
  }
  void TearDown() override {
    list_.reset();
    FreeClientMessageManager();
    // The client objects the records made belong to this test's server.
    ReleaseClientObjects();
    Detach();
  }
  QStringList Names() {
    QStringList names;
    for (int i = 0; i < list_->GetRowCount(); ++i) names << list_->GroupOfRow(i)->Name;
    return names;
  }
  long long Loads() { return Calls("IVarnel.GetTeacherClassGroups"); }
  int StoreID(const char* Guid) { return control_->GetStoreID(Find(Guid)); }
  // Renames the first group of the list on the server as another workstation would and waits
  // until the list shows it: every record queued before has been handled by then.
  void RenameGroupAndWait(const char* Name) {
    TRDCTeacherGroup* row = nullptr;
    for (int i = 0; i < list_->GetRowCount() && !row; ++i)
      if (!CORBA::is_nil(list_->GroupOfRow(i)->Group)) row = list_->GroupOfRow(i);
    ASSERT_NE(row, nullptr);
    const int group = row->GetGroupID();
    try {
      control_->StageText(group, "Name", Name);
      IBaseObject_var ref = ServerRoot->GetObjectByID(group);
      ref->Update(CurrentUser);
    } catch (const CORBA::Exception& error) {
      FAIL() << "renaming the group: " << error._name();
    }
    ASSERT_TRUE(RunLoopUntil([&] { return Names().join('|').contains(QString::fromUtf8(Name)); }, 20000))
        << Names().join('|').toStdString();
  }

  std::unique_ptr<TZynDSTeacherGroupPopup> list_;
};

TEST_F(TeacherGroupsServerTest, TeacherOneClassGroupsInTheServersOrder) {
  Start({QStringLiteral("teacher1")});
  if (HasFatalFailure()) return;
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("5 «А»"), QStringLiteral("5 «Б»"), QStringLiteral("5 «А»"),
                                  QStringLiteral("6 «А» Информатика 1 группа")}));
  EXPECT_EQ(list_->height(), 64);
  // A pick reads the current row's class group; after a reload there is none to read.
  TClassGroup picked;
  list_->SetCurrentRow(list_->GetRow(3));
  list_->GetSelectedClassGroup(picked);
  EXPECT_EQ(picked.Class->GetID(), list_->GroupOfRow(3)->GetClassID());
  EXPECT_FALSE(CORBA::is_nil(picked.Group));
  list_->Reload();
  list_->GetSelectedClassGroup(picked);
  EXPECT_TRUE(CORBA::is_nil(picked.Class));
  list_->SetTeacher(IUserTeacher::_nil());
  list_->RefreshList();
  EXPECT_EQ(list_->GetRowCount(), 0);
  EXPECT_EQ(list_->height(), 48);
}

TEST_F(TeacherGroupsServerTest, RenamedGroupWithoutReloadAndOtherTeachersAssignmentChangesNothing) {
  Start({QStringLiteral("teacher1")});
  if (HasFatalFailure()) return;
  control_->QueueChange(2, StoreID(kOtherTeacherAssignment), TLongSeq());
  RenameGroupAndWait("Первая группа");
  EXPECT_EQ(Names().last(), QStringLiteral("6 «А» Информатика Первая группа"));
  EXPECT_EQ(Loads(), 0);
}

TEST_F(TeacherGroupsServerTest, DeletedAssignmentOfTheTeacherReloads) {
  Start({QStringLiteral("teacher1")});
  if (HasFatalFailure()) return;
  control_->DeleteObject(StoreID(kFirstGroupAssignment));
  ASSERT_TRUE(RunLoopUntil([&] { return list_->GetRowCount() == 3; }, 20000));
  EXPECT_EQ(Loads(), 1);
  EXPECT_FALSE(Names().join('|').contains(QStringLiteral("группа")));
}

TEST_F(TeacherGroupsServerTest, MembershipOfAnActiveStudentReloadsOfAnAbsentOneNot) {
  Start({QStringLiteral("teacher1"), QStringLiteral("student1")});
  if (HasFatalFailure()) return;
  control_->QueueChange(2, StoreID(kStudent2Membership), TLongSeq());
  RenameGroupAndWait("Группа А");
  EXPECT_EQ(Loads(), 0) << "student2 has no session";
  control_->QueueChange(2, StoreID(kStudent1Membership), TLongSeq());
  ASSERT_TRUE(RunLoopUntil([&] { return Loads() == 1; }, 20000));
}

TEST_F(TeacherGroupsServerTest, AStudentOfTheTeachersClassesConnectingReloads) {
  Start({QStringLiteral("teacher1"), QStringLiteral("student3"), QStringLiteral("teacher2")});
  if (HasFatalFailure()) return;
  TActiveUserMessage message{};
  message.Kind = 0;
  message.Code = 10;
  message.Session = FindSession(UserManager, server_->sessions()[2]);
  control_->QueueMessage(server_->sessions()[0], message);
  message.Session = FindSession(UserManager, server_->sessions()[1]);
  control_->QueueMessage(server_->sessions()[0], message);
  ASSERT_TRUE(RunLoopUntil([&] { return Loads() >= 1; }, 20000));
  RunLoopFor(300);
  EXPECT_EQ(Loads(), 1) << "a teacher's session reloads nothing";
}

}  // namespace

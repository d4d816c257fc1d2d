// The server-object list against the development server over loopback: a list of
// disciplines that the test creates, renames and deletes on the server, kept current by
// change notifications.
#include "DisciplineList.h"
#include "ListsTestSupport.h"

#include "lists/ZynDSBaseObjectList.h"

#include "grid/DSCellList.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ServerSuite.h"
#include "RunLoop.h"
#include "notify/ZynClientNotifyManager.h"
#include "notify/ZynNotify.h"
#include "objects/ZynCObjectsUtils.h"
#include "session/ZynGlobalVariables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class BaseObjectListTest : public TServerSuite<BaseObjectListTest> {
 protected:
  void SetUp() override {
    try {
      Connect();
    } catch (const CORBA::Exception& error) {
      FAIL() << "connecting: " << error._name();
    }
  }

  void Connect() {
    ASSERT_TRUE(startError_.empty()) << startError_;
    LoadFormResources();
    ServerRoot = ConnectRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(ServerRoot));
    control_ = ConnectControl(*server_);
    UserManager = ServerRoot->GetUserManager();
    session_ = control_->OpenSession("teacher1");
    CurrentSession = FindSession(UserManager, session_);
    ASSERT_FALSE(CORBA::is_nil(CurrentSession));
    // As the program attaches: from now on through the session's own root.
    ServerRoot = CurrentSession->GetSessionRoot();
    UserManager = ServerRoot->GetUserManager();
    CurrentUser = CurrentSession->GetUser();
    StartClientNotifications();
  }

  void TearDown() override {
    list_.reset();
    StopClientNotifications();
    if (!CORBA::is_nil(control_)) control_->DropSession(session_);
    ReleaseSessionGlobals();
  }

  TDisciplineList& MakeList(bool AllRow) {
    list_ = MakeGrid<TDisciplineList>();
    list_->SetBounds(0, 0, 400, 300);
    list_->SetShowAllItemsRow(AllRow);
    list_->OnObjectAdded = [this](TZynDSBaseObjectList*) { ++added_; };
    list_->OnObjectRemoved = [this](TZynDSBaseObjectList*) { ++removed_; };
    return *list_;
  }

  // A new discipline named Name on the server: a creation, then a change of its name.
  IBaseObject_var NewDiscipline(const char* Name) {
    IBaseObject_var object;
    try {
      object = ServerRoot->CreateObject(kDiscipline);
      // A new object has its server ID once it is first stored.
      object->Update(CurrentUser);
      control_->StageText(object->GetID(), "Name", Name);
      object->Update(CurrentUser);
    } catch (const CORBA::Exception& error) {
      ADD_FAILURE() << "making " << Name << ": " << error._name() << " id " << (CORBA::is_nil(object) ? -1 : object->GetID());
      throw;
    }
    return object;
  }

  // The same as a copy that belongs to the session's user, which the test may delete.
  IBaseObject_var NewOwnDiscipline(const char* Name) {
    IBaseObject_var model = control_->FindObjectByGUID("{7C1E2A40-0B5D-4E8A-9F31-6A2D0C5E1001}");
    IBaseObject_var copy = model->Copy(CurrentUser);
    Rename(copy, Name);
    return copy;
  }

  void Rename(IBaseObject_ptr Object, const char* Name) {
    control_->StageText(Object->GetID(), "Name", Name);
    Object->Update(CurrentUser);
  }

  bool WaitForNames(const QStringList& Names) {
    const bool done = RunLoopUntil([&] { return NamesOf(*list_) == Names; });
    if (!done) ADD_FAILURE() << NamesOf(*list_).join(", ").toStdString();
    return done;
  }

  IVarnelControl_var control_;
  CORBA::Long session_ = 0;
  std::unique_ptr<TDisciplineList> list_;
  int added_ = 0, removed_ = 0;
};

TEST_F(BaseObjectListTest, TheFirstCreationBringsTheAllRowAndADuplicateChangesNothing) {
  TDisciplineList& list = MakeList(true);
  ASSERT_TRUE(list.Subscribed);
  EXPECT_EQ(list.GetRowCount(), 0) << "no leading row in an empty list";
  IBaseObject_var physics = NewDiscipline("Физика");
  ASSERT_TRUE(WaitForNames({"Все", "Физика"}));
  EXPECT_EQ(list.RowOfID(physics->GetID()), 1);
  EXPECT_EQ(list.RowOfID(0), -1) << "the leading row is not in the index";

  control_->QueueChange(2, physics->GetID(), TLongSeq());
  // Records arrive in order: once the next object is listed, the duplicate was handled.
  NewDiscipline("химия");
  ASSERT_TRUE(WaitForNames({"Все", "Физика", "химия"}));
  EXPECT_EQ(added_, 2);
  EXPECT_EQ(list.RowOfID(physics->GetID()), 1);
}

TEST_F(BaseObjectListTest, TheRenamedCurrentObjectStaysCurrentAtItsNewPlace) {
  TDisciplineList& list = MakeList(false);
  NewDiscipline("алгебра");
  IBaseObject_var biology = NewDiscipline("Биология");
  NewDiscipline("геометрия");
  ASSERT_TRUE(WaitForNames({"алгебра", "Биология", "геометрия"}));
  list.SetCurrentRow(list.GetRow(1));
  Rename(biology, "Ёмкость");
  ASSERT_TRUE(WaitForNames({"Ёмкость", "алгебра", "геометрия"}));
  EXPECT_EQ(list.CurrentRow, list.GetRow(0));
  EXPECT_TRUE(list.GetRow(0)->GetSelected());
  IBaseObject_var current;
  ASSERT_TRUE(list.GetCurrentObject(current));
  EXPECT_EQ(current->GetID(), biology->GetID());
  EXPECT_EQ(list.RowOfID(biology->GetID()), 0);
  EXPECT_EQ(list.IndexOfObject(biology), 0);
}

TEST_F(BaseObjectListTest, DeletingTheCurrentLastRowMakesTheNewLastRowCurrent) {
  TDisciplineList& list = MakeList(false);
  IBaseObject_var art = NewOwnDiscipline("Искусство");
  NewDiscipline("Музыка");
  IBaseObject_var drawing = NewOwnDiscipline("Черчение");
  ASSERT_TRUE(WaitForNames({"Искусство", "Музыка", "Черчение"}));
  list.SetCurrentRow(list.GetRow(2));
  drawing->Delete();
  ASSERT_TRUE(WaitForNames({"Искусство", "Музыка"}));
  EXPECT_EQ(list.CurrentRow, list.GetRow(1));
  EXPECT_EQ(removed_, 1);
  art->Delete();
  ASSERT_TRUE(WaitForNames({"Музыка"}));
  EXPECT_EQ(list.CurrentRow, list.GetRow(0)) << "a row that was not removed stays current";
}

TEST_F(BaseObjectListTest, RemoveByIDOfNoObjectOrAnUnknownOneChangesNothing) {
  TDisciplineList& list = MakeList(true);
  IBaseObject_var history = NewDiscipline("История");
  ASSERT_TRUE(WaitForNames({"Все", "История"}));
  int changes = 0;
  list.SetOnChange([&](TCustomDSList*) { ++changes; });
  for (const std::int64_t id : {std::int64_t(0), std::int64_t(-1), std::int64_t(987654321)}) {
    SCOPED_TRACE(id);
    list.RemoveByID(id);
    EXPECT_EQ(NamesOf(list), QStringList({"Все", "История"}));
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(removed_, 0);
}

TEST_F(BaseObjectListTest, AListMadeBeforeTheServerRootNeverSubscribes) {
  IVarnel_var root = ServerRoot;
  ServerRoot = IVarnel::_nil();
  auto early = MakeGrid<TDisciplineList>();
  ServerRoot = root;
  EXPECT_FALSE(early->Subscribed);
  EXPECT_EQ(early->Notify, nullptr);
  TDisciplineList& watcher = MakeList(false);
  NewDiscipline("Природоведение");
  ASSERT_TRUE(WaitForNames({"Природоведение"}));
  EXPECT_EQ(watcher.GetRowCount(), 1);
  EXPECT_EQ(early->GetRowCount(), 0);
}

TEST_F(BaseObjectListTest, TheDeleteHintShowsOnlyOnTheSelectedRow) {
  TDisciplineList& list = MakeList(true);
  list.SetShowDeleteCells(true);
  NewDiscipline("Астрономия");
  ASSERT_TRUE(WaitForNames({"Все", "Астрономия"}));
  auto* all = dynamic_cast<TZynDSBaseObjectRow*>(list.GetRow(0));
  auto* row = dynamic_cast<TZynDSBaseObjectRow*>(list.GetRow(1));
  EXPECT_EQ(all->DeleteCell, nullptr) << "the leading row holds no object";
  ASSERT_NE(row->DeleteCell, nullptr);
  EXPECT_EQ(row->Height(), 21);
  QString hint;
  row->DeleteCell->GetHint(hint);
  EXPECT_TRUE(hint.isEmpty());
  list.SetCurrentRow(row);
  row->DeleteCell->GetHint(hint);
  EXPECT_EQ(hint, QStringLiteral("Удалить"));
  list.SetShowDeleteCells(false);
  EXPECT_EQ(row->DeleteCell, nullptr);
}

}  // namespace

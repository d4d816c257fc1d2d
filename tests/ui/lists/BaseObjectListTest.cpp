// The server-object list against the development server over loopback: a list of
// disciplines that the test creates, renames and deletes on the server, kept current by
// change notifications.
#include "DisciplineList.h"
#include "ListsTestSupport.h"

#include "lists/ZynDSBaseObjectList.h"

#include "grid/DSCellList.h"
#include "grid/DSScrollBar.h"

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

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Disciplines that note the rows each layout placed and the change records handled.
class TRecordingList : public TDisciplineList {
 public:
  using TDisciplineList::TDisciplineList;
  void LayoutRows(int From, int To, bool LayoutCells) override {
    laid.emplace_back(From, To);
    TDisciplineList::LayoutRows(From, To, LayoutCells);
  }
  void ObjectChanged(const TClientNotifyInfo& Info) override {
    TDisciplineList::ObjectChanged(Info);
    ++changes;
  }
  std::vector<std::pair<int, int>> laid;
  int changes = 0;
};

// Where a row and its cells stand.
struct TRowPlace {
  TCommonDSRow* row = nullptr;
  TDSRect bounds;
  std::vector<TDSRect> cells;
};

std::vector<TRowPlace> PlacesOf(TCustomDSList& List) {
  std::vector<TRowPlace> places;
  for (int i = 0; i < List.GetRowCount(); ++i) {
    TRowPlace place{List.GetRow(i), List.GetRow(i)->Bounds(), {}};
    // Asking makes the cells of rows not shown yet: their places are compared too.
    TDSCellList* cells = place.row->CellList();
    for (int c = 0; c < cells->GetCount(); ++c) place.cells.push_back(cells->GetCell(c)->Bounds());
    places.push_back(place);
  }
  return places;
}

bool SamePlace(const TRowPlace& A, const TRowPlace& B) { return A.bounds == B.bounds && A.cells == B.cells; }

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
  EXPECT_EQ(all->DeleteCell(), nullptr) << "the leading row holds no object";
  ASSERT_NE(row->DeleteCell(), nullptr);
  EXPECT_EQ(row->Height(), 21);
  QString hint;
  row->DeleteCell()->GetHint(hint);
  EXPECT_TRUE(hint.isEmpty());
  list.SetCurrentRow(row);
  row->DeleteCell()->GetHint(hint);
  EXPECT_EQ(hint, QStringLiteral("Удалить"));
  list.SetShowDeleteCells(false);
  EXPECT_EQ(row->DeleteCell(), nullptr);
}

// A row out of sight makes its cells late: what was asked of its cells before (number, delete
// button, link state) holds for them, as for a row that had its cells all along.
TEST_F(BaseObjectListTest, RequestsMadeBeforeARowHasCellsHoldForItsCells) {
  TDisciplineList& list = MakeList(true);
  list.SetShowDeleteCells(true);
  NewDiscipline("Астрономия");
  NewDiscipline("Ботаника");
  ASSERT_TRUE(WaitForNames({"Все", "Астрономия", "Ботаника"}));
  auto* early = dynamic_cast<TZynDSBaseObjectRow*>(list.GetRow(1));
  auto* late = dynamic_cast<TZynDSBaseObjectRow*>(list.GetRow(2));
  ASSERT_NE(early->CellList(), nullptr);
  ASSERT_FALSE(late->Cells) << "never shown nor asked for";
  list.SetShowNumberCells(true);
  list.SetNameActive(false);
  auto kinds = [](TZynDSBaseObjectRow* Row) {
    std::vector<std::string> names;
    for (int i = 0; i < Row->CellList()->GetCount(); ++i) names.push_back(typeid(*Row->Cells->GetCell(i)).name());
    return names;
  };
  ASSERT_NE(late->NumberCell(), nullptr);
  ASSERT_NE(late->DeleteCell(), nullptr);
  EXPECT_FALSE(late->NameCell()->Active);
  EXPECT_FALSE(early->NameCell()->Active);
  EXPECT_EQ(kinds(late), kinds(early));
  EXPECT_EQ(late->NumberCell()->Bounds().Left, early->NumberCell()->Bounds().Left);
  EXPECT_EQ(late->NameCell()->Bounds().Width(), early->NameCell()->Bounds().Width());
}

TEST_F(BaseObjectListTest, AChangeRecordMovesOnlyItsRowToItsPlaceAndTheRowsItPasses) {
  auto list = MakeGrid<TRecordingList>();
  list->SetBounds(0, 0, 400, 300);
  list->SetShowNumberCells(true);
  constexpr int kCount = 120;
  std::vector<IBaseObject_var> objects;
  QStringList names;
  for (int i = 0; i < kCount; ++i) {
    const QString name = QStringLiteral("Предмет %1").arg(i, 3, 10, QLatin1Char('0'));
    objects.push_back(NewDiscipline(name.toUtf8().constData()));
    names << name;
  }
  ASSERT_TRUE(RunLoopUntil([&] { return NamesOf(*list) == names; })) << NamesOf(*list).join(", ").toStdString();
  // Scrolled a little, with a current row: both stay as they are.
  list->VertScrollBar->SetPosition(40);
  TCommonDSRow* current = list->GetRow(3);
  list->SetCurrentRow(current);

  struct TCase {
    const char* what;
    int object;
    const char* name;  // nil: a record through the test control, the name as it was
  };
  const TCase cases[] = {
      {"down past most rows", 10, "Предмет 100а"},
      {"up to the top", 90, "Алгебра"},
      {"to the end", 0, "Черчение"},
      {"a record without a new name", 50, nullptr},
      {"one place down", 60, "Предмет 061а"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CORBA::Long id = objects[size_t(c.object)]->GetID();
    QStringList expected = NamesOf(*list);
    const int from = list->RowOfID(id);
    ASSERT_GE(from, 0);
    if (c.name) {
      expected.removeAt(from);
      const QByteArray key = ListNameKey(QString::fromUtf8(c.name));
      const auto at = std::find_if(expected.begin(), expected.end(),
                                   [&](const QString& N) { return CompareListKeys(ListNameKey(N), key) >= 0; });
      expected.insert(at, QString::fromUtf8(c.name));
    }
    const std::vector<TRowPlace> before = PlacesOf(*list);
    list->laid.clear();
    const int changes = list->changes;
    if (c.name) {
      Rename(objects[size_t(c.object)], c.name);
    } else {
      TLongSeq attrs;
      attrs.length(1);
      attrs[0] = NotifyAttrName;
      control_->QueueChange(1, id, attrs);
    }
    ASSERT_TRUE(RunLoopUntil([&] { return list->changes > changes; }));
    EXPECT_EQ(NamesOf(*list), expected);
    const int to = list->RowOfID(id);
    ASSERT_EQ(to, int(expected.indexOf(c.name ? QString::fromUtf8(c.name) : names[c.object])));
    const std::vector<TRowPlace> after = PlacesOf(*list);
    EXPECT_EQ(after[size_t(to)].row, before[size_t(from)].row) << "the row itself moved";
    const int lo = std::min(from, to), hi = std::max(from, to);
    for (int i = 0; i < kCount; ++i) {
      // Every place keeps its bounds; the rows between moved one place towards the old one.
      const int was = i < lo || i > hi || i == to ? (i == to ? from : i) : (from < to ? i + 1 : i - 1);
      EXPECT_EQ(after[size_t(i)].row, before[size_t(was)].row) << "row " << i;
      EXPECT_TRUE(SamePlace(after[size_t(i)], before[size_t(i)])) << "row " << i;
    }
    for (const auto& [lFrom, lTo] : list->laid) {
      EXPECT_GE(lFrom, lo) << "nothing laid out beyond the rows that moved";
      EXPECT_LE(lTo, hi);
    }
    for (const IBaseObject_var& object : objects) {
      const int row = list->RowOfID(object->GetID());
      ASSERT_GE(row, 0);
      EXPECT_EQ(dynamic_cast<TZynDSBaseObjectRow*>(list->GetRow(row))->GetObjectID(), object->GetID());
    }
    EXPECT_EQ(list->CurrentRow, current);
    EXPECT_EQ(list->VertScrollBar->Position(), 40);
  }
  // A layout of every row puts them where they stand.
  const std::vector<TRowPlace> moved = PlacesOf(*list);
  list->Resize();
  const std::vector<TRowPlace> laid = PlacesOf(*list);
  for (int i = 0; i < kCount; ++i) EXPECT_TRUE(SamePlace(moved[size_t(i)], laid[size_t(i)])) << "row " << i;
}

}  // namespace

// The library's reader records over the wire: each reader gets only his own bookmarks and
// notes, and a record is stored and deleted only for its owner while he holds a session.
#include <gtest/gtest.h>

#include "DevServerFixture.h"

namespace {

// Objects of the demo content (devserver/content/books.json).
const char* const kShortBook = "{E7C05000-0000-4000-8000-000000005000}";
const char* const kLongBook = "{E7C0500F-0000-4000-8000-00000000500F}";
const char* const kShortPage3 = "{E7C08003-0000-4000-8000-000000008003}";
const char* const kTeacher1Mark = "{E7C0A001-0000-4000-8000-00000000A001}";
const char* const kTeacher2Mark = "{E7C0C001-0000-4000-8000-00000000C001}";

// The fixture's one session is teacher1's (root_); teacher2's is opened by the tests that need it.
class ReaderBookServantsTest : public TDevServerFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    teacher1_ = User(root_, "teacher1");
    teacher2_ = User(root_, "teacher2");
  }
  IUser_var User(IVarnel_ptr root, const char* login) {
    IBaseObject_var object = root->GetObjectByID(control_->FindUserByLogin(login));
    return IUser::_narrow(object);
  }
  // A session of login, as its workstation reaches the server.
  IVarnel_var OpenRoot(const char* login, CORBA::Long* number = nullptr) {
    const CORBA::Long opened = control_->OpenSession(login);
    if (number) *number = opened;
    return ConnectSessionRoot(*server_, opened);
  }
  template <class T>
  static typename T::_var_type Find(IVarnel_ptr root, const char* guid) {
    IBaseObject_var object = root->GetObjectByGUID(guid);
    return T::_narrow(object);
  }

  IUser_var teacher1_;
  IUser_var teacher2_;
};

TEST_F(ReaderBookServantsTest, EachReaderGetsHisOwnRecordsOnly) {
  IVarnel_var root2 = OpenRoot("teacher2");
  struct Case {
    IVarnel_ptr root;
    const char* book;
    IUser_ptr user;
    CORBA::ULong marks, notes;
  } cases[] = {{root_, kLongBook, teacher1_, 11, 3},
               {root_, kShortBook, teacher1_, 0, 0},
               {root2, kShortBook, teacher2_, 1, 1},
               {root2, kLongBook, teacher2_, 0, 0}};
  for (const Case& c : cases) {
    IReaderBook_var book = Find<IReaderBook>(c.root, c.book);
    TReaderBookMarkList_var marks = book->GetBookMarks(c.user);
    TReaderBookNoteList_var notes = book->GetNotes(c.user);
    EXPECT_EQ(marks->length(), c.marks);
    EXPECT_EQ(notes->length(), c.notes);
  }
  // Another reader's records, or nobody's, are not the caller's to read.
  IReaderBook_var shortBook = Find<IReaderBook>(root_, kShortBook);
  for (IUser_ptr other : {teacher2_.in(), IUser::_nil()}) {
    EXPECT_THROW(TReaderBookMarkList_var(shortBook->GetBookMarks(other)), CORBA::NO_PERMISSION);
    EXPECT_THROW(TReaderBookNoteList_var(shortBook->GetNotes(other)), CORBA::NO_PERMISSION);
  }
  IReaderBook_var plainBook = Find<IReaderBook>(IVarnel_var(ConnectPlainRoot(*server_)), kShortBook);
  EXPECT_THROW(TReaderBookMarkList_var(plainBook->GetBookMarks(teacher2_)), CORBA::NO_PERMISSION);

  TReaderBookMarkList_var marks = Find<IReaderBook>(root_, kLongBook)->GetBookMarks(teacher1_);
  for (CORBA::ULong i = 1; i < marks->length(); ++i)
    EXPECT_LT(marks[i - 1]->GetNumber(), marks[i]->GetNumber()) << "in the order they were made";
}

TEST_F(ReaderBookServantsTest, RecordsAreStoredAndDeletedOnlyByTheirOwner) {
  IReaderBookPage_var page = Find<IReaderBookPage>(root_, kShortPage3);
  IReaderBookMark_var mark = page->CreateBookMark();
  mark->SetNumber(2);
  EXPECT_THROW(mark->Update(teacher2_), CORBA::NO_PERMISSION);  // names someone else
  mark->Update(teacher1_);
  IUser_var owner = mark->GetOwner();
  EXPECT_EQ(owner->GetID(), teacher1_->GetID());

  CORBA::Long session2 = 0;
  IVarnel_var root2 = OpenRoot("teacher2", &session2);
  IUser_var teacher2 = User(root2, "teacher2");
  IReaderBookMark_var theirs = IReaderBookMark::_narrow(IBaseObject_var(root2->GetObjectByID(mark->GetID())));
  EXPECT_THROW(theirs->SetNumber(3), CORBA::NO_PERMISSION);  // not his
  EXPECT_THROW(theirs->Update(teacher2), CORBA::NO_PERMISSION);
  EXPECT_EQ(mark->GetNumber(), 2);
  IReaderBookNote_var note = Find<IReaderBookPage>(root2, kShortPage3)->CreateNote();
  note->SetText("Текст");
  note->Update(teacher2);
  EXPECT_EQ(TReaderBookNoteList_var(Find<IReaderBook>(root2, kShortBook)->GetNotes(teacher2))->length(), 2u);

  // Deleting: only by the owner, from his own session.
  EXPECT_THROW(Find<IReaderBookMark>(root_, kTeacher2Mark)->Delete(), CORBA::NO_PERMISSION);
  IReaderBookMark_var other = Find<IReaderBookMark>(root2, kTeacher2Mark);
  control_->DropSession(session2);
  EXPECT_THROW(other->Delete(), CORBA::NO_PERMISSION);  // his session has ended
  EXPECT_THROW(note->Delete(), CORBA::NO_PERMISSION);
  root2 = OpenRoot("teacher2");
  Find<IReaderBookMark>(root2, kTeacher2Mark)->Delete();
  EXPECT_EQ(TReaderBookMarkList_var(Find<IReaderBook>(root2, kShortBook)->GetBookMarks(User(root2, "teacher2")))->length(), 0u);
  // Content records of a reader go as his own do.
  Find<IReaderBookMark>(root_, kTeacher1Mark)->Delete();
  EXPECT_EQ(TReaderBookMarkList_var(Find<IReaderBook>(root_, kLongBook)->GetBookMarks(teacher1_))->length(), 10u);
}

}  // namespace

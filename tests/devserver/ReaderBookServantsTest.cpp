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

// The fixture's one session is teacher1's; teacher2 holds none.
class ReaderBookServantsTest : public TDevServerFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    teacher1_ = User("teacher1");
    teacher2_ = User("teacher2");
  }
  IUser_var User(const char* login) {
    IBaseObject_var object = root_->GetObjectByID(control_->FindUserByLogin(login));
    return IUser::_narrow(object);
  }
  template <class T>
  typename T::_var_type Find(const char* guid) {
    IBaseObject_var object = control_->FindObjectByGUID(guid);
    return T::_narrow(object);
  }

  IUser_var teacher1_;
  IUser_var teacher2_;
};

TEST_F(ReaderBookServantsTest, EachReaderGetsHisOwnRecordsOnly) {
  IReaderBook_var longBook = Find<IReaderBook>(kLongBook);
  IReaderBook_var shortBook = Find<IReaderBook>(kShortBook);
  struct Case {
    IReaderBook_ptr book;
    IUser_ptr user;
    CORBA::ULong marks, notes;
  } cases[] = {{longBook, teacher1_, 11, 3},
               {shortBook, teacher1_, 0, 0},
               {shortBook, teacher2_, 1, 1},
               {longBook, teacher2_, 0, 0},
               {shortBook, IUser::_nil(), 0, 0}};
  for (const Case& c : cases) {
    TReaderBookMarkList_var marks = c.book->GetBookMarks(c.user);
    TReaderBookNoteList_var notes = c.book->GetNotes(c.user);
    EXPECT_EQ(marks->length(), c.marks);
    EXPECT_EQ(notes->length(), c.notes);
  }
  TReaderBookMarkList_var marks = longBook->GetBookMarks(teacher1_);
  for (CORBA::ULong i = 1; i < marks->length(); ++i)
    EXPECT_LT(marks[i - 1]->GetNumber(), marks[i]->GetNumber()) << "in the order they were made";
}

TEST_F(ReaderBookServantsTest, RecordsAreStoredAndDeletedOnlyForTheirOwnerWithASession) {
  IReaderBookPage_var page = Find<IReaderBookPage>(kShortPage3);
  IReaderBookMark_var mark = page->CreateBookMark();
  mark->SetNumber(2);
  EXPECT_THROW(mark->Update(teacher2_), CORBA::NO_PERMISSION);  // no session
  mark->Update(teacher1_);
  IUser_var owner = mark->GetOwner();
  EXPECT_EQ(owner->GetID(), teacher1_->GetID());
  mark->SetNumber(3);
  const CORBA::Long session2 = control_->OpenSession("teacher2");
  EXPECT_THROW(mark->Update(teacher2_), CORBA::NO_PERMISSION);  // not his
  IReaderBookNote_var note = page->CreateNote();
  note->SetText("Текст");
  note->Update(teacher2_);
  TReaderBookNoteList_var notes = Find<IReaderBook>(kShortBook)->GetNotes(teacher2_);
  EXPECT_EQ(notes->length(), 2u);

  // Deleting: the owner stands for the caller and needs a session.
  IReaderBookMark_var other = Find<IReaderBookMark>(kTeacher2Mark);
  control_->DropSession(session2);
  EXPECT_THROW(other->Delete(), CORBA::NO_PERMISSION);
  EXPECT_THROW(note->Delete(), CORBA::NO_PERMISSION);
  control_->OpenSession("teacher2");
  other->Delete();
  EXPECT_EQ(TReaderBookMarkList_var(Find<IReaderBook>(kShortBook)->GetBookMarks(teacher2_))->length(), 0u);
  // Content records of a reader go as his own do.
  Find<IReaderBookMark>(kTeacher1Mark)->Delete();
  EXPECT_EQ(TReaderBookMarkList_var(Find<IReaderBook>(kLongBook)->GetBookMarks(teacher1_))->length(), 10u);
}

}  // namespace

// The lesson operations of the development server over the wire: new objects and their
// defaults, test kinds, item lists in lesson order, placements, the viewer types and the
// call counts of the test control.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DevControl.h"
#include "DevServer.h"

namespace {

const char* const kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";

class LessonServantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    root_ = ConnectRoot(*server_);
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(root_));
    ASSERT_FALSE(CORBA::is_nil(control_));
    IUserManager_var users = root_->GetUserManager();
    user_ = IActiveUser_var(FindSession(users, server_->sessions().at(0)))->GetUser();
  }

  std::unique_ptr<DevServer> server_;
  IVarnel_var root_;
  IVarnelControl_var control_;
  IUser_var user_;
};

TEST_F(LessonServantsTest, ANewObjectHasItsKeyAtOnceAndItsIdOnceStored) {
  IBaseObject_var object = root_->CreateObject(58);
  const CORBA::Long key = object->GetObjectKey();
  EXPECT_GT(key, 0);
  EXPECT_EQ(object->GetID(), 0);
  const CORBA::Long storeId = control_->GetStoreID(object);
  EXPECT_GT(storeId, 0);
  object->Update(user_);
  EXPECT_EQ(object->GetID(), storeId);
  EXPECT_EQ(object->GetObjectKey(), key);
}

TEST_F(LessonServantsTest, NewLessonObjectsStartWithEmptyDefaults) {
  const struct {
    CORBA::Long type;
    const char* repoId;
  } types[] = {{13, IInfoObject::_PD_repoId},        {25, ILessonSlide::_PD_repoId},
               {26, ILessonSlidePattern::_PD_repoId}, {27, ILessonMasterSlide::_PD_repoId},
               {58, ILIObject::_PD_repoId},           {60, ISelectText::_PD_repoId},
               {102, IQuestionItemOfTest::_PD_repoId}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    IBaseObject_var object = root_->CreateObject(t.type);
    ASSERT_FALSE(CORBA::is_nil(object));
    EXPECT_TRUE(object->_is_a(t.repoId));
    EXPECT_EQ(object->GetObjectType(), t.type);
  }
  ILessonSlide_var slide = ILessonSlide::_narrow(IBaseObject_var(root_->CreateObject(25)));
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 0u);
  EXPECT_EQ(slide->GetItemType(), 1);
  EXPECT_EQ(TTalSchoolPicture_var(slide->GetPreview())->length(), 0u);
  ILIObject_var placed = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  const TLIObjectPlacement empty = placed->GetPlacement();
  EXPECT_EQ(empty.Number, 0);
  EXPECT_EQ(empty.Position.Right, 0);
  EXPECT_TRUE(CORBA::is_nil(IInfoObject_var(placed->GetInfoObject())));
  IQuestionItemOfTest_var question = IQuestionItemOfTest::_narrow(IBaseObject_var(root_->CreateObject(102)));
  EXPECT_STREQ(CORBA::String_var(question->GetAnswer()), "");
  ISelectText_var selection = ISelectText::_narrow(IBaseObject_var(root_->CreateObject(60)));
  EXPECT_EQ(selection->GetEndSelection(), 0);
}

TEST_F(LessonServantsTest, TestsOfEachKindAndAPlainTestForOtherKinds) {
  for (CORBA::Long kind = -1; kind <= 11; ++kind) {
    SCOPED_TRACE(kind);
    ILessonTest_var test = root_->CreateLessonTest(kind);
    ASSERT_FALSE(CORBA::is_nil(test));
    EXPECT_EQ(test->GetLessonTestType(), kind);
    EXPECT_EQ(test->GetObjectType(), 28);
    EXPECT_EQ(test->GetItemType(), 2);
    EXPECT_EQ(CORBA::is_nil(ILessonTestTypeYesNo::_narrow(test)), kind != 1);
    EXPECT_EQ(CORBA::is_nil(ILessonTestTypeInputSomeTextSmall::_narrow(test)), kind != 10);
    const TDoubleLIObject_var pair = test->GetQuestionPair();
    EXPECT_TRUE(CORBA::is_nil(pair->Question.in()));
  }
}

TEST_F(LessonServantsTest, PlacementAndQuestionPairReadWhatTheSettersStored) {
  ILIObject_var placed = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  placed->SetPosition(TRect{25, 80, 390, 475});
  placed->SetNumber(2);
  placed->Update(user_);
  const TLIObjectPlacement placement = placed->GetPlacement();
  EXPECT_EQ(placement.Number, 2);
  EXPECT_EQ(placement.Position.Left, 25);
  EXPECT_EQ(placement.Position.Bottom, 475);

  ILessonTest_var test = root_->CreateLessonTest(2);
  ILIObject_var task = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  test->SetQuestion(placed);
  test->SetInfoObject(task);
  test->Update(user_);
  const TDoubleLIObject_var pair = test->GetQuestionPair();
  EXPECT_TRUE(pair->Question->_is_equivalent(placed));
  EXPECT_TRUE(pair->Task->_is_equivalent(task));
}

TEST_F(LessonServantsTest, ANewTextObjectReadsBackItsMediaFile) {
  IInfoObject_var text = IInfoObject::_narrow(IBaseObject_var(root_->CreateObject(13)));
  ASSERT_FALSE(CORBA::is_nil(text));
  text->SetMediaFile("{0A1B2C3D-0000-4000-8000-000000000001}.rtf");
  text->Update(user_);
  TIOFilesInfo_var files = text->GetFilesInfo();
  EXPECT_STREQ(files->MediaFile, "{0A1B2C3D-0000-4000-8000-000000000001}.rtf");
  EXPECT_STREQ(files->SoundFile, "");
}

TEST_F(LessonServantsTest, ItemListsFollowTheLessonsOrderAndKeepDeletedItems) {
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(control_->FindObjectByGUID(kFractions)));
  ASSERT_FALSE(CORBA::is_nil(lesson));
  ILessonItemList_var items = lesson->GetLessonItems();
  ASSERT_EQ(items->GetCount(), 13);
  std::string types;
  for (CORBA::Long i = 0; i < items->GetCount(); ++i)
    types += std::to_string(ILessonItem_var(items->GetLessonItem(i))->GetObjectType()) + " ";
  EXPECT_EQ(types, "27 25 25 25 25 25 25 28 28 28 28 28 28 ");
  ILessonSlide_var second = ILessonSlide::_narrow(ILessonItem_var(items->GetLessonItem(2)));
  EXPECT_EQ(second->GetLessonSlideType(), 2);
  EXPECT_THROW(items->GetLessonItem(13), CORBA::BAD_PARAM);

  // Deleted on the server after the list was made: still handed out, its calls fail.
  ILessonItem_var gone = items->GetLessonItem(3);
  control_->DeleteObject(gone->GetID());
  ILessonItem_var again = items->GetLessonItem(3);
  ASSERT_FALSE(CORBA::is_nil(again));
  EXPECT_THROW(again->GetObjectKey(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(control_->DeleteObject(0), CORBA::BAD_PARAM);
}

TEST_F(LessonServantsTest, ViewerTypesAndCallCounts) {
  TInfoObjectBrowserTypeSeq_var types = root_->GetInfoObjectBrowserTypes();
  EXPECT_GE(types->length(), 2u);
  control_->ResetCallCounts();
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(control_->FindObjectByGUID(kFractions)));
  for (int i = 0; i < 3; ++i) lesson->GetObjectKey();
  CORBA::String_var(lesson->GetName());
  EXPECT_EQ(control_->GetCallCount("IBaseObject.GetObjectKey"), 3);
  EXPECT_EQ(control_->GetCallCount("ILesson.GetName"), 1);
  EXPECT_EQ(control_->GetCallCount("ILesson.GetLessonItems"), 0);
  control_->ResetCallCounts();
  EXPECT_EQ(control_->GetCallCount("IBaseObject.GetObjectKey"), 0);
}

}  // namespace

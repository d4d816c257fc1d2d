// What the lesson players ask of the development server: the temporary lesson that is never
// stored, item lists cleared and filled, item names, file objects and folders, and the active
// sessions with their busy flag.
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "DevServerFixture.h"

namespace {

const char* const kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";
const char* const kPresentation = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B07}";
const char* const kSingleTest = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B08}";
const char* const kWorksheet = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";
const char* const kTeacherFolder = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F12}";

class PlayerServantsTest : public TDevServerFixture {
 protected:
  DevServer::Options ServerOptions() const override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "projector1", "projector2"};
    return options;
  }

  template <class T>
  typename T::_var_type Find(const char* guid) {
    return T::_narrow(IBaseObject_var(control_->FindObjectByGUID(guid)));
  }
  static std::string Name(ILessonItem_ptr item) { return CORBA::String_var(item->GetName()).in(); }
};

TEST_F(PlayerServantsTest, ATemporaryLessonIsNeverStoredAndItsListLeavesTheItemsAlone) {
  const ILesson_var lesson = ILesson::_narrow(IBaseObject_var(root_->CreateObject(20)));
  ASSERT_FALSE(CORBA::is_nil(lesson));
  lesson->SetName("Тест: половина и треть");
  EXPECT_STREQ(CORBA::String_var(lesson->GetName()).in(), "Тест: половина и треть");
  EXPECT_EQ(lesson->GetID(), 0);

  // Out of every look-up and folder.
  const CORBA::Long storeId = control_->GetStoreID(lesson);
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByID(storeId))));
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByGUID(CORBA::String_var(lesson->GetGUID())))));
  const ITheme_var folder = Find<ITheme>(kTeacherFolder);
  EXPECT_THROW(folder->AddObject(lesson), CORBA::BAD_PARAM);

  // The list is the lesson's own: what is added is there at the next call.
  const ILessonTest_var single = Find<ILessonTest>(kSingleTest);
  const ILesson_var fractions = Find<ILesson>(kFractions);
  const ILessonItem_var fractionItem = ILessonItemList_var(fractions->GetLessonItems())->GetLessonItem(7);
  ILessonItemList_var list = lesson->GetLessonItems();
  list->Clear();
  EXPECT_EQ(list->Add(single), 0);
  EXPECT_EQ(list->Add(fractionItem), 1);
  EXPECT_THROW(list->Add(ILessonItem::_nil()), CORBA::BAD_PARAM);
  const ILessonItemList_var again = lesson->GetLessonItems();
  ASSERT_EQ(again->GetCount(), 2);
  EXPECT_EQ(ILessonItem_var(again->GetLessonItem(0))->GetObjectKey(), single->GetObjectKey());
  EXPECT_EQ(ILessonItem_var(again->GetLessonItem(1))->GetObjectKey(), fractionItem->GetObjectKey());

  // The items keep their own lessons, and the lessons their items.
  EXPECT_TRUE(CORBA::is_nil(ILesson_var(single->GetLesson())));
  EXPECT_EQ(ILesson_var(fractionItem->GetLesson())->GetObjectKey(), fractions->GetObjectKey());
  EXPECT_EQ(ILessonItemList_var(fractions->GetLessonItems())->GetCount(), 13);

  list->Clear();
  EXPECT_EQ(ILessonItemList_var(lesson->GetLessonItems())->GetCount(), 0);
  lesson->Delete();
  EXPECT_THROW(list->GetCount(), CORBA::OBJECT_NOT_EXIST);  // its list went with it
}

TEST_F(PlayerServantsTest, ItemNamesLongUnnamedAndOfASingleTest) {
  const ILessonItemList_var parts = Find<ILesson>(kPresentation)->GetLessonItems();
  ASSERT_EQ(parts->GetCount(), 4);
  const QString blank = QString::fromStdString(Name(ILessonItem_var(parts->GetLessonItem(0))));
  const QString solid = QString::fromStdString(Name(ILessonItem_var(parts->GetLessonItem(1))));
  EXPECT_EQ(blank.size(), 120);
  EXPECT_EQ(blank.indexOf(' '), 79);
  EXPECT_EQ(blank.count(' '), 1);
  EXPECT_EQ(solid.size(), 120);
  EXPECT_FALSE(solid.contains(' '));
  EXPECT_EQ(Name(ILessonItem_var(parts->GetLessonItem(2))), "");
  EXPECT_EQ(Find<ILesson>(kPresentation)->GetObjectType(), 24);
  EXPECT_EQ(Name(ILessonItem_var(ILessonItemList_var(Find<ILesson>(kFractions)->GetLessonItems())->GetLessonItem(1))),
            "Что такое дробь");
  const ILessonTest_var single = Find<ILessonTest>(kSingleTest);
  EXPECT_EQ(Name(single), "Тест: половина и треть");
  EXPECT_TRUE(CORBA::is_nil(ILessonVariant_var(single->GetVariant())));
}

TEST_F(PlayerServantsTest, FileObjectsAndTheFoldersTheyAreFiledIn) {
  const IFileObject_var worksheet = Find<IFileObject>(kWorksheet);
  ASSERT_FALSE(CORBA::is_nil(worksheet));
  EXPECT_EQ(worksheet->GetObjectType(), 90);
  EXPECT_STREQ(CORBA::String_var(worksheet->GetFileName()).in(), "{5D2A7C10-4E6B-4F3A-9B21-6C0D8E1F2A31}.rtf");

  const IFileObject_var file = IFileObject::_narrow(IBaseObject_var(root_->CreateObject(90)));
  ASSERT_FALSE(CORBA::is_nil(file));
  EXPECT_STREQ(CORBA::String_var(file->GetFileName()).in(), "");
  file->SetFileName("{AB000000-0000-4000-8000-000000000001}.odt");
  file->SetName("Документ");
  file->Update(user_);
  EXPECT_STREQ(CORBA::String_var(file->GetFileName()).in(), "{AB000000-0000-4000-8000-000000000001}.odt");
  EXPECT_STREQ(CORBA::String_var(file->GetName()).in(), "Документ");

  const ITheme_var folder = Find<ITheme>(kTeacherFolder);
  folder->AddObject(file);
  folder->AddObject(file);  // once
  folder->Update(user_);
  folder->RemoveObject(file);
  folder->Update(user_);
  EXPECT_THROW(folder->AddObject(IBaseObject::_nil()), CORBA::BAD_PARAM);
  // Another's folder refuses.
  control_->DropSession(server_->sessions()[0]);
  EXPECT_THROW(folder->AddObject(file), CORBA::NO_PERMISSION);
}

TEST_F(PlayerServantsTest, ActiveSessionsWithTheirNamesAndBusyFlags) {
  TActiveUserSeq_var sessions = users_->GetActiveUsers();
  ASSERT_EQ(sessions->length(), 3u);
  const char* const names[] = {"Иванова Мария Петровна", "Кабинет 21", "Актовый зал"};
  for (CORBA::ULong i = 0; i < 3; ++i) {
    EXPECT_EQ(control_->GetStoreID(sessions[i]), server_->sessions()[i]);
    EXPECT_STREQ(CORBA::String_var(sessions[i]->GetName()).in(), names[i]);
    EXPECT_FALSE(sessions[i]->IsBusy());
  }
  control_->SetSessionBusy(server_->sessions()[1], true);
  EXPECT_TRUE(sessions[1]->IsBusy());
  EXPECT_FALSE(sessions[2]->IsBusy());
  control_->SetSessionBusy(server_->sessions()[1], false);
  EXPECT_FALSE(sessions[1]->IsBusy());
  EXPECT_THROW(control_->SetSessionBusy(99999, true), CORBA::BAD_PARAM);

  control_->DropSession(server_->sessions()[0]);
  EXPECT_EQ(TActiveUserSeq_var(users_->GetActiveUsers())->length(), 2u);
}

}  // namespace

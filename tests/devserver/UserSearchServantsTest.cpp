// IUserSearchManager over the wire, with who may change and read whose entries, and the object
// operations that the workstation's search and picture items use (read-only flag, a folder's
// objects, the names of information objects and articles).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

using V = std::vector<std::string>;

// Over the wire, as teacher1.
const char* const kVideo = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0011}";
const char* const kPlain = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0012}";
const char* const kLesson = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0021}";
const char* const kVolcanoes = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0031}";
const char* const kSchemes = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0032}";
const char* const kArticle = "{E7C03001-0000-4000-8000-000000003001}";
const char* const kSuppliedLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C01}";

class UserSearchServantsTest : public TDevServerFixture {
 protected:
  IBaseObject_var Find(const char* guid) { return root_->GetObjectByGUID(guid); }
  CORBA::Long Id(const char* guid) { return Find(guid)->GetID(); }
  IUserSearchManager_var Manager(IVarnel_ptr root) { return root->GetUserSearchManager(); }
  TUserSearchInfo Info(const char* guid, const char* name, CORBA::Long type) {
    TUserSearchInfo info{};
    info.ObjectID = Id(guid);
    info.UserID = user_->GetID();
    info.ObjectType = type;
    info.FolderType = 7;
    info.Name = CORBA::string_dup(name);
    return info;
  }
  static V Names(const TUserSearchInfoSeq& found) {
    V names;
    for (CORBA::ULong i = 0; i < found.length(); ++i) names.emplace_back(found[i].Name.in());
    return names;
  }
  V Search(IUserSearchManager_ptr manager, const char* words, CORBA::Long mode = 0) {
    TUserSearchInfoSeq_var found = manager->Search(words, mode, 7, user_->GetID());
    return Names(found.in());
  }
};

TEST_F(UserSearchServantsTest, EntriesAreFoundWithTheFolderThatHoldsThem) {
  IUserSearchManager_var manager = Manager(root_);
  manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "Извержение вулкана", 90);
  manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "Лава стекает по склону", 10);
  manager->AddSearchText(Info(kPlain, "Схема вулкана", 13), "Схема вулкана", 100);
  // Filed in no folder of the user.
  manager->AddSearchText(Info(kSuppliedLesson, "Печать: три шага", 20), "Печать: три шага", 100);

  TUserSearchInfoSeq_var found = manager->Search("вулкан лава", 0, 7, user_->GetID());
  ASSERT_EQ(Names(found.in()), (V{"Извержение вулкана", "Схема вулкана"}));
  EXPECT_EQ(found[0].ObjectID, Id(kVideo));
  EXPECT_EQ(found[0].UserID, Id(kVolcanoes));
  EXPECT_EQ(found[0].ObjectType, 13);
  EXPECT_EQ(found[1].UserID, Id(kSchemes));
  found = manager->Search("печать", 1, 7, user_->GetID());
  ASSERT_EQ(found->length(), 1u);
  EXPECT_EQ(found[0].UserID, 0);
  EXPECT_EQ(Search(manager, "вулкан лава", 1), V{"Извержение вулкана"});
  EXPECT_EQ(Search(manager, "вулкан_*"), (V{"Схема вулкана", "Извержение вулкана"}));
  EXPECT_TRUE(Search(manager, "%").empty());

  EXPECT_THROW(manager->Search("вулкан", 2, 7, user_->GetID()), CORBA::BAD_PARAM);
  EXPECT_THROW(manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "x", 0), CORBA::BAD_PARAM);
  EXPECT_THROW(manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "x", 1001), CORBA::BAD_PARAM);
}

TEST_F(UserSearchServantsTest, EachUserReadsAndChangesOnlyHisOwnIndex) {
  IUserSearchManager_var manager = Manager(root_);
  manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "Извержение вулкана", 100);

  const CORBA::Long teacher2 = control_->OpenSession("teacher2");
  IVarnel_var otherRoot = ConnectSessionRoot(*server_, teacher2);
  IUserSearchManager_var other = Manager(otherRoot);
  const CORBA::Long teacher2Id = control_->FindUserByLogin("teacher2");
  // The record names teacher1, the entry is the caller's.
  other->AddSearchText(Info(kPlain, "Схема вулкана", 13), "Схема вулкана", 100);
  TUserSearchInfoSeq_var own = other->Search("вулкан", 0, 7, teacher2Id);
  EXPECT_EQ(Names(own.in()), V{"Схема вулкана"});
  EXPECT_EQ(own[0].UserID, 0);  // not in a folder of teacher2
  EXPECT_EQ(Search(manager, "вулкан"), V{"Извержение вулкана"});
  EXPECT_THROW(other->Search("вулкан", 0, 7, user_->GetID()), CORBA::NO_PERMISSION);
  // Removing names the caller or a folder of his.
  EXPECT_THROW(other->RemoveSearchInfo(Id(kVideo), user_->GetID()), CORBA::NO_PERMISSION);
  EXPECT_THROW(other->RemoveSearchInfo(Id(kVideo), Id(kVolcanoes)), CORBA::NO_PERMISSION);
  EXPECT_THROW(other->DeleteSearchInfo(Id(kVolcanoes)), CORBA::NO_PERMISSION);
  EXPECT_EQ(Search(manager, "вулкан"), V{"Извержение вулкана"});

  // Without a session nobody's index is reached.
  IUserSearchManager_var plain = Manager(ConnectPlainRoot(*server_));
  EXPECT_THROW(plain->AddSearchText(Info(kPlain, "Схема вулкана", 13), "Схема вулкана", 100), CORBA::NO_PERMISSION);
  EXPECT_THROW(plain->Search("вулкан", 0, 7, user_->GetID()), CORBA::NO_PERMISSION);
  EXPECT_THROW(plain->DeleteSearchInfo(Id(kVideo)), CORBA::NO_PERMISSION);
}

TEST_F(UserSearchServantsTest, RemovalByObjectByOwnerOrFolderAndByFolder) {
  IUserSearchManager_var manager = Manager(root_);
  const auto fill = [&] {
    manager->AddSearchText(Info(kVideo, "Извержение вулкана", 13), "Извержение вулкана", 100);
    manager->AddSearchText(Info(kPlain, "Схема вулкана", 13), "Схема вулкана", 100);
    manager->AddSearchText(Info(kLesson, "Вулканы и землетрясения", 20), "Вулканы и землетрясения", 100);
  };
  fill();
  manager->RemoveSearchInfo(Id(kVideo), user_->GetID());
  manager->RemoveSearchInfo(Id(kPlain), Id(kSchemes));
  EXPECT_EQ(Search(manager, "вулкан"), V{"Вулканы и землетрясения"});
  manager->DeleteSearchInfo(Id(kLesson));
  EXPECT_TRUE(Search(manager, "вулкан").empty());

  fill();
  manager->DeleteSearchInfo(Id(kVolcanoes));  // only the objects filed there
  EXPECT_EQ(Search(manager, "вулкан"), (V{"Вулканы и землетрясения", "Схема вулкана"}));
  manager->DeleteSearchInfo(Id(kSchemes));
  EXPECT_EQ(Search(manager, "вулкан"), V{"Вулканы и землетрясения"});
}

TEST_F(UserSearchServantsTest, ObjectOperationsOfTheSearchItems) {
  // Read-only: what the caller may not change.
  EXPECT_FALSE(Find(kLesson)->GetIsReadOnly());
  EXPECT_FALSE(Find(kVideo)->GetIsReadOnly());
  EXPECT_TRUE(Find(kSuppliedLesson)->GetIsReadOnly());
  IVarnel_var plain = ConnectPlainRoot(*server_);
  EXPECT_TRUE(IBaseObject_var(plain->GetObjectByGUID(kLesson))->GetIsReadOnly());
  const CORBA::Long teacher2 = control_->OpenSession("teacher2");
  EXPECT_TRUE(IBaseObject_var(ConnectSessionRoot(*server_, teacher2)->GetObjectByGUID(kLesson))->GetIsReadOnly());

  // A folder's objects in filing order.
  ITheme_var folder = ITheme::_narrow(Find(kVolcanoes));
  TBaseObjectSeq_var objects = folder->GetObjects();
  ASSERT_EQ(objects->length(), 3u);
  EXPECT_EQ(objects[0]->GetObjectType(), 13);
  EXPECT_EQ(objects[1]->GetObjectType(), 16);
  EXPECT_EQ(objects[2]->GetObjectType(), 90);

  // An information object's name, description and key words; renamed and stored.
  IInfoObject_var video = IInfoObject::_narrow(Find(kVideo));
  TIOBaseData_var data = video->GetBaseData();
  EXPECT_STREQ(data->Name.in(), "Извержение вулкана");
  EXPECT_STREQ(data->Description.in(), "Видеофрагмент: лава стекает по склону");
  EXPECT_STREQ(data->Keywords.in(), "вулкан лава");
  IInfoObject_var plainObject = IInfoObject::_narrow(Find(kPlain));
  TIOBaseData_var plainData = plainObject->GetBaseData();
  EXPECT_STREQ(plainData->Description.in(), "");
  video->SetName("Вулкан Этна");
  video->Update(user_);
  EXPECT_STREQ(CORBA::String_var(video->GetName()).in(), "Вулкан Этна");
  data = video->GetBaseData();
  EXPECT_STREQ(data->Name.in(), "Вулкан Этна");
  IInfoObject_var otherVideo = IInfoObject::_narrow(
      IBaseObject_var(ConnectSessionRoot(*server_, teacher2)->GetObjectByGUID(kVideo)));
  EXPECT_THROW(otherVideo->SetName("Чужое"), CORBA::NO_PERMISSION);

  // An article: supplied content keeps its name, a user's own takes a new one.
  IEncyclopedia_var supplied = IEncyclopedia::_narrow(Find(kArticle));
  EXPECT_TRUE(supplied->GetIsReadOnly());
  EXPECT_THROW(supplied->SetName("Чужое"), CORBA::NO_PERMISSION);
  IEncyclopedia_var article = IEncyclopedia::_narrow(IBaseObject_var(root_->CreateObject(16)));
  article->SetName("Моя статья о вулканах");
  article->Update(user_);
  EXPECT_FALSE(article->GetIsReadOnly());
  EXPECT_STREQ(CORBA::String_var(article->GetName()).in(), "Моя статья о вулканах");
}

}  // namespace

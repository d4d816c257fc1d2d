// The personal search index as the workstation fills it, against the development server over
// loopback as teacher1: the entry of each kind of object with its texts, weights and codes,
// whole folders with and without their sub-folders, and both ways of removing entries.
#include "search/ZynInfoObjectCodes.h"
#include "search/ZynSearchUtils.h"

#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kVideo = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0011}";
const char* const kPlain = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0012}";
const char* const kLesson = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0021}";
const char* const kVolcanoes = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0031}";
const char* const kSchemes = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0032}";
const char* const kLinks = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0034}";
const char* const kArticle = "{E7C03001-0000-4000-8000-000000003001}";
const char* const kPresentation = "{5E23C0A0-1D2B-4C3D-8E4F-000000000004}";
const char* const kWorksheet = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";

using TTexts = std::vector<std::pair<std::string, CORBA::Long>>;

struct TEntry {
  bool found = false;
  TUserSearchInfo info{};
  TTexts texts;
};

class SearchUtilsTest : public TDevServerFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    ServerRoot = IVarnel::_duplicate(root_.in());
    CurrentUser = IUser::_duplicate(user_.in());
  }
  void TearDown() override {
    ReleaseUserSearchManager();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
  }

  IBaseObject_var Find(const char* guid) { return root_->GetObjectByGUID(guid); }
  ITheme_var Folder(const char* guid) { return ITheme::_narrow(Find(guid)); }
  CORBA::Long Id(const char* guid) { return Find(guid)->GetID(); }

  TEntry Entry(const char* guid) {
    TEntry entry;
    TUserSearchInfo_var info;
    TStringSeq_var texts;
    TLongSeq_var weights;
    entry.found = control_->GetUserSearchEntry(user_->GetID(), Id(guid), info.out(), texts.out(), weights.out());
    entry.info = info.in();
    for (CORBA::ULong i = 0; i < texts->length(); ++i) entry.texts.emplace_back(texts[i].in(), weights[i]);
    return entry;
  }
  std::vector<CORBA::Long> Found(const char* words) {
    IUserSearchManager_var manager;
    EXPECT_TRUE(GetUserSearchManager(manager));
    TUserSearchInfoSeq_var found = manager->Search(words, 1, 7, CurrentUserID());
    std::vector<CORBA::Long> ids;
    for (CORBA::ULong i = 0; i < found->length(); ++i) ids.push_back(found[i].ObjectID);
    return ids;
  }
  CORBA::LongLong TextsSent() { return control_->GetCallCount("IUserSearchManager.AddSearchText"); }
};

TEST_F(SearchUtilsTest, EachKindOfObjectGetsItsTextsWeightsAndCodes) {
  const IBaseObject_var folder = Find(kVolcanoes);
  AddObjectToUserSearch(Find(kVideo), folder);
  AddObjectToUserSearch(Find(kPlain), folder);
  AddObjectToUserSearch(Find(kArticle), folder);
  AddObjectToUserSearch(Find(kLesson), folder);

  TEntry video = Entry(kVideo);
  ASSERT_TRUE(video.found);
  EXPECT_EQ(video.texts, (TTexts{{"Извержение вулкана", 90}, {"Видеофрагмент: лава стекает по склону", 10}}));
  EXPECT_EQ(video.info.ObjectType, 13);
  EXPECT_EQ(video.info.FolderType, 7);
  EXPECT_EQ(video.info.UserID, Id(kVolcanoes));  // the server keeps the holding folder
  EXPECT_EQ(video.info.SubTypeCode, 4);
  EXPECT_EQ(video.info.PictogramCode, 2);
  EXPECT_EQ(video.info.BrowserCode, 1);

  TEntry plain = Entry(kPlain);
  EXPECT_EQ(plain.texts, (TTexts{{"Схема вулкана", 100}}));
  EXPECT_EQ(plain.info.SubTypeCode, -1);
  EXPECT_EQ(plain.info.PictogramCode, -1);
  EXPECT_EQ(plain.info.BrowserCode, -1);

  for (const char* guid : {kArticle, kLesson}) {
    SCOPED_TRACE(guid);
    TEntry entry = Entry(guid);
    ASSERT_EQ(entry.texts.size(), 1u);
    EXPECT_EQ(entry.texts[0].second, 100);
    EXPECT_EQ(entry.info.PictogramCode, 0);
    EXPECT_EQ(entry.info.SubTypeCode, 0);
  }
  EXPECT_EQ(Entry(kArticle).texts[0].first, "Солнечная система");
  EXPECT_EQ(Entry(kLesson).info.ObjectType, 20);

  // Other types, and nil on either side, send nothing.
  const CORBA::LongLong sent = TextsSent();
  AddObjectToUserSearch(Find(kWorksheet), folder);
  AddObjectToUserSearch(folder, folder);
  AddObjectToUserSearch(Find(kVideo), IBaseObject::_nil());
  AddObjectToUserSearch(IBaseObject::_nil(), folder);
  EXPECT_EQ(TextsSent(), sent);
}

TEST_F(SearchUtilsTest, FoldersAreEnteredWithOrWithoutTheLevelsBelow) {
  AddFolderToUserSearch(Folder(kVolcanoes), false);
  EXPECT_TRUE(Entry(kVideo).found);
  EXPECT_TRUE(Entry(kArticle).found);
  EXPECT_FALSE(Entry(kPlain).found);

  AddFolderToUserSearch(Folder(kVolcanoes), true);
  for (const char* guid : {kVideo, kArticle, kPlain, kLesson, kPresentation}) {
    SCOPED_TRACE(guid);
    EXPECT_TRUE(Entry(guid).found);
  }
  for (const char* guid : {kVolcanoes, kSchemes, kWorksheet}) {
    SCOPED_TRACE(guid);
    EXPECT_FALSE(Entry(guid).found);
  }
  EXPECT_EQ(Entry(kPlain).info.UserID, Id(kSchemes));

  // Folders, a document and a file object only: no text at all.
  const CORBA::LongLong sent = TextsSent();
  AddFolderToUserSearch(Folder(kLinks), true);
  AddFolderToUserSearch(ITheme::_nil(), true);
  EXPECT_EQ(TextsSent(), sent);
}

TEST_F(SearchUtilsTest, RemovedObjectsAreNoLongerFound) {
  AddFolderToUserSearch(Folder(kVolcanoes), true);
  // Best weight first: the video's name has 90, its description holds no such word.
  EXPECT_EQ(Found("вулкан"), (std::vector<CORBA::Long>{Id(kLesson), Id(kPlain), Id(kVideo)}));

  // One level: the objects of the folder itself.
  RemoveFolderFromUserSearch(Folder(kVolcanoes), false);
  EXPECT_EQ(Found("вулкан"), (std::vector<CORBA::Long>{Id(kLesson), Id(kPlain)}));
  EXPECT_FALSE(Entry(kArticle).found);

  RemoveFolderFromUserSearch(Folder(kSchemes), true);
  EXPECT_TRUE(Found("вулкан").empty());
  EXPECT_FALSE(Entry(kPresentation).found);

  // One object, named by the user or by the folder it leaves.
  AddFolderToUserSearch(Folder(kVolcanoes), true);
  IUserSearchManager_var manager;
  ASSERT_TRUE(GetUserSearchManager(manager));
  manager->RemoveSearchInfo(Id(kVideo), CurrentUserID());
  manager->RemoveSearchInfo(Id(kPlain), Id(kSchemes));
  EXPECT_EQ(Found("вулкан"), std::vector<CORBA::Long>{Id(kLesson)});
  RemoveFolderFromUserSearch(ITheme::_nil(), true);
}

TEST_F(SearchUtilsTest, TheManagerIsFetchedOnceAndNeedsARoot) {
  control_->ResetCallCounts();
  IUserSearchManager_var first, second;
  ASSERT_TRUE(GetUserSearchManager(first));
  ASSERT_TRUE(GetUserSearchManager(second));
  EXPECT_EQ(control_->GetCallCount("IVarnel.GetUserSearchManager"), 1);
  ServerRoot = IVarnel::_nil();
  EXPECT_FALSE(GetUserSearchManager(second));
  EXPECT_TRUE(CORBA::is_nil(second));
}

TEST_F(SearchUtilsTest, CodeHelpersGiveMinusOneForEveryMissingStep) {
  IInfoObject_var video = IInfoObject::_narrow(Find(kVideo));
  IInfoObject_var plain = IInfoObject::_narrow(Find(kPlain));
  struct TCase {
    const char* name;
    IInfoObject_ptr object;
    std::int32_t subType, pictogram, browser;
  } cases[] = {
      {"video", video.in(), 4, 2, 1},
      {"without subtype and browser type", plain.in(), -1, -1, -1},
      {"nil", IInfoObject::_nil(), -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetInfoObjectSubTypeCode(c.object), c.subType);
    EXPECT_EQ(GetInfoObjectPictogramCode(c.object), c.pictogram);
    EXPECT_EQ(GetInfoObjectBrowserCode(c.object), c.browser);
  }
}

}  // namespace

// ISearchManager over the wire: the knowledge-base search of the catalogue's lessons and
// information objects and the encyclopaedia's articles, by category and by media kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

using V = std::vector<std::string>;

class KnowledgeSearchServantsTest : public TDevServerFixture {
 protected:
  ISearchManager_var Manager() { return root_->GetSearchManager(); }
  static V Names(const TResultObjectInfoList& found) {
    V names;
    for (CORBA::ULong i = 0; i < found.length(); ++i) names.emplace_back(found[i].Name.in());
    return names;
  }
  static const TResultObjectInfo* Hit(const TResultObjectInfoList& found, const std::string& name) {
    for (CORBA::ULong i = 0; i < found.length(); ++i)
      if (name == found[i].Name.in()) return &found[i];
    return nullptr;
  }
};

TEST_F(KnowledgeSearchServantsTest, LessonsOfTheCatalogueAreFoundByAnyOrAllWordsInEitherCase) {
  ISearchManager_var manager = Manager();
  TResultObjectInfoList_var found = manager->Search("дроби", 1, 0);
  // Three pages of 20: the catalogue's lessons only, none of a teacher's own.
  ASSERT_EQ(found->length(), 45u);
  std::set<CORBA::Long> ids;
  for (CORBA::ULong i = 0; i < found->length(); ++i) {
    EXPECT_EQ(found[i].ObjectType, 20);
    EXPECT_NE(std::string(found[i].GUID.in()), "");
    ids.insert(found[i].ObjectID);
  }
  EXPECT_EQ(ids.size(), 45u);
  EXPECT_EQ(Hit(found.in(), "Контрольная работа: дроби"), nullptr);

  const TResultObjectInfo* test = Hit(found.in(), "Десятичные дроби. Контрольная работа");
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->SubType, 1);
  EXPECT_EQ(std::string(test->SecondText.in()), "Десятичные дроби");
  IBaseObject_var object = root_->GetObjectByID(test->ObjectID);
  EXPECT_EQ(std::string(CORBA::String_var(object->GetGUID()).in()), test->GUID.in());
  EXPECT_EQ(Hit(found.in(), "Обыкновенные дроби")->SubType, 0);

  struct TCase {
    const char* words;
    CORBA::Long mode;
    CORBA::ULong count;
  };
  const TCase cases[] = {{"ДРОБИ", 0, 45},         {"Десятичные дроби", 1, 21}, {"десятичные дроби", 0, 45},
                         {"десят", 1, 21},          {"дроби треугольники", 0, 46}, {"дроби треугольники", 1, 0},
                         {"", 0, 0},                {"  %*? ", 1, 0},           {"окружность", 1, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(TResultObjectInfoList_var(manager->Search(c.words, 1, c.mode))->length(), c.count);
  }
}

TEST_F(KnowledgeSearchServantsTest, InformationObjectsCarryTheirPictogramAndBothTexts) {
  TResultObjectInfoList_var found = Manager()->Search("вода", 2, 0);
  // By name or by keywords («Подземные воды»); lessons and articles are other categories.
  ASSERT_EQ(found->length(), 10u);
  std::set<CORBA::Long> pictograms;
  for (CORBA::ULong i = 0; i < found->length(); ++i) {
    EXPECT_EQ(found[i].ObjectType, 13);
    pictograms.insert(found[i].SubType & 0xFF);
  }
  EXPECT_EQ(pictograms, (std::set<CORBA::Long>{1, 2, 3, 4, 5, 6, 7, 10, 12, 15}));
  const TResultObjectInfo* video = Hit(found.in(), "Пресная вода");
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->SubType, 2);
  EXPECT_EQ(std::string(video->Text.in()), "Видеофрагмент о родниках и реках");
  EXPECT_EQ(std::string(video->SecondText.in()), "Вода");
  EXPECT_NE(Hit(found.in(), "Подземные воды"), nullptr);

  EXPECT_TRUE(V(Names(TResultObjectInfoList_var(Manager()->Search("вода", 1, 0)).in())).empty());
}

TEST_F(KnowledgeSearchServantsTest, ArticlesAreFoundButNotDeletedOnes) {
  ISearchManager_var manager = Manager();
  TResultObjectInfoList_var found = manager->Search("земля луна", 4, 0);
  V names = Names(found.in());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (V{"Земля", "Луна"}));
  EXPECT_EQ(found[0].ObjectType, 16);
  EXPECT_EQ(TResultObjectInfoList_var(manager->Search("удалённая", 4, 0))->length(), 0u);
}

TEST_F(KnowledgeSearchServantsTest, SearchInNarrowsToMediaKindsAndRefusesAnyOtherKindsText) {
  ISearchManager_var manager = Manager();
  struct TCase {
    const char* kinds;
    V names;
  };
  const TCase cases[] = {{"6,7,8,9", {"Вода в ручье", "Падающая вода"}},
                         {"2", {"Пресная вода"}},
                         {"2,2,14", {"Пресная вода"}},
                         {"99", {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.kinds);
    V names = Names(TResultObjectInfoList_var(manager->SearchIn("вода", c.kinds, 0)).in());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.names);
  }
  EXPECT_EQ(TResultObjectInfoList_var(manager->SearchIn("вода", "-1", 0))->length(), 10u);
  EXPECT_EQ(TResultObjectInfoList_var(manager->SearchIn("вода звукозапись", "6,7", 1))->length(), 1u);

  for (const char* kinds : {"", "6,", ",6", "6,,7", "6;7", " 6", "6 ", "-2", "-1,6", "+6", "abc", "123456", "0x6"}) {
    SCOPED_TRACE(kinds);
    EXPECT_THROW(manager->SearchIn("вода", kinds, 0), CORBA::BAD_PARAM);
  }
  EXPECT_THROW(manager->SearchIn("вода", "-1", 2), CORBA::BAD_PARAM);
  for (const CORBA::Long category : {0, 3, 7, 8, -1}) {
    SCOPED_TRACE(category);
    EXPECT_THROW(manager->Search("вода", category, 0), CORBA::BAD_PARAM);
  }
  EXPECT_THROW(manager->Search("вода", 2, -1), CORBA::BAD_PARAM);
}

}  // namespace

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "ContentLoader.h"
#include "ObjectStore.h"

namespace {

std::optional<std::string> TestRepoId(const std::string& name) {
  static const std::map<std::string, std::string> known = {{"IUserRole", "IDL:IUserRole:1.0"},
                                                           {"IUserTeacher", "IDL:IUserTeacher:1.0"},
                                                           {"IClass", "IDL:IClass:1.0"}};
  const auto it = known.find(name);
  if (it == known.end()) return std::nullopt;
  return it->second;
}

class ContentLoaderTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(std::filesystem::path(dir_.path().toStdString()) / name) << text;
  }
  bool Load(std::string* error) { return loader_.LoadFolder(dir_.path().toStdString(), error); }

  QTemporaryDir dir_;
  TObjectStore store_;
  TContentLoader loader_{store_, TestRepoId};
};

TEST_F(ContentLoaderTest, ReadsEveryValueKindAndResolvesNamesAcrossFiles) {
  // a.json refers to objects that b.json, read after it, defines.
  Write("a.json", R"({"objects": [{"name": "t", "type": 2, "interface": "IUserTeacher", "attributes": {
      "Role": {"ref": "r"}, "Classes": {"refs": ["c", "r"]}, "HeadTeacher": true, "Code": -7,
      "NameDetail": {"FirstName": "Мария", "SurName": "Иванова"},
      "Tags": ["x", "y"], "Marks": [5, 4], "Picture": {"bytes": "AAH/"},
      "Weight": 2.5, "Heights": [1.5, 2], "Whole": 3.0, "Mentor": {"ref": null}}}]})");
  Write(
      "b.json",
      R"({"objects": [{"name": "r", "type": 1}, {"name": "c", "type": 3, "attributes": {"IsTal": false}}]})");
  std::string error;
  ASSERT_TRUE(Load(&error)) << error;

  const std::int32_t t = loader_.IdOf("t"), r = loader_.IdOf("r"), c = loader_.IdOf("c");
  ASSERT_NE(t, 0);
  EXPECT_EQ(store_.Info(t)->repoId, "IDL:IUserTeacher:1.0");
  EXPECT_EQ(store_.Info(t)->type, 2);
  EXPECT_EQ(store_.Info(r)->repoId, "IDL:IUserRole:1.0");  // from the type code
  EXPECT_EQ(store_.GetAs<TObjectId>(t, "Role"), TObjectId{r});
  EXPECT_EQ(store_.GetAs<TObjectIdList>(t, "Classes").ids, (std::vector<std::int32_t>{c, r}));
  EXPECT_TRUE(store_.GetAs<bool>(t, "HeadTeacher"));
  EXPECT_EQ(store_.GetAs<std::int64_t>(t, "Code"), -7);
  EXPECT_EQ(store_.GetAs<std::string>(t, "NameDetail.FirstName"), "Мария");
  EXPECT_EQ(store_.GetAs<std::string>(t, "NameDetail.SurName"), "Иванова");
  EXPECT_EQ(store_.GetAs<TStringList>(t, "Tags"), (TStringList{"x", "y"}));
  EXPECT_EQ(store_.GetAs<TIntList>(t, "Marks"), (TIntList{5, 4}));
  EXPECT_EQ(store_.GetAs<TBytes>(t, "Picture"), (TBytes{0x00, 0x01, 0xFF}));
  // A fraction makes a float (and a list of floats); a whole number stays an integer.
  EXPECT_EQ(store_.Get(t, "Weight"), TAttrValue(2.5));
  EXPECT_EQ(store_.Get(t, "Heights"), TAttrValue(TFloatList{1.5, 2.0}));
  EXPECT_EQ(store_.Get(t, "Whole"), TAttrValue(std::int64_t{3}));
  EXPECT_EQ(store_.Get(t, "Mentor"), TAttrValue(TObjectId{0}));  // no object
  EXPECT_TRUE(store_.GetAs<bool>(t, "IsTal"));  // content by default
  EXPECT_FALSE(store_.GetAs<bool>(c, "IsTal"));
  EXPECT_EQ(store_.GetAs<std::string>(c, "GUID").size(), 38u);
}

// One area's content completes an object of another, whichever file comes first.
TEST_F(ContentLoaderTest, ExtendsGivesANamedObjectOfAnotherFileMoreAttributes) {
  Write("a.json", R"({"objects": [{"extends": "c", "attributes": {"Name": "7А", "Teacher": {"ref": "r"}}}]})");
  Write("b.json", R"({"objects": [{"name": "r", "type": 1}, {"name": "c", "type": 3, "attributes": {"Code": 4}}]})");
  std::string error;
  ASSERT_TRUE(Load(&error)) << error;
  const std::int32_t c = loader_.IdOf("c");
  EXPECT_EQ(store_.GetAs<std::string>(c, "Name"), "7А");
  EXPECT_EQ(store_.GetAs<std::int64_t>(c, "Code"), 4);
  EXPECT_EQ(store_.GetAs<TObjectId>(c, "Teacher").value, loader_.IdOf("r"));
  // It made no object of its own: ids follow the two objects of b.json.
  EXPECT_EQ(loader_.IdOf("r"), 1);
  EXPECT_EQ(c, 2);
  EXPECT_FALSE(store_.Exists(3));
}

TEST(ContentLoader, NamesTheFileAndTheFaultOfMalformedContent) {
  struct Case {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"({"objects": [{"type": 3,}]})", "line 1"},
      {R"({"objects": [{"type": 3, "attributes": {"Teacher": {"ref": "nobody"}}}]})",
       R"(no object is named "nobody")"},
      {R"({"objects": [{"name": "x", "type": 3}, {"name": "x", "type": 3}]})", "used twice"},
      {R"({"objects": [{"type": 3, "interface": "IMissing"}]})", R"(no interface "IMissing")"},
      {R"({"objects": [{"type": 999}]})", "no default interface"},
      {R"({"objects": [{"type": 3.5}]})", "not an integer"},
      {R"({"objects": [{"nmae": "x", "type": 3}]})", R"(unknown key "nmae")"},
      {R"({"objects": [{"type": 3, "attributes": {"Mixed": ["a", 1]}}]})", "not both"},
      {R"({"objects": [{"type": 3, "attributes": {"Mixed": [1.5, true]}}]})", "not both"},
      {R"({"objects": [{"type": 3, "attributes": {"ID": 5}}]})", "not written by content"},
      {R"({"objects": [{"attributes": {}}]})", R"(no "type")"},
      {R"({"objects": {}})", "must be a list"},
      {R"({"objects": [{"extends": "nobody", "attributes": {}}]})", "no object of that name"},
      {R"({"objects": [{"name": "x", "type": 3}, {"extends": "x", "type": 3, "attributes": {}}]})",
       R"(has only "attributes")"},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    std::ofstream(std::filesystem::path(dir.path().toStdString()) / "broken.json") << c.text;
    TObjectStore store;
    TContentLoader loader(store, TestRepoId);
    std::string error;
    EXPECT_FALSE(loader.LoadFolder(dir.path().toStdString(), &error)) << c.text;
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace

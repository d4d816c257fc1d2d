// The personal search index in process: its words, matching with any or all words, weights,
// renames, removal and the bound on texts, and entries added, searched and removed from several
// threads at once, as the server's ORB threads do.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "UserSearchIndex.h"

namespace {

using V = std::vector<std::string>;

TUserSearchRecord Record(std::int32_t id, std::string name, std::int32_t type = 13, std::int32_t folder = 0) {
  TUserSearchRecord record;
  record.objectId = id;
  record.folderId = folder;
  record.objectType = type;
  record.name = std::move(name);
  return record;
}

V Names(const std::vector<TUserSearchRecord>& records) {
  V names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

TEST(UserSearchIndexTest, WordsAreLetterAndDigitRunsLowerCased) {
  struct TCase {
    const char* text;
    V words;
  } cases[] = {
      {"Извержение ВУЛКАНА", {"извержение", "вулкана"}},
      {"  мат*  50%_a?b ", {"мат", "50", "a", "b"}},
      {"Ёлка, 3D-модель!", {"ёлка", "3d", "модель"}},
      {"", {}},
      {"*%?", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SearchWords(c.text), c.words);
  }
}

TEST(UserSearchIndexTest, SearchMatchesWordStartsWithAnyOrAllWordsBestWeightFirst) {
  TUserSearchIndex index;
  index.AddText(1, Record(10, "Извержение вулкана"), "Извержение вулкана", 90);
  index.AddText(1, Record(10, "Извержение вулкана"), "Лава стекает по склону", 10);
  index.AddText(1, Record(11, "Вулканы и землетрясения", 20), "Вулканы и землетрясения", 100);
  index.AddText(1, Record(12, "Солнечная система", 16), "Солнечная система", 100);
  index.AddText(2, Record(13, "Вулкан другого учителя"), "Вулкан другого учителя", 100);

  struct TCase {
    const char* words;
    bool all;
    std::int32_t kinds;
    V names;
  } cases[] = {
      {"вулкан", false, 7, {"Вулканы и землетрясения", "Извержение вулкана"}},
      {"ВУЛКАН лава", false, 7, {"Вулканы и землетрясения", "Извержение вулкана"}},  // 100, 90 + 10
      {"вулкан лава", true, 7, {"Извержение вулкана"}},
      {"вулкан солнечная", true, 7, {}},
      {"вулкан солнечная", false, 7, {"Вулканы и землетрясения", "Солнечная система", "Извержение вулкана"}},
      {"вулкан", false, kSearchInfoObjects, {"Извержение вулкана"}},
      {"вулкан", false, kSearchLessons | kSearchArticles, {"Вулканы и землетрясения"}},
      {"склон", false, 7, {"Извержение вулкана"}},
      {"улкан", false, 7, {}},  // a word's start only
      {"*", false, 7, {}},
      {"вулкан*", false, 7, {"Вулканы и землетрясения", "Извержение вулкана"}},
      {"%", false, 7, {}},
      {"", false, 7, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(Names(index.Search(1, c.words, c.all, c.kinds, 100)), c.names);
  }
  EXPECT_EQ(Names(index.Search(1, "вулкан", false, 7, 1)), V{"Вулканы и землетрясения"});
  EXPECT_EQ(Names(index.Search(2, "вулкан", false, 7, 100)), V{"Вулкан другого учителя"});
  EXPECT_TRUE(index.Search(3, "вулкан", false, 7, 100).empty());
}

TEST(UserSearchIndexTest, RenameReplacesTheOldNameAndRemovalForgetsTheWords) {
  TUserSearchIndex index;
  index.AddText(1, Record(10, "Старое имя"), "Старое имя", 90);
  index.AddText(1, Record(10, "Старое имя"), "Описание", 10);
  index.AddText(1, Record(10, "Новое имя"), "Новое имя", 90);
  EXPECT_TRUE(index.Search(1, "старое", false, 7, 10).empty());
  EXPECT_EQ(Names(index.Search(1, "описание", false, 7, 10)), V{"Новое имя"});
  TUserSearchRecord record;
  std::vector<std::pair<std::string, std::int32_t>> texts;
  ASSERT_TRUE(index.Entry(1, 10, record, texts));
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::int32_t>>{{"Описание", 10}, {"Новое имя", 90}}));

  index.AddText(1, Record(11, "Урок", 20, 500), "Урок", 100);
  index.AddText(1, Record(12, "Ещё урок", 20, 501), "Ещё урок", 100);
  EXPECT_TRUE(index.Remove(1, 10));
  EXPECT_FALSE(index.Remove(1, 10));
  EXPECT_TRUE(index.Search(1, "описание", false, 7, 10).empty());
  // By the folder kept with the entry, or by the objects the folder holds now.
  EXPECT_EQ(index.RemoveFolder(1, 500, {}), 1u);
  EXPECT_EQ(index.RemoveFolder(1, 0, {12}), 1u);
  EXPECT_EQ(index.Count(1), 0u);
  EXPECT_TRUE(index.Search(1, "урок", false, 7, 10).empty());
}

TEST(UserSearchIndexTest, AnEntryKeepsABoundedNumberOfTexts) {
  TUserSearchIndex index;
  for (std::size_t i = 0; i < TUserSearchIndex::kMaxTextsPerEntry; ++i)
    EXPECT_TRUE(index.AddText(1, Record(10, "Имя"), "Текст " + std::to_string(i), 1));
  EXPECT_FALSE(index.AddText(1, Record(10, "Имя"), "Ещё один", 1));
  EXPECT_TRUE(index.AddText(1, Record(10, "Имя"), "Текст 3", 5));  // the same text: a new weight
}

TEST(UserSearchIndexTest, ManyThreadsAddSearchAndRemoveAtOnce) {
  TUserSearchIndex index;
  constexpr int kThreads = 4;
  constexpr int kEntries = 300;
  std::atomic<int> found{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEntries; ++i) {
        const std::int32_t id = t * 1000 + i;
        const std::string name = "Запись " + std::to_string(t) + " номер" + std::to_string(i % 10);
        index.AddText(1, Record(id, name), name, 100);
        found += int(index.Search(1, "номер" + std::to_string(i % 10), false, 7, 50).size());
        if (i % 3 == 0) index.Remove(1, id);
      }
      index.RemoveFolder(1, 0, {t * 1000 + 1, t * 1000 + 2});
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_GT(found.load(), 0);
  // Of each thread's entries a third went by their ID, two more with the folder call.
  EXPECT_EQ(index.Count(1), std::size_t(kThreads * (kEntries - kEntries / 3 - 2)));
  EXPECT_EQ(index.Search(1, "запись", false, 7, 100000).size(), index.Count(1));
}

}  // namespace

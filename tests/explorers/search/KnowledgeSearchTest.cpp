// The knowledge-base search of the catalogue pages without a window, against the development
// server over loopback: categories, modes, pages of hits, the media filter, and what a search
// without hits or a failed one leaves.
#include "search/ZynKnowledgeSearch.h"

#include "session/ZynGlobalVariables.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<CORBA::Long> Ids(const TResultObjectInfoList& Hits, CORBA::ULong From = 0, CORBA::ULong To = ~0u) {
  std::vector<CORBA::Long> ids;
  for (CORBA::ULong i = From; i < Hits.length() && i <= To; ++i) ids.push_back(Hits[i].ObjectID);
  return ids;
}

TEST(MediaKindsText, FilterCaptionsGiveTheirCodesJoinedByCommas) {
  struct TCase {
    const char* caption;
    const char* kinds;
  };
  for (const TCase& c : {TCase{"Все", "-1"}, {"Звук", "6,7,8,9"}, {"Иллюстрация", "1,3,10,12,13"}, {"Видео", "2"},
                         {"Виртуальная реальность", "14"}, {"Кино", ""}, {"", ""}}) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(MediaKindsText(QString::fromUtf8(c.caption)), QString::fromUtf8(c.kinds));
  }
}

class KnowledgeSearchTest : public TDevServerFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    ServerRoot = IVarnel::_duplicate(root_.in());
  }
  void TearDown() override { ReleaseSessionGlobals(); }

  TZynKnowledgeSearch search_;
};

TEST_F(KnowledgeSearchTest, EachCategoryIsAskedWithTheModeAndPagesOfTwentyAreCut) {
  EXPECT_EQ(search_.Run(root_, QStringLiteral("десятичные дроби"), true, true, false, false),
            TZynKnowledgeSearch::scLessons);
  EXPECT_EQ(search_.LessonResults.length(), 21u);
  EXPECT_EQ(search_.SearchMode, 1);
  EXPECT_EQ(search_.Run(root_, QStringLiteral("десятичные дроби"), false, true, false, false),
            TZynKnowledgeSearch::scLessons);
  ASSERT_EQ(search_.LessonResults.length(), 45u);
  EXPECT_EQ(search_.SearchMode, 0);
  EXPECT_EQ(search_.MediaResults.length(), 0u);

  struct TCase {
    int page;
    CORBA::ULong first, count;
  };
  for (const TCase& c : {TCase{1, 0, 20}, {2, 20, 20}, {3, 40, 5}, {4, 0, 0}, {0, 0, 0}, {-1, 0, 0}}) {
    SCOPED_TRACE(c.page);
    const TResultObjectInfoList page = SearchPageHits(search_.LessonResults, c.page);
    ASSERT_EQ(page.length(), c.count);
    if (c.count) {
      EXPECT_EQ(Ids(page), Ids(search_.LessonResults, c.first, c.first + c.count - 1));
    }
  }

  // Only the categories wanted are asked; every one with hits is reported.
  EXPECT_EQ(search_.Run(root_, QStringLiteral("вода земля дроби"), false, true, true, true),
            TZynKnowledgeSearch::scLessons | TZynKnowledgeSearch::scMedia | TZynKnowledgeSearch::scEncyclopedia);
  EXPECT_EQ(search_.MediaResults.length(), 10u);
  EXPECT_EQ(search_.EncyclopediaResults.length(), 1u);
  EXPECT_EQ(search_.Run(root_, QStringLiteral("вода земля дроби"), false, false, true, false),
            TZynKnowledgeSearch::scMedia);
  EXPECT_EQ(search_.LessonResults.length(), 0u);
}

TEST_F(KnowledgeSearchTest, ASearchWithoutHitsKeepsTheLastWordsAndLists) {
  ASSERT_EQ(search_.Run(root_, QStringLiteral("дроби"), true, true, false, false), TZynKnowledgeSearch::scLessons);
  const std::vector<CORBA::Long> before = Ids(search_.LessonResults);
  for (const char* words : {"нетакогослова", "   ", ""}) {
    SCOPED_TRACE(words);
    EXPECT_EQ(search_.Run(root_, QString::fromUtf8(words), false, true, true, true), 0);
    EXPECT_EQ(search_.SearchWords, QStringLiteral("дроби"));
    EXPECT_EQ(search_.SearchMode, 1);
    EXPECT_EQ(Ids(search_.LessonResults), before);
  }
}

TEST_F(KnowledgeSearchTest, TheMediaFilterSearchesAgainWithTheLastWordsAndMode) {
  ASSERT_EQ(search_.Run(root_, QStringLiteral("вода"), false, false, true, false), TZynKnowledgeSearch::scMedia);
  ASSERT_EQ(search_.MediaShownResults.length(), 10u);
  struct TCase {
    const char* caption;
    CORBA::ULong shown;
  };
  for (const TCase& c : {TCase{"Звук", 2}, {"Видео", 1}, {"Иллюстрация", 4}, {"Все", 10}}) {
    SCOPED_TRACE(c.caption);
    EXPECT_TRUE(search_.FilterMedia(root_, QString::fromUtf8(c.caption)));
    EXPECT_EQ(search_.MediaShownResults.length(), c.shown);
    EXPECT_EQ(search_.MediaResults.length(), 10u);
  }
  EXPECT_FALSE(search_.FilterMedia(root_, QStringLiteral("Кино")));
  EXPECT_EQ(search_.MediaShownResults.length(), 10u);

  // All words: only the sound whose description names it.
  ASSERT_EQ(search_.Run(root_, QStringLiteral("вода звукозапись"), true, false, true, false),
            TZynKnowledgeSearch::scMedia);
  EXPECT_TRUE(search_.FilterMedia(root_, QStringLiteral("Звук")));
  ASSERT_EQ(search_.MediaShownResults.length(), 1u);
  EXPECT_EQ(std::string(search_.MediaShownResults[0].Name.in()), "Вода в ручье");
}

TEST_F(KnowledgeSearchTest, AFailedSearchChangesNothing) {
  ASSERT_EQ(search_.Run(root_, QStringLiteral("дроби"), false, true, false, false), TZynKnowledgeSearch::scLessons);
  server_->stop();
  EXPECT_ANY_THROW(search_.Run(root_, QStringLiteral("вода"), false, true, true, true));
  EXPECT_ANY_THROW(search_.FilterMedia(root_, QStringLiteral("Звук")));
  EXPECT_EQ(search_.SearchWords, QStringLiteral("дроби"));
  EXPECT_EQ(search_.LessonResults.length(), 45u);
  EXPECT_EQ(search_.MediaShownResults.length(), 0u);
}

}  // namespace

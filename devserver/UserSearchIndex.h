#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The words of a text as the personal index matches them: runs of letters and digits,
// lower-cased, in UTF-8. Anything else (also '*', '%', '?') only separates words.
std::vector<std::string> SearchWords(std::string_view text);
// A query word matches an index word that begins with it.
inline bool SearchWordMatches(std::string_view indexWord, std::string_view queryWord) {
  return indexWord.starts_with(queryWord);
}

// One entry as a search answers it: the record the client filed, and the folder that held
// the object when it was filed (0: none of the user's folders).
struct TUserSearchRecord {
  std::int32_t objectId = 0;
  std::int32_t folderId = 0;
  std::int32_t objectType = 0;
  std::int32_t folderType = 0;
  std::string name;
  std::int32_t browserCode = 0;
  std::int32_t subTypeCode = 0;
  std::int32_t pictogramCode = 0;
};

// The kinds a search may ask for (a set): lessons (20, 21, 24), information objects (13) and
// encyclopaedia articles (16).
enum : std::int32_t { kSearchLessons = 1, kSearchInfoObjects = 2, kSearchArticles = 4 };
std::int32_t SearchKindOfType(std::int32_t objectType);

// The personal search indexes of all users: per user, one entry per object with its texts
// and weights, and a map from each word to the entries whose texts hold it, so that a search
// looks up its words instead of reading every entry. Safe to use from any thread.
class TUserSearchIndex {
 public:
  static constexpr std::size_t kMaxTextsPerEntry = 16;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;

  // Adds text with weight to user's entry of record.objectId, made from record when there is
  // none; otherwise the record replaces the entry's, and when its name changed the texts that
  // were the old name go. The same text again only takes the new weight. False (nothing
  // changed) when the entry already has kMaxTextsPerEntry other texts.
  bool AddText(std::int32_t user, const TUserSearchRecord& record, const std::string& text, std::int32_t weight);
  // Removes user's entry of objectId; whether there was one.
  bool Remove(std::int32_t user, std::int32_t objectId);
  // Removes user's entries filed in folderId and those of the given objects; how many.
  std::size_t RemoveFolder(std::int32_t user, std::int32_t folderId, const std::vector<std::int32_t>& objects);

  // user's entries whose texts hold, for any (all == false) or every word of words, a word that
  // begins with it, of the kinds in the set kinds; best first: the sum of the weights of the
  // matching texts, then by name and object ID. At most limit entries. No word: nothing.
  std::vector<TUserSearchRecord> Search(std::int32_t user, std::string_view words, bool all, std::int32_t kinds,
                                        std::size_t limit) const;

  std::size_t Count(std::int32_t user) const;
  // user's entry of objectId with its texts and weights; false when there is none.
  bool Entry(std::int32_t user, std::int32_t objectId, TUserSearchRecord& record,
             std::vector<std::pair<std::string, std::int32_t>>& texts) const;

 private:
  struct TText {
    std::string text;
    std::int32_t weight = 0;
    std::vector<std::string> words;
  };
  struct TEntry {
    TUserSearchRecord record;
    std::vector<TText> texts;
  };
  struct TUserIndex {
    std::map<std::int32_t, TEntry> entries;
    std::map<std::string, std::set<std::int32_t>, std::less<>> words;  // word -> object IDs
  };

  static void RemoveEntry(TUserIndex& index, std::map<std::int32_t, TEntry>::iterator entry);

  mutable std::shared_mutex mutex_;
  std::map<std::int32_t, TUserIndex> users_;
};

// The media kinds of a knowledge-base search narrowed to kinds: "-1" for every kind (all set,
// codes empty), else decimal codes (0 to 65535) joined by ",", nothing else, at most 64 of them.
// False for any other text.
bool ParseSearchKinds(std::string_view text, bool& all, std::set<std::int32_t>& codes);

#include "UserSearchIndex.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <mutex>

std::vector<std::string> SearchWords(std::string_view text) {
  const QString lower = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower();
  std::vector<std::string> words;
  qsizetype start = -1;
  for (qsizetype i = 0; i <= lower.size(); ++i) {
    const bool inWord = i < lower.size() && lower[i].isLetterOrNumber();
    if (inWord && start < 0) start = i;
    if (!inWord && start >= 0) {
      words.push_back(lower.mid(start, i - start).toStdString());
      start = -1;
    }
  }
  return words;
}

std::int32_t SearchKindOfType(std::int32_t objectType) {
  switch (objectType) {
    case 20:
    case 21:
    case 24:
      return kSearchLessons;
    case 13:
      return kSearchInfoObjects;
    case 16:
      return kSearchArticles;
    default:
      return 0;
  }
}

namespace {

// Every distinct word of an entry's texts.
template <class Texts>
std::set<std::string> WordsOf(const Texts& texts) {
  std::set<std::string> words;
  for (const auto& text : texts) words.insert(text.words.begin(), text.words.end());
  return words;
}

}  // namespace

void TUserSearchIndex::RemoveEntry(TUserIndex& index, std::map<std::int32_t, TEntry>::iterator entry) {
  for (const std::string& word : WordsOf(entry->second.texts)) {
    const auto posting = index.words.find(word);
    if (posting == index.words.end()) continue;
    posting->second.erase(entry->first);
    if (posting->second.empty()) index.words.erase(posting);
  }
  index.entries.erase(entry);
}

bool TUserSearchIndex::AddText(std::int32_t user, const TUserSearchRecord& record, const std::string& text,
                               std::int32_t weight) {
  std::unique_lock lock(mutex_);
  TUserIndex& index = users_[user];
  TEntry& entry = index.entries[record.objectId];
  const std::set<std::string> before = WordsOf(entry.texts);
  std::vector<TText> texts = entry.texts;
  // A renamed object: its old name is no longer a text of it.
  if (!entry.texts.empty() && entry.record.name != record.name)
    std::erase_if(texts, [&](const TText& t) { return t.text == entry.record.name; });
  const auto same = std::find_if(texts.begin(), texts.end(), [&](const TText& t) { return t.text == text; });
  if (same != texts.end()) {
    same->weight = weight;
  } else {
    if (texts.size() >= kMaxTextsPerEntry) {
      if (entry.texts.empty()) index.entries.erase(record.objectId);
      return false;
    }
    texts.push_back(TText{text, weight, SearchWords(text)});
  }
  entry.record = record;
  entry.texts = std::move(texts);
  const std::set<std::string> after = WordsOf(entry.texts);
  for (const std::string& word : before) {
    if (after.contains(word)) continue;
    const auto posting = index.words.find(word);
    if (posting == index.words.end()) continue;
    posting->second.erase(record.objectId);
    if (posting->second.empty()) index.words.erase(posting);
  }
  for (const std::string& word : after) index.words[word].insert(record.objectId);
  return true;
}

bool TUserSearchIndex::Remove(std::int32_t user, std::int32_t objectId) {
  std::unique_lock lock(mutex_);
  const auto index = users_.find(user);
  if (index == users_.end()) return false;
  const auto entry = index->second.entries.find(objectId);
  if (entry == index->second.entries.end()) return false;
  RemoveEntry(index->second, entry);
  return true;
}

std::size_t TUserSearchIndex::RemoveFolder(std::int32_t user, std::int32_t folderId,
                                           const std::vector<std::int32_t>& objects) {
  std::unique_lock lock(mutex_);
  const auto index = users_.find(user);
  if (index == users_.end()) return 0;
  auto& entries = index->second.entries;
  std::size_t removed = 0;
  for (auto entry = entries.begin(); entry != entries.end();) {
    const auto next = std::next(entry);
    const bool filed = folderId != 0 && entry->second.record.folderId == folderId;
    if (filed || std::find(objects.begin(), objects.end(), entry->first) != objects.end()) {
      RemoveEntry(index->second, entry);
      ++removed;
    }
    entry = next;
  }
  return removed;
}

std::vector<TUserSearchRecord> TUserSearchIndex::Search(std::int32_t user, std::string_view words, bool all,
                                                        std::int32_t kinds, std::size_t limit) const {
  std::vector<std::string> query = SearchWords(words);
  std::sort(query.begin(), query.end());
  query.erase(std::unique(query.begin(), query.end()), query.end());
  if (query.empty() || limit == 0) return {};

  std::shared_lock lock(mutex_);
  const auto found = users_.find(user);
  if (found == users_.end()) return {};
  const TUserIndex& index = found->second;

  // The entries holding a word that begins with each query word: a range of the word map.
  std::vector<std::int32_t> candidates;
  bool first = true;
  for (const std::string& word : query) {
    std::vector<std::int32_t> matching;
    for (auto it = index.words.lower_bound(word); it != index.words.end() && SearchWordMatches(it->first, word);
         ++it)
      matching.insert(matching.end(), it->second.begin(), it->second.end());
    std::sort(matching.begin(), matching.end());
    matching.erase(std::unique(matching.begin(), matching.end()), matching.end());
    if (first) {
      candidates = std::move(matching);
      first = false;
    } else if (all) {
      std::vector<std::int32_t> both;
      std::set_intersection(candidates.begin(), candidates.end(), matching.begin(), matching.end(),
                            std::back_inserter(both));
      candidates = std::move(both);
    } else {
      std::vector<std::int32_t> either;
      std::set_union(candidates.begin(), candidates.end(), matching.begin(), matching.end(),
                     std::back_inserter(either));
      candidates = std::move(either);
    }
    if (all && candidates.empty()) return {};
  }

  struct THit {
    const TEntry* entry;
    std::int64_t weight;
  };
  std::vector<THit> hits;
  hits.reserve(candidates.size());
  for (const std::int32_t id : candidates) {
    const TEntry& entry = index.entries.at(id);
    if (!(SearchKindOfType(entry.record.objectType) & kinds)) continue;
    std::int64_t weight = 0;
    for (const TText& text : entry.texts) {
      const bool matches = std::any_of(text.words.begin(), text.words.end(), [&](const std::string& w) {
        return std::any_of(query.begin(), query.end(), [&](const std::string& q) { return SearchWordMatches(w, q); });
      });
      if (matches) weight += text.weight;
    }
    hits.push_back({&entry, weight});
  }
  const auto better = [](const THit& a, const THit& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    if (a.entry->record.name != b.entry->record.name) return a.entry->record.name < b.entry->record.name;
    return a.entry->record.objectId < b.entry->record.objectId;
  };
  const std::size_t count = std::min(limit, hits.size());
  std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), hits.end(), better);
  std::vector<TUserSearchRecord> result;
  result.reserve(count);
  for (std::size_t i = 0; i < count; ++i) result.push_back(hits[i].entry->record);
  return result;
}

std::size_t TUserSearchIndex::Count(std::int32_t user) const {
  std::shared_lock lock(mutex_);
  const auto found = users_.find(user);
  return found == users_.end() ? 0 : found->second.entries.size();
}

bool TUserSearchIndex::Entry(std::int32_t user, std::int32_t objectId, TUserSearchRecord& record,
                             std::vector<std::pair<std::string, std::int32_t>>& texts) const {
  std::shared_lock lock(mutex_);
  texts.clear();
  const auto index = users_.find(user);
  if (index == users_.end()) return false;
  const auto entry = index->second.entries.find(objectId);
  if (entry == index->second.entries.end()) return false;
  record = entry->second.record;
  for (const TText& text : entry->second.texts) texts.emplace_back(text.text, text.weight);
  return true;
}

bool ParseSearchKinds(std::string_view text, bool& all, std::set<std::int32_t>& codes) {
  constexpr std::size_t kMaxCodes = 64;
  constexpr std::int32_t kMaxCode = 65535;
  all = false;
  codes.clear();
  if (text == "-1") {
    all = true;
    return true;
  }
  std::size_t parts = 0;
  std::size_t at = 0;
  while (true) {
    const std::size_t comma = text.find(',', at);
    const std::string_view part = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
    if (part.empty() || part.size() > 5 || ++parts > kMaxCodes) return false;
    std::int32_t code = 0;
    for (const char c : part) {
      if (c < '0' || c > '9') return false;
      code = code * 10 + (c - '0');
    }
    if (code > kMaxCode) return false;
    codes.insert(code);
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  return true;
}

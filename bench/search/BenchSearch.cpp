// bench_search: 200,000 entries in the development server's personal index of teacher1 (seeded
// through the test control in blocks), then IUserSearchManager.Search timed through the client
// over loopback for words that each match about 1% of the entries, against a plain linear scan
// of the same records in this process by the same rule (the index's words, a query word matching
// a word's start, weights summed over the matching texts, best first, at most 10,000). Both
// answers are compared. Target: the search at most 0.5 x the scan's time (median of the runs).
//
//   bench_search [--entries N] [--runs N]
#include "BenchReport.h"

#include "search/ZynSearchUtils.h"

#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"

#include "DevControl.h"
#include "DevServer.h"
#include "UserSearchIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWords = 100;  // each key word is in 1 of kWords entries
constexpr std::size_t kLimit = 10000;
constexpr CORBA::ULong kBlock = 5000;
const std::int32_t kTypes[] = {13, 16, 20, 21, 24};

struct TText {
  std::string text;
  std::int32_t weight;
};
struct TRecord {
  std::int32_t objectId;
  std::int32_t folderId;
  std::int32_t objectType;
  std::string name;
  std::vector<TText> texts;
};

std::string KeyWord(int n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "ключ%03d", n);
  return buffer;
}

std::vector<TRecord> MakeRecords(int count) {
  static const char* const subjects[] = {"Вулканы", "Дроби", "Фотосинтез", "Земля", "Музыка", "Клетка", "Свет"};
  std::vector<TRecord> records;
  records.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    TRecord record;
    record.objectId = 1000000 + i;
    record.folderId = 5000 + i % 40;
    record.objectType = kTypes[i % 5];
    record.name = std::string(subjects[i % 7]) + ": " + KeyWord(i % kWords) + " урок " + std::to_string(i);
    if (record.objectType == 13) {
      record.texts = {{record.name, 90},
                      {"Описание " + KeyWord((i / 7) % kWords) + " для поиска, часть " + std::to_string(i % 13), 10}};
    } else {
      record.texts = {{record.name, 100}};
    }
    records.push_back(std::move(record));
  }
  return records;
}

// The scan: every record's texts split into words and matched, as the server's rule says.
std::vector<std::int32_t> Scan(const std::vector<TRecord>& records, const std::string& words) {
  std::vector<std::string> query = SearchWords(words);
  std::sort(query.begin(), query.end());
  query.erase(std::unique(query.begin(), query.end()), query.end());
  struct THit {
    const TRecord* record;
    std::int64_t weight;
  };
  std::vector<THit> hits;
  for (const TRecord& record : records) {
    std::int64_t weight = 0;
    bool any = false;
    for (const TText& text : record.texts) {
      bool matches = false;
      for (const std::string& word : SearchWords(text.text)) {
        for (const std::string& q : query) matches = matches || SearchWordMatches(word, q);
      }
      if (matches) {
        weight += text.weight;
        any = true;
      }
    }
    if (any && SearchKindOfType(record.objectType) != 0) hits.push_back({&record, weight});
  }
  std::sort(hits.begin(), hits.end(), [](const THit& a, const THit& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    if (a.record->name != b.record->name) return a.record->name < b.record->name;
    return a.record->objectId < b.record->objectId;
  });
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < hits.size() && i < kLimit; ++i) ids.push_back(hits[i].record->objectId);
  return ids;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  QCoreApplication app(argc, argv);
  int entries = 200000;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--entries" && i + 1 < argc)
      entries = std::max(kWords, std::atoi(argv[++i]));
    else if (arg == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: %s [--entries N] [--runs N]\n", argv[0]);
      return 2;
    }
  }

#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "development server: %s\n", qPrintable(error));
    return 1;
  }
  const std::vector<TRecord> records = MakeRecords(entries);
  {
    IVarnelControl_var control = ConnectControl(server);
    ServerRoot = ConnectRoot(server);
    IActiveUser_var session = FindSession(IUserManager_var(ServerRoot->GetUserManager()), server.sessions().front());
    CurrentUser = session->GetUser();

    // Seeding: one index text per line, in blocks.
    std::size_t texts = 0;
    for (const TRecord& record : records) texts += record.texts.size();
    std::vector<std::pair<const TRecord*, const TText*>> lines;
    lines.reserve(texts);
    for (const TRecord& record : records)
      for (const TText& text : record.texts) lines.emplace_back(&record, &text);
    for (std::size_t from = 0; from < lines.size(); from += kBlock) {
      const CORBA::ULong count = CORBA::ULong(std::min<std::size_t>(kBlock, lines.size() - from));
      TUserSearchInfoSeq infos;
      TStringSeq textSeq;
      TLongSeq weights;
      infos.length(count);
      textSeq.length(count);
      weights.length(count);
      for (CORBA::ULong i = 0; i < count; ++i) {
        const auto& [record, text] = lines[from + i];
        infos[i].ObjectID = record->objectId;
        infos[i].UserID = record->folderId;
        infos[i].ObjectType = record->objectType;
        infos[i].FolderType = 7;
        infos[i].Name = CORBA::string_dup(record->name.c_str());
        infos[i].BrowserCode = infos[i].SubTypeCode = infos[i].PictogramCode = 0;
        textSeq[i] = CORBA::string_dup(text->text.c_str());
        weights[i] = text->weight;
      }
      control->AddUserSearchEntries(server.sessions().front(), infos, textSeq, weights);
    }

    IUserSearchManager_var manager;
    if (!GetUserSearchManager(manager)) {
      std::fprintf(stderr, "no user search manager\n");
      return 1;
    }
    const CORBA::Long user = CurrentUserID();
    std::vector<double> searchMs, scanMs;
    std::size_t hits = 0;
    for (int run = 0; run < runs; ++run) {
      const std::string words = KeyWord((run * 37 + 11) % kWords);
      QElapsedTimer timer;
      timer.start();
      TUserSearchInfoSeq_var found = manager->Search(words.c_str(), 0, 7, user);
      searchMs.push_back(double(timer.nsecsElapsed()) / 1e6);
      timer.restart();
      const std::vector<std::int32_t> scanned = Scan(records, words);
      scanMs.push_back(double(timer.nsecsElapsed()) / 1e6);
      bool same = scanned.size() == found->length();
      for (CORBA::ULong i = 0; same && i < found->length(); ++i) same = found[i].ObjectID == scanned[i];
      if (!same) {
        std::fprintf(stderr, "the search and the scan differ for %s: %u against %zu hits\n", words.c_str(),
                     unsigned(found->length()), scanned.size());
        return 1;
      }
      hits += scanned.size();
    }
    const double search = Median(searchMs);
    const double scan = Median(scanMs);
    std::printf("%d entries, %d runs, %.0f hits a search (%.2f%%)\n", entries, runs, double(hits) / runs,
                100.0 * double(hits) / runs / entries);
    bench::RatioLine("personal search: Search through the client %.2f ms, linear scan %.2f ms, ratio %.3f "
                     "(target at most 0.5)",
                     search, scan, scan > 0 ? search / scan : 0.0);
    ReleaseUserSearchManager();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
  }
  return 0;
}

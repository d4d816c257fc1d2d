// bench_search: 200,000 entries in the development server's personal index of teacher1 (seeded
// through the test control in blocks), then IUserSearchManager.Search timed through the client
// over loopback for words that each match about 1% of the entries, against a plain linear scan
// of the same records in this process by the same rule (the index's words, a query word matching
// a word's start, weights summed over the matching texts, best first, at most 10,000). Both
// answers are compared. Target: the search at most 0.5 x the scan's time (median of the runs).
//
// The knowledge-base search the same way: a catalogue theme filing lessons and information
// objects of five media kinds (added to the built-in content), ISearchManager.Search of lessons
// and of information objects and SearchIn of the sound kinds through the client, each against a
// plain scan of the same objects by the server's rule (names weigh 100, an object's description
// and key words 10; best first, then by name). Same target.
//
//   bench_search [--entries N] [--objects N] [--runs N]
#include "BenchReport.h"

#include "search/ZynSearchUtils.h"

#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"

#include "DevControl.h"
#include "DevServer.h"
#include "UserSearchIndex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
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

// The knowledge-base objects: lessons and information objects filed in one catalogue theme.
struct TCatalogueObject {
  std::string guid;
  std::int32_t category;   // 1 lessons, 2 information objects
  std::int32_t pictogram;  // information objects: the kind's code
  std::vector<TText> texts;
  const std::string& name() const { return texts.front().text; }
};

// The demo's media kinds (their codes) the objects' subtypes point at: video, photograph, sound
// recording, music, scheme.
const int kMediaKinds[] = {2, 3, 6, 7, 12};
const char* const kSoundKinds = "6,7,8,9";

std::string CatalogueGuid(int n) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "{6D2F4A80-1B3C-4E5D-8F70-%012X}", 0xC00000000 + n);
  return buffer;
}

std::vector<TCatalogueObject> MakeCatalogue(int count) {
  static const char* const subjects[] = {"Вулканы", "Дроби", "Фотосинтез", "Земля", "Музыка", "Клетка", "Свет"};
  std::vector<TCatalogueObject> objects;
  objects.reserve(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    TCatalogueObject object;
    object.guid = CatalogueGuid(i);
    object.category = i % 2 ? 2 : 1;
    object.pictogram = object.category == 2 ? kMediaKinds[(i / 2) % 5] : 0;
    object.texts = {{std::string(subjects[i % 7]) + ": " + KeyWord((i / 3) % kWords) + " объект " + std::to_string(i),
                     100}};
    if (object.category == 2) {
      object.texts.push_back({"Описание " + KeyWord((i / 11) % kWords) + ", часть " + std::to_string(i % 13), 10});
      object.texts.push_back({"слово" + std::to_string(i % 17) + " " + KeyWord((i / 7) % kWords), 10});
    }
    objects.push_back(std::move(object));
  }
  return objects;
}

// The built-in content (linked) and one more file: a discipline with a theme filing the objects,
// and a subtype of each media kind.
bool WriteCatalogueContent(const QString& folder, const std::vector<TCatalogueObject>& catalogue) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(VINTOR_DEVSERVER_CONTENT_DIR, ec))
    fs::create_symlink(entry.path(), fs::path(folder.toStdString()) / entry.path().filename(), ec);
  if (ec) return false;
  const QJsonObject none{{"ref", QJsonValue()}};
  QJsonArray objects;
  objects.append(QJsonObject{{"name", "bench.search.discipline"}, {"type", 7}, {"interface", "ICommonRDiscipline"},
                             {"attributes", QJsonObject{{"Name", "Поиск"}, {"Kind", 1}, {"Parent", none},
                                                        {"DocumentFileNames", QJsonArray()}, {"Order", 0},
                                                        {"GUID", "{6D2F4A80-1B3C-4E5D-8F70-0000000000A0}"},
                                                        {"IsTal", true}}}});
  for (const int kind : kMediaKinds)
    objects.append(QJsonObject{
        {"name", QStringLiteral("bench.search.subtype.%1").arg(kind)}, {"type", 0}, {"interface", "IInfoObject_SubType"},
        {"attributes", QJsonObject{{"GUID", QStringLiteral("{6D2F4A80-1B3C-4E5D-8F70-0000000000B%1}").arg(kind, 0, 16).toUpper()},
                                   {"Code", 900 + kind},
                                   {"Kind", QJsonObject{{"ref", QStringLiteral("io.kind.%1").arg(kind)}}}}}});
  QJsonArray refs;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const TCatalogueObject& object = catalogue[i];
    const QString name = QStringLiteral("bench.search.object.%1").arg(i);
    refs.append(name);
    if (object.category == 1) {
      objects.append(QJsonObject{
          {"name", name}, {"type", 20}, {"interface", "ILesson"},
          {"attributes", QJsonObject{{"GUID", QString::fromStdString(object.guid)},
                                     {"Name", QString::fromStdString(object.name())}, {"IsTestWork", false},
                                     {"MasterSlide", none}, {"IsTal", true}, {"Owner", none}}}});
    } else {
      objects.append(QJsonObject{
          {"name", name}, {"type", 13},
          {"attributes",
           QJsonObject{{"GUID", QString::fromStdString(object.guid)},
                       {"FilesInfo", QJsonObject{{"MediaFile", ""}, {"SoundFile", ""}}},
                       {"Data", QJsonObject{{"FirstText", QString::fromStdString(object.name())}, {"SecondText", ""},
                                            {"Reserved1", 0}, {"Kind", 1}, {"SubKind", 0}, {"Reserved2", 0}}},
                       {"SubType", QJsonObject{{"ref", QStringLiteral("bench.search.subtype.%1").arg(object.pictogram)}}},
                       {"BrowserType", QJsonObject{{"ref", "catalogue.browsertype"}}},
                       {"Description", QString::fromStdString(object.texts[1].text)},
                       {"Keywords", QString::fromStdString(object.texts[2].text)}, {"IsTal", true},
                       {"Owner", none}}}});
    }
  }
  objects.append(QJsonObject{{"name", "bench.search.theme"}, {"type", 19}, {"interface", "IRLessonsTheme"},
                             {"attributes", QJsonObject{{"Name", "Объекты для поиска"},
                                                        {"Parent", QJsonObject{{"ref", "bench.search.discipline"}}},
                                                        {"DocumentFileNames", QJsonArray()}, {"Order", 1},
                                                        {"GUID", "{6D2F4A80-1B3C-4E5D-8F70-0000000000A1}"},
                                                        {"IsTal", true}, {"Objects", QJsonObject{{"refs", refs}}}}}});
  QFile file(folder + "/bench-search.json");
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(QJsonObject{{"objects", objects}}).toJson(QJsonDocument::Compact));
  return true;
}

// The scan of the knowledge base: the objects of category whose kind is in kinds (empty: any).
std::vector<std::string> ScanCatalogue(const std::vector<TCatalogueObject>& catalogue, const std::string& words,
                                       std::int32_t category, const std::set<std::int32_t>& kinds) {
  std::vector<std::string> query = SearchWords(words);
  std::sort(query.begin(), query.end());
  query.erase(std::unique(query.begin(), query.end()), query.end());
  struct THit {
    const TCatalogueObject* object;
    std::int64_t weight;
  };
  std::vector<THit> hits;
  for (const TCatalogueObject& object : catalogue) {
    if (object.category != category || (!kinds.empty() && !kinds.contains(object.pictogram))) continue;
    std::int64_t weight = 0;
    bool any = false;
    for (const TText& text : object.texts) {
      bool matches = false;
      for (const std::string& word : SearchWords(text.text))
        for (const std::string& q : query) matches = matches || SearchWordMatches(word, q);
      if (matches) {
        weight += text.weight;
        any = true;
      }
    }
    if (any) hits.push_back({&object, weight});
  }
  std::sort(hits.begin(), hits.end(), [](const THit& a, const THit& b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.object->name() < b.object->name();
  });
  std::vector<std::string> guids;
  for (std::size_t i = 0; i < hits.size() && i < kLimit; ++i) guids.push_back(hits[i].object->guid);
  return guids;
}

bool SameHits(const TResultObjectInfoList& found, const std::vector<std::string>& scanned) {
  if (found.length() != scanned.size()) return false;
  for (CORBA::ULong i = 0; i < found.length(); ++i)
    if (scanned[i] != found[i].GUID.in()) return false;
  return true;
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
  int catalogueObjects = 50000;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--entries" && i + 1 < argc)
      entries = std::max(kWords, std::atoi(argv[++i]));
    else if (arg == "--objects" && i + 1 < argc)
      catalogueObjects = std::max(3 * kWords, std::atoi(argv[++i]));
    else if (arg == "--runs" && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr, "usage: %s [--entries N] [--objects N] [--runs N]\n", argv[0]);
      return 2;
    }
  }

#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif
  const std::vector<TCatalogueObject> catalogue = MakeCatalogue(catalogueObjects);
  QTemporaryDir content;
  if (!content.isValid() || !WriteCatalogueContent(content.path(), catalogue)) {
    std::fprintf(stderr, "cannot write the content\n");
    return 1;
  }
  DevServer::Options options;
  options.contentDir = content.path();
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

    // The knowledge base: the first search builds the server's index, so a round before the timed ones.
    ISearchManager_var catalogueSearch = ServerRoot->GetSearchManager();
    if (CORBA::is_nil(catalogueSearch)) {
      std::fprintf(stderr, "no search manager\n");
      return 1;
    }
    struct TFigure {
      const char* what;
      std::int32_t category;
      const char* kinds;  // SearchIn of these kinds; null: Search of the category
      std::vector<double> searchMs, scanMs;
      std::size_t hits = 0;
    };
    TFigure figures[] = {{"Search of lessons", 1, nullptr, {}, {}},
                         {"Search of information objects", 2, nullptr, {}, {}},
                         {"SearchIn of the sound kinds", 2, kSoundKinds, {}, {}}};
    const std::set<std::int32_t> sound = {6, 7, 8, 9};
    for (int run = -1; run < runs; ++run) {
      const std::string words = KeyWord((run + 100) * 37 % kWords);
      for (TFigure& figure : figures) {
        QElapsedTimer timer;
        timer.start();
        TResultObjectInfoList_var found = figure.kinds ? catalogueSearch->SearchIn(words.c_str(), figure.kinds, 1)
                                                       : catalogueSearch->Search(words.c_str(), figure.category, 1);
        const double searchTime = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        const std::vector<std::string> scanned =
            ScanCatalogue(catalogue, words, figure.category, figure.kinds ? sound : std::set<std::int32_t>{});
        const double scanTime = double(timer.nsecsElapsed()) / 1e6;
        if (!SameHits(found.in(), scanned)) {
          std::fprintf(stderr, "%s and the scan differ for %s: %u against %zu hits\n", figure.what, words.c_str(),
                       unsigned(found->length()), scanned.size());
          return 1;
        }
        if (run < 0) continue;
        figure.searchMs.push_back(searchTime);
        figure.scanMs.push_back(scanTime);
        figure.hits += scanned.size();
      }
    }
    std::printf("knowledge base: %d objects (lessons and information objects, half each), %d runs\n",
                catalogueObjects, runs);
    for (const TFigure& figure : figures) {
      const double a = Median(figure.searchMs), b = Median(figure.scanMs);
      bench::RatioLine("knowledge base, %s (%.0f hits): through the client %.2f ms, linear scan %.2f ms, ratio %.3f "
                       "(target at most 0.5)",
                       figure.what, double(figure.hits) / runs, a, b, b > 0 ? a / b : 0.0);
    }
    ReleaseUserSearchManager();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
  }
  return 0;
}

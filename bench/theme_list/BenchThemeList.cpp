// Choosing a catalogue theme of 1,000 lessons in the briefcase explorer: from the theme's choice
// until the list page with its lessons is painted (previews off, as the list opens), against the
// floor of the same remote calls made one after another through the stubs (the theme's lesson
// list, then each lesson's type, test-work flag, name and id) followed by a QListView over the
// same names, shown and painted once. Then, with previews switched on, the time from the choice
// until every preview is in.
//
//   bench_theme_list [--rounds N]

#include "BenchReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynDSExplorerGrid.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"
#include "frmTalForm.h"
#include "frmZynCommonBriefCaseExplorer.h"
#include "objects/ZynActiveUserUtils.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kLessons = 1000;
const char* const kTheme = "{4B1D7E30-5C2A-4E8F-9A16-B00000000001}";

QString LessonGuid(int Index) {
  return QStringLiteral("{4B1D7E30-5C2A-4E8F-9A16-%1}").arg(0xB10000000000LL + Index, 12, 16, QLatin1Char('0')).toUpper();
}

// The built-in content with one more file: a lesson discipline with a theme of 1,000 lessons.
bool MakeContent(const QString& Folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(VINTOR_DEVSERVER_CONTENT_DIR, ec))
    fs::create_symlink(entry.path(), fs::path(Folder.toStdString()) / entry.path().filename(), ec);
  QJsonArray objects;
  objects.append(QJsonObject{{"name", "bench.discipline"}, {"type", 7}, {"interface", "ICommonRDiscipline"},
                             {"attributes", QJsonObject{{"Name", "Астрономия"}, {"Kind", 1},
                                                        {"Parent", QJsonObject{{"ref", QJsonValue()}}},
                                                        {"DocumentFileNames", QJsonArray()}, {"Order", 0},
                                                        {"GUID", "{4B1D7E30-5C2A-4E8F-9A16-B00000000000}"},
                                                        {"IsTal", true}}}});
  QJsonArray refs;
  for (int i = 0; i < kLessons; ++i) {
    const QString name = QStringLiteral("bench.lesson.%1").arg(i);
    refs.append(name);
    objects.append(QJsonObject{
        {"name", name}, {"type", 20}, {"interface", "ILesson"},
        {"attributes", QJsonObject{{"GUID", LessonGuid(i)},
                                   {"Name", QStringLiteral("Звёздное небо. Урок %1").arg(i + 1, 4, 10, QLatin1Char('0'))},
                                   {"IsTestWork", false}, {"MasterSlide", QJsonObject{{"ref", QJsonValue()}}},
                                   {"IsTal", true}, {"Owner", QJsonObject{{"ref", QJsonValue()}}}}}});
  }
  objects.append(QJsonObject{{"name", "bench.theme"}, {"type", 19}, {"interface", "IRLessonsTheme"},
                             {"attributes", QJsonObject{{"Name", "Тысяча уроков"},
                                                        {"Parent", QJsonObject{{"ref", "bench.discipline"}}},
                                                        {"DocumentFileNames", QJsonArray()}, {"Order", 1},
                                                        {"GUID", kTheme}, {"IsTal", true},
                                                        {"Objects", QJsonObject{{"refs", refs}}}}}});
  QFile file(Folder + "/bench-theme-list.json");
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(QJsonObject{{"objects", objects}}).toJson(QJsonDocument::Compact));
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Ms(Clock::time_point Since) { return std::chrono::duration<double, std::milli>(Clock::now() - Since).count(); }

// The floor: the same remote calls one after another, then the names in a plain list painted once.
bool ShowBare(IRLessonsTheme_ptr Theme, QStringListModel& Model, QListView& View) {
  IRLessonList_var list = Theme->GetLessons();
  TRLessonSeq_var lessons = list->GetLessons();
  QStringList names;
  names.reserve(int(lessons->length()));
  for (CORBA::ULong i = 0; i < lessons->length(); ++i) {
    ILesson_ptr lesson = lessons[i];
    if (lesson->GetObjectType() != 20) return false;
    (void)lesson->GetIsTestWork();
    names.append(QString::fromUtf8(CORBA::String_var(lesson->GetName()).in()));
    (void)lesson->GetID();
  }
  Model.setStringList(names);
  View.repaint();
  return names.size() == kLessons;
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 15;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);

  QTemporaryDir content;
  if (!content.isValid() || !MakeContent(content.path())) return 1;
  DevServer::Options options;
  options.contentDir = content.path();
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "cannot start the development server: %s\n", qPrintable(error));
    return 1;
  }
  QTemporaryDir settings;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = server.port();
  if (!VNApplication()->Connect()) return 1;
  LoginWithParams(server.sessions()[0], 0);
  LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  IRLessonsTheme_var theme;
  if (!IntfToRLessonsTheme(IBaseObject_var(ServerRoot->GetObjectByGUID(kTheme)), theme)) return 1;

  int result = 0;
  {
    auto explorer = MakeForm<TfrmZynCommonBriefCaseExplorer>();
    explorer->resize(1000, 700);
    explorer->show();
    if (!QTest::qWaitForWindowExposed(explorer.get())) return 1;
    // The discipline chosen, its tree shown; the theme's node is what the user clicks.
    TZynDSRLessonDisciplineViewer* disciplines = explorer->LessonDisciplines();
    const int row = disciplines->IndexOfObject(IBaseObject_var(theme->GetParent()));
    if (row < 0) return 1;
    disciplines->SetCurrentRow(disciplines->GetRow(row));
    TZynRCThemeViewer* tree = explorer->LessonThemeTree();
    QTreeWidgetItem* node = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    if (!node || !tree->OnThemeSelect) return 1;
    tree->setCurrentItem(node);
    TZynDSExplorerGrid* grid = explorer->LessonListGrid();
    QApplication::processEvents();

    QWidget plain;
    plain.resize(explorer->ListPage()->size());
    QStringListModel model;
    QListView view(&plain);
    view.setModel(&model);
    view.resize(plain.size());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain)) return 1;

    std::vector<double> chosen, bare;
    for (int round = -1; round < rounds; ++round) {
      explorer->PageControl()->setCurrentWidget(explorer->RubricatorPage());
      QApplication::processEvents();
      auto start = Clock::now();
      tree->OnThemeSelect(tree, node);
      explorer->ListPage()->repaint();
      const double a = Ms(start);
      if (grid->GetRowCount() != kLessons || explorer->PageControl()->currentWidget() != explorer->ListPage())
        return 1;
      QApplication::processEvents();

      model.setStringList({});
      start = Clock::now();
      if (!ShowBare(theme.in(), model, view)) return 1;
      const double b = Ms(start);
      if (round >= 0) {
        chosen.push_back(a);
        bare.push_back(b);
      }
    }
    const double a = Median(chosen), b = Median(bare);
    std::printf("theme of %d lessons chosen until its list is painted (%d rounds, median): %.2f ms\n", kLessons, rounds,
                a);
    std::printf("floor: the same remote calls, then a QListView of the names painted once: %.2f ms\n", b);
    bench::RatioLine("theme list ratio %.2f (target at most 1.3)", a / b);

    // Previews on: from the choice until every preview is in.
    explorer->PageControl()->setCurrentWidget(explorer->RubricatorPage());
    grid->SetShowPreviews(true);
    QApplication::processEvents();
    auto start = Clock::now();
    tree->OnThemeSelect(tree, node);
    grid->StartPreviewLoading();
    while (!grid->AllPreviewsLoaded && Ms(start) < 120000) QApplication::processEvents();
    std::printf("previews on: every preview of %d lessons in after %.0f ms%s\n", kLessons, Ms(start),
                grid->AllPreviewsLoaded ? "" : " (not all in, stopped)");
    if (!grid->AllPreviewsLoaded) result = 1;
  }
  ReleaseActiveUserCaches();
  theme = IRLessonsTheme::_nil();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return result;
}

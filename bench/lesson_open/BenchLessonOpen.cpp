// Opening a lesson: from the lesson's reference until the first item's model is in the
// lesson-objects pool and its media files are in an empty cache, against the floor made of the
// same remote calls one after another with the stubs plus the TFTP downloads of the same files.
// The same open until the first item is painted in the item editor, against the same calls and
// downloads followed by the slide shown on a plain screen.
// The same open through the navigator strip (the lesson set, its list read with the visible
// thumbnails drawn, the first item selected into the editor) until the first slide is painted,
// against the same floor and against the editor alone.
// Then the resident memory after opening and closing the 40-item lesson 20 times.
// Last the player: the lesson opened in the teacher player (made before, media in the cache) by
// ShowLessonInTeacherPlayer until its first slide is painted, against the floor of the same
// remote calls made one after another through the stubs and the slide on a plain screen.
// The slide floors show the first slide's texts (RTF reader into QTextEdits) and pictures
// (QImageReader into QLabels) at their boxes on one plain widget painted once; the floors of
// calls and downloads alone are printed as old floors.
//
//   bench_lesson_open [--rounds N] [--calls] [--editor | --navigator]   (--calls: the remote calls
//   of one round of the editor, the navigator and the player, both ways; --editor: only the
//   editor's part; --navigator: only the editor's and the navigator's parts, for profiling)

#include "BenchReport.h"
#include "PlainScreen.h"
#include "ServedOperations.h"

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynLCLIEditor.h"
#include "ZynLCLIViewer.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLCUtils.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"
#include "ZynServerFiles.h"
#include "ZynVRLSlideLayouts.h"
#include "ZynVNApplication.h"
#include "dtmdlZynSkinData.h"
#include "frmTalForm.h"
#include "frmZynTeacherLP.h"

using Clock = std::chrono::steady_clock;

namespace {

const char* const kBenchLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B05}";

void ClearFolder(const QString& folder) {
  QDir dir(folder);
  dir.removeRecursively();
  QDir().mkpath(folder);
}

long ResidentKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// The media names of a slide model's items.
QStringList MediaOf(TZynVRLLessonST* model) {
  QStringList names;
  if (TZynVRLLessonSlide* slide = AsSlideModel(model))
    for (const auto& item : slide->Items)
      if (!item->StaticIO.MediaPath.isEmpty()) names << item->StaticIO.MediaPath;
  return names;
}

// The program's way: the pool's loader builds the first item while the main thread asks for it;
// its media go through the cache from their media folders.
bool OpenWithPool(ILesson_ptr lesson) {
  TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
  const ILessonItemList_var items = lesson->GetLessonItems();
  pool.StartLoading(items);
  const ILessonItem_var first = items->GetLessonItem(0);
  const CORBA::Long key = first->GetObjectKey();
  TZynVRLLessonSTPtr model = pool.GetModel(key);
  if (!model) model = pool.AddModel(key, CreateLessonSTModel(first));
  if (!model) return false;
  for (const QString& name : MediaOf(model.get())) {
    QString local;
    FetchMediaFile(name, QString(), 0, local);
    if (local == name) return false;
  }
  return true;
}

// The program's way in the constructor: the pool's loader starts, the editor shows the first
// item (its model from the pool, its media through the cache, its containers made and filled)
// and paints it.
// Not inlined, so that a profiler can count it alone (callgrind --toggle-collect).
[[gnu::noinline]] bool OpenInEditor(ILesson_ptr lesson, QWidget& host) {
  TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
  const ILessonItemList_var items = lesson->GetLessonItems();
  pool.StartLoading(items);
  const ILessonItem_var first = items->GetLessonItem(0);
  TZynLCLIEditor* editor = MakeEditor<TZynLCLIEditor>(&host, GetSkinData());
  editor->SetEditable(true);
  editor->SetItem(first);
  std::vector<TZynCommonLIIOContainer*> containers;
  TZynLCLIEditor::CollectIOContainers(editor, containers);
  editor->repaint();
  const bool shown = !containers.empty() && editor->isVisible();
  delete editor;
  return shown;
}

// The constructor's way through the strip: the navigator takes the lesson, reads its list and
// draws the thumbnails in sight (the pool's loader started), selects the first item, which the
// editor shows; both paint.
[[gnu::noinline]] bool OpenThroughNavigator(ILesson_ptr lesson, QWidget& window, QWidget& editorHost) {
  auto* navigator = new TZynNavigatorOfLesson(&window);
  navigator->setGeometry(0, 0, window.width(), 84);
  TZynLCLIEditor* editor = MakeEditor<TZynLCLIEditor>(&editorHost, GetSkinData());
  editor->SetEditable(true);
  navigator->OnSelected = [editor](TZynCustomNavigatorOfLesson* Sender, int, int Selected) {
    const TZynNavigatorOfLessonItem* item = Sender->GetItem(Selected);
    if (!item) return;
    editor->SetItemKey(item->ObjectKey());
    editor->SetItem(item->LessonItem());
  };
  navigator->SetLesson(lesson);
  navigator->Reload();
  navigator->repaint();
  std::vector<TZynCommonLIIOContainer*> containers;
  TZynLCLIEditor::CollectIOContainers(editor, containers);
  editor->repaint();
  const bool shown = !containers.empty() && editor->isVisible() && navigator->CurrentIndex() == 0;
  delete editor;
  delete navigator;
  return shown;
}

// A placed object of the first slide: its box in design units and its downloaded file.
struct TPlacedFile {
  QRect Box;
  QString Path;
};

// The old floor: the same remote calls one after another, then the TFTP downloads; the placed
// objects' boxes and files when asked for.
bool OpenBare(ILesson_ptr lesson, const QString& host, int port, const QString& cache,
              std::vector<TPlacedFile>* Placed = nullptr) {
  const ILessonItemList_var items = lesson->GetLessonItems();
  if (items->GetCount() < 1) return false;
  const ILessonItem_var first = items->GetLessonItem(0);
  first->GetObjectKey();
  if (first->GetObjectType() != 25) return false;
  const ILessonSlide_var slide = ILessonSlide::_narrow(first);
  TLIObjectSeq_var objects = slide->GetLIObjects();
  QStringList names;
  std::vector<QRect> boxes;
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    const TLIObjectPlacement placement = objects[i]->GetPlacement();
    objects[i]->GetIsTal();
    const IInfoObject_var info = objects[i]->GetInfoObject();
    if (CORBA::is_nil(info)) continue;
    const TIOFilesInfo_var files = info->GetFilesInfo();
    names << QString::fromUtf8(files->MediaFile.in());
    const TRect& r = placement.Position;
    boxes.push_back(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)));
  }
  for (int i = 0; i < names.size(); ++i) {
    const QString local = cache + FileNamePart(names[i]);
    if (!TftpGet(host, port, MediaFilePath(names[i]), local)) return false;
    if (Placed) Placed->push_back({boxes[std::size_t(i)], local});
  }
  return true;
}

// The slide the plainest Qt way: each placed object's file at its box, scaled from the design
// size to the screen's as the slide views scale, on one plain widget painted once.
bool ShowPlain(const std::vector<TPlacedFile>& Placed, QSize Size) {
  bench::TPlainScreen screen(Size);
  const double scale = std::min(Size.width() / double(DesignWidth), Size.height() / double(DesignHeight));
  for (const TPlacedFile& placed : Placed) {
    const QRect& b = placed.Box;
    const QRect box(qRound(b.x() * scale), qRound(b.y() * scale), qRound(b.width() * scale), qRound(b.height() * scale));
    if (!screen.AddFile(placed.Path, box)) return false;
  }
  screen.Paint();
  return true;
}

// The fair floor: the same remote calls and downloads one after another, then the slide shown
// the plainest Qt way at the editor's size.
bool OpenPlain(ILesson_ptr lesson, const QString& host, int port, const QString& cache, QSize Size) {
  std::vector<TPlacedFile> placed;
  return OpenBare(lesson, host, port, cache, &placed) && ShowPlain(placed, Size);
}

// The player's way: the lesson opened in the teacher player (made before) as the lessons page
// opens it, until the first slide has been painted.
bool OpenInPlayer(ILesson_ptr lesson, QWidget* mainWindow) {
  ShowLessonInTeacherPlayer(lesson, mainWindow, 0, 1, true, false);
  TfrmZynTeacherLP* player = TeacherPlayer();
  if (!player || !player->Viewer || player->CurrentIndex != 0) return false;
  player->repaint();
  std::vector<TZynCommonLIIOContainer*> containers;
  TZynLCLIEditor::CollectIOContainers(player->Viewer, containers);
  return !containers.empty() && player->Viewer->isVisible();
}

void PrintCalls(IVarnelControl_ptr control, const QStringList& operations, const char* what) {
  std::printf("%s:", what);
  for (const QString& op : operations)
    if (const auto n = control->GetCallCount(op.toLatin1().constData()))
      std::printf(" %s=%lld", qPrintable(op), static_cast<long long>(n));
  std::printf("\n");
  control->ResetCallCounts();
}

// The player's floor: the remote calls the teacher player makes until its first slide is shown
// (counted with --calls), one after another through the stubs, the media in the cache and the
// first slide's placed objects at hand as the pool's cached model has them: the lesson; its list
// read by the navigator (keys and types), again by the pool's loader (keys) and by the parts menu
// (names); two thumbnails; the slide's layout; its objects' information objects with their data,
// files and, for the two texts, links; the history's ID.
bool PlayerFloor(ILesson_ptr lesson, const TLIObjectSeq& objects) {
  for (int i = 0; i < 8; ++i) lesson->GetObjectKey();
  for (int i = 0; i < 5; ++i) lesson->GetObjectType();
  lesson->GetIsTal();
  const ILessonMasterSlide_var master = lesson->GetMasterSlide();
  const TLessonVariantSeq_var variants = lesson->GetVariants();
  for (int i = 0; i < 2; ++i) CORBA::String_var(lesson->GetName());
  const ILessonItemList_var list = lesson->GetLessonItems();
  const CORBA::Long count = list->GetCount();
  ILessonItem_var first;
  for (CORBA::Long i = 0; i < count; ++i) {
    const ILessonItem_var item = list->GetLessonItem(i);
    item->GetObjectKey();
    item->GetObjectType();
    if (i == 0) first = item;
  }
  list->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) ILessonItem_var(list->GetLessonItem(i))->GetObjectKey();
  const ILessonItemList_var menu = lesson->GetLessonItems();
  for (CORBA::Long i = 0, n = menu->GetCount(); i < n; ++i)
    CORBA::String_var(ILessonItem_var(menu->GetLessonItem(i))->GetName());
  if (CORBA::is_nil(first)) return false;
  for (int i = 0; i < 2; ++i) TTalSchoolPicture_var(first->GetPreview());
  const ILessonSlide_var slide = ILessonSlide::_narrow(first);
  if (CORBA::is_nil(slide)) return false;
  for (int i = 0; i < 2; ++i) slide->GetLessonSlideType();
  int texts = 0;
  for (CORBA::ULong i = 0; i < objects.length(); ++i) {
    const IInfoObject_var info = objects[i]->GetInfoObject();
    if (CORBA::is_nil(info)) continue;
    const TIOData_var data = info->GetData();
    const TIOFilesInfo_var files = info->GetFilesInfo();
    if (texts < 2 &&
        QString::fromUtf8(files->MediaFile.in()).endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) {
      ++texts;
      TInfoObjectLinkSeq_var(info->GetLinks());
    }
  }
  first->GetID();
  return true;
}

// CPU time of the whole process (every thread, the ORB's and the pool loader's too), or of the
// calling thread alone, in ms.
double CpuMs(int Who = RUSAGE_SELF) {
  rusage usage{};
  getrusage(Who, &usage);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 15;
  bool calls = false;
  bool editorOnly = false;
  bool navigatorOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--calls") == 0) calls = true;
    if (std::strcmp(argv[i], "--editor") == 0) editorOnly = true;
    if (std::strcmp(argv[i], "--navigator") == 0) navigatorOnly = true;
  }
  const QStringList operations = calls ? bench::ServedOperations() : QStringList();
#ifdef VINTOR_DEVSERVER_PATH
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
#endif

  DevServer::Options options;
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
  const IVarnelControl_var control = ConnectControl(server);
  const ILesson_var lesson = AsLesson(IBaseObject_var(control->FindObjectByGUID(kBenchLesson)));
  if (CORBA::is_nil(lesson)) return 1;
  const QString cache = VNApplication()->Options().CachePath;

  if (!editorOnly && !navigatorOnly) {
    // One warm-up of each, then alternating rounds, each from an empty cache and an empty pool.
    std::vector<double> pooled, bare;
    for (int round = -1; round < rounds; ++round) {
      ClearFolder(cache);
      CreateLessonObjectsPool();
      auto start = Clock::now();
      if (!OpenWithPool(lesson)) return 1;
      const double a = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      FreeLessonObjectsPool();  // stops the loader, which goes on with the other items meanwhile

      ClearFolder(cache);
      start = Clock::now();
      if (!OpenBare(lesson, "127.0.0.1", server.tftpPort(), cache)) return 1;
      const double b = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (round >= 0) {
        pooled.push_back(a);
        bare.push_back(b);
      }
    }
    const double a = Median(pooled), b = Median(bare);
    // The earlier measure, against calls and downloads alone: a record, its target withdrawn.
    std::printf("lesson open (first item's model and media, %d rounds, median): %.2f ms\n", rounds, a);
    bench::OldFloorLine("old floor: same calls one after another, same TFTP downloads: %.2f ms (%.2f x)", b, a / b);
  }

  // The first slide until it is painted in the editor, against the same floor.
  QWidget host;
  host.resize(1000, 625);
  host.show();
  std::vector<double> painted, floor, paintedCpu, floorCpu, paintedMain, floorMain, oldFloor;
  for (int round = -1; round < rounds; ++round) {
    ClearFolder(cache);
    CreateLessonObjectsPool();
    if (calls && round == 0) control->ResetCallCounts();
    auto start = Clock::now();
    double cpu = CpuMs();
    double main = CpuMs(RUSAGE_THREAD);
    if (!OpenInEditor(lesson, host)) return 1;
    const double e = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double ec = CpuMs() - cpu;
    const double em = CpuMs(RUSAGE_THREAD) - main;
    // The pool's loader goes on with the other items: its calls are counted only up to here.
    if (calls && round == 0) PrintCalls(control, operations, "editor");
    FreeLessonObjectsPool();

    ClearFolder(cache);
    start = Clock::now();
    cpu = CpuMs();
    main = CpuMs(RUSAGE_THREAD);
    if (!OpenPlain(lesson, "127.0.0.1", server.tftpPort(), cache, host.size())) return 1;
    const double b2 = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double b2c = CpuMs() - cpu;
    const double b2m = CpuMs(RUSAGE_THREAD) - main;
    if (calls && round == 0) PrintCalls(control, operations, "editor floor");

    ClearFolder(cache);
    start = Clock::now();
    if (!OpenBare(lesson, "127.0.0.1", server.tftpPort(), cache)) return 1;
    const double old = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (round >= 0) {
      painted.push_back(e);
      floor.push_back(b2);
      paintedCpu.push_back(ec);
      floorCpu.push_back(b2c);
      paintedMain.push_back(em);
      floorMain.push_back(b2m);
      oldFloor.push_back(old);
    }
  }
  const double e = Median(painted), f = Median(floor);
  const double ec = Median(paintedCpu), fc = Median(floorCpu);
  const double em = Median(paintedMain), fm = Median(floorMain);
  std::printf(
      "first slide painted in the editor (%d rounds, median):       %.2f ms (CPU %.2f ms, main thread %.2f "
      "ms)\n",
      rounds, e, ec, em);
  std::printf(
      "floor (same calls and downloads, the slide's texts and pictures on a plain screen, one paint): %.2f ms "
      "(CPU %.2f ms, main thread %.2f ms)\n",
      f, fc, fm);
  bench::RatioLine("ratio: %.2f (CPU %.2f, main thread %.2f; target at most 1.50)", e / f, ec / fc, em / fm);
  bench::OldFloorLine("same calls and downloads only: %.2f ms (%.2f x)", Median(oldFloor), e / Median(oldFloor));

  if (!editorOnly) {
    // The first slide through the navigator until it is painted in the editor, same floor.
    QWidget window;
    window.resize(1000, 720);
    QWidget editorHost(&window);
    editorHost.setGeometry(0, 95, 1000, 625);
    window.show();
    std::vector<double> navigated, navFloor, navOldFloor;
    for (int round = -1; round < rounds; ++round) {
      ClearFolder(cache);
      CreateLessonObjectsPool();
      if (calls && round == 0) control->ResetCallCounts();
      auto start = Clock::now();
      if (!OpenThroughNavigator(lesson, window, editorHost)) return 1;
      const double n = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (calls && round == 0) PrintCalls(control, operations, "navigator");
      FreeLessonObjectsPool();

      ClearFolder(cache);
      start = Clock::now();
      if (!OpenPlain(lesson, "127.0.0.1", server.tftpPort(), cache, editorHost.size())) return 1;
      const double b3 = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

      ClearFolder(cache);
      start = Clock::now();
      if (!OpenBare(lesson, "127.0.0.1", server.tftpPort(), cache)) return 1;
      const double old = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (round >= 0) {
        navigated.push_back(n);
        navFloor.push_back(b3);
        navOldFloor.push_back(old);
      }
    }
    const double n = Median(navigated), nf = Median(navFloor);
    std::printf("first slide through the navigator, painted (%d rounds, median): %.2f ms\n", rounds, n);
    std::printf("floor (same calls and downloads, the slide on a plain screen, one paint): %.2f ms\n", nf);
    bench::RatioLine("ratio: %.2f (target at most 1.50)", n / nf);
    bench::RatioLine("through the navigator against the editor alone: ratio %.2f (target at most 1.20)", n / e);
    bench::OldFloorLine("same calls and downloads only: %.2f ms (%.2f x)", Median(navOldFloor), n / Median(navOldFloor));
  }

  if (!editorOnly && !navigatorOnly) {

    // The player: made once and the media cached by a first open; then each round opens the lesson
    // in it until the first slide is painted, against the floor of the same remote calls.
    {
      LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
      CreateLessonObjectsPool();
      QWidget mainWindow;
      mainWindow.resize(1024, 768);
      TfrmTalForm::SetApplicationMainForm(&mainWindow);
      // The first slide's placed objects, as the pool's cached model holds them.
      const ILessonSlide_var firstSlide = ILessonSlide::_narrow(
          ILessonItem_var(ILessonItemList_var(lesson->GetLessonItems())->GetLessonItem(0)));
      if (CORBA::is_nil(firstSlide)) return 1;
      const TLIObjectSeq_var firstObjects = firstSlide->GetLIObjects();
      // The floor's copies of the first slide's files, fetched once as the player's are cached.
      QTemporaryDir floorFiles;
      std::vector<TPlacedFile> placed;
      if (!OpenBare(lesson, "127.0.0.1", server.tftpPort(), floorFiles.path() + '/', &placed)) return 1;
      QSize slideSize;
      std::vector<double> played, playFloor, playOldFloor;
      for (int round = -1; round < rounds; ++round) {
        if (calls && round == 0) control->ResetCallCounts();
        auto start = Clock::now();
        if (!OpenInPlayer(lesson, &mainWindow)) return 1;
        const double p = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (round < 0) slideSize = TeacherPlayer()->Viewer->size();
        if (calls && round == 0) PrintCalls(control, operations, "player");
        TeacherPlayer()->close();
        // The collector's queued step runs between rounds, as between two opens in the program.
        QCoreApplication::processEvents();

        start = Clock::now();
        if (!PlayerFloor(lesson, firstObjects.in()) || !ShowPlain(placed, slideSize)) return 1;
        const double f = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (calls && round == 0) PrintCalls(control, operations, "player floor");

        start = Clock::now();
        if (!PlayerFloor(lesson, firstObjects.in())) return 1;
        const double old = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (round >= 0) {
          played.push_back(p);
          playFloor.push_back(f);
          playOldFloor.push_back(old);
        }
      }
      const double p = Median(played), pf = Median(playFloor);
      std::printf(
          "first slide in the teacher player (player made, media cached, %d rounds, median): %.2f ms\n",
          rounds, p);
      std::printf("floor (the same remote calls, the slide on a plain screen of the viewer's size, one paint): %.2f ms\n", pf);
      bench::RatioLine("ratio: %.2f (target at most 1.50)", p / pf);
      bench::OldFloorLine("the same remote calls only: %.2f ms (%.2f x)", Median(playOldFloor), p / Median(playOldFloor));
      FreeTeacherPlayerAndTemporaryLesson();
      TfrmTalForm::SetApplicationMainForm(nullptr);
      FreeLessonObjectsPool();
    }

    // Opening and closing the 40-item lesson 20 times: every model built and drawn, then released.
    CreateLessonObjectsPool();
    TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
    long afterFirst = 0;
    std::size_t modelsAfterFirst = 0;
    for (int round = 1; round <= 20; ++round) {
      const ILessonItemList_var items = lesson->GetLessonItems();
      pool.StartLoading(items);
      while (pool.Loading()) QThread::msleep(1);
      const CORBA::Long count = items->GetCount();
      TLessonItemSeq seq;
      seq.length(static_cast<CORBA::ULong>(count));
      for (CORBA::Long i = 0; i < count; ++i) {
        seq[static_cast<CORBA::ULong>(i)] = items->GetLessonItem(i);
        QImage picture(132, 84, QImage::Format_RGB32);
        bool usedDefault = false;
        DrawItemThumbnail(&picture, usedDefault, seq[static_cast<CORBA::ULong>(i)].in(), 0);
      }
      pool.StopLoading();
      pool.ChangeUseCounts(seq, false);
      RemoveUnusedModels(pool);
      if (round == 1) {
        afterFirst = ResidentKiB();
        modelsAfterFirst = pool.Count();
      }
    }
    std::printf(
        "open and close 20 times: models %zu after the first, %zu after the last; "
        "resident %ld KiB after the first, %ld KiB after the last\n",
        modelsAfterFirst, pool.Count(), afterFirst, ResidentKiB());
  }
  FreeLessonObjectsPool();
  WaitForMediaDownloads();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return 0;
}

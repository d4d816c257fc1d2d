// Lesson archives. A 40-slide lesson with a 200 KB picture of its own on every slide is made on
// the development server; then, in one run:
// - packing its data folder into a compound file and unpacking it again, against a plain copy of
//   the same files into a folder and back (target: at least 0.5 of the plain copy's speed);
// - the whole export (TZynLessonExporter) against its floor: the same kind of remote calls made
//   by a bare loop through the stubs, the media fetched the same way, and a plain copy of the
//   archive's bytes (target: at most 1.5 times the floor);
// - the whole import (TZynLessonImporter) against its floor: the objects made and stored by a bare
//   loop, the media uploaded the same way, and a plain copy of the bytes (target: at most 1.5).
// The remote calls of each way are counted and printed, so the floors can be checked.
//
//   bench_archive [--rounds N]

#include "BenchReport.h"
#include "ServedOperations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynArchiveContext.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLessonArchive.h"
#include "ZynLessonDataFiles.h"
#include "ZynMediaDownloader.h"
#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"
#include "ZynStorage.h"
#include "ZynVNApplication.h"
#include "ZynVRLSlideLayouts.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSlides = 40;
constexpr int kPictureBytes = 200 * 1024;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The best of Rounds runs of Step (after Prepare, not timed).
double Best(int Rounds, const std::function<void()>& Prepare, const std::function<void()>& Step) {
  double best = 1e9;
  for (int i = 0; i < Rounds; ++i) {
    if (Prepare) Prepare();
    const auto start = Clock::now();
    Step();
    best = std::min(best, Seconds(start));
  }
  return best;
}

std::map<QString, long long> CallCounts(IVarnelControl_ptr Control, const QStringList& Operations) {
  std::map<QString, long long> counts;
  for (const QString& op : Operations)
    if (const long long n = Control->GetCallCount(op.toLatin1().constData())) counts[op] = n;
  return counts;
}

void PrintCallDiff(const char* What, const std::map<QString, long long>& Real, const std::map<QString, long long>& Floor) {
  std::map<QString, std::pair<long long, long long>> all;
  for (const auto& [op, n] : Real) all[op].first = n;
  for (const auto& [op, n] : Floor) all[op].second = n;
  for (const auto& [op, nn] : all)
    if (nn.first != nn.second) std::printf("  %s %s: %lld vs floor %lld\n", What, qPrintable(op), nn.first, nn.second);
}

long long CallCount(IVarnelControl_ptr Control, const QStringList& Operations) {
  long long total = 0;
  for (const QString& op : Operations) total += Control->GetCallCount(op.toLatin1().constData());
  return total;
}

void Reset(const QString& Folder) {
  QDir(Folder).removeRecursively();
  QDir().mkpath(Folder);
}

void CopyFolder(const QString& From, const QString& To) {
  for (const QString& name : QDir(From).entryList(QDir::Files)) {
    QFile::remove(To + name);
    QFile::copy(From + name, To + name);
  }
}

QByteArray Picture(int Seed) {
  std::mt19937 random(static_cast<unsigned>(Seed));
  QByteArray bytes(kPictureBytes, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  for (int i = 2; i < bytes.size(); ++i) bytes[i] = char(random());
  return bytes;
}

// One picture object placed on a slide of the lesson, all stored, with the fields the importer
// sets.
void PlacePicture(ILessonSlide_ptr Slide, IInfoObject_ptr Info, ILesson_ptr Lesson) {
  ILIObject_var object = ILIObject::_narrow(IBaseObject_var(ServerRoot->CreateObject(58)).in());
  object->SetNumber(1);
  object->SetReserved(0);
  object->SetLessonItem(Slide);
  object->SetInfoObject(Info);
  object->SetPosition(SlideLayoutRects[2][1]);
  object->Update(CurrentUser.in());
  TLIObjectSeq objects;
  objects.length(1);
  objects[0] = ILIObject::_duplicate(object.in());
  Slide->SetLIObjects(objects);
  Slide->SetLesson(Lesson);
  Slide->Update(CurrentUser.in());
}

// The bench lesson: 40 slides, one picture object each with a media file of its own.
ILesson_var MakeLesson() {
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(ServerRoot->CreateObject(20)).in());
  lesson->SetName("Архив: 40 слайдов");
  lesson->Update(CurrentUser.in());
  for (int i = 0; i < kSlides; ++i) {
    const QString media = NewGuidText() + ".bmp";
    UploadMediaText(media, Picture(i));
    IInfoObject_var info = IInfoObject::_narrow(IBaseObject_var(ServerRoot->CreateObject(13)).in());
    info->SetName(QStringLiteral("Рисунок %1").arg(i + 1).toUtf8().constData());
    info->SetMediaFile(media.toUtf8().constData());
    info->Update(CurrentUser.in());
    ILessonSlide_var slide = ILessonSlide::_narrow(IBaseObject_var(ServerRoot->CreateObject(25)).in());
    slide->SetName(QStringLiteral("Слайд %1").arg(i + 1).toUtf8().constData());
    slide->SetOrder(i + 1);
    slide->SetLessonSlideType(2);
    PlacePicture(slide.in(), info.in(), lesson.in());
  }
  return lesson;
}

// The header every exported object writes: its id, type and maker flag.
void BareHeader(IBaseObject_ptr Object) {
  CORBA::String_var(Object->GetGUID());
  Object->GetObjectType();
  Object->GetIsTal();
}

// The export's remote work done bare, call for call: the lesson, every item, placed object and
// information object read with its header, and each media file fetched.
void BareExportCalls(ILesson_ptr Lesson) {
  Lesson->GetObjectType();  // the index's object type
  Lesson->GetObjectType();  // victorines are written another way
  BareHeader(Lesson);
  CORBA::String_var(Lesson->GetName());
  ILessonItem_var(Lesson->GetMasterSlide());
  TLessonVariantSeq_var(Lesson->GetVariants());
  const ILessonItemList_var items = Lesson->GetLessonItems();
  if (items->GetCount() == 0) return;  // an empty list is written as none
  const CORBA::Long count = items->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) {
    const ILessonItem_var item = items->GetLessonItem(i);
    item->GetObjectType();  // the kind of item
    BareHeader(item.in());
    const ILessonSlide_var slide = ILessonSlide::_narrow(item.in());
    slide->GetItemType();
    CORBA::String_var(slide->GetName());
    CORBA::String_var(slide->GetComment());
    slide->GetOrder();
    slide->GetMarker();
    TTalSchoolPicture_var(slide->GetPreview());
    TTalSchoolPicture_var(slide->GetBackground());
    slide->GetLessonSlideType();
    TLIObjectSeq_var objects = slide->GetLIObjects();
    for (CORBA::ULong k = 0; k < objects->length(); ++k) {
      BareHeader(objects[k].in());
      objects[k]->GetPosition();
      objects[k]->GetNumber();
      objects[k]->GetReserved();
      const IInfoObject_var info = objects[k]->GetInfoObject();
      BareHeader(info.in());
      TIOBaseData_var(info->GetBaseData());
      CORBA::String_var(info->GetDescription());
      const TIOFilesInfo_var files = info->GetFilesInfo();
      IInfoObject_SubType_var(info->GetSubType());
      IInfoObject_BrowserType_var(info->GetBrowserType());
      CORBA::String_var(info->GetText());
      CORBA::String_var(info->GetXML());
      if (!info->GetIsTal()) {  // only own media travel in the archive
        QString local;
        FetchMediaFile(QString::fromUtf8(files->MediaFile.in()), QString(), 0, local);
      }
    }
  }
}

// The import's remote work done bare, call for call: the role checked once, the same objects made and
// stored, each picture uploaded under a new name.
void BareImportCalls(const QString& DataFolder, const std::vector<QString>& Media) {
  static bool roleKnown = false;  // the program asks for its role once
  if (!roleKnown) {
    IUserRole_var(CurrentUser->GetRole())->GetCode();
    roleKnown = true;
  }
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(ServerRoot->CreateObject(20)).in());
  lesson->SetName("копия");
  const TTalSchoolPicture none;
  int order = 0;
  for (const QString& name : Media) {
    QFile file(DataFolder + name);
    file.open(QIODevice::ReadOnly);
    const QString uploaded = NewGuidText() + ".bmp";
    UploadMediaText(uploaded, file.readAll());
    IInfoObject_var info = IInfoObject::_narrow(IBaseObject_var(ServerRoot->CreateObject(13)).in());
    info->SetBaseData("Рисунок", "", "");
    info->SetMediaFile(uploaded.toUtf8().constData());
    info->Update(CurrentUser.in());
    ILessonSlide_var slide = ILessonSlide::_narrow(IBaseObject_var(ServerRoot->CreateObject(25)).in());
    slide->SetName("Слайд");
    slide->SetComment("");
    slide->SetOrder(++order);
    slide->SetMarker(0);
    slide->SetPreview(none);
    slide->SetBackground(none);
    slide->SetLessonSlideType(2);
    PlacePicture(slide.in(), info.in(), lesson.in());
  }
  lesson->Update(CurrentUser.in());
}

}  // namespace

int main(int argc, char** argv) {
  bench::StartRun();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 5;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  if (qEnvironmentVariableIsEmpty("VINTOR_DEVSERVER")) qputenv("VINTOR_DEVSERVER", VINTOR_DEVSERVER_PATH);
  const QStringList operations = bench::ServedOperations();

  DevServer::Options options;
  options.sessionLogins = {"teacher1"};
  DevServer server(options);
  QString error;
  if (!server.start(&error)) {
    std::fprintf(stderr, "cannot start the development server: %s\n", qPrintable(error));
    return 1;
  }
  QTemporaryDir settings, work;
  CreateVNApplication(QString(), settings.filePath("Tal_School.ini"));
  VNApplication()->Options().NameServer = "127.0.0.1";
  VNApplication()->Options().ORBPort = server.port();
  if (!VNApplication()->Connect()) return 1;
  LoginWithParams(server.sessions()[0], 0);
  const IVarnelControl_var control = ConnectControl(server);
  SetMessageBoxHook([](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
    std::fprintf(stderr, "message: %s\n", qPrintable(Text));
    return 1;
  });

  const ILesson_var lesson = MakeLesson();
  const QString data = work.filePath("data/"), copy = work.filePath("copy/"), back = work.filePath("back/");
  const QString archive = work.filePath("bench.tala3");
  Reset(data);
  {
    TZynLessonWriter writer(data, lesson.in());
    writer.ProcessRW();
  }
  const QStringList files = QDir(data).entryList(QDir::Files, QDir::Name);
  std::vector<QString> media;
  qint64 bytes = 0;
  for (const QString& name : files) {
    bytes += QFileInfo(data + name).size();
    if (name.endsWith(".bmp")) media.push_back(name);
  }
  std::printf("data folder: %lld files, %.1f MB (%zu pictures)\n", static_cast<long long>(files.size()),
              double(bytes) / 1e6, media.size());

  // Packing and unpacking against a plain copy there and back.
  const double pack = Best(rounds, nullptr, [&] {
    TZynStorageRef root = ForceStorage(archive);
    for (int i = 0; i < files.size(); ++i) WriteToStorage(*root, data + files[i], "File" + QString::number(i));
    root->Close();
  });
  const double unpack = Best(rounds, [&] { Reset(back); }, [&] {
    TZynStorageRef root = OpenAnyStorage(archive);
    for (int i = 0; i < files.size(); ++i) ReadFromStorage(*root, back + files[i], "File" + QString::number(i), true, false);
  });
  const double copyThere = Best(rounds, [&] { Reset(copy); }, [&] { CopyFolder(data, copy); });
  const double copyBack = Best(rounds, [&] { Reset(back); }, [&] { CopyFolder(copy, back); });
  std::printf("pack %.1f ms, unpack %.1f ms; plain copy %.1f ms and %.1f ms\n", pack * 1e3, unpack * 1e3,
              copyThere * 1e3, copyBack * 1e3);
  bench::RatioLine("pack and unpack speed ratio to the plain copy: %.2f (target at least 0.50)",
                   (copyThere + copyBack) / (pack + unpack));

  // The whole export against its floor.
  control->ResetCallCounts();
  const double exportTime = Best(rounds, nullptr, [&] {
    TZynLessonExporter exporter;
    exporter.ExportObject(lesson.in(), archive);
  });
  const auto exportByOp = CallCounts(control.in(), operations);
  const long long exportCalls = CallCount(control.in(), operations) / rounds;
  control->ResetCallCounts();
  const double exportFloor = Best(rounds, [&] { Reset(copy); }, [&] {
    BareExportCalls(lesson.in());
    QFile::remove(work.filePath("plain"));
    QFile::copy(archive, work.filePath("plain"));
  });
  PrintCallDiff("export", exportByOp, CallCounts(control.in(), operations));
  const long long exportFloorCalls = CallCount(control.in(), operations) / rounds;
  std::printf("export %.1f ms (%lld remote calls), floor %.1f ms (%lld remote calls)\n", exportTime * 1e3,
              exportCalls, exportFloor * 1e3, exportFloorCalls);
  bench::RatioLine("export ratio to the floor: %.2f (target at most 1.50)", exportTime / exportFloor);

  // The whole import against its floor.
  control->ResetCallCounts();
  const double importTime = Best(rounds, nullptr, [&] {
    TZynLessonImporter importer;
    importer.ImportFile(archive);
    if (CORBA::is_nil(importer.ImportedObject)) std::fprintf(stderr, "the import made nothing\n");
  });
  const auto importByOp = CallCounts(control.in(), operations);
  const long long importCalls = CallCount(control.in(), operations) / rounds;
  control->ResetCallCounts();
  const double importFloor = Best(rounds, nullptr, [&] {
    QFile::remove(work.filePath("plain"));
    QFile::copy(archive, work.filePath("plain"));
    BareImportCalls(data, media);
  });
  PrintCallDiff("import", importByOp, CallCounts(control.in(), operations));
  const long long importFloorCalls = CallCount(control.in(), operations) / rounds;
  std::printf("import %.1f ms (%lld remote calls), floor %.1f ms (%lld remote calls)\n", importTime * 1e3,
              importCalls, importFloor * 1e3, importFloorCalls);
  bench::RatioLine("import ratio to the floor: %.2f (target at most 1.50)", importTime / importFloor);

  SetMessageBoxHook(nullptr);
  FreeLessonObjectsPool();
  WaitForMediaDownloads();
  FreeVNApplication();
  StopClientNotifications();
  ReleaseSessionGlobals();
  TOrb::Shutdown();
  return 0;
}

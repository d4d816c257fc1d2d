#include "ZynModules.h"

#include "ZynGlobalVariables.h"
#include "ZynPictureFile.h"

#include "forms/ZynHelp.h"

#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

const char* const ModuleFileNames[ModuleCount] = {
    "Unknown.module",         "administrator.arm", "teacher.arm",   "student.arm", "director.arm",
    "directorofstudents.arm", "projector.exe",     "librarian.arm", "vintor.arm"};

int ModuleIndexForFileName(const QString& FileName) {
  const QString name = FileName.toLower();
  for (int i = 0; i < ModuleCount; ++i)
    if (name == QLatin1String(ModuleFileNames[i])) return i;
  return 0;
}

int CurrentModuleIndex() {
  return ModuleIndexForFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString CurrentModuleName() { return QString::fromLatin1(ModuleFileNames[CurrentModuleIndex()]); }

bool IsFirstRun() {
  if (CORBA::is_nil(CurrentUser)) return false;
  IOptionsObject_var options = CurrentUser->GetOptions();
  if (CORBA::is_nil(options)) return false;
  return options->ReadBool(CurrentModuleName().toUtf8().constData(), FirstRunKey, true);
}

void SetFirstRun(bool Value) {
  if (CORBA::is_nil(CurrentUser)) return;
  IOptionsObject_var options = CurrentUser->GetOptions();
  if (CORBA::is_nil(options)) return;
  options->WriteBool(CurrentModuleName().toUtf8().constData(), FirstRunKey, Value);
  THourglassCursor hourglass(true);
  options->Update(CurrentUser);
}

namespace {

// Resources of the library are mounted under this root.
const QString ResourceMount = QStringLiteral("/zynSysLBR");
const QString ResourceRoot = ':' + ResourceMount;

// The file the library was loaded from; empty while none is. Main thread only.
QString& LoadedResourceFile() {
  static QString file;
  return file;
}

// A picture or cursor of the library, in the library's own picture format; null when missing.
QImage ReadLibraryPicture(const QString& Path, QPoint* HotSpot = nullptr) {
  const QResource resource(Path);
  if (!resource.isValid()) return {};
  return ZynPictureFile::Decode(resource.uncompressedData(), HotSpot);
}

// Decoded pictures of the loaded library, by name; the cost is in KiB. The bound keeps pictures no
// window shows any more (hover states, closed windows) from piling up. Main thread only.
constexpr qsizetype DecodedPicturesLimitKiB = 1024;

QCache<QString, QImage>& DecodedPictures() {
  static QCache<QString, QImage> cache(DecodedPicturesLimitKiB);
  return cache;
}

qsizetype PictureCost(const QImage& Image) { return std::max<qsizetype>(1, Image.sizeInBytes() / 1024); }

}  // namespace

QString ResourceModuleHandle() { return LoadedResourceFile().isEmpty() ? QString() : ResourceRoot; }

QString LoadResourceModuleFile(const QString& Path) {
  QString& loaded = LoadedResourceFile();
  if (!loaded.isEmpty()) return ResourceRoot;
  if (!QResource::registerResource(Path, ResourceMount)) return {};
  loaded = Path;
  return ResourceRoot;
}

QString LoadResourceModule() {
  return LoadResourceModuleFile(QCoreApplication::applicationDirPath() + '/' + ResourceLibraryFileName);
}

bool FreeResourceModule() {
  QString& loaded = LoadedResourceFile();
  if (loaded.isEmpty()) return false;
  DecodedPictures().clear();
  QResource::unregisterResource(loaded, ResourceMount);
  loaded.clear();
  return true;
}

QImage LoadResourcePicture(const QString& Name) {
  const QString root = ResourceModuleHandle();
  if (root.isEmpty() || Name.isEmpty()) return {};
  // Several windows show the same pictures: each is decoded once and shared (QImage copies share the data).
  QCache<QString, QImage>& cache = DecodedPictures();
  if (const QImage* cached = cache.object(Name)) return *cached;
  auto image = std::make_unique<QImage>(ReadLibraryPicture(root + "/pictures/" + Name + ".pic"));
  const QImage result = *image;
  cache.insert(Name, image.release(), PictureCost(result));
  return result;
}

QImage LoadResourcePicture(int Number) { return LoadResourcePicture(QString::number(Number)); }

QCursor LoadResourceCursor(const QString& Name) {
  const QString root = ResourceModuleHandle();
  QPoint hotSpot(-1, -1);
  const QImage image = root.isEmpty() ? QImage() : ReadLibraryPicture(root + "/cursors/" + Name + ".pic", &hotSpot);
  if (image.isNull()) return QCursor(Qt::ArrowCursor);
  // The hot spot is the picture's own, else the centre (-1, -1).
  return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

void ShowSearchHelper() {
  const QString path = QCoreApplication::applicationDirPath() + '/' + SearchHelperFileName;
  QLibrary library(path);
  using TEntry = void (*)();
  const auto entry = QFile::exists(path) && library.load() ? reinterpret_cast<TEntry>(library.resolve("ShowSrchHelper"))
                                                           : nullptr;
  if (entry) {
    entry();
    library.unload();
    return;
  }
  if (library.isLoaded()) library.unload();
  ShowHelpTopic(SearchHelpContext, QString::fromLatin1(DefaultHelpFileName));
}

THourglassCursor::THourglassCursor(bool Show)
    : shown_(Show && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
  if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

THourglassCursor::~THourglassCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

bool CCExecuteCommandByString(const QString& Text, QObject* Context, QChar Separator) {
  struct TConsoleCommand {
    const char* Name;
    void (*Run)(const QStringList& Arguments, QObject* Context);
  };
  // No console command exists in this workstation.
  static const std::vector<TConsoleCommand> commands;
  QStringList words = Text.split(Separator, Qt::SkipEmptyParts);
  if (words.isEmpty()) return false;
  const QString name = words.takeFirst();
  for (const TConsoleCommand& command : commands) {
    if (name.compare(QLatin1String(command.Name), Qt::CaseInsensitive) != 0) continue;
    command.Run(words, Context);
    return true;
  }
  return false;
}

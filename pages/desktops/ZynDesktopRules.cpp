#include "ZynDesktopRules.h"

#include "Codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

TDesktopTileLayout DesktopTileLayout(QSize Size, int FontHeight, QSize Icon, int TextWidth) {
  TDesktopTileLayout layout;
  int width = Size.width();
  int height = std::max(Size.height(), FontHeight);
  if (!Icon.isEmpty()) {
    height = std::max(height, Icon.height());
    width = std::max(width, Icon.width());
    layout.IconMargin = (height - Icon.height()) / 2;
    layout.TextRect.Left = Icon.width() + 2 * layout.IconMargin + DesktopTextInset;
  } else {
    layout.TextRect.Left = DesktopTextInset;
  }
  layout.Size = QSize(width, height);
  layout.TextRect.Top = 0;
  layout.TextRect.Bottom = height;
  layout.TextRect.Right = DesktopTextRight(layout.TextRect.Left, TextWidth, width);
  layout.TextTop = (height - FontHeight) / 2;
  return layout;
}

int DesktopTextRight(int TextLeft, int TextWidth, int TileWidth) {
  return std::min(TextLeft + TextWidth, TileWidth - TextLeft);
}

QString ThemePictureName(int IconIndex) {
  static const char* const names[] = {"MULT", "TEACH", "LECT"};
  if (IconIndex < 1 || IconIndex > 3) return QString();
  return QLatin1String(names[IconIndex - 1]);
}

int TitlePictureCount(int IconSet) {
  static const int counts[] = {12, 5, 9};
  return IconSet >= 0 && IconSet <= 2 ? counts[IconSet] : 0;
}

QString TitlePictureName(int IconSet, int IconIndex) {
  // An index from the server outside the table gives no picture.
  if (IconIndex < 1 || IconIndex > TitlePictureCount(IconSet)) return QString();
  return QStringLiteral("MMTitle%1_%2").arg(IconSet).arg(IconIndex, 2, 10, QLatin1Char('0'));
}

TMOSorter::TMOSorter(std::vector<std::int64_t> Keys, std::function<void(int, int)> SwapItems)
    : keys_(std::move(Keys)), swapItems_(std::move(SwapItems)) {}

void TMOSorter::Sort() {
  if (keys_.size() > 1) QuickSort(0, int(keys_.size()) - 1);
}

int TMOSorter::Compare(int I, int J) {
  return keys_[std::size_t(I)] < keys_[std::size_t(J)] ? -1 : keys_[std::size_t(I)] > keys_[std::size_t(J)] ? 1 : 0;
}

void TMOSorter::Swap(int I, int J) {
  std::swap(keys_[std::size_t(I)], keys_[std::size_t(J)]);
  if (swapItems_) swapItems_(I, J);
}

std::vector<QRect> ArrangeTrainingTiles(int N, const QRect& Bounds) {
  std::vector<QRect> places;
  const int columns = (N + 6) / 7;
  if (columns == 0) return places;
  const int rows = (N + columns - 1) / columns;
  const int columnWidth = Bounds.width() / columns;
  const int top = Bounds.top() + (Bounds.height() - rows * TrainingTileHeight) / 2;
  for (int i = 0; i < N; ++i) {
    const int column = i / rows;
    const int x = columnWidth * column + (columnWidth - TrainingTileWidth) / 2;
    const int y = top + (i % rows) * TrainingTileHeight;
    places.emplace_back(x, y, TrainingTileWidth, TrainingTileHeight);
  }
  return places;
}

QString LocalPath(const QString& Root, const QString& ServerPath) {
  QString relative = ServerPath;
  relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return Root + relative;
}

bool PathInsideFolder(const QString& Path, const QString& Folder) {
  const QString folder = QDir::cleanPath(Folder);
  const QString path = QDir::cleanPath(Path);
  return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/')) && path.size() > folder.size() + 1;
}

namespace {

QString FolderOf(const QString& Path) {
  const int slash = Path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : Path.left(slash + 1);
}

}  // namespace

TDesktopLaunch TitleLaunch(const QString& MediaRoot, const QString& FileName, const QString& Parameters,
                           std::int32_t UserID, const std::function<int()>& Random) {
  TDesktopLaunch launch;
  launch.Program = LocalPath(MediaRoot, FileName);
  const QString titleFolder = FolderOf(launch.Program);
  QString parameters = Parameters;
  const QString marker = QStringLiteral("%SP_USER_ID%");
  const int at = parameters.indexOf(marker);
  if (at >= 0) parameters.replace(at, marker.size(), QString::number(UserID < 1 ? Random() : UserID));
  // The workstation's own text of the command: the parameters follow the title's folder.
  const QString arguments = titleFolder + parameters;
  launch.CommandLine = arguments == launch.Program ? arguments : launch.Program + QLatin1Char(' ') + arguments;
  // Started without a shell: the parameters split like a command line, the first one (a file
  // of the title) under the title's folder.
  if (arguments != launch.Program) {
    launch.Arguments = QProcess::splitCommand(parameters);
    if (!launch.Arguments.isEmpty())
      launch.Arguments.first() = LocalPath(titleFolder, launch.Arguments.first());
  }
  launch.Folder = launch.Arguments.isEmpty() ? titleFolder : FolderOf(launch.Arguments.first());
  launch.Inside = PathInsideFolder(launch.Program, MediaRoot);
  return launch;
}

QString TrainingProgramPath(const QString& Tutorials, const QString& ProgramPath) {
  return LocalPath(Tutorials, ProgramPath);
}

QString TrainingDataPath(const QString& Tutorials, const QString& ProgramPath, const QString& DataFileName) {
  return FolderOf(LocalPath(Tutorials, ProgramPath)) + DataFileName;
}

TDesktopLaunch TrainingLaunch(const QString& Tutorials, const QString& ExePath, const QString& DataFile) {
  TDesktopLaunch launch;
  launch.Program = ExePath;
  launch.Arguments = {QStringLiteral("-i") + DataFile};
  launch.Folder = FolderOf(ExePath);
  launch.CommandLine = ExePath + QStringLiteral(" -i") + DataFile;
  launch.Inside = PathInsideFolder(ExePath, Tutorials);
  return launch;
}

QString LegacyBackupName(const QString& FileName) {
  const int dot = FileName.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? FileName + QStringLiteral("_BACKUP") : FileName.left(dot) + QStringLiteral("_BACKUP") + FileName.mid(dot);
}

namespace {

bool WriteWin1251(const QString& Path, const QStringList& Lines) {
  QFile file(Path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = ToWin1251(Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

bool PrepareLegacySettings(const TZynLegacyTitleSettings& Settings, const QString& ProgramFolder,
                           const QString& MediaRoot) {
  if (Settings.Folder.isEmpty()) return true;
  const QDir folder(Settings.Folder);
  QString home = ProgramFolder;
  while (home.size() > 1 && (home.endsWith(QLatin1Char('/')) || home.endsWith(QLatin1Char('\\')))) home.chop(1);
  if (!WriteWin1251(folder.filePath(Settings.GeneralFile),
                    {QStringLiteral("[General]"), QStringLiteral("HomeDir=") + home, QStringLiteral("WorkDir=") + MediaRoot}))
    return false;
  QStringList cache = {QStringLiteral("[CACHE FILES]")};
  for (int i = 0; i < Settings.CacheKeys.size() && i < Settings.CachePaths.size(); ++i)
    cache << Settings.CacheKeys[i] + QLatin1Char('=') + MediaRoot + Settings.CachePaths[i];
  if (!WriteWin1251(folder.filePath(Settings.CacheFile), cache)) return false;
  // An existing backup is kept: the move then fails, silently.
  for (const QString& name : Settings.BackupFiles)
    if (QFileInfo::exists(folder.filePath(name))) QFile::rename(folder.filePath(name), folder.filePath(LegacyBackupName(name)));
  return true;
}

void RestoreLegacySettings(const TZynLegacyTitleSettings& Settings) {
  if (Settings.Folder.isEmpty()) return;
  const QDir folder(Settings.Folder);
  for (const QString& name : Settings.BackupFiles)
    if (QFileInfo::exists(folder.filePath(LegacyBackupName(name))))
      QFile::rename(folder.filePath(LegacyBackupName(name)), folder.filePath(name));
}

QString LegacySettingsWarning(const TZynLegacyTitleSettings& Settings) {
  QString text = QStringLiteral(
      "Недостаточно прав для записи служебной информации, следующие приложения могут работать некорректно:");
  for (const QString& name : Settings.TitleNames) text += QStringLiteral("\n«") + name + QStringLiteral("»");
  return text + QStringLiteral("\nДля обеспечения корректной работы, обратитесь в службу тех. поддержки.");
}

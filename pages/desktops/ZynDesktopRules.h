// The desktops of multimedia titles and IT trainings without a screen: the tiles' own layout,
// the picture tables, the order of titles, the columns of training tiles, how a title or a
// training is started, and the settings files of the older titles.
#pragma once

#include "ZynQuickSort.h"
#include "ZynVNOptionsManager.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The caption's inset from the tile's left edge (and from the icon).
inline constexpr int DesktopTextInset = 5;

// A tile's caption rectangle, its edges included in the hot area.
struct TDesktopTextRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Contains(int X, int Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }
};

// The tile's own sizing from its size, font height, icon (empty: none) and caption width.
struct TDesktopTileLayout {
  QSize Size;
  int IconMargin = 0;
  TDesktopTextRect TextRect;
  int TextTop = 0;
};
TDesktopTileLayout DesktopTileLayout(QSize Size, int FontHeight, QSize Icon, int TextWidth);
// The caption's right edge: after the text, but keeping a right margin equal to its left inset.
int DesktopTextRight(int TextLeft, int TextWidth, int TileWidth);

// The picture of a multimedia theme ("MULT", "TEACH", "LECT" for icon index 1..3) and of a
// title (1-based index into the table of icon set 0, 1 or 2); empty outside the tables.
QString ThemePictureName(int IconIndex);
QString TitlePictureName(int IconSet, int IconIndex);
int TitlePictureCount(int IconSet);
// The common picture of a training tile whose own picture is missing.
inline constexpr char CommonTrainingPicture[] = "IcoITTreningCommon";

// Sorts titles by their order key, ascending; entries with no key (not titles) last.
class TMOSorter : public TQuickSort {
 public:
  // Keys[i] is the key of item i; the items and keys are swapped together.
  TMOSorter(std::vector<std::int64_t> Keys, std::function<void(int, int)> SwapItems);
  void Sort();
  static constexpr std::int64_t NoKey = 2147483647;
  const std::vector<std::int64_t>& Keys() const { return keys_; }

 protected:
  int Compare(int I, int J) override;
  void Swap(int I, int J) override;

 private:
  std::vector<std::int64_t> keys_;
  std::function<void(int, int)> swapItems_;
};

// The bounds of N training tiles (300 x 60) in centred columns of at most seven.
inline constexpr int TrainingTileWidth = 300;
inline constexpr int TrainingTileHeight = 60;
std::vector<QRect> ArrangeTrainingTiles(int N, const QRect& Bounds);

// How a program is started: the program, its arguments, the working folder; and the command
// line the workstation shows for it. Inside: the program lies inside the folder it must.
struct TDesktopLaunch {
  QString Program;
  QStringList Arguments;
  QString Folder;
  QString CommandLine;
  bool Inside = false;
};
// Random: a number from 0 to 999998 for a user id below 1.
TDesktopLaunch TitleLaunch(const QString& MediaRoot, const QString& FileName, const QString& Parameters,
                           std::int32_t UserID, const std::function<int()>& Random);
// The program file and the data file of a training under the tutorials folder.
QString TrainingProgramPath(const QString& Tutorials, const QString& ProgramPath);
QString TrainingDataPath(const QString& Tutorials, const QString& ProgramPath, const QString& DataFileName);
TDesktopLaunch TrainingLaunch(const QString& Tutorials, const QString& ExePath, const QString& DataFile);
// Path lies strictly inside Folder (after "." and ".." are resolved).
bool PathInsideFolder(const QString& Path, const QString& Folder);
// A server path ("\" as separator) under Root, which ends with a delimiter.
QString LocalPath(const QString& Root, const QString& ServerPath);

// Writes the older titles' two settings files into the settings' folder and moves their other
// two files aside; false at the first failure. Nothing to do without a folder.
bool PrepareLegacySettings(const TZynLegacyTitleSettings& Settings, const QString& ProgramFolder,
                           const QString& MediaRoot);
// Moves the files put aside back; failures are ignored.
void RestoreLegacySettings(const TZynLegacyTitleSettings& Settings);
// "NAME_BACKUP.EXT" for "NAME.EXT".
QString LegacyBackupName(const QString& FileName);
// The warning shown when the files cannot be written.
QString LegacySettingsWarning(const TZynLegacyTitleSettings& Settings);

// The desktops and the portal without a screen: the tiles' own layout, picture tables, title
// order, training columns, how titles and trainings start, the older titles' settings files;
// the portal browser's page area, frame and bars, and its sections.
#include "ZynDesktopRules.h"
#include "ZynPortalRules.h"

#include "Codepage.h"
#include "TalBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(DesktopTileLayout, IconCentredCaptionInsetAndRightMarginKept) {
  struct TCase {
    QSize size, icon;
    int font, text;
    QSize expectSize;
    int margin, left, right, textTop;
  };
  for (const TCase& c : {
           // A title tile: 31 high, 28-pixel icon, short caption.
           TCase{{250, 31}, {28, 28}, 20, 100, {250, 31}, 1, 35, 135, 5},
           // A caption wider than the tile keeps the left inset as its right margin.
           TCase{{250, 31}, {28, 28}, 20, 400, {250, 31}, 1, 35, 215, 5},
           // No icon: the caption starts at the inset; the font's height sets the minimum.
           TCase{{120, 10}, {}, 17, 300, {120, 17}, 0, 5, 115, 0},
           // An icon taller and wider than the tile grows it.
           TCase{{30, 40}, {48, 48}, 20, 10, {48, 48}, 0, 53, -5, 14},
       }) {
    const TDesktopTileLayout layout = DesktopTileLayout(c.size, c.font, c.icon, c.text);
    EXPECT_EQ(layout.Size, c.expectSize);
    EXPECT_EQ(layout.IconMargin, c.margin);
    EXPECT_EQ(layout.TextRect.Left, c.left);
    EXPECT_EQ(layout.TextRect.Right, c.right);
    EXPECT_EQ(layout.TextRect.Bottom, c.expectSize.height());
    EXPECT_EQ(layout.TextTop, c.textTop);
  }
  // Hot over the caption's text only, its edges included.
  const TDesktopTextRect text{35, 0, 135, 31};
  for (const auto& [x, y, hot] : std::initializer_list<std::tuple<int, int, bool>>{
           {35, 0, true}, {135, 31, true}, {34, 10, false}, {136, 10, false}, {80, 32, false}})
    EXPECT_EQ(text.Contains(x, y), hot) << x << "," << y;
}

TEST(DesktopPictures, TablesOfTwelveFiveAndNineAndNothingOutside) {
  EXPECT_EQ(ThemePictureName(1), "MULT");
  EXPECT_EQ(ThemePictureName(3), "LECT");
  EXPECT_TRUE(ThemePictureName(0).isEmpty());
  EXPECT_TRUE(ThemePictureName(4).isEmpty());
  const int counts[] = {12, 5, 9};
  for (int set = 0; set < 3; ++set) {
    EXPECT_FALSE(TitlePictureName(set, 1).isEmpty());
    EXPECT_FALSE(TitlePictureName(set, counts[set]).isEmpty());
    EXPECT_TRUE(TitlePictureName(set, counts[set] + 1).isEmpty()) << set;
    EXPECT_TRUE(TitlePictureName(set, 0).isEmpty());
    EXPECT_TRUE(TitlePictureName(set, -1).isEmpty());
  }
  EXPECT_TRUE(TitlePictureName(3, 1).isEmpty());
}

TEST(MOSorter, OrdersByKeyWithNonTitlesLastMovingItemsAlong) {
  std::vector<QString> items = {"c", "x", "a", "b", "y"};
  TMOSorter sorter({30, TMOSorter::NoKey, 10, 20, TMOSorter::NoKey},
                   [&items](int I, int J) { std::swap(items[std::size_t(I)], items[std::size_t(J)]); });
  sorter.Sort();
  EXPECT_EQ(items[0], "a");
  EXPECT_EQ(items[1], "b");
  EXPECT_EQ(items[2], "c");
  EXPECT_EQ(std::set<QString>(items.begin() + 3, items.end()), (std::set<QString>{"x", "y"}));
  EXPECT_EQ(sorter.Keys()[4], TMOSorter::NoKey);
}

TEST(TrainingColumns, AtMostSevenPerColumnCentredInTheBounds) {
  const auto columns = [](const std::vector<QRect>& places) {
    std::vector<int> sizes;
    std::set<int> seen;
    for (const QRect& r : places) {
      if (seen.insert(r.x()).second) sizes.push_back(0);
      ++sizes.back();
    }
    return sizes;
  };
  const QRect bounds(0, 0, 1200, 600);
  EXPECT_TRUE(ArrangeTrainingTiles(0, bounds).empty());
  EXPECT_EQ(columns(ArrangeTrainingTiles(7, bounds)), (std::vector<int>{7}));
  EXPECT_EQ(columns(ArrangeTrainingTiles(8, bounds)), (std::vector<int>{4, 4}));
  EXPECT_EQ(columns(ArrangeTrainingTiles(15, bounds)), (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(columns(ArrangeTrainingTiles(22, bounds)), (std::vector<int>{6, 6, 6, 4}));
  // Two columns of 600: each tile centred in its column, the rows centred vertically.
  const auto eight = ArrangeTrainingTiles(8, bounds);
  EXPECT_EQ(eight[0], QRect(150, 180, 300, 60));
  EXPECT_EQ(eight[3], QRect(150, 360, 300, 60));
  EXPECT_EQ(eight[4], QRect(750, 180, 300, 60));
  // Columns narrower than a tile and a panel shorter than the rows: negative offsets.
  const auto narrow = ArrangeTrainingTiles(8, QRect(0, 0, 500, 100));
  EXPECT_EQ(narrow[0].topLeft(), QPoint(-25, -70));
  EXPECT_EQ(narrow[4].topLeft(), QPoint(225, -70));
}

TEST(TitleLaunch, CommandFromTheMediaRootWithTheUserIdNeverThroughAShell) {
  const QString root = "/srv/media/";
  const auto never = [] {
    ADD_FAILURE() << "a random id for a known user";
    return 0;
  };
  struct TCase {
    const char* file;
    const char* parameters;
    std::int32_t user;
    QStringList arguments;
    const char* folder;
    const char* commandLine;
    bool inside;
  };
  for (const TCase& c : {
           TCase{"Nature\\nature.sh", "nature.dat -user %SP_USER_ID% -again %SP_USER_ID%", 42,
                 {"/srv/media/Nature/nature.dat", "-user", "42", "-again", "%SP_USER_ID%"}, "/srv/media/Nature/",
                 "/srv/media/Nature/nature.sh /srv/media/Nature/nature.dat -user 42 -again %SP_USER_ID%", true},
           // Parameters that name the program itself: no arguments.
           TCase{"Physics\\physics.sh", "physics.sh", 7, {}, "/srv/media/Physics/",
                 "/srv/media/Physics/physics.sh", true},
           // Blanks in folders and quoted parameters stay one argument each.
           TCase{"Bio Lectures\\biology.sh", "\"course one.dat\" %SP_USER_ID%", 5,
                 {"/srv/media/Bio Lectures/course one.dat", "5"}, "/srv/media/Bio Lectures/",
                 "/srv/media/Bio Lectures/biology.sh /srv/media/Bio Lectures/\"course one.dat\" 5", true},
           TCase{"History\\history.sh", "", 5, {}, "/srv/media/History/",
                 "/srv/media/History/history.sh /srv/media/History/", true},
           // A program outside the media root does not start.
           TCase{"..\\..\\bin\\sh", "-c x", 5, {"/srv/media/../../bin/-c", "x"}, "/srv/media/../../bin/", nullptr, false},
       }) {
    const TDesktopLaunch launch = TitleLaunch(root, c.file, c.parameters, c.user, never);
    EXPECT_EQ(launch.Inside, c.inside) << c.file;
    EXPECT_EQ(launch.Arguments, c.arguments) << c.file;
    EXPECT_EQ(launch.Folder, c.folder) << c.file;
    if (c.commandLine) {
      EXPECT_EQ(launch.CommandLine, c.commandLine);
    }
  }
  // No user: a random id, for the first marker only.
  for (const int drawn : {0, 999998}) {
    const TDesktopLaunch launch = TitleLaunch(root, "A\\a.sh", "x %SP_USER_ID% %SP_USER_ID%", 0, [drawn] { return drawn; });
    EXPECT_EQ(launch.Arguments, (QStringList{"/srv/media/A/x", QString::number(drawn), "%SP_USER_ID%"}));
  }
}

TEST(TrainingLaunch, DataFileBesideTheProgramJoinedToTheSwitch) {
  const QString tutorials = "/srv/tutorials/";
  const QString exe = TrainingProgramPath(tutorials, "Office Writer\\trainer.sh");
  const QString data = TrainingDataPath(tutorials, "Office Writer\\trainer.sh", "writer one.dat");
  EXPECT_EQ(exe, "/srv/tutorials/Office Writer/trainer.sh");
  EXPECT_EQ(data, "/srv/tutorials/Office Writer/writer one.dat");
  const TDesktopLaunch launch = TrainingLaunch(tutorials, exe, data);
  EXPECT_TRUE(launch.Inside);
  EXPECT_EQ(launch.Arguments, QStringList{"-i/srv/tutorials/Office Writer/writer one.dat"});
  EXPECT_EQ(launch.Folder, "/srv/tutorials/Office Writer/");
  EXPECT_EQ(launch.CommandLine, "/srv/tutorials/Office Writer/trainer.sh -i/srv/tutorials/Office Writer/writer one.dat");
  EXPECT_FALSE(TrainingLaunch(tutorials, TrainingProgramPath(tutorials, "..\\x\\trainer.sh"), data).Inside);
  EXPECT_FALSE(PathInsideFolder("/srv/tutorials", "/srv/tutorials/"));
  EXPECT_FALSE(PathInsideFolder("/srv/tutorialsX/a", "/srv/tutorials/"));
}

QByteArray ReadAll(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& Path, const QByteArray& Bytes) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

TEST(LegacySettings, WrittenInWindows1251BackedUpAndRestored) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TZynLegacyTitleSettings settings;
  settings.Folder = dir.path();
  const QDir folder(dir.path());
  // The first file to move aside has a backup already, which stays; the second moves.
  ASSERT_TRUE(Write(folder.filePath("MMPLAYER.INI"), "player"));
  ASSERT_TRUE(Write(folder.filePath("MMPLAYER_BACKUP.INI"), "older backup"));
  ASSERT_TRUE(Write(folder.filePath("MMVIEWER.INI"), "viewer"));
  ASSERT_TRUE(PrepareLegacySettings(settings, "/opt/школа/", "/srv/медиа/"));
  EXPECT_EQ(FromWin1251(ReadAll(folder.filePath("MMGENERAL.INI"))),
            "[General]\r\nHomeDir=/opt/школа\r\nWorkDir=/srv/медиа/\r\n");
  EXPECT_EQ(FromWin1251(ReadAll(folder.filePath("MMCACHE.INI"))),
            "[CACHE FILES]\r\nNatureCache=/srv/медиа/Nature\\nature.cache\r\nAtlasCache=/srv/медиа/Atlas\\atlas.cache\r\n"
            "AtlasMaps=/srv/медиа/Atlas\\maps.cache\r\n");
  EXPECT_EQ(ReadAll(folder.filePath("MMPLAYER.INI")), "player");
  EXPECT_EQ(ReadAll(folder.filePath("MMPLAYER_BACKUP.INI")), "older backup");
  EXPECT_FALSE(QFile::exists(folder.filePath("MMVIEWER.INI")));
  EXPECT_EQ(ReadAll(folder.filePath("MMVIEWER_BACKUP.INI")), "viewer");

  RestoreLegacySettings(settings);
  EXPECT_EQ(ReadAll(folder.filePath("MMVIEWER.INI")), "viewer");
  EXPECT_FALSE(QFile::exists(folder.filePath("MMVIEWER_BACKUP.INI")));
  // The older backup could not move back over the file and stays.
  EXPECT_EQ(ReadAll(folder.filePath("MMPLAYER.INI")), "player");
  EXPECT_EQ(LegacyBackupName("NOEXT"), "NOEXT_BACKUP");

  // A file that cannot be written ends the preparation: nothing is moved aside.
  ASSERT_TRUE(QFile::remove(folder.filePath("MMCACHE.INI")) && folder.mkdir("MMCACHE.INI"));
  EXPECT_FALSE(PrepareLegacySettings(settings, "/opt/", "/srv/"));
  EXPECT_TRUE(QFile::exists(folder.filePath("MMVIEWER.INI")));
  // Without a folder there is nothing to do.
  EXPECT_TRUE(PrepareLegacySettings(TZynLegacyTitleSettings(), "/opt/", "/srv/"));
  const QString warning = LegacySettingsWarning(settings);
  EXPECT_TRUE(warning.startsWith("Недостаточно прав для записи служебной информации"));
  EXPECT_TRUE(warning.contains("\n«Атлас мира»\n"));
  EXPECT_TRUE(warning.endsWith("обратитесь в службу тех. поддержки."));
}

TEST(PortalBrowserLayout, PageAreaOfBothBrowsers) {
  const int s = C_SPACE_BEETWEEN_BORDERS, b = C_DEF_SPACE_BEETWEEN_BUTTONS;
  struct TCase {
    bool navigation, status, vertical, horizontal, picker;
    QRect zyn, vintor;
  };
  // An 800 x 600 browser, 31-pixel navigation panel, status panel from 580, 16-pixel bars.
  for (const TCase& c : {
           TCase{true, false, false, false, false, QRect(s, 31 + s / 2, 800 - 2 * s, 600 - 31 - 2 * s),
                 QRect(s, b + 31, 800 - 2 * s - 16, 600 - s - b - 31)},
           TCase{false, false, false, false, false, QRect(s, s / 2, 800 - 2 * s, 600 - 2 * s),
                 QRect(s, b, 800 - 2 * s - 16, 600 - s - b)},
           TCase{true, true, true, false, false, QRect(s, 31 + s / 2, 800 - 2 * s - 16, 580 - 2 * s),
                 QRect(s, b + 31, 800 - 2 * s - 16, 580 - s - b - 31)},
           TCase{true, false, false, false, true, QRect(s, 31 + s / 2, 800 - 2 * s, 600 - 31 - 2 * s - (30 - s)),
                 QRect(s, b + 31, 800 - 2 * s - 16, 600 - s - b - 31 - (30 - s))},
           TCase{true, false, true, true, true, QRect(s, 31 + s / 2, 800 - 2 * s - 16, 600 - 31 - 2 * s - (30 - s) - 16),
                 QRect(s, b + 31, 800 - 2 * s - 16, 600 - s - b - 31 - (30 - s) - 16)},
       }) {
    TZynBrowserLayout layout;
    layout.Browser = QSize(800, 600);
    layout.NavigationVisible = c.navigation;
    layout.NavigationHeight = 31;
    layout.StatusVisible = c.status;
    layout.StatusTop = 580;
    layout.VScrollVisible = c.vertical;
    layout.VScrollWidth = 16;
    layout.HScrollVisible = c.horizontal;
    layout.HScrollHeight = 16;
    layout.PickerMode = c.picker;
    EXPECT_EQ(ZynAlignWebBrowser(layout), c.zyn);
    EXPECT_EQ(VintorAlignWebBrowser(layout), c.vintor);
  }
}

TEST(PortalBrowserLayout, FrameLinesCloseExactlyAroundThePageAreaAndBarsBesideIt) {
  for (const QRect& web : {QRect(4, 37, 772, 553), QRect(0, 0, 1, 1), QRect(10, 5, 300, 2)}) {
    const TZynBorderShapes lines = ZynBorderShapes(web);
    // Every pixel of the ring around the area once, none inside it or farther out.
    std::multiset<std::pair<int, int>> covered;
    for (const QRect& line : {lines.Left, lines.Top, lines.Right, lines.Bottom}) {
      ASSERT_TRUE(line.width() == 1 || line.height() == 1);
      for (int x = line.left(); x <= line.right(); ++x)
        for (int y = line.top(); y <= line.bottom(); ++y) covered.insert({x, y});
    }
    const QRect ring = web.adjusted(-1, -1, 1, 1);
    EXPECT_EQ(covered.size(), std::size_t(2 * ring.width() + 2 * ring.height() - 4));
    for (const auto& [x, y] : covered) {
      EXPECT_EQ(covered.count({x, y}), 1u);
      EXPECT_TRUE(ring.contains(x, y) && !web.contains(x, y)) << x << "," << y;
    }
    const TZynScrollBarPlaces bars = ZynScrollBarPlaces(web, 16, 17);
    EXPECT_EQ(bars.Vertical, QRect(web.x() + web.width() + 1, web.y() - 1, 16, web.height() + 2));
    EXPECT_EQ(bars.Horizontal, QRect(web.x() - 1, web.y() + web.height() + 1, web.width() + 2, 17));
  }
  EXPECT_EQ(ZynCancelButtonPlace(500), QRect(500 - 67 - C_SPACE_BEETWEEN_BORDERS, 1, 67, 21));
  EXPECT_EQ(ZynInsertButtonPlace(500), QRect(500 - 67 - C_SPACE_BEETWEEN_BORDERS - 74, 1, 67, 21));
}

TEST(PortalSections, StartAddressesAndTheSectionOfAnAddress) {
  const QString base = "http://portal.example/";
  EXPECT_EQ(PortalSectionAddress(base, 1), "http://portal.example/literature/");
  EXPECT_EQ(PortalSectionAddress(base, 4), "http://portal.example/training/");
  EXPECT_TRUE(PortalSectionAddress(base, 0).isEmpty());
  EXPECT_TRUE(PortalSectionAddress(base, 5).isEmpty());
  EXPECT_TRUE(PortalSectionAddress(QString(), 1).isEmpty());
  EXPECT_EQ(PortalSectionCaption(3), "Музыка");
  for (const auto& [address, section] : std::initializer_list<std::pair<const char*, int>>{
           {"http://portal.example/literature/", 1},
           {"http://portal.example/ludora/chess/game.html?x=1", 2},
           {"http://portal.example/mp3/", 3},
           {"http://portal.example/training/a.html", 4},
           {"http://portal.example/", 0},
           {"http://other.example/literature/", 0},
           {"http://portal.example/mp3", 0}}) {
    EXPECT_EQ(PortalSectionOfAddress(base, address), section) << address;
  }
  EXPECT_EQ(PortalSectionOfAddress(QString(), "literature/"), 0);
}

}  // namespace

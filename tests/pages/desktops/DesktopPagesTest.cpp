// The multimedia titles and IT trainings pages against the development server: the columns
// placed by icon set with their titles in order, disabled tiles for missing programs, a caption
// that is hot only over its text, titles and trainings started with their arguments and working
// folder (the demo programs record them), the older titles' settings files.
#include "DesktopsTestSupport.h"

#include "fmITTrenings.h"
#include "frmMultimediaObjects.h"

#include "ZynMessageDialog.h"
#include "frmTalForm.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLayout>
#include <QMouseEvent>

namespace {

class DesktopPagesTest : public TDesktopsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(record_.isValid());
    qputenv("VINTOR_DEMO_RECORD", record_.filePath("record.txt").toUtf8());
    AttachWithPictures();
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    qunsetenv("VINTOR_DEMO_RECORD");
    Detach();
  }
  QString Record() const { return record_.filePath("record.txt"); }

  static std::vector<QString> Captions(const TThemeMOList& List) {
    std::vector<QString> captions;
    for (const TMODesktopControl* tile : List.Tiles()) captions.push_back(tile->Caption());
    return captions;
  }
  static TMODesktopControl* Tile(const TThemeMOList& List, const QString& Caption) {
    for (TMODesktopControl* tile : List.Tiles())
      if (tile->Caption() == Caption) return tile;
    return nullptr;
  }
  // The mouse comes into the tile at Position, or moves to it inside.
  static void MouseAt(TCustomMODesktopControl* Tile, QPoint Position, bool Enter) {
    if (Enter) {
      QEnterEvent enter(Position, Tile->mapToGlobal(Position), Tile->mapToGlobal(Position));
      QCoreApplication::sendEvent(Tile, &enter);
    } else {
      QMouseEvent move(QEvent::MouseMove, Position, Tile->mapToGlobal(Position), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QCoreApplication::sendEvent(Tile, &move);
    }
  }
  static void Click(TCustomMODesktopControl* Tile, QPoint Position) {
    QMouseEvent release(QEvent::MouseButtonRelease, Position, Tile->mapToGlobal(Position), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Tile, &release);
  }

  QTemporaryDir record_;
};

TEST_F(DesktopPagesTest, ThemesStandByIconSetWithTheirTitlesInOrder) {
  auto page = MakeForm<TfmZynVintorMO>();
  page->SectionSheet()->resize(1000, 600);
  TGlobalMultimediaObjectLoader* loader = page->Loader();
  ASSERT_EQ(loader->ThemeLists().size(), 3u);
  struct TPlace {
    int set, left, top, width;
  };
  for (const TPlace& p : {TPlace{0, 570, 55, 370}, TPlace{1, 150, 55, 400}, TPlace{2, 150, 295, 420}}) {
    const TThemeMOList* list = loader->FindThemeList(p.set);
    ASSERT_NE(list, nullptr) << p.set;
    EXPECT_EQ(QRect(list->Left(), list->Top(), list->Width(), 0), QRect(p.left, p.top, p.width, 0)) << p.set;
    ASSERT_NE(list->Header(), nullptr);
    EXPECT_EQ(list->Header()->geometry(), QRect(p.left, p.top, p.width, 45));
    EXPECT_TRUE(list->Header()->HasIcon());
    int y = p.top + 45 + 3;
    for (const TMODesktopControl* tile : list->Tiles()) {
      EXPECT_EQ(tile->geometry(), QRect(p.left + 50, y, p.width - 50, 31)) << tile->Caption().toStdString();
      y += 31 + 3;
    }
  }
  const TThemeMOList& encyclopedias = *loader->FindThemeList(0);
  EXPECT_EQ(encyclopedias.Header()->Caption(), "ЭНЦИКЛОПЕДИИ");
  EXPECT_EQ(Captions(encyclopedias),
            (std::vector<QString>{"Энциклопедия природы", "Атлас мира", "История Отечества", "Звёздное небо"}));
  // The lectures are filed out of order; their order keys put them right.
  EXPECT_EQ(Captions(*loader->FindThemeList(2)), (std::vector<QString>{"Лекции по литературе", "Лекции по биологии"}));
  // The title without a program is disabled, every other one enabled; each has its picture but
  // the one whose picture index lies past its icon set's table.
  for (const auto& list : loader->ThemeLists())
    for (const TMODesktopControl* tile : list->Tiles()) {
      EXPECT_EQ(tile->isEnabled(), tile->Caption() != "Звёздное небо") << tile->Caption().toStdString();
      EXPECT_EQ(tile->HasIcon(), tile->Caption() != "Русский язык. Орфография") << tile->Caption().toStdString();
    }
  EXPECT_EQ(page->GetHelpContext(), 7990);
  EXPECT_NE(page->Panel()->findChild<QWidget*>("imgBorderRightBottom"), nullptr);
}

// A second theme of an icon set keeps the place the loader gave it; only the first is placed.
class DesktopPagesTwoThemesTest : public DesktopPagesTest {
 protected:
  void SetUp() override {
    AttachWithExtraContent({{"second-theme.json",
                             R"({"objects": [{"name": "mm.theme.second", "type": 7, "interface": "IMultimediaTheme",
                                 "attributes": {"GUID": "{6C2A9E10-4D7B-4F21-8B3C-0000000000FF}", "Name": "Ещё энциклопедии",
                                 "Parent": {"ref": null}, "DocumentFileNames": [], "Order": 40, "ListOrder": 40,
                                 "IconSet": 0, "IconIndex": 1, "Objects": {"refs": ["mm.atlas"]}}}]})"}});
  }
};

TEST_F(DesktopPagesTwoThemesTest, OnlyTheFirstThemeOfAnIconSetIsPlaced) {
  auto page = MakeForm<TfmZynVintorMO>();
  const auto& lists = page->Loader()->ThemeLists();
  ASSERT_EQ(lists.size(), 4u);
  EXPECT_EQ(page->Loader()->FindThemeList(0), lists[0].get());
  EXPECT_EQ(QRect(lists[0]->Left(), lists[0]->Top(), lists[0]->Width(), 0), QRect(570, 55, 370, 0));
  const TThemeMOList& second = *lists[3];
  EXPECT_EQ(second.Header()->Caption(), "ЕЩЁ ЭНЦИКЛОПЕДИИ");
  EXPECT_EQ(QRect(second.Left(), second.Top(), second.Width(), 0), QRect(0, 0, 300, 0));
  EXPECT_EQ(second.Header()->geometry().topLeft(), QPoint(0, 0));
  ASSERT_EQ(second.Tiles().size(), 1u);
  EXPECT_EQ(second.Tiles()[0]->geometry().topLeft(), QPoint(50, 48));
}

TEST_F(DesktopPagesTest, ACaptionIsHotOnlyOverItsTextAndADisabledTileNever) {
  auto page = MakeForm<TfmZynVintorMO>();
  const TThemeMOList& list = *page->Loader()->FindThemeList(0);
  TMODesktopControl* tile = Tile(list, "Атлас мира");
  ASSERT_NE(tile, nullptr);
  const TDesktopTextRect text = tile->TextRect();
  ASSERT_GT(text.Left, 28);
  ASSERT_LT(text.Right, tile->width());
  MouseAt(tile, QPoint(5, 5), true);  // over the icon
  EXPECT_FALSE(tile->Hot());
  for (const auto& [x, hot] : std::initializer_list<std::pair<int, bool>>{
           {text.Left, true}, {text.Right, true}, {text.Right + 1, false}, {text.Left - 1, false}, {text.Left + 3, true}}) {
    MouseAt(tile, QPoint(x, 10), false);
    EXPECT_EQ(tile->Hot(), hot) << x;
    EXPECT_EQ(tile->font().underline(), hot) << x;
  }
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(tile, &leave);
  EXPECT_FALSE(tile->Hot());

  TMODesktopControl* missing = Tile(list, "Звёздное небо");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->FontColor(), QColor(128, 128, 128));
  MouseAt(missing, QPoint(missing->TextRect().Left + 2, 10), true);
  MouseAt(missing, QPoint(missing->TextRect().Left + 3, 10), false);
  EXPECT_FALSE(missing->Hot());
  missing->SetTileEnabled(true);
  EXPECT_EQ(missing->FontColor(), QColor(42, 99, 158));
  MouseAt(missing, QPoint(missing->TextRect().Left + 3, 10), true);
  EXPECT_TRUE(missing->Hot());
}

TEST_F(DesktopPagesTest, AHotTitleStartsItsProgramWithTheUserIdInItsFolder) {
  auto page = MakeForm<TfmZynVintorMO>();
  const QString media = Canonical(FilesPath("Multimedia"));
  struct TCase {
    int set;
    const char* title;
    const char* folder;
    QStringList arguments;
  };
  const QString user = QString::number(CurrentUserID());
  for (const TCase& c : {
           TCase{0, "Энциклопедия природы", "Nature", {media + "/Nature/nature.dat", "-user", user}},
           TCase{1, "Физика. 7–9 классы", "Physics", {}},
           TCase{2, "Лекции по биологии", "Bio Lectures", {media + "/Bio Lectures/course one.dat", user}},
       }) {
    QFile::remove(Record());
    TMODesktopControl* tile = Tile(*page->Loader()->FindThemeList(c.set), c.title);
    ASSERT_NE(tile, nullptr) << c.title;
    const QPoint onText(tile->TextRect().Left + 2, 10);
    // Not hot yet: a click starts nothing.
    Click(tile, onText);
    RunLoopFor(300);
    EXPECT_FALSE(QFile::exists(Record())) << c.title;
    MouseAt(tile, onText, true);
    ASSERT_TRUE(tile->Hot());
    Click(tile, onText);
    QStringList record = WaitForRecord(Record());
    ASSERT_FALSE(record.isEmpty()) << c.title;
    EXPECT_EQ(Canonical(record.takeFirst()), media + "/" + c.folder) << c.title;
    for (QString& argument : record)
      if (argument.startsWith('/')) argument = Canonical(argument);
    EXPECT_EQ(record, c.arguments) << c.title;
  }
}

TEST_F(DesktopPagesTest, OlderTitlesSettingsPreparedAndRestoredOrAWarningAndTheTitlesAnyway) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QDir dir(folder.path());
  {
    QFile viewer(dir.filePath("MMVIEWER.INI"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
  }
  VNApplication()->Options().LegacyTitles.Folder = folder.path();
  std::vector<QString> shown;
  SetMessageBoxHook([&shown](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
    shown.push_back(Text);
    return 1;
  });
  {
    auto page = MakeForm<TfmZynVintorMO>();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(QFile::exists(dir.filePath("MMGENERAL.INI")));
    EXPECT_TRUE(QFile::exists(dir.filePath("MMVIEWER_BACKUP.INI")));
    EXPECT_FALSE(QFile::exists(dir.filePath("MMVIEWER.INI")));
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("MMVIEWER.INI")));
  EXPECT_FALSE(QFile::exists(dir.filePath("MMVIEWER_BACKUP.INI")));

  // The general settings cannot be written: the warning, once, and the titles all the same.
  ASSERT_TRUE(QFile::remove(dir.filePath("MMGENERAL.INI")));
  ASSERT_TRUE(dir.mkdir("MMGENERAL.INI"));
  auto page = MakeForm<TfmZynVintorMO>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].contains("«История Отечества»"));
  EXPECT_EQ(page->Loader()->ThemeLists().size(), 3u);
}

TEST_F(DesktopPagesTest, TrainingTilesInColumnsStartTheirProgramWithTheDataFile) {
  auto page = MakeForm<TfmVintorITTrenings>();
  // Shown on its own, as the main window shows it in its page control.
  page->SectionSheet()->setParent(nullptr);
  page->SectionSheet()->resize(1000, 500);
  page->SectionSheet()->show();
  ASSERT_TRUE(RunLoopUntil([&] { return page->Panel()->size() == QSize(1000, 500); }, 5000));
  TITLoader* loader = page->Loader();
  ASSERT_EQ(loader->Tiles().size(), 12u);
  // Two columns of six, centred in halves of 500.
  EXPECT_EQ(loader->Tiles()[0]->geometry(), QRect(100, 70, 300, 60));
  EXPECT_EQ(loader->Tiles()[6]->geometry(), QRect(600, 70, 300, 60));
  const QImage common = LoadResourcePicture(QStringLiteral("IcoITTreningCommon"));
  ASSERT_FALSE(common.isNull());
  TITDesktopControl* writer = nullptr;
  for (TITDesktopControl* tile : loader->Tiles()) {
    EXPECT_EQ(tile->isEnabled(), tile->Caption() != "Программирование") << tile->Caption().toStdString();
    EXPECT_TRUE(tile->HasIcon());
    if (tile->Caption() == "Редактор текста") writer = tile;
  }
  // A picture name that the library lacks gives the common picture.
  TITDesktopControl probe(page->Panel());
  probe.SetIconName(QStringLiteral("IcoITTreningNone"));
  EXPECT_EQ(probe.Icon(), common);
  probe.SetIconName(QStringLiteral("IcoITTreningMail"));
  EXPECT_EQ(probe.Icon(), LoadResourcePicture(QStringLiteral("IcoITTreningMail")));
  EXPECT_NE(probe.Icon(), common);
  ASSERT_NE(writer, nullptr);

  const QString tutorials = Canonical(FilesPath("Tutorials"));
  const QPoint onText(writer->TextRect().Left + 2, 30);
  MouseAt(writer, onText, true);
  ASSERT_TRUE(writer->Hot());
  Click(writer, onText);
  QStringList record = WaitForRecord(Record());
  ASSERT_EQ(record.size(), 2);
  EXPECT_EQ(Canonical(record[0]), tutorials + "/Writer");
  ASSERT_TRUE(record[1].startsWith("-i"));
  EXPECT_EQ(Canonical(record[1].mid(2)), tutorials + "/Writer/writer.dat");

  // A program outside the tutorials folder does not start, even when it exists.
  QFile::remove(Record());
  TITDesktopControl outside(page->Panel());
  outside.SetExePath(FilesPath("Multimedia/Nature/nature.sh"));
  outside.SetDataFile(FilesPath("Multimedia/Nature/nature.dat"));
  ASSERT_TRUE(outside.isEnabled());
  EXPECT_FALSE(loader->RunTraining(&outside));
  RunLoopFor(300);
  EXPECT_FALSE(QFile::exists(Record()));
  EXPECT_FALSE(loader->RunTraining(loader->Tiles()[10]));  // disabled
}

}  // namespace

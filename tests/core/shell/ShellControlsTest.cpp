// The shell's small controls, link tables and captions.
#include "ShellTestSupport.h"

#include "ZynARMControls.h"
#include "ZynARMPopupMenuPanel.h"
#include "ZynARMQuickLaunchPanel.h"
#include "ZynCaptions.h"
#include "ZynQLLinks.h"
#include "ZynQLNewFeatureForm.h"

#include "ZynFormControls.h"
#include "ZynPictureButton.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

class ShellControls : public ::testing::Test {
 protected:
  void SetUp() override { LoadShellResources(); }
};

TEST_F(ShellControls, RightLinkPanelClosesUpOverHiddenControls) {
  QWidget host;
  auto* panel = new TStaticAlignRightPanel(&host);
  panel->setGeometry(0, 0, 443, 15);
  auto* first = new QLabel(&host);
  auto* second = new QLabel(&host);
  auto* third = new QLabel(&host);
  first->resize(100, 15);
  second->resize(80, 15);
  third->resize(50, 15);
  panel->AddControls({first, second, third});
  EXPECT_EQ(first->parentWidget(), panel);
  EXPECT_EQ(first->x(), 343);
  EXPECT_EQ(second->x(), 343 - 20 - 80);
  EXPECT_EQ(third->x(), 243 - 20 - 50);
  EXPECT_EQ(third->y(), 0);

  second->hide();
  EXPECT_EQ(first->x(), 343);
  EXPECT_EQ(third->x(), 343 - 20 - 50);
}

TEST_F(ShellControls, DotLinesKeepOnePixelThickness) {
  QWidget host;
  TZynDotLine line(&host);
  line.SetVertical(true);
  line.SetBounds(5, 6, 10, 50);
  EXPECT_EQ(line.geometry(), QRect(5, 6, 1, 50));
  line.SetVertical(false);
  line.SetBounds(0, 0, 40, 7);
  EXPECT_EQ(line.size(), QSize(40, 1));

  TDotLineSeparator separator(&host);
  separator.resize(30, 30);
  separator.SetVertical(true);
  EXPECT_EQ(separator.size(), QSize(1, 30));
}

TEST_F(ShellControls, QuickLaunchGroupsWithoutLinksTakeNoRoom) {
  QWidget host;
  TZynARMQuickLaunchPanel panel(&host);
  EXPECT_EQ(panel.width(), 213);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(panel.Group(i).Height(), 0) << i;
    EXPECT_FALSE(panel.Group(i).Icon()->isVisibleTo(&panel)) << i;
    EXPECT_FALSE(panel.Group(i).Caption()->isVisibleTo(&panel)) << i;
  }
  // The knowledge-base module has no links in any group.
  TZynQLLinkList links;
  for (auto table : {&QuickActionLinks, &NewFeatureLinks, &TipLinks}) {
    links.push_back({});
    table(8, links);
    EXPECT_TRUE(links.empty());
  }
  QString tip = QStringLiteral("old");
  WorkstationTipOfTheDay(tip);
  EXPECT_TRUE(tip.isEmpty());
}

TEST_F(ShellControls, QuickLaunchLinksStackAndRunTheirActions) {
  QWidget host;
  TZynARMQuickLaunchPanel panel(&host);
  std::vector<std::int32_t> ran;
  TZynQLLinkList links(2);
  links[0].Caption = QStringLiteral("Открыть библиотеку");
  links[0].Value = SectionLinkValue(4);
  links[0].Action = [&ran](std::int32_t Value, QWidget*) { ran.push_back(Value); };
  links[1].Caption = QStringLiteral("Совет");
  links[1].Hint = QStringLiteral("Полный текст совета");
  links[1].IsNote = true;
  panel.Group(1).SetLinks(links);

  const TZynARMQuickLaunchItem& group = panel.Group(1);
  EXPECT_EQ(group.Top(), 0);  // the first group is empty
  EXPECT_GT(group.Height(), 0);
  EXPECT_TRUE(group.Icon()->isVisibleTo(&panel));
  ASSERT_EQ(group.LinkLabels().size(), 2u);
  QLabel* action = group.LinkLabels()[0];
  QLabel* note = group.LinkLabels()[1];
  EXPECT_EQ(action->y(), group.Icon()->y() + group.Icon()->height() - 3);
  EXPECT_EQ(note->y(), action->y() + action->height() + 10);
  EXPECT_TRUE(action->font().underline());
  EXPECT_FALSE(note->font().underline());
  EXPECT_EQ(note->toolTip(), QStringLiteral("Полный текст совета"));
  EXPECT_EQ(panel.Group(2).Top(), group.Height());

  QTest::mouseClick(action, Qt::LeftButton);
  QTest::mouseClick(note, Qt::LeftButton);
  EXPECT_EQ(ran, std::vector<std::int32_t>{SectionLinkValue(4)});

  // New links replace the old ones.
  panel.Group(1).SetLinks({});
  EXPECT_EQ(panel.Group(1).Height(), 0);
  EXPECT_TRUE(panel.Group(1).LinkLabels().empty());
}

TEST_F(ShellControls, PopupMenuOfTheKnowledgeBaseHasOneGroupPerSection) {
  TZynPopupMenuLinkList groups;
  PopupMenuLinks(0, groups);
  EXPECT_TRUE(groups.empty());
  PopupMenuLinks(8, groups);
  const char* icons[] = {"IconPopUpLesson", "IconPopUpEncyclop", "IconPopUpPDE", "IconPopUpIO", "IconPopUpLib",
                         "IconPopUpMMO", "IconPopUpTutors", "IconPopUpITTrenigs", "IconPopUpQelvo"};
  ASSERT_EQ(groups.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(groups[std::size_t(i)].Icon, QString::fromLatin1(icons[i]));
    ASSERT_EQ(groups[std::size_t(i)].Links.size(), 1u);
    EXPECT_EQ(groups[std::size_t(i)].Links[0].Value, SectionLinkValue(i));
    EXPECT_FALSE(LoadResourcePicture(groups[std::size_t(i)].Icon).isNull()) << icons[i];
  }
  EXPECT_EQ(groups[4].Links[0].Caption, QStringLiteral("Библиотека"));

  QWidget host;
  host.resize(600, 900);
  TZynARMPopupMenuPanel panel(&host);
  panel.SetGroups(groups);
  EXPECT_EQ(panel.GroupCount(), 9);
  EXPECT_GE(panel.Item(0).Height(), 48);
  EXPECT_EQ(panel.Item(1).Top(), panel.Item(0).Top() + panel.Item(0).Height() + 5);
  EXPECT_EQ(panel.height(), panel.Item(8).Top() + panel.Item(8).Height() + 5 + 9);
}

TEST_F(ShellControls, SectionLinkValuesCarryASignedSubPage) {
  EXPECT_EQ(SectionLinkValue(4), std::int32_t(0xFFFF0004u));
  EXPECT_EQ(SectionLinkValue(4, -1) >> 16, -1);
  EXPECT_EQ(std::int16_t(SectionLinkValue(7, 3) & 0xFFFF), 7);
  EXPECT_EQ(SectionLinkValue(7, 3) >> 16, 3);
}

TEST_F(ShellControls, WorkAreaHotPoints) {
  const struct {
    int X, Y;
    bool Hot;
  } cases[] = {{0, 80, true},    {74, 91, true},   {75, 10, false}, {76, 39, true},  {527, 39, true},
               {528, 10, true},  {560, 7, true},   {560, 8, false}, {528, 40, false}, {100, 40, true},
               {100, 63, true},  {100, 64, false}, {124, 39, true}, {125, 40, false}};
  for (const auto& c : cases) EXPECT_EQ(WorkAreaHotPoint(c.X, c.Y, 568), c.Hot) << c.X << "," << c.Y;
}

TEST_F(ShellControls, MainWindowCaptions) {
  TZynCaptionParts parts;
  parts.VersionName = QStringLiteral("5.1");
  EXPECT_EQ(ComposeMainWindowCaption(parts), QStringLiteral("ИИП «Тал-Школа» - 5.1 "));
  parts.HasSchool = true;
  parts.SchoolName = QStringLiteral("Гимназия");
  parts.SchoolNumber = QStringLiteral("7");
  EXPECT_EQ(ComposeMainWindowCaption(parts), QStringLiteral("ИИП «Тал-Школа» - 5.1 Гимназия № - 7 "));
  parts.SchoolName = QStringLiteral("  ");
  parts.RoleCode = 2;
  parts.UserName = QStringLiteral("Иванов И.П.");
  // A teacher role without the teacher view names no role.
  EXPECT_EQ(ComposeMainWindowCaption(parts), QStringLiteral("ИИП «Тал-Школа» - 5.1 № - 7 : Иванов И.П."));
  const struct {
    std::int32_t Role;
    std::optional<bool> Head;
    const char* Text;
  } roles[] = {{1, {}, "Администратор системы"}, {2, true, "Завуч"}, {2, false, "Учитель"}, {3, {}, "Учащийся"},
               {4, {}, "Директор"}, {5, {}, "Библиотекарь"}, {6, {}, ""}};
  parts.HasSchool = false;
  for (const auto& role : roles) {
    parts.RoleCode = role.Role;
    parts.HeadTeacher = role.Head;
    EXPECT_EQ(ComposeMainWindowCaption(parts),
              QStringLiteral("ИИП «Тал-Школа» - 5.1 ") + QString::fromUtf8(role.Text) + QStringLiteral(": Иванов И.П."));
  }
}

TEST_F(ShellControls, WorkstationNames) {
  const struct {
    const char* File;
    const char* Name;
  } cases[] = {{"VINTOR.EXE", "АРМ База знаний"}, {"vintor.arm", "АРМ База знаний"},
               {"DirectorOfStudents.arm", "АРМ Завуч"}, {"teacheroneuser.arm", "АРМ Учитель"},
               {"vintor", ""}, {"student.exe", ""}};
  for (const auto& c : cases) EXPECT_EQ(WorkstationNameForFile(QString::fromUtf8(c.File)), QString::fromUtf8(c.Name)) << c.File;
}

TEST_F(ShellControls, OneNoteOverlayPerParent) {
  QWidget parent;
  parent.resize(401, 300);
  ShowNoteOverlay(&parent, QStringLiteral("Пусто"), 10);
  ShowNoteOverlay(&parent, QStringLiteral("Пусто"), 10);
  const auto images = parent.findChildren<TZynImage*>(QString::fromUtf8(NoteImageName));
  const auto labels = parent.findChildren<QLabel*>(QString::fromUtf8(NoteLabelName));
  ASSERT_EQ(images.size(), 1);
  ASSERT_EQ(labels.size(), 1);
  // The Note picture is 240 x 160: (401 - 240) / 2 - 10 = 70.5 goes to the even 70.
  EXPECT_EQ(images[0]->geometry(), QRect(70, 75, 240, 160));
  EXPECT_EQ(labels[0]->geometry(), QRect(90, 95, 200, 120));

  PlaceNoteOverlay(&parent, -1, 10);
  EXPECT_EQ(images[0]->pos(), QPoint(80, 10));
  EXPECT_EQ(labels[0]->pos(), QPoint(100, 30));

  QWidget hidden(&parent);
  parent.show();
  SetNoteOverlayVisible(&parent, &hidden, false, 10, QString());
  EXPECT_TRUE(parent.findChildren<TZynImage*>(QString::fromUtf8(NoteImageName)).isEmpty());
  SetNoteOverlayVisible(&parent, &hidden, true, 10, QStringLiteral("Снова"));
  EXPECT_TRUE(hidden.isHidden());
  EXPECT_EQ(parent.findChild<QLabel*>(QString::fromUtf8(NoteLabelName))->text(), QStringLiteral("Снова"));
}

TEST_F(ShellControls, ShadowPlanksEdgeAFramedPanel) {
  QWidget host;
  host.resize(300, 200);
  QWidget panel(&host);
  panel.setGeometry(10, 10, 120, 80);
  TZynImage* image = nullptr;
  TZynShape* top = nullptr;
  TZynShape* bottom = nullptr;
  CreateShadowPlank(nullptr, &host, image, top, bottom);
  EXPECT_FALSE(image || top || bottom);
  CreateShadowPlank(&panel, &host, image, top, bottom);
  ASSERT_TRUE(image && top && bottom);
  LayoutShadowPlanks(image, top, bottom);
  EXPECT_EQ(image->geometry(), QRect(114, 2, 6, 74));
  EXPECT_EQ(top->geometry(), QRect(0, 2, 294, 1));
  EXPECT_EQ(bottom->geometry(), QRect(0, 195, 294, 1));
}

TEST_F(ShellControls, NewFeatureBalloonSitsAtItsLink) {
  QWidget host;
  host.setGeometry(100, 50, 300, 200);
  auto* link = new QLabel(QStringLiteral("Новое"), &host);
  link->setGeometry(10, 20, 80, 15);
  host.show();
  TZynQLNewFeature* feature = AddNewFeature(QStringLiteral("Описание новой возможности"), 10390);
  TZynQLNewFeature* noHelp = AddNewFeature(QStringLiteral("Без справки"), 0);
  feature->ShowBalloon(link);
  TZynQLNewFeatureForm* balloon = NewFeatureBalloon();
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->isVisible());
  EXPECT_EQ(balloon->pos(), link->mapToGlobal(QPoint(link->width(), 0)));
  EXPECT_EQ(balloon->lblText->text(), QStringLiteral("Описание новой возможности"));
  EXPECT_EQ(balloon->lblText->width(), 200);
  EXPECT_TRUE(balloon->lblMore->isVisibleTo(balloon));
  EXPECT_EQ(balloon->lblMore->y(), balloon->lblText->y() + balloon->lblText->height() + 30);
  EXPECT_EQ(balloon->height(), balloon->lblMore->y() + balloon->lblMore->height() + 10);
  EXPECT_EQ(balloon->lblMore->x() + balloon->lblMore->width(), balloon->width() - 15);
  noHelp->ShowBalloon(nullptr);
  EXPECT_EQ(NewFeatureBalloon(), balloon);
  EXPECT_EQ(balloon->pos(), QPoint(0, 0));
  EXPECT_FALSE(balloon->lblMore->isVisibleTo(balloon));
  QTest::mouseClick(balloon->btnClose, Qt::LeftButton);
  EXPECT_FALSE(balloon->isVisible());
  FreeNewFeatures();
  EXPECT_EQ(NewFeatureBalloon(), nullptr);
}

}  // namespace

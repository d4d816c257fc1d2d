// The lesson windows' rules without a server: captions, web link addresses, the numbered item
// buttons' pages and ranges, and the navigation bar's panel widths.
#include "ZynLPNavigationRules.h"
#include "frmZynCommonLForm.h"

#include <gtest/gtest.h>

namespace {

struct TCaptionCase {
  int Type;
  bool ControlWork;
  int NameLength;
  QString Expected;
};

QString Name(int Length) { return QString(Length, QChar(u'д')); }

TEST(LessonCaption, PrefixByTypeAndNameCutAt60) {
  const TCaptionCase cases[] = {
      {20, false, 10, QStringLiteral("  Урок «") + Name(10) + QStringLiteral("» ")},
      // A control work keeps its own prefix though its type is that of a lesson.
      {20, true, 10, QStringLiteral("  Контрольная работа «") + Name(10) + QStringLiteral("» ")},
      // Victorines and presentations always show their own.
      {21, true, 10, QStringLiteral(" Викторина «") + Name(10) + QStringLiteral("» ")},
      {24, true, 10, QStringLiteral(" Презентация «") + Name(10) + QStringLiteral("» ")},
      {20, false, 60, QStringLiteral("  Урок «") + Name(60) + QStringLiteral("» ")},
      {20, false, 61, QStringLiteral("  Урок «") + Name(57) + QStringLiteral("...» ")},
  };
  for (const TCaptionCase& c : cases)
    EXPECT_EQ(LessonCaptionText(c.Type, c.ControlWork, Name(c.NameLength)), c.Expected)
        << c.Type << " " << c.NameLength;
  EXPECT_EQ(ShortenLessonName(Name(70), 0), Name(70));
}

TEST(WebLinkUrl, OnlyHttpAndHttpsOpen) {
  const std::pair<const char*, const char*> cases[] = {
      {"www.example.org/page", "http://www.example.org/page"},
      {"  https://example.org/a?b=1 ", "https://example.org/a?b=1"},
      {"HTTP://Example.org", "http://example.org"},
      {"localhost:8080/x", "http://localhost:8080/x"},
      {"ftp://example.org/file", ""},
      {"javascript:alert(1)", ""},
      {"file:///etc/passwd", ""},
      {"mailto:someone@example.org", ""},
      {"", ""},
      {"http://", ""},
  };
  for (const auto& [address, expected] : cases) {
    const QUrl url = TfrmZynCommonLForm::WebLinkUrl(QString::fromUtf8(address));
    EXPECT_EQ(url.isValid() ? url.toString() : QString(), QString::fromUtf8(expected)) << address;
  }
}

QStringList Captions(const std::vector<TNumberButtonPlan>& Buttons) {
  QStringList captions;
  for (const TNumberButtonPlan& b : Buttons) captions << b.Caption;
  return captions;
}

std::vector<int> Tags(const std::vector<TNumberButtonPlan>& Buttons) {
  std::vector<int> tags;
  for (const TNumberButtonPlan& b : Buttons) tags.push_back(b.Tag);
  return tags;
}

TEST(NumberButtons, TwentyThreeItemsAtFourteen) {
  const TNumberButtonsLayout plan = PlanNumberButtons(14, 23, 31, 217, 31, 31);
  EXPECT_EQ(Captions(plan.Page),
            QStringList({"11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}));
  EXPECT_EQ(Tags(plan.Page), std::vector<int>({10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(plan.Page[0].Rect, QRect(0, 5, 20, 20));
  EXPECT_EQ(plan.Page[9].Rect.x(), 270);
  ASSERT_EQ(plan.Back.size(), 1u);
  EXPECT_EQ(plan.Back[0].Caption, "1-10");
  EXPECT_EQ(plan.Back[0].Tag, 0);
  EXPECT_EQ(plan.Back[0].Rect, QRect(217 - 60, 5, 50, 20));
  ASSERT_EQ(plan.Forward.size(), 1u);
  EXPECT_EQ(plan.Forward[0].Caption, "21-23");
  EXPECT_EQ(plan.Forward[0].Tag, 20);
  EXPECT_EQ(plan.Forward[0].Rect, QRect(0, 5, 50, 20));
  EXPECT_EQ(plan.NavWidth, 300);
}

TEST(NumberButtons, SevenItemsAndPagesAround) {
  const TNumberButtonsLayout seven = PlanNumberButtons(-1, 7, 31, 217, 31, 31);
  EXPECT_EQ(Captions(seven.Page), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_TRUE(seven.Back.empty());
  EXPECT_TRUE(seven.Forward.empty());
  EXPECT_EQ(seven.NavWidth, 210);

  // The nearest earlier range stands at the right end; later ones follow leftwards.
  const TNumberButtonsLayout deep = PlanNumberButtons(35, 45, 31, 300, 31, 31);
  EXPECT_EQ(Captions(deep.Back), QStringList({"21-30", "11-20", "1-10"}));
  EXPECT_EQ(deep.Back[2].Rect.x(), 300 - 180);
  EXPECT_EQ(Captions(deep.Forward), QStringList({"41-45"}));
  // Ranges after the first page, 60 apart.
  const TNumberButtonsLayout first = PlanNumberButtons(0, 35, 31, 217, 31, 31);
  EXPECT_EQ(Captions(first.Forward), QStringList({"11-20", "21-30", "31-35"}));
  EXPECT_EQ(first.Forward[2].Rect.x(), 120);
  EXPECT_TRUE(PlanNumberButtons(-1, 0, 31, 217, 31, 31).Page.empty());
}

TEST(NavigationPanels, ThreeBranches) {
  // Both fit in their halves: halves.
  TNavigationPanelWidths w = AlignNavigationPanelWidths(1, 1, 10, 700);
  EXPECT_EQ(w.Back, 200);
  EXPECT_EQ(w.Forward, 200);
  // The forward ranges do not fit: they take what they need, the back panel the rest.
  w = AlignNavigationPanelWidths(1, 5, 10, 700);
  EXPECT_EQ(w.Forward, 300);
  EXPECT_EQ(w.Back, 100);
  // The back ranges do not fit: they go first, whatever the forward side needs.
  w = AlignNavigationPanelWidths(5, 5, 10, 700);
  EXPECT_EQ(w.Back, 300);
  EXPECT_EQ(w.Forward, 100);
  // Too narrow a bar: nothing below zero.
  w = AlignNavigationPanelWidths(9, 0, 10, 400);
  EXPECT_EQ(w.Back, 540);
  EXPECT_EQ(w.Forward, 0);
}

}  // namespace

// The full-screen player's plain rules: parts-menu captions, the bottom bar's two layouts and
// who is offered "Показывать ответы".
#include "ZynLessonPlayerRules.h"
#include "frmZynTeacherLP.h"

#include <gtest/gtest.h>

namespace {

QString Repeat(QChar c, int n) { return QString(n, c); }

TEST(LessonItemMenuCaption, CutsLongNamesBeforeTheLastBlankWithinTheFirst99Characters) {
  const QString blankAt80 = Repeat(u'а', 79) + ' ' + Repeat(u'б', 40);
  const QString blanksAt78To80 = Repeat(u'а', 77) + "   " + Repeat(u'б', 40);
  const QString blankAt99 = Repeat(u'а', 98) + ' ' + Repeat(u'б', 21);
  const QString blankAt100 = Repeat(u'а', 10) + ' ' + Repeat(u'а', 88) + ' ' + Repeat(u'б', 20);
  const struct {
    const char* what;
    QString name;
    QString caption;
  } cases[] = {
      {"empty", "", ""},
      {"short", "Дроби", "Дроби"},
      {"98 characters with blanks stay whole", Repeat(u'а', 50) + ' ' + Repeat(u'б', 47),
       Repeat(u'а', 50) + ' ' + Repeat(u'б', 47)},
      {"120 characters, blank at 80", blankAt80, Repeat(u'а', 79) + "..."},
      {"120 characters without blanks stay whole", Repeat(u'ж', 120), Repeat(u'ж', 120)},
      {"blanks before the cut are trimmed", blanksAt78To80, Repeat(u'а', 77) + "..."},
      {"a blank at 99 still counts", blankAt99, Repeat(u'а', 98) + "..."},
      {"a blank at 100 does not", blankAt100, Repeat(u'а', 10) + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LessonItemMenuCaption(c.name), c.caption);
  }
  EXPECT_EQ(UnnamedLessonItemCaption(3), QStringLiteral("Часть урока 3"));
}

TEST(LessonPlayerBar, FullPanelRunsRightToLeftFromTheSwitch) {
  for (const int width : {1024, 1280, 800}) {
    SCOPED_TRACE(width);
    const TLPFullPanelLayout l = LayOutFullPanel(QSize(width, 25));
    EXPECT_EQ(l.SwitchButton, QRect(width - 29, 3, 22, 19));
    EXPECT_EQ(l.Forward, QRect(width - 29 - 15 - 22, 3, 22, 19));
    EXPECT_EQ(l.Back.right() + 1, l.Forward.left() - 7);
    EXPECT_EQ(l.Answer, QRect(l.Back.left() - 15 - 76, 3, 76, 19));
    EXPECT_EQ(l.SlideList, QRect(l.Answer.left() - 15 - 143, 3, 143, 19));
  }
}

TEST(LessonPlayerBar, CompactPanelStandsOnTheTopOfItsSwitch) {
  const TLPCompactPanelLayout l = LayOutCompactPanel(QSize(1024, 25));
  EXPECT_EQ(l.SwitchButton, QRect(995, 3, 22, 19));
  EXPECT_EQ(l.Forward, QRect(958, 3, 22, 19));
  EXPECT_EQ(l.Back, QRect(929, 3, 22, 19));
  EXPECT_EQ(l.Answer, QRect(838, 3, 76, 19));
}

TEST(LessonPlayerBar, TeacherSideStartsAtSevenWithTheCheckBoxSevenFurther) {
  const TTeacherPanelLayout l = LayOutTeacherPanel(QSize(1024, 25), QSize(110, 21), QSize(140, 17));
  EXPECT_EQ(l.VariantSelector, QRect(7, 2, 110, 21));
  EXPECT_EQ(l.ShowAnswers, QRect(124, 4, 140, 17));
}

TEST(TeacherPlayer, ShowAnswersIsOfferedToNoStudentAndToNoSessionWithoutARole) {
  const struct {
    int role;
    bool offered;
  } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, true}, {6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role);
    EXPECT_EQ(TfrmZynTeacherLP::OffersShowAnswers(c.role), c.offered);
  }
}

}  // namespace

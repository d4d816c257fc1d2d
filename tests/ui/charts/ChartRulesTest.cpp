// The charts' rules without a screen: colours, band look-ups, the attention value, bar
// rectangles and the description texts.
#include "charts/ZynChartRules.h"

#include "ZynServerDates.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(ChartRules, ComprehensionColourFollowsTheLegendBounds) {
  struct TCase {
    double percent;
    TESCColor color;
  };
  for (const TCase& c : {TCase{0, PDESpeedColor}, TCase{-3, PDESpeedColor}, TCase{20, RGBColor(244, 111, 112)},
                         TCase{20.5, RGBColor(253, 198, 136)}, TCase{40, RGBColor(253, 198, 136)},
                         TCase{45, RGBColor(254, 245, 104)}, TCase{100, RGBColor(113, 232, 128)},
                         TCase{101, 0xFFFFFFu}})
    EXPECT_EQ(ComprehensionColor(c.percent), c.color) << c.percent;
}

TEST(ChartRules, AttentionValueByTime) {
  struct TCase {
    double seconds;
    std::int32_t value;
  };
  for (const TCase& c : {TCase{0, 100}, TCase{1, 100}, TCase{3, 98}, TCase{20, 90}, TCase{21, 89}, TCase{60, 50},
                         TCase{61, 50}, TCase{300, 10}, TCase{301, 10}, TCase{3600, 1}, TCase{3601, 1},
                         TCase{-5, 1}, TCase{-0.4, 100}})
    EXPECT_EQ(AttentionValue(c.seconds), c.value) << c.seconds;
}

TEST(ChartRules, RoundingGoesHalfToEven) {
  EXPECT_EQ(RoundEven(50.5), 50);
  EXPECT_EQ(RoundEven(51.5), 52);
  EXPECT_EQ(RoundEven(-2.5), -2);
  EXPECT_EQ(MemoryWords(50), 18);
  EXPECT_EQ(MemoryWords(100), 36);
}

TEST(ChartRules, AttentionUnitWordByTheLastDigitButElevenToFourteen) {
  struct TCase {
    std::int32_t seconds;
    const char* text;
  };
  for (const TCase& c : {TCase{1, " секунда."}, TCase{2, " секунды."}, TCase{5, " секунд."}, TCase{11, " секунд."},
                         TCase{12, " секунд."}, TCase{14, " секунд."}, TCase{21, " секунда."}, TCase{22, " секунды."},
                         TCase{111, " секунда."}, TCase{0, " секунд."}})
    EXPECT_EQ(AttentionUnitText(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST(ChartRules, BandsMatchInclusiveFirstFirstAndEmptyListsGiveNone) {
  const std::vector<TVRLZynPDEMMInfoData> bands = {
      {25, 0, "мало", MusicBandColor(0)}, {50, 25, "средне", MusicBandColor(26)}, {100, 51, "много", 0}};
  EXPECT_EQ(FindBand(bands, 25)->Text, "мало");  // both bounds inclusive, the first wins
  EXPECT_EQ(FindBand(bands, 26)->Color, PDEBadColor);
  EXPECT_EQ(FindBand(bands, 101), nullptr);
  EXPECT_EQ(FindBand({}, 10), nullptr);

  const std::vector<TVRLZynPDEToSendTimeInfoData> decisions = {
      {{1000, 30, 3, 3, "норма"}, DecisionBandColor(3)}, {{29, 0, 3, 3, "медленно"}, DecisionBandColor(3)}};
  EXPECT_EQ(FindToSendTimeInfo(decisions, 30, 3)->Text, "норма");
  EXPECT_EQ(FindToSendTimeInfo(decisions, 12, 3)->Text, "медленно");
  EXPECT_EQ(FindToSendTimeInfo(decisions, 30, 4), nullptr);
  EXPECT_EQ(FindSORInfo({}, 300, 50), nullptr);
}

TEST(ChartRules, BandColoursByTheirKeyBound) {
  struct TCase {
    TESCColor (*color)(std::int32_t);
    std::int32_t bound;
    TESCColor expected;
  };
  for (const TCase& c : {
           TCase{DecisionBandColor, 1, RGBColor(244, 111, 111)}, TCase{DecisionBandColor, 2, RGBColor(253, 198, 137)},
           TCase{DecisionBandColor, 3, RGBColor(255, 245, 104)}, TCase{DecisionBandColor, 4, RGBColor(113, 233, 129)},
           TCase{DecisionBandColor, 5, 0}, TCase{MemoryBandColor, 5, PDEVeryBadColor},
           TCase{MemoryBandColor, 15, PDEBadColor}, TCase{MemoryBandColor, 25, PDEGoodColor},
           TCase{MemoryBandColor, 36, PDEExcellentColor}, TCase{MemoryBandColor, 30, 0},
           TCase{AttentionBandColor, 0, PDEExcellentColor}, TCase{AttentionBandColor, 46, PDEGoodColor},
           TCase{AttentionBandColor, 91, PDEBadColor}, TCase{AttentionBandColor, 241, PDEVeryBadColor},
           TCase{AttentionBandColor, 20, 0}, TCase{MusicBandColor, 76, PDEExcellentColor},
           TCase{ArchitectureBandColor, 16, PDEVeryBadColor}, TCase{ArchitectureBandColor, 46, PDEBadColor},
           TCase{ArchitectureBandColor, 66, PDEGoodColor}, TCase{ArchitectureBandColor, 96, PDEExcellentColor}})
    EXPECT_EQ(c.color(c.bound), c.expected) << c.bound;
}

TEST(ChartRules, BarsStandOnTheBottomAndScaleToTheFullHeight) {
  // A box 60 wide and 200 high: shrunk, 5..55 across; the two bars split it in halves.
  const QRect box(10, 0, 60, 200);
  EXPECT_EQ(SORSpeedBarRect(box, 2000), QRect(15, 0, 25, 200));     // 15 .. 65 - 25
  EXPECT_EQ(SORSpeedBarRect(box, 2500), QRect(15, -50, 25, 250));   // above the box, unclipped
  EXPECT_EQ(SORComprehensionBarRect(box, 45), QRect(40, 110, 25, 90));
  EXPECT_EQ(DecisionPointsBarRect(box, 3), QRect(40, 80, 25, 120));  // 60 % of the height
  EXPECT_EQ(DecisionSpeedBarRect(box, 30), QRect(15, 100, 25, 100)); // half the height
  EXPECT_EQ(SingleBarRect(QRect(10, 0, 30, 200), 50), QRect(15, 100, 20, 100));
  EXPECT_TRUE(SingleBarRect(box, 0).isEmpty());
  EXPECT_TRUE(SORSpeedBarRect(box, -10).isEmpty());
}

TEST(ChartRules, DescriptionTextsOfEachChart) {
  QLocale::setDefault(QLocale::c());
  TPDEResultText r;
  r.Date = ServerDateToDateTime(46000.5);
  r.Lesson = QStringLiteral("Поле зрения");
  const QString head = QStringLiteral("Дата проведения: ") + QLocale().toString(r.Date, QLocale::ShortFormat) +
                       "\n\r" + QStringLiteral("Поле зрения") + "\n\r";

  r.Value = 45.5;
  r.Speed = 640;
  EXPECT_EQ(SORDescription(r, QStringLiteral("Хорошо.")),
            head + QStringLiteral("Понимание: 45.5% Скорость чтения: 640 слов в мин.\n\rХорошо."));

  r.Value = 2.5;
  r.Speed = 31;
  const QString band = QStringLiteral("Норма.");
  EXPECT_EQ(ToSendTimeDescription(r, &band),
            head + QStringLiteral("Правильность принятия решений: 2 баллов . Скорость принятия решений: 31 дел в "
                                  "минуту.\n\rНорма."));
  EXPECT_TRUE(ToSendTimeDescription(r, nullptr).endsWith(QStringLiteral("дел в минуту.\n\r")));

  r.Value = 50;
  EXPECT_EQ(MemoryDescription(r, QStringLiteral("Средне.")),
            head + QStringLiteral("Результат: 50% . Слов: 18 из 36\n\rСредне."));

  r.Value = 12.4;
  EXPECT_EQ(AttentionDescription(r, QStringLiteral("Отлично.")),
            head + QStringLiteral("Внимательность: 94% . Время: 12 секунд.\n\rОтлично."));

  r.Value = 50.5;
  EXPECT_EQ(MusicDescription(r, QStringLiteral("Хорошо.")), head + QStringLiteral("Результат: 50% .Хорошо."));
}

TEST(ServerDates, DayCountsTurnIntoLocalDatesAndBack) {
  struct TCase {
    double days;
    QDateTime date;
  };
  for (const TCase& c : {TCase{0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
                         TCase{2.75, QDateTime(QDate(1900, 1, 1), QTime(18, 0))},
                         TCase{45901.4375, QDateTime(QDate(2025, 9, 1), QTime(10, 30))},
                         TCase{-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))}}) {
    EXPECT_EQ(ServerDateToDateTime(c.days), c.date) << c.days;
    EXPECT_DOUBLE_EQ(DateTimeToServerDate(c.date), c.days) << c.days;
  }
  // A fraction a hair below midnight is the next day's midnight.
  EXPECT_EQ(ServerDateToDateTime(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
  EXPECT_FALSE(ServerDateToDateTime(std::nan("")).isValid());
  EXPECT_EQ(DateTimeToServerDate(QDateTime()), 0);
}

}  // namespace

#pragma once

#include "ESChartClasses.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

// What the practicum result charts compute without a screen: colours, band look-ups, the
// attention value, bar rectangles and description texts. Rectangles follow the chart layer's
// box geometry: a series rectangle (L, T, R, B) has R = left + width and B = top + height, and
// B serves as the full height.

// round(x): the nearest integer, halves to the even neighbour (clamped to the Int32 range).
std::int32_t RoundEven(double X);

// The band palette of the one-bar charts.
inline constexpr TESCColor PDEVeryBadColor = RGBColor(244, 111, 112);
inline constexpr TESCColor PDEBadColor = RGBColor(253, 198, 136);
inline constexpr TESCColor PDEGoodColor = RGBColor(254, 245, 104);
inline constexpr TESCColor PDEExcellentColor = RGBColor(113, 232, 128);
// The speed colour of the two-bar charts.
inline constexpr TESCColor PDESpeedColor = RGBColor(125, 167, 217);

// The speed-of-reading legend: colour, caption, upper percentage bound.
struct TSORLegendEntry {
  TESCColor Color;
  const char* Caption;
  int Bound;
};
const std::vector<TSORLegendEntry>& SORLegendTable();
// The colour of the first legend entry whose bound is at least P; white above 100.
TESCColor ComprehensionColor(double P);

// The attention value A(t) of a time in seconds.
std::int32_t AttentionValue(double Seconds);

// Band colours by the bound the Parts key them on; black (0) for any other bound.
TESCColor DecisionBandColor(std::int32_t PointsLowBound);
TESCColor MemoryBandColor(std::int32_t LowBound);
TESCColor AttentionBandColor(std::int32_t HighBoundSeconds);
TESCColor MusicBandColor(std::int32_t LowBound);
TESCColor ArchitectureBandColor(std::int32_t LowBound);

// A comment entry of two measures (speed of reading; decision making with its colour).
struct TVRLZynPDESORInfoData {
  std::int32_t HighBound = 0, LowBound = 0, HighBound2 = 0, LowBound2 = 0;
  QString Text;
};
struct TVRLZynPDEToSendTimeInfoData : TVRLZynPDESORInfoData {
  TESCColor Color = 0;
};
// A band of one measure.
struct TVRLZynPDEMMInfoData {
  std::int32_t HighBound = 0, LowBound = 0;
  QString Text;
  TESCColor Color = 0;
};

// The first entry with Low <= First <= High and Low2 <= Second <= High2; none when no entry fits.
const TVRLZynPDESORInfoData* FindSORInfo(const std::vector<TVRLZynPDESORInfoData>& List, double First,
                                         double Second);
const TVRLZynPDEToSendTimeInfoData* FindToSendTimeInfo(const std::vector<TVRLZynPDEToSendTimeInfoData>& List,
                                                       double First, double Second);
// The first band with Low <= Key <= High; none when no band fits.
const TVRLZynPDEMMInfoData* FindBand(const std::vector<TVRLZynPDEMMInfoData>& List, std::int32_t Key);

// Bars (rectangles with the right and bottom edges exclusive; empty when they have no height).
QRect SORSpeedBarRect(const QRect& Series, std::int32_t Speed);
QRect SORComprehensionBarRect(const QRect& Series, double Percentage);
QRect DecisionPointsBarRect(const QRect& Series, double Points);
QRect DecisionSpeedBarRect(const QRect& Series, std::int32_t Speed);
QRect SingleBarRect(const QRect& Series, double Height);
// Fills Bar with Color, or its highlighted shade for a selected box.
void PaintBar(QPainter& Painter, const QRect& Bar, TESCColor Color, bool Selected);

// Description texts; a line ends with line feed and carriage return, in this order.
inline constexpr const char* PDELineEnd = "\n\r";
struct TPDEResultText {
  QDateTime Date;
  QString Lesson;
  double Value = 0;
  std::int32_t Speed = 0;
};
// The date and time in the locale's form.
QString PDEDateText(const QDateTime& Date);
QString SORDescription(const TPDEResultText& R, const QString& Comment);
// BandText: the text of the matching band, or none.
QString ToSendTimeDescription(const TPDEResultText& R, const QString* BandText);
QString MemoryDescription(const TPDEResultText& R, const QString& Comment);
QString AttentionDescription(const TPDEResultText& R, const QString& Comment);
// Music and architecture.
QString MusicDescription(const TPDEResultText& R, const QString& Comment);
// The unit word of the attention text for a rounded time, with its full stop.
QString AttentionUnitText(std::int32_t Seconds);
// Words of 36 remembered for a percentage.
std::int32_t MemoryWords(double Percent);

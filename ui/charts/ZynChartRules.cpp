#include "ZynChartRules.h"

#include <QLocale>
#include <QPainter>
#include <cmath>
#include <limits>

std::int32_t RoundEven(double X) {
  if (std::isnan(X)) return 0;
  const double r = std::nearbyint(X);
  if (r >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (r <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

namespace {

std::int32_t Trunc(double X) {
  if (std::isnan(X)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::trunc(X), double(std::numeric_limits<std::int32_t>::min()),
                                              double(std::numeric_limits<std::int32_t>::max())));
}

// The series rectangle as L, T, R, B with exclusive right and bottom.
struct TEdges {
  int L, T, R, B;
};
TEdges Edges(const QRect& Rect) { return {Rect.left(), Rect.top(), Rect.left() + Rect.width(), Rect.top() + Rect.height()}; }

QRect Bar(int Left, int Top, int Right, int Bottom) {
  if (Right <= Left || Bottom <= Top) return {};
  return QRect(Left, Top, Right - Left, Bottom - Top);
}

QString Head(const TPDEResultText& R) {
  return QStringLiteral("Дата проведения: ") + PDEDateText(R.Date) + PDELineEnd + R.Lesson + PDELineEnd;
}

}  // namespace

const std::vector<TSORLegendEntry>& SORLegendTable() {
  static const std::vector<TSORLegendEntry> table = {
      {PDESpeedColor, "Скорость чтения", 0},
      {RGBColor(244, 111, 112), "Очень плохое понимание", 20},
      {RGBColor(253, 198, 136), "Плохое понимание", 40},
      {RGBColor(254, 245, 104), "Хорошее понимание", 50},
      {RGBColor(113, 232, 128), "Отличное понимание", 100},
  };
  return table;
}

TESCColor ComprehensionColor(double P) {
  for (const TSORLegendEntry& entry : SORLegendTable())
    if (entry.Bound >= P) return entry.Color;
  return 0xFFFFFF;
}

std::int32_t AttentionValue(double Seconds) {
  const double n = std::nearbyint(Seconds);
  // A negative time counts as a very long one.
  if (std::isnan(n) || n < 0) return 1;
  if (n <= 20) return RoundEven(100 - 0.5 * Seconds);
  if (n <= 60) return RoundEven(110 - Seconds);
  if (n <= 300) return RoundEven(60 - 0.16666667 * Seconds);
  if (n <= 3600) return RoundEven(10.818182 - 0.0027272727 * Seconds);
  return 1;
}

TESCColor DecisionBandColor(std::int32_t PointsLowBound) {
  switch (PointsLowBound) {
    case 1: return RGBColor(244, 111, 111);
    case 2: return RGBColor(253, 198, 137);
    case 3: return RGBColor(255, 245, 104);
    case 4: return RGBColor(113, 233, 129);
    default: return 0;
  }
}

TESCColor MemoryBandColor(std::int32_t LowBound) {
  switch (LowBound) {
    case 0: case 5: return PDEVeryBadColor;
    case 10: case 15: return PDEBadColor;
    case 20: case 25: return PDEGoodColor;
    case 31: case 36: return PDEExcellentColor;
    default: return 0;
  }
}

TESCColor AttentionBandColor(std::int32_t HighBoundSeconds) {
  switch (HighBoundSeconds) {
    case 0: case 21: return PDEExcellentColor;
    case 31: case 46: return PDEGoodColor;
    case 61: case 91: return PDEBadColor;
    case 121: case 151: case 181: case 241: return PDEVeryBadColor;
    default: return 0;
  }
}

TESCColor MusicBandColor(std::int32_t LowBound) {
  switch (LowBound) {
    case 0: return PDEVeryBadColor;
    case 26: return PDEBadColor;
    case 51: return PDEGoodColor;
    case 76: return PDEExcellentColor;
    default: return 0;
  }
}

TESCColor ArchitectureBandColor(std::int32_t LowBound) {
  switch (LowBound) {
    case 0: case 6: case 16: return PDEVeryBadColor;
    case 26: case 36: case 46: return PDEBadColor;
    case 56: case 66: case 76: return PDEGoodColor;
    case 86: case 96: return PDEExcellentColor;
    default: return 0;
  }
}

namespace {
template <class T>
const T* FindTwoMeasures(const std::vector<T>& List, double First, double Second) {
  for (const T& entry : List)
    if (entry.LowBound <= First && First <= entry.HighBound && entry.LowBound2 <= Second &&
        Second <= entry.HighBound2)
      return &entry;
  return nullptr;
}
}  // namespace

const TVRLZynPDESORInfoData* FindSORInfo(const std::vector<TVRLZynPDESORInfoData>& List, double First,
                                         double Second) {
  return FindTwoMeasures(List, First, Second);
}

const TVRLZynPDEToSendTimeInfoData* FindToSendTimeInfo(const std::vector<TVRLZynPDEToSendTimeInfoData>& List,
                                                       double First, double Second) {
  return FindTwoMeasures(List, First, Second);
}

const TVRLZynPDEMMInfoData* FindBand(const std::vector<TVRLZynPDEMMInfoData>& List, std::int32_t Key) {
  for (const TVRLZynPDEMMInfoData& entry : List)
    if (entry.LowBound <= Key && Key <= entry.HighBound) return &entry;
  return nullptr;
}

QRect SORSpeedBarRect(const QRect& Series, std::int32_t Speed) {
  const TEdges e = Edges(Series);
  const TEdges s = Edges(DecRect(Series, 5));
  return Bar(s.L, e.B - Trunc(double(Speed) * e.B / 2000), s.R - Trunc((s.R - s.L) / 2.0), e.B);
}

QRect SORComprehensionBarRect(const QRect& Series, double Percentage) {
  const TEdges e = Edges(Series);
  const TEdges s = Edges(DecRect(Series, 5));
  return Bar(s.L + RoundEven((s.R - s.L) / 2.0), e.B - RoundEven(Percentage * e.B / 100), s.R, e.B);
}

QRect DecisionPointsBarRect(const QRect& Series, double Points) {
  const TEdges e = Edges(Series);
  const TEdges s = Edges(DecRect(Series, 5));
  return Bar(s.L + RoundEven((s.R - s.L) / 2.0), e.B - RoundEven(double(RoundEven(Points * 20)) * e.B / 100), s.R,
             e.B);
}

QRect DecisionSpeedBarRect(const QRect& Series, std::int32_t Speed) {
  const TEdges e = Edges(Series);
  const TEdges s = Edges(DecRect(Series, 5));
  return Bar(s.L, e.B - Trunc(double(RoundEven(double(Speed) * 2)) * e.B / 120), s.R - Trunc((s.R - s.L) / 2.0),
             e.B);
}

QRect SingleBarRect(const QRect& Series, double Height) {
  const TEdges e = Edges(Series);
  const TEdges s = Edges(DecRect(Series, 5));
  return Bar(s.L, e.B - RoundEven(Height * e.B / 100), s.R, e.B);
}

void PaintBar(QPainter& Painter, const QRect& Bar, TESCColor Color, bool Selected) {
  if (Bar.isEmpty()) return;
  Painter.fillRect(Bar, ToQColor(Selected ? HighLigthColor(Color, -15) : Color));
}

QString PDEDateText(const QDateTime& Date) { return QLocale().toString(Date, QLocale::ShortFormat); }

QString SORDescription(const TPDEResultText& R, const QString& Comment) {
  return Head(R) + QStringLiteral("Понимание: ") + QLocale().toString(R.Value, 'g', QLocale::FloatingPointShortest) +
         QStringLiteral("% ") + QStringLiteral("Скорость чтения: ") + QString::number(R.Speed) +
         QStringLiteral(" слов в мин.") + PDELineEnd + Comment;
}

QString ToSendTimeDescription(const TPDEResultText& R, const QString* BandText) {
  QString text = Head(R) + QStringLiteral("Правильность принятия решений: ") + QString::number(RoundEven(R.Value)) +
                 QStringLiteral(" баллов .") + QStringLiteral(" Скорость принятия решений: ") +
                 QString::number(RoundEven(R.Speed)) + QStringLiteral(" дел в минуту.") + PDELineEnd;
  if (BandText) text += *BandText;
  return text;
}

std::int32_t MemoryWords(double Percent) { return RoundEven(Percent * 0.36); }

QString MemoryDescription(const TPDEResultText& R, const QString& Comment) {
  return Head(R) + QStringLiteral("Результат: ") + QString::number(RoundEven(R.Value)) + QStringLiteral("% .") +
         QStringLiteral(" Слов: ") + QString::number(MemoryWords(R.Value)) + QStringLiteral(" из 36") + PDELineEnd +
         Comment;
}

QString AttentionUnitText(std::int32_t Seconds) {
  // Eleven to fourteen take the plural of five whatever their last digit.
  if (Seconds >= 11 && Seconds <= 14) return QStringLiteral(" секунд.");
  const QString number = QString::number(Seconds);
  const QChar last = number.at(number.size() - 1);
  if (last == QLatin1Char('1')) return QStringLiteral(" секунда.");
  if (last >= QLatin1Char('2') && last <= QLatin1Char('4')) return QStringLiteral(" секунды.");
  return QStringLiteral(" секунд.");
}

QString AttentionDescription(const TPDEResultText& R, const QString& Comment) {
  const std::int32_t seconds = RoundEven(R.Value);
  return Head(R) + QStringLiteral("Внимательность: ") + QString::number(AttentionValue(R.Value)) +
         QStringLiteral("% .") + QStringLiteral(" Время: ") + QString::number(seconds) + AttentionUnitText(seconds) +
         PDELineEnd + Comment;
}

QString MusicDescription(const TPDEResultText& R, const QString& Comment) {
  return Head(R) + QStringLiteral("Результат: ") + QString::number(RoundEven(R.Value)) + QStringLiteral("% .") +
         Comment;
}

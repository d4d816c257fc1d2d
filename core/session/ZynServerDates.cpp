#include "ZynServerDates.h"

#include <cmath>

namespace {

constexpr qint64 MsPerDay = 24 * 60 * 60 * 1000;

QDate DayZero() { return QDate(1899, 12, 30); }

}  // namespace

QDateTime ServerDateToDateTime(double Days) {
  if (!std::isfinite(Days)) return {};
  // The whole part counts days (towards zero), the fraction's size is the time of day.
  const double whole = std::trunc(Days);
  qint64 ms = std::llround(std::fabs(Days - whole) * MsPerDay);
  qint64 dayCount = static_cast<qint64>(whole);
  if (ms >= MsPerDay) {  // a fraction that rounds up to midnight is the next day
    ms -= MsPerDay;
    dayCount += Days < 0 ? -1 : 1;
  }
  return QDateTime(DayZero().addDays(dayCount), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

double DateTimeToServerDate(const QDateTime& DateTime) {
  if (!DateTime.isValid()) return 0;
  const QDateTime local = DateTime.toLocalTime();
  const qint64 days = DayZero().daysTo(local.date());
  const double fraction = static_cast<double>(local.time().msecsSinceStartOfDay()) / MsPerDay;
  return days >= 0 ? days + fraction : days - fraction;
}

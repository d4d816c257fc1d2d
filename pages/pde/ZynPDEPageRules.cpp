#include "ZynPDEPageRules.h"

#include <algorithm>
#include <array>

const char* const kPDEOpeningCourseText = "Идет открытие курса развития личности";
const char* const kPDELessonLoadingText = "Загрузка урока.";
const char* const kPDETestPassedText = "Тест пройден. Результаты занесены в дневник достижений.";
const char* const kPDEResultNotStoredText = "Не удалось сохранить результат в дневник достижений.";

QString PDECourseCaption(std::int32_t Page, const QString& Name) {
  static const std::array<const char*, 3> prefixes = {"Занятия по курсу: ", "Практикум по курсу: ",
                                                      "Результаты прохождения курса: "};
  if (Name.isEmpty() || Page < 0 || Page >= std::int32_t(prefixes.size())) return QString();
  return QString::fromUtf8(prefixes[size_t(Page)]) + QString::fromUtf8("«") + Name + QString::fromUtf8("»");
}

std::int32_t PDEPageHelpContext(std::int32_t Role, std::int32_t Page) {
  static const std::array<std::int32_t, 4> teacher = {8740, 8750, 10630, 8720};
  static const std::array<std::int32_t, 4> student = {9920, 9930, 9950, 9940};
  const size_t column = Page >= 0 && Page <= 2 ? size_t(Page) : 3;
  if (Role == 2 || Role == 4) return teacher[column];
  if (Role == 3) return student[column];
  return -1;
}

std::int32_t PDEPlayerHelpContext(std::int32_t Role) {
  if (Role == 2 || Role == 4) return 8740;
  if (Role == 3) return 9920;
  return -1;
}

std::int32_t PDEMediaFilterCategory(std::int32_t Index) {
  // "Все", "3D-модель", "Анимация", "Видео", "Виртуальная реальность", "Звук", "Интерактивный
  // объект", "Иллюстрация".
  static const std::array<std::int32_t, 8> categories = {0, 5, 4, 3, 7, 6, 8, 1};
  return Index >= 0 && Index < std::int32_t(categories.size()) ? categories[size_t(Index)] : -1;
}

bool PDEKindHasChart(std::int32_t Kind) { return Kind >= 1 && Kind <= 7 && Kind != 5; }

bool PDECaptionLess(const QString& Left, const QString& Right) {
  return QString::compare(Left.toLower(), Right.toLower(), Qt::CaseSensitive) < 0;
}

namespace {

// (Left, Top)-(Right, Bottom) with the right and bottom edges exclusive; never negative.
QRect Span(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

}  // namespace

TPDEPageControlRects PDEPageControlRects(std::int32_t Width, std::int32_t Height, bool Workstation) {
  if (Workstation) return {Span(0, 0, 255, Height), Span(264, 0, Width, Height)};
  return {Span(0, 12, 255, Height - 12), Span(264, 12, Width - 9, Height - 12)};
}

TPDEContentPanelRects PDEContentPanelRects(const QRect& Client, std::int32_t LabelHeight) {
  const int l = Client.left(), t = Client.top(), r = Client.left() + Client.width(), b = Client.top() + Client.height();
  return {Span(l, t + 8, r, t + 8 + LabelHeight), Span(l, 32, r, b), Span(l + 1, 33, r - 1, 69),
          Span(l + 1, 71, r - 6, b - 6)};
}

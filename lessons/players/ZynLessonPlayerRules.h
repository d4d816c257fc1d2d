#pragma once

// The full-screen player's plain rules: the parts-menu captions and the places of the buttons on
// the bottom bar's two panels. No widget, no server.
#include <QRect>
#include <QSize>
#include <QString>

// The menu text of a lesson part named Name: a name of more than 98 characters is cut before
// the last blank among its first 99 characters, trimmed and given "..."; without such a blank it
// stays whole. Empty for an empty name.
QString LessonItemMenuCaption(const QString& Name);

// The caption of part Number (1-based) whose name gives no text.
QString UnnamedLessonItemCaption(int Number);

// Sizes of the bottom bar's buttons and the gaps between them.
namespace LessonPlayerBar {
inline constexpr int Height = 25;
inline constexpr int SmallGap = 7;
inline constexpr int LargeGap = 15;
inline constexpr QSize SlideListButton{143, 19};
inline constexpr QSize AnswerButton{76, 19};
inline constexpr QSize StepButton{22, 19};
inline constexpr QSize SwitchButton{22, 19};
}  // namespace LessonPlayerBar

// Where the full panel's buttons stand, right to left from the panel switch.
struct TLPFullPanelLayout {
  QRect SwitchButton;  // "Полный экран"
  QRect Forward;
  QRect Back;
  QRect Answer;
  QRect SlideList;  // "Содержание"
};
TLPFullPanelLayout LayOutFullPanel(QSize Panel);

// Where the compact panel's buttons stand: all on the top of the switch "Показать".
struct TLPCompactPanelLayout {
  QRect SwitchButton;  // "Показать"
  QRect Forward;
  QRect Back;
  QRect Answer;
};
TLPCompactPanelLayout LayOutCompactPanel(QSize Panel);

// The teacher player's left side of the full panel: the variant selector (label and combo, as
// one block of width SelectorWidth) at left 7 and the check box 7 pixels right of it, both
// centred vertically.
struct TTeacherPanelLayout {
  QRect VariantSelector;
  QRect ShowAnswers;
};
TTeacherPanelLayout LayOutTeacherPanel(QSize Panel, QSize Selector, QSize CheckBox);

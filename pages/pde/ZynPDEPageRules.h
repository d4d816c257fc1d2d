// The personal-development page's rules that need no screen: its texts, captions, help contexts,
// media filter table, row order and the geometry of its page controls and content panels.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

extern const char* const kPDEOpeningCourseText;   // the waiting text while a course opens
extern const char* const kPDELessonLoadingText;   // the player's waiting text
extern const char* const kPDETestPassedText;      // a theory result was stored
extern const char* const kPDEResultNotStoredText;  // a theory result could not be stored

// The caption of content page Page (0 lessons, 1 practicum, 2 diary) for the course named Name:
// the page's prefix and the name in guillemets; empty when Name is empty.
QString PDECourseCaption(std::int32_t Page, const QString& Name);

// Help contexts: the page's by the user's role and its active content page, the player's by role.
std::int32_t PDEPageHelpContext(std::int32_t Role, std::int32_t Page);
std::int32_t PDEPlayerHelpContext(std::int32_t Role);

// The media category the practicum grid is filtered by for media combo index Index (0: every row);
// -1 for an index outside the table.
std::int32_t PDEMediaFilterCategory(std::int32_t Index);

// Practicum kinds that have a chart in the diary (5 has none, nor any kind outside 1..7).
bool PDEKindHasChart(std::int32_t Kind);

// Content rows sort by their lower-cased captions, compared code unit by code unit.
bool PDECaptionLess(const QString& Left, const QString& Right);

// The course and content page controls of a form Width x Height; the workstation's own form
// fills its client area, the base one keeps a 12 px margin above and below and 9 px at the right.
struct TPDEPageControlRects {
  QRect Courses;
  QRect Content;
};
TPDEPageControlRects PDEPageControlRects(std::int32_t Width, std::int32_t Height, bool Workstation);

// A content panel with client rectangle Client: caption label, frame shape, toolbar, list.
struct TPDEContentPanelRects {
  QRect Label;
  QRect Frame;
  QRect ToolBar;
  QRect List;
};
TPDEContentPanelRects PDEContentPanelRects(const QRect& Client, std::int32_t LabelHeight);

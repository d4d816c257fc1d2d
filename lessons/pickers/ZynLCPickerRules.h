#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// Where the parts of a read-only lesson picker go, W x H being the window's client size. The
// container lies on the work panel with the two buttons; the rest lies in the container, so its
// rectangles are in the container's coordinates.
struct TPickerLayout {
  QRect Container;       // on the work panel; its frame covers it
  QRect Caption;         // in the container
  QRect LessonName;      // in the container, at its own size
  QRect NavigatorPanel;  // in the container
  QRect DesignerPanel;   // in the container: C high, round(C x 800 / 500) wide, centred
  QRect DesignerFrame;   // in the container, one pixel around the designer panel
  QRect Viewer;          // in the designer panel, one pixel in from each side
  QRect Cancel;          // on the work panel, its right edge at the container's
  QRect Insert;          // on the work panel, 3 pixels left of "Отмена"
};

// The navigator strip's height in the link picker and in the slide picker (its check marks).
inline constexpr int kLinkPickerNavigatorHeight = 105;
inline constexpr int kSlidePickerNavigatorHeight = 125;

// The layout for a client of Client, a caption label CaptionHeight high, a lesson name label of
// NameLabel and buttons of Button. Sizes that come out negative in a tiny window are 0.
TPickerLayout LayOutPicker(QSize Client, int CaptionHeight, QSize NameLabel, int NavigatorHeight, QSize Button);

// The designer panel's width for its height C: C x 800 / 500 rounded (never a half, so no tie).
int PickerDesignerWidth(int C);

// The link picker's "Вставить": a selected item (Selected >= 0) below the current variant's
// ItemCount that is not the master slide.
bool LinkPickerHasValidSelection(int Selected, int ItemCount, bool MasterSelected);
// The slide picker's "Вставить": at least one item of the current variant checked.
bool SlidePickerHasValidSelection(int CheckedCount);

// The note of an empty lesson in a picker, which cannot add anything: one sentence by the
// lesson's kind (24 presentation; a test work; anything else, and no lesson).
QString PickerEmptyNoteText(bool HasLesson, int ObjectType, bool IsTestWork);

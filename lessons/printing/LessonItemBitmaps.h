#pragma once

// Slides of a lesson as pictures, without a lesson window: a printed page (A4 landscape) with
// a header band, the slide number and the lesson title, every object of the slide drawn from
// its cached media file, and the printer driven page by page. The same page drawing serves the
// print preview, which renders pages into pictures instead of the printer's canvas.
//
// Main thread only; the lesson is read through the server interfaces and nothing is written.
// Server errors while drawing a page end that page (printing goes on with the next one); a
// media file that is missing, is the server's not-found answer or does not decode draws
// nothing for its object, and the rest of the page is drawn.

#include "SlidePrintRules.h"

#include <Varnel.hh>

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QPrinter;
class QWidget;

// The pages made for a preview. Width and height include the shadow; the pictures belong to
// whoever receives the record.
struct TBitmapList {
  int PageWidth = 0;
  int PageHeight = 0;
  std::vector<QImage> Bitmaps;
  bool HasPages = false;
  int Count = 0;
};

// The limits of placeholder caption heights, set by every page layout; 0 before the first.
extern int MinCaptionFontHeight;
extern int MaxCaptionFontHeight;

// The program's one printer: A4 landscape, one copy. Tests point it at a PDF file.
QPrinter& SlidesPrinter();
// The printer's resolution is lowered for slide printing (the printing platform has no
// quality setting of its own).
constexpr int LowPrintResolution = 150;
void SetLowPrintQuality();

// The master slide's objects, then Item's own when it is a slide, into (X, Y, Width, Height)
// of Canvas. Without a canvas, a picture of Width x Height is made and returned when there is
// at least one object; otherwise the result is null. HostForm is the window that would parent
// controls; nothing here needs one.
QImage DrawSlideObjects(ILessonItem_ptr Item, int X, int Y, int Width, int Height, QPainter* Canvas,
                        const TLIObjectSeq& MasterObjects, QWidget* HostForm);

// Draws the page frame, header band, number box and title and sets the caption limits; the
// rectangle the slide goes into.
QRect LayoutPrintedSlidePage(int DesignWidth, int DesignHeight, int PageHeight, int PageWidth, int SlideNumber,
                             const QString& Title, QPainter& Canvas);

// One slide on the printer: false for a missing item, a test, or a failure on the way.
// StartDocument makes it a job of its own; otherwise it draws into the job that
// PrintSlidesOfLesson runs, on a new page when NewPage is set.
bool PrintSlidePage(ILessonItem_ptr Item, int SlideNumber, const QString& Title, QWidget* HostForm,
                    const TLIObjectSeq& MasterObjects, bool NewPage, bool StartDocument);

// Prints the lesson's slides (SlideList empty: all of them) as one job, one page per slide.
// A list that does not parse starts no job. True when at least one page was printed; a job
// that printed nothing is aborted (and a PDF file it began is removed).
bool PrintSlidesOfLesson(ILesson_ptr Lesson, const QString& SlideList, QWidget* HostForm);

// A page picture of (PageWidth + Shadow) x (PageHeight + Shadow); null for a missing item or
// a test. Server errors reach the caller.
QImage RenderSlidePageBitmap(ILessonItem_ptr Item, int SlideNumber, const QString& Title, int PageWidth,
                             int PageHeight, int Shadow, const TLIObjectSeq& MasterObjects, QWidget* HostForm);
// The pages of the lesson's slides (SlideList empty: all) as RenderSlidePageBitmap makes them.
void RenderLessonSlideBitmaps(ILesson_ptr Lesson, const QString& SlideList, int PageWidth, int PageHeight,
                              int Shadow, QWidget* HostForm, TBitmapList& Pages);

// The list parses and names at least one slide of the lesson.
bool ValidateSlideNumberList(const QString& Text, ILesson_ptr Lesson, TWordArray& Numbers);
// The lesson's items hold at least one slide.
bool LessonHasPrintableSlides(ILesson_ptr Lesson);

// ---- the steps inside, for tests and the benchmark

// Draws the object's media file into Target; the information object answers the viewer code
// and the description when they are needed. Position is the object's design rectangle.
void DrawObjectFile(const QString& Path, IInfoObject_ptr InfoObject, const TEdges& Target, const TEdges& Position,
                    QPainter& Canvas, QWidget* HostForm);
// The picture of a file, or null; a placeholder is drawn into Target instead for media that
// print as one.
QImage RenderObjectFileToBitmap(const QString& Path, IInfoObject_ptr InfoObject, const TEdges& Target,
                                const TEdges& Position, QPainter& Canvas, QWidget* HostForm);
// The rich text of the file laid out at 1.1 times the object's design size and scaled onto a
// white picture of Target's size; null when the file cannot be read.
QImage RenderRichTextToBitmap(const QString& Path, const TEdges& Target, const TEdges& Position);
// Flash is not played here: always null, so the object prints as the "Флеш-объект" placeholder.
QImage RenderFlashFirstFrame(const QString& Path, const TEdges& Target, QWidget* HostForm);
// The first frame of a video file, waited for at most VideoFrameWaitMs; null when none came.
constexpr int VideoFrameWaitMs = 5000;
QImage RenderVideoFirstFrame(const QString& Path);
// The placeholder: a grey-framed white box with the caption, and the description under it when
// there is one and it fits.
void DrawObjectPlaceholder(QPainter& Canvas, const TEdges& Target, const QString& Caption, const QString& Description);
// The largest font height from MaxCaptionFontHeight down at which Text fits Box word-wrapped;
// 0 when none does down to MinCaptionFontHeight.
int FitTextFont(const QString& Text, QSize Box);
// Arial whose line (ascent plus descent) is Height pixels, as a font height in pixels counts.
QFont PageFont(int Height);

// The viewer code of an information object (-1 when it has none) and its description.
int InfoObjectViewerCode(IInfoObject_ptr InfoObject);
QString InfoObjectDescription(IInfoObject_ptr InfoObject);
// The local file of a media name in the settings' cache folder; empty for a name that cannot
// be one.
QString CachedMediaPath(const QString& MediaName);

// The seed of the pixel test of video frames; tests set it.
void SetVideoFrameTestSeed(std::uint32_t Seed);

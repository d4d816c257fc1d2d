#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

// What the mouse does on the drawing surface.
enum TMarkerMode : std::uint8_t { mmIdle = 0, mmErasing = 1, mmDrawing = 2 };
// How the left button draws.
enum TMarkerTool : std::uint8_t { mtFreeHand = 0, mtArrow = 1 };
// The file kinds of the save dialog, by its filter index.
enum TMarkerFileKind : int { mfBitmap = 1, mfJpeg = 2 };
// Saved and mailed pictures alike.
constexpr int MarkerJpegQuality = 90;

// The drawing of the screen marker over a screenshot, without a screen: the surface window
// turns its mouse events into these calls and paints Picture. Every call that changes Picture
// returns the rectangle of it to repaint (empty: nothing changed).
class TZynMarkerDrawing {
 public:
  static constexpr int PenWidth = 5;
  static constexpr int ArrowHeadLength = 10;
  // Half the side of the eraser's square.
  static constexpr int EraserHalf = 15;

  // Starts over on a new screenshot: Picture becomes a copy of it. A null image leaves no
  // screenshot.
  void Begin(const QImage& Screen);
  bool HasScreenshot() const { return !Screenshot.isNull(); }
  // Pen colour and tool for what is drawn next.
  void SetPen(const QColor& Colour, TMarkerTool NewTool);
  QColor PenColour() const { return pen_; }

  // A button goes down: the left draws, the right erases; the point is handled twice, so a
  // click leaves a dot.
  QRect MouseDown(const QPoint& Point, Qt::MouseButton Button);
  QRect MouseMove(const QPoint& Point);
  // Released is the button that came up, StillDown the buttons held after it.
  void MouseUp(Qt::MouseButton Released, Qt::MouseButtons StillDown);

  // Brings back the screenshot in the square around Point.
  QRect EraseAt(const QPoint& Point);
  // A free-hand line from the last point of the stroke (none at a stroke's start).
  QRect FreeHandTo(const QPoint& Point);
  // Redraws the arrow from ArrowStart to Point over what the previous one covered.
  QRect ArrowTo(const QPoint& Point);

  // The text "Tal" in black at (10, picture height - 20), on Picture itself.
  void Stamp();
  // Stamps Picture and writes it as a bitmap (mfBitmap) or a JPEG image (mfJpeg); false
  // without a screenshot, for another kind, or when the file cannot be written.
  bool SaveToFile(const QString& FileName, int Kind);
  // The name a picture of Kind is saved under: a name typed without an extension gets the
  // kind's own (".bmp", or ".jpg" for mfJpeg); any other name is kept as typed.
  static QString SaveFileName(const QString& FileName, int Kind);

  // The arrow's direction from S to E (the angle table of the marker; 0 for S = E).
  static double ArrowDirection(const QPoint& S, const QPoint& E);
  // The bounding rectangle of A and B widened on every side by the pen width and the head.
  static QRect CoveredRect(const QPoint& A, const QPoint& B);
  // The ends of the head strokes of an arrow from S to E.
  static void ArrowHead(const QPoint& S, const QPoint& E, QPoint& H1, QPoint& H2);

  QImage Screenshot;   // the screen as it was when drawing began
  QImage Picture;      // the screenshot with the drawing
  QImage ArrowBackup;  // the part of Picture under the arrow being drawn
  std::uint8_t Mode = mmIdle;
  std::uint8_t Tool = mtFreeHand;
  bool StrokeStart = false;
  QPoint ArrowStart;
  QPoint ArrowEnd;

 private:
  QColor pen_ = Qt::black;
  QPoint penPos_;
};

#include "ZynMarkerDrawing.h"

#include "dtmdlZynSkinData.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// The head strokes lie this far on either side of the shaft.
constexpr double HeadAngle = Pi / 6;

// Halves go to the even neighbour, as everywhere the design rounds.
int RoundHalfEven(double Value) { return int(std::nearbyint(Value)); }

QPen MarkerPen(const QColor& Colour) {
  return QPen(Colour, TZynMarkerDrawing::PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void TZynMarkerDrawing::Begin(const QImage& Screen) {
  Screenshot = Screen.isNull() ? QImage() : Screen.convertToFormat(QImage::Format_RGB32);
  Picture = Screenshot.copy();
  ArrowBackup = QImage();
  Mode = mmIdle;
  StrokeStart = false;
}

void TZynMarkerDrawing::SetPen(const QColor& Colour, TMarkerTool NewTool) {
  pen_ = Colour;
  Tool = NewTool;
}

QRect TZynMarkerDrawing::MouseDown(const QPoint& Point, Qt::MouseButton Button) {
  StrokeStart = true;
  if (Button == Qt::LeftButton)
    Mode = mmDrawing;
  else if (Button == Qt::RightButton)
    Mode = mmErasing;
  if (Tool == mtArrow) ArrowStart = ArrowEnd = Point;
  const QRect first = MouseMove(Point);
  return first | MouseMove(Point);
}

QRect TZynMarkerDrawing::MouseMove(const QPoint& Point) {
  if (Picture.isNull()) return {};
  switch (Mode) {
    case mmErasing:
      return EraseAt(Point);
    case mmDrawing:
      return Tool == mtArrow ? ArrowTo(Point) : FreeHandTo(Point);
    default:
      return {};
  }
}

void TZynMarkerDrawing::MouseUp(Qt::MouseButton Released, Qt::MouseButtons StillDown) {
  const bool left = StillDown & Qt::LeftButton, right = StillDown & Qt::RightButton;
  if (!left && !right)
    Mode = mmIdle;
  else if (Released == Qt::LeftButton && right)
    Mode = mmErasing;
  else if (Released == Qt::RightButton && left)
    Mode = mmDrawing;
  // The arrow stays as drawn: the next one starts on the picture as it is now.
  if (Tool == mtArrow) ArrowBackup = QImage();
}

QRect TZynMarkerDrawing::EraseAt(const QPoint& Point) {
  if (Picture.isNull() || Screenshot.isNull()) return {};
  const QRect square = QRect(Point.x() - EraserHalf, Point.y() - EraserHalf, 2 * EraserHalf, 2 * EraserHalf)
                           .intersected(Picture.rect());
  if (square.isEmpty()) return {};
  QPainter painter(&Picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(square.topLeft(), Screenshot, square);
  return square;
}

QRect TZynMarkerDrawing::FreeHandTo(const QPoint& Point) {
  if (Picture.isNull()) return {};
  if (StrokeStart) {
    StrokeStart = false;
    penPos_ = Point;
    return {};
  }
  QPainter painter(&Picture);
  painter.setPen(MarkerPen(pen_));
  // A line of no length would draw nothing: a click leaves a dot.
  if (penPos_ == Point)
    painter.drawPoint(Point);
  else
    painter.drawLine(penPos_, Point);
  const QRect changed = QRect(penPos_, Point).normalized().adjusted(-PenWidth, -PenWidth, PenWidth, PenWidth);
  penPos_ = Point;
  return changed.intersected(Picture.rect());
}

QRect TZynMarkerDrawing::ArrowTo(const QPoint& Point) {
  if (Picture.isNull()) return {};
  QRect changed;
  QPainter painter(&Picture);
  if (!ArrowBackup.isNull()) {
    // What the previous arrow covered comes back first, so the arrow leaves no trace.
    changed = CoveredRect(ArrowStart, ArrowEnd);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(changed.topLeft(), ArrowBackup);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  const QRect covered = CoveredRect(ArrowStart, Point);
  ArrowBackup = Picture.copy(covered);
  ArrowEnd = Point;
  if (covered.width() > 4 * ArrowHeadLength || covered.height() > 4 * ArrowHeadLength) {
    QPoint h1, h2;
    ArrowHead(ArrowStart, ArrowEnd, h1, h2);
    painter.setPen(MarkerPen(pen_));
    painter.drawLine(ArrowStart, ArrowEnd);
    painter.drawLine(ArrowEnd, h1);
    painter.drawLine(ArrowEnd, h2);
  }
  return (changed | covered).intersected(Picture.rect());
}

void TZynMarkerDrawing::Stamp() {
  if (Picture.isNull()) return;
  QPainter painter(&Picture);
  // The picture's own font: the one a new bitmap has.
  QFont font = FormFont(QStringLiteral("MS Sans Serif"), 11);
  font.setStyleStrategy(QFont::PreferAntialias);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(10, Picture.height() - 20, Picture.width(), Picture.height()),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Tal"));
}

bool TZynMarkerDrawing::SaveToFile(const QString& FileName, int Kind) {
  if (!HasScreenshot() || (Kind != mfBitmap && Kind != mfJpeg)) return false;
  Stamp();
  if (Kind == mfBitmap) return Picture.save(FileName, "BMP");
  return Picture.save(FileName, "JPG", MarkerJpegQuality);
}

QString TZynMarkerDrawing::SaveFileName(const QString& FileName, int Kind) {
  if (FileName.isEmpty() || !QFileInfo(FileName).suffix().isEmpty()) return FileName;
  const QString extension = Kind == mfJpeg ? QStringLiteral("jpg") : QStringLiteral("bmp");
  return FileName.endsWith(QLatin1Char('.')) ? FileName + extension : FileName + QLatin1Char('.') + extension;
}

double TZynMarkerDrawing::ArrowDirection(const QPoint& S, const QPoint& E) {
  const double dx = S.x() - E.x(), dy = S.y() - E.y();
  if (dx == 0 && dy == 0) return 0;
  if (dx == 0) return dy < 0 ? 2 * Pi : Pi;
  if (dy == 0) return dx > 0 ? Pi / 2 : 3 * Pi / 2;
  if (dx > 0 && dy < 0) return std::atan(dx / std::abs(dy));
  if (dx > 0) return std::atan(dy / dx) + Pi / 2;
  if (dy > 0) return std::atan(std::abs(dx) / dy) + Pi;
  return std::atan(std::abs(dy) / std::abs(dx)) + 3 * Pi / 2;
}

QRect TZynMarkerDrawing::CoveredRect(const QPoint& A, const QPoint& B) {
  constexpr int margin = PenWidth + ArrowHeadLength;
  const int left = std::min(A.x(), B.x()) - margin, top = std::min(A.y(), B.y()) - margin;
  const int right = std::max(A.x(), B.x()) + margin, bottom = std::max(A.y(), B.y()) + margin;
  return QRect(left, top, right - left, bottom - top);
}

void TZynMarkerDrawing::ArrowHead(const QPoint& S, const QPoint& E, QPoint& H1, QPoint& H2) {
  const double theta = ArrowDirection(S, E);
  constexpr double l = ArrowHeadLength;
  H1 = QPoint(RoundHalfEven(E.x() - l * std::sin(HeadAngle - theta)),
              RoundHalfEven(E.y() - l * std::cos(HeadAngle - theta)));
  H2 = QPoint(RoundHalfEven(E.x() + l * std::cos(theta + HeadAngle - Pi / 2)),
              RoundHalfEven(E.y() + l * std::sin(theta + HeadAngle - Pi / 2)));
}

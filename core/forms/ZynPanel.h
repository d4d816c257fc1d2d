#pragma once

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

// Runs Paint once for each rectangle of a paint region, the painter clipped to that rectangle.
// An opaque child leaves its parent a ragged region (a ring around the child); a fill or picture
// clipped to such a region is blended span by span and split over Qt's thread pool, while one
// clipped to a single rectangle is filled or copied in place. Same pixels either way.
void PaintRegionByRectangles(QPainter& Painter, const QRegion& Region, const std::function<void(const QRect& Part)>& Paint);

// A panel in one colour, as SetPanelColor makes one (its children take the colour from its
// palette too), that paints itself rectangle by rectangle (PaintRegionByRectangles): for panels
// around large opaque children, such as the pages of a text.
class TZynPanel : public QWidget {
 public:
  TZynPanel(QWidget* Parent, std::uint32_t Bgr);

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

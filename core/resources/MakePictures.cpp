// Build tool: draws the pictures and cursors of the image resource library from their SVG
// sources and writes the resource collection file that rcc packs.
//
//   vintor-make-pictures MANIFEST SOURCEDIR OUTDIR
//
// MANIFEST lines: "picture NAME FILE.svg" or "cursor NAME FILE.svg HOTX HOTY"; '#' starts
// a comment. A picture may be listed by a name and by a number. The drawings use a small
// part of SVG: svg (width, height, viewBox), g, rect (rx), circle, ellipse, line, polyline,
// polygon and path (M L H V C Q Z, absolute and relative), with fill, stroke, stroke-width,
// opacity, fill-opacity and stroke-opacity, inherited from groups.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cstdio>
#include <vector>

namespace {

struct TStyle {
  QString fill = "black";
  QString stroke = "none";
  double strokeWidth = 1;
  double opacity = 1;
  double fillOpacity = 1;
  double strokeOpacity = 1;
};

TStyle Inherit(const TStyle& parent, const QXmlStreamAttributes& a) {
  TStyle s = parent;
  if (a.hasAttribute("fill")) s.fill = a.value("fill").toString();
  if (a.hasAttribute("stroke")) s.stroke = a.value("stroke").toString();
  if (a.hasAttribute("stroke-width")) s.strokeWidth = a.value("stroke-width").toDouble();
  if (a.hasAttribute("opacity")) s.opacity = parent.opacity * a.value("opacity").toDouble();
  if (a.hasAttribute("fill-opacity")) s.fillOpacity = a.value("fill-opacity").toDouble();
  if (a.hasAttribute("stroke-opacity")) s.strokeOpacity = a.value("stroke-opacity").toDouble();
  return s;
}

QColor Colour(const QString& text, double alpha) {
  if (text == "none" || text.isEmpty()) return Qt::transparent;
  QColor colour = QColor::fromString(text);
  colour.setAlphaF(float(colour.alphaF() * alpha));
  return colour;
}

std::vector<double> Numbers(const QString& text) {
  static const QRegularExpression number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  std::vector<double> out;
  for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured().toDouble());
  return out;
}

QPolygonF Points(const QString& text) {
  const auto n = Numbers(text);
  QPolygonF polygon;
  for (size_t i = 0; i + 1 < n.size(); i += 2) polygon << QPointF(n[i], n[i + 1]);
  return polygon;
}

QPainterPath PathData(const QString& d) {
  static const QRegularExpression command(R"([MmLlHhVvCcQqZz][^MmLlHhVvCcQqZz]*)");
  QPainterPath path;
  QPointF at;
  for (auto it = command.globalMatch(d); it.hasNext();) {
    const QString part = it.next().captured();
    const QChar c = part[0];
    const bool rel = c.isLower();
    const auto n = Numbers(part.mid(1));
    switch (c.toUpper().toLatin1()) {
      case 'M':
        for (size_t i = 0; i + 1 < n.size(); i += 2) {
          const QPointF p = (rel ? at : QPointF()) + QPointF(n[i], n[i + 1]);
          if (i == 0)
            path.moveTo(p);
          else
            path.lineTo(p);
          at = p;
        }
        break;
      case 'L':
        for (size_t i = 0; i + 1 < n.size(); i += 2) {
          at = (rel ? at : QPointF()) + QPointF(n[i], n[i + 1]);
          path.lineTo(at);
        }
        break;
      case 'H':
        for (double x : n) path.lineTo(at = QPointF(rel ? at.x() + x : x, at.y()));
        break;
      case 'V':
        for (double y : n) path.lineTo(at = QPointF(at.x(), rel ? at.y() + y : y));
        break;
      case 'C':
        for (size_t i = 0; i + 5 < n.size(); i += 6) {
          const QPointF o = rel ? at : QPointF();
          path.cubicTo(o + QPointF(n[i], n[i + 1]), o + QPointF(n[i + 2], n[i + 3]),
                       at = o + QPointF(n[i + 4], n[i + 5]));
        }
        break;
      case 'Q':
        for (size_t i = 0; i + 3 < n.size(); i += 4) {
          const QPointF o = rel ? at : QPointF();
          path.quadTo(o + QPointF(n[i], n[i + 1]), at = o + QPointF(n[i + 2], n[i + 3]));
        }
        break;
      case 'Z':
        path.closeSubpath();
        at = path.currentPosition();
        break;
    }
  }
  return path;
}

void Draw(QPainter& painter, const TStyle& s, const QPainterPath& shape, bool fillable) {
  painter.save();
  painter.setOpacity(s.opacity);
  QPen pen(Qt::NoPen);
  if (s.stroke != "none") {
    pen = QPen(Colour(s.stroke, s.strokeOpacity), s.strokeWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
  }
  painter.setPen(pen);
  painter.setBrush(fillable && s.fill != "none" ? QBrush(Colour(s.fill, s.fillOpacity))
                                                : QBrush(Qt::NoBrush));
  painter.drawPath(shape);
  painter.restore();
}

// Renders an SVG file; a null image with a message on failure.
QImage Render(const QString& file, QString* error) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = "cannot read " + file;
    return {};
  }
  QXmlStreamReader xml(&in);
  QImage image;
  QPainter painter;
  std::vector<TStyle> styles{TStyle()};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      if (xml.name() == u"g" || xml.name() == u"svg") styles.pop_back();
      continue;
    }
    if (!xml.isStartElement()) continue;
    const auto a = xml.attributes();
    const auto num = [&](const char* key) { return a.value(key).toDouble(); };
    const TStyle style = Inherit(styles.back(), a);
    const QStringView name = xml.name();
    if (name == u"svg") {
      const int width = int(num("width")), height = int(num("height"));
      if (width <= 0 || height <= 0) {
        *error = file + ": the svg element needs a width and a height";
        return {};
      }
      image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      painter.begin(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      const auto box = Numbers(a.value("viewBox").toString());
      if (box.size() == 4 && box[2] > 0 && box[3] > 0) {
        painter.scale(width / box[2], height / box[3]);
        painter.translate(-box[0], -box[1]);
      }
      styles.push_back(style);
    } else if (name == u"g") {
      styles.push_back(style);
    } else if (!painter.isActive()) {
      continue;
    } else if (name == u"rect") {
      QPainterPath p;
      p.addRoundedRect(QRectF(num("x"), num("y"), num("width"), num("height")), num("rx"), num("rx"));
      Draw(painter, style, p, true);
    } else if (name == u"circle" || name == u"ellipse") {
      const double rx = a.hasAttribute("r") ? num("r") : num("rx");
      const double ry = a.hasAttribute("r") ? num("r") : num("ry");
      QPainterPath p;
      p.addEllipse(QPointF(num("cx"), num("cy")), rx, ry);
      Draw(painter, style, p, true);
    } else if (name == u"line") {
      QPainterPath p(QPointF(num("x1"), num("y1")));
      p.lineTo(num("x2"), num("y2"));
      Draw(painter, style, p, false);
    } else if (name == u"polyline" || name == u"polygon") {
      QPainterPath p;
      p.addPolygon(Points(a.value("points").toString()));
      if (name == u"polygon") p.closeSubpath();
      Draw(painter, style, p, name == u"polygon");
    } else if (name == u"path") {
      Draw(painter, style, PathData(a.value("d").toString()), true);
    }
  }
  if (painter.isActive()) painter.end();
  if (xml.hasError() || image.isNull()) {
    *error = file + ": " + (xml.hasError() ? xml.errorString() : QString("no svg element"));
    return {};
  }
  return image;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "vintor-make-pictures: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) return Fail("usage: vintor-make-pictures MANIFEST SOURCEDIR OUTDIR");
  const QDir sources(QString::fromLocal8Bit(argv[2]));
  QDir out(QString::fromLocal8Bit(argv[3]));
  if (!out.mkpath(".") || !out.mkpath("pictures") || !out.mkpath("cursors"))
    return Fail("cannot make " + out.path());

  QFile manifest(QString::fromLocal8Bit(argv[1]));
  if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
    return Fail("cannot read " + manifest.fileName());
  QStringList entries;
  QTextStream lines(&manifest);
  for (int number = 1; !lines.atEnd(); ++number) {
    const QString line = lines.readLine().section('#', 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QStringList f = line.split(QRegularExpression("\\s+"));
    const bool cursor = f.value(0) == "cursor";
    if (!(f.value(0) == "picture" && f.size() == 3) && !(cursor && f.size() == 5))
      return Fail(QString("%1:%2: bad line").arg(manifest.fileName()).arg(number));
    QString error;
    QImage image = Render(sources.filePath(f[2]), &error);
    if (image.isNull()) return Fail(error);
    if (cursor) {
      image.setText("HotSpotX", f[3]);
      image.setText("HotSpotY", f[4]);
    }
    const QString target = QString(cursor ? "cursors/" : "pictures/") + f[1] + ".png";
    if (!image.save(out.filePath(target), "PNG")) return Fail("cannot write " + out.filePath(target));
    entries << target;
  }

  QFile qrc(out.filePath("zynSysLBR.qrc"));
  if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    return Fail("cannot write " + qrc.fileName());
  QTextStream text(&qrc);
  text << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n";
  for (const QString& entry : entries) text << "  <file>" << entry << "</file>\n";
  text << "</qresource>\n</RCC>\n";
  return 0;
}

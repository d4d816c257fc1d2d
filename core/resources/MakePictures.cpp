// Build tool: draws the pictures and cursors of the image resource library from their SVG
// sources (ZynPictureFile.h) and writes the resource collection file that rcc packs.
//
//   vintor-make-pictures SOURCEDIR OUTDIR MANIFEST...
//
// One manifest per area of the program. MANIFEST lines: "picture NAME FILE.svg" or "cursor NAME FILE.svg HOTX
// HOTY"; '#' starts a comment. A picture may be listed by a name and by a number. Each picture is drawn at
// the size its svg element gives.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>

#include "ZynPictureFile.h"

#include <cstdio>

namespace {

QImage Render(const QString& file, QString* error) {
  QSvgRenderer svg(file);
  const QSize size = svg.defaultSize();
  if (!svg.isValid() || size.isEmpty()) {
    *error = file + ": not a drawing with a width and a height";
    return {};
  }
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  svg.render(&painter);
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
  if (argc < 4) return Fail("usage: vintor-make-pictures SOURCEDIR OUTDIR MANIFEST...");
  const QDir sources(QString::fromLocal8Bit(argv[1]));
  QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(".") || !out.mkpath("pictures") || !out.mkpath("cursors"))
    return Fail("cannot make " + out.path());

  QStringList entries;
  for (int m = 3; m < argc; ++m) {
    QFile manifest(QString::fromLocal8Bit(argv[m]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
      return Fail("cannot read " + manifest.fileName());
    QTextStream lines(&manifest);
    for (int number = 1; !lines.atEnd(); ++number) {
      const QString line = lines.readLine().section('#', 0, 0).trimmed();
      if (line.isEmpty()) continue;
      const QStringList f = line.split(QRegularExpression("\\s+"));
      const bool cursor = f.value(0) == "cursor";
      if (!(f.value(0) == "picture" && f.size() == 3) && !(cursor && f.size() == 5))
        return Fail(QString("%1:%2: bad line").arg(manifest.fileName()).arg(number));
      QString error;
      const QImage image = Render(sources.filePath(f[2]), &error);
      if (image.isNull()) return Fail(error);
      const QPoint hotSpot = cursor ? QPoint(f[3].toInt(), f[4].toInt()) : QPoint(-1, -1);
      const QString target = QString(cursor ? "cursors/" : "pictures/") + f[1] + ".pic";
      if (entries.contains(target))
        return Fail(QString("%1:%2: %3 listed twice").arg(manifest.fileName()).arg(number).arg(f[1]));
      QFile file(out.filePath(target));
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ZynPictureFile::Encode(image, hotSpot)) < 0)
        return Fail("cannot write " + out.filePath(target));
      entries << target;
    }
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

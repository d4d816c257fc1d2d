#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <map>
#include <ostream>

// Readable QStrings in gtest failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Shared helpers of the rich-text tests: a compact, readable dump of a document's text and formats, so
// that a table row or a round trip compares one string and a failure shows what differs.

// The text with paragraph ends as '¶', line breaks as '↵' and pictures as '▣'.
inline QString Shown(const QTextDocument& doc) {
  QString t = doc.toRawText();
  t.replace(QChar::ParagraphSeparator, QChar(u'¶'));
  t.replace(QChar::LineSeparator, QChar(u'↵'));
  t.replace(QChar::ObjectReplacementCharacter, QChar(u'▣'));
  return t;
}

inline QString ImageOf(const QTextDocument& doc, const QTextImageFormat& f, QImage* out = nullptr) {
  const QImage image = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  if (out) *out = image;
  return QStringLiteral("img %1x%2 as %3x%4")
      .arg(image.width())
      .arg(image.height())
      .arg(qRound(f.width()))
      .arg(qRound(f.height()));
}

// Blocks as "[attrs]runs", separated by " | "; runs as "<attrs>text". Defaults (left, no indents,
// Arial 12 pt, plain, automatic colours) are left out.
inline QString Dump(const QTextDocument& doc) {
  QStringList blocks;
  std::map<const QTextList*, int> lists;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextBlockFormat bf = b.blockFormat();
    QStringList ba;
    const Qt::Alignment a = bf.alignment();
    if (a & Qt::AlignHCenter) ba << "center";
    else if (a & Qt::AlignJustify) ba << "justify";
    else if (a & Qt::AlignRight) ba << "right";
    auto px = [&](const char* name, double v) {
      if (qAbs(v) > 0.01) ba << QStringLiteral("%1=%2").arg(name).arg(v, 0, 'f', 1);
    };
    px("li", bf.leftMargin());
    px("ri", bf.rightMargin());
    px("fi", bf.textIndent());
    px("sb", bf.topMargin());
    px("sa", bf.bottomMargin());
    if (const QTextList* list = b.textList()) {
      const int id = lists.emplace(list, int(lists.size()) + 1).first->second;
      ba << QStringLiteral("list%1=%2").arg(id).arg(int(list->format().style()));
    }
    QString runs;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat cf = f.charFormat();
      if (cf.isImageFormat()) {
        for (int i = 0; i < f.length(); ++i) runs += "<" + ImageOf(doc, cf.toImageFormat()) + ">";
        continue;
      }
      QStringList ra;
      if (cf.fontWeight() >= QFont::DemiBold) ra << "b";
      if (cf.fontItalic()) ra << "i";
      if (cf.fontUnderline()) ra << "u";
      if (cf.fontStrikeOut()) ra << "s";
      const QString family = cf.fontFamilies().toStringList().value(0);
      if (!family.isEmpty() && family != "Arial") ra << family;
      if (cf.fontPointSize() > 0 && cf.fontPointSize() != 12) ra << QString::number(cf.fontPointSize()) + "pt";
      if (cf.foreground().style() != Qt::NoBrush) ra << "fg" + cf.foreground().color().name();
      if (cf.background().style() != Qt::NoBrush) ra << "bg" + cf.background().color().name();
      QString text = f.text();
      text.replace(QChar::LineSeparator, QChar(u'↵'));
      runs += "<" + ra.join(' ') + ">" + text;
    }
    blocks << (ba.isEmpty() ? QString() : "[" + ba.join(' ') + "]") + runs;
  }
  return blocks.join(" | ");
}

inline QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(); }

inline QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A 4 x 2 picture with four distinct colours on top and white below.
inline QImage SmallImage() {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(2, 0, qRgb(0, 0, 255));
  image.setPixel(3, 0, qRgb(10, 20, 30));
  return image;
}

// The header of a new text object's default text, then the body.
inline QByteArray Rtf(const QByteArray& body) {
  return "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204{\\*\\fname Arial;}Arial "
         "CYR;}{\\f1\\fnil\\fcharset0 Arial;}{\\f2\\fnil\\fcharset204 Times New Roman CYR;}}"
         "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
         "\\viewkind4\\uc1\\pard\\f0\\fs24 " +
         body + "}";
}

inline QByteArray DataFile(const QString& name) {
  QFile f(QStringLiteral(VINTOR_RTF_DATA "/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline const char* const kDemoFiles[] = {"article.rtf", "book_page.rtf", "bullets_colors.rtf"};

#include "RtfWriter.h"

#include "RtfUnits.h"

#include "Codepage.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

constexpr int kHexLine = 128;

// The Windows-1251 byte of each UTF-16 unit, 0 where the code page has none; a flat table because the
// writer looks up every character of the text.
const std::vector<uchar>& Win1251Bytes() {
  static const std::vector<uchar> table = [] {
    QByteArray high;
    for (int b = 0x80; b < 0x100; ++b) high.append(char(b));
    const QString text = FromWin1251(high);
    std::vector<uchar> t(0x10000, 0);
    for (int i = 0; i < text.size(); ++i) t[text.at(i).unicode()] = uchar(0x80 + i);
    return t;
  }();
  return table;
}

struct RunProps {
  bool bold = false, italic = false, underline = false, strike = false;
  int font = -1, halfPoints = -1, fg = 0, bg = 0;
};

class Writer {
 public:
  Writer(const QTextDocument& doc, int from, int to) : doc_(doc), from_(from), to_(to) {}

  QByteArray Run() {
    QByteArray body;
    std::swap(out_, body);
    for (QTextBlock b = doc_.findBlock(from_); b.isValid() && b.position() < to_; b = b.next()) Block(b);
    std::swap(out_, body);
    needSpace_ = false;
    out_ += "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i) {
      out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset204 ";
      QString name = fonts_.at(i);
      name.remove(QChar(';'));
      Text(name);
      out_ += ";}";
    }
    if (fonts_.isEmpty()) out_ += "{\\f0\\fnil\\fcharset204 Arial;}";
    out_ += "}\r\n{\\colortbl ;";
    for (const QColor& c : colors_) {
      out_ += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
              QByteArray::number(c.blue()) + ';';
    }
    out_ += "}\r\n\\viewkind4\\uc1";
    needSpace_ = true;
    out_ += body;
    out_ += "}\r\n";
    return out_;
  }

 private:
  void Block(const QTextBlock& block) {
    const QTextBlockFormat bf = block.blockFormat();
    Word("\\pard");
    const QTextList* list = block.textList();
    if (list) ListPrefix(list, block);
    const Qt::Alignment a = bf.alignment();
    if (a & Qt::AlignHCenter) Word("\\qc");
    else if (a & Qt::AlignJustify) Word("\\qj");
    else if (a & Qt::AlignRight) Word("\\qr");
    const double left = bf.leftMargin() + bf.indent() * doc_.indentWidth();
    const int li = RtfUnits::PixelsToTwips(left);
    const int fi = list ? -std::min(RtfUnits::kListHangTwips, li) : RtfUnits::PixelsToTwips(bf.textIndent());
    Number("\\li", li);
    Number("\\ri", RtfUnits::PixelsToTwips(bf.rightMargin()));
    Number("\\fi", fi);
    Number("\\sb", RtfUnits::PixelsToTwips(bf.topMargin()));
    Number("\\sa", RtfUnits::PixelsToTwips(bf.bottomMargin()));

    // An empty paragraph's size is its mark's.
    if (block.length() == 1) Props(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int start = std::max(frag.position(), from_);
      const int end = std::min(frag.position() + frag.length(), to_);
      if (start >= end) continue;
      const QTextCharFormat cf = frag.charFormat();
      const QString text = frag.text().mid(start - frag.position(), end - start);
      if (cf.isImageFormat()) {
        for (const QChar ch : text) {
          if (ch == QChar::ObjectReplacementCharacter) Picture(cf.toImageFormat());
          else Text(QString(ch));
        }
        continue;
      }
      Props(cf);
      Text(text);
    }
    const int separator = block.position() + block.length() - 1;
    if (separator >= from_ && separator < to_) {
      Word("\\par");
      out_ += "\r\n";
    }
  }

  void ListPrefix(const QTextList* list, const QTextBlock& block) {
    const QTextListFormat::Style style = list->format().style();
    QByteArray level = "\\pnlvlblt";
    QByteArray text = "{\\pntxtb\\bullet}";
    QByteArray shown = "\\bullet";
    switch (style) {
      case QTextListFormat::ListDecimal: level = "\\pnlvlbody\\pndec"; break;
      case QTextListFormat::ListLowerAlpha: level = "\\pnlvlbody\\pnlcltr"; break;
      case QTextListFormat::ListUpperAlpha: level = "\\pnlvlbody\\pnucltr"; break;
      case QTextListFormat::ListLowerRoman: level = "\\pnlvlbody\\pnlcrm"; break;
      case QTextListFormat::ListUpperRoman: level = "\\pnlvlbody\\pnucrm"; break;
      default: break;
    }
    if (level != "\\pnlvlblt") {
      text = "{\\pntxta.}";
      shown = QByteArray::number(list->itemNumber(block) + 1) + '.';
    }
    // \pntext is for readers that know no bullets; this reader skips it.
    out_ += "{\\pntext " + shown + "\\tab}{\\*\\pn" + level + "\\pnindent0\\pnstart1" + text + '}';
    needSpace_ = false;
  }

  void Props(const QTextCharFormat& cf) {
    RunProps p;
    p.bold = cf.fontWeight() >= QFont::DemiBold;
    p.italic = cf.fontItalic();
    p.underline = cf.fontUnderline();
    p.strike = cf.fontStrikeOut();
    QString family = cf.fontFamilies().toStringList().value(0);
    if (family.isEmpty()) family = doc_.defaultFont().family();
    if (family.isEmpty()) family = QStringLiteral("Arial");
    p.font = FontIndex(family);
    double size = cf.fontPointSize();
    if (size <= 0) size = doc_.defaultFont().pointSizeF();
    if (size <= 0) size = 12;
    p.halfPoints = std::clamp(qRound(size * 2), 2, 3276);
    p.fg = ColorIndex(cf.foreground());
    p.bg = ColorIndex(cf.background());

    if (p.bold != cur_.bold) Word(p.bold ? "\\b" : "\\b0");
    if (p.italic != cur_.italic) Word(p.italic ? "\\i" : "\\i0");
    if (p.underline != cur_.underline) Word(p.underline ? "\\ul" : "\\ulnone");
    if (p.strike != cur_.strike) Word(p.strike ? "\\strike" : "\\strike0");
    if (p.font != cur_.font) Number("\\f", p.font, true);
    if (p.halfPoints != cur_.halfPoints) Number("\\fs", p.halfPoints, true);
    if (p.fg != cur_.fg) Number("\\cf", p.fg, true);
    if (p.bg != cur_.bg) Number("\\highlight", p.bg, true);
    cur_ = p;
  }

  int FontIndex(const QString& family) {
    int i = int(fonts_.indexOf(family));
    if (i < 0) {
      fonts_.append(family);
      i = int(fonts_.size()) - 1;
    }
    return i;
  }

  int ColorIndex(const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return 0;
    const QColor c = brush.color().toRgb();
    const QColor opaque(c.red(), c.green(), c.blue());
    auto it = std::find(colors_.begin(), colors_.end(), opaque);
    if (it == colors_.end()) {
      colors_.push_back(opaque);
      return int(colors_.size());
    }
    return int(it - colors_.begin()) + 1;
  }

  void Word(const char* word) {
    out_ += word;
    needSpace_ = true;
  }

  // Zero-valued paragraph settings are the \pard defaults and are left out unless forced.
  void Number(const char* word, int value, bool always = false) {
    if (value == 0 && !always) return;
    out_ += word;
    out_ += QByteArray::number(value);
    needSpace_ = true;
  }

  // Appends without temporaries: the text is most of the output, one character at a time.
  void Text(const QString& text) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    const std::vector<uchar>& high = Win1251Bytes();
    for (const QChar ch : text) {
      const char16_t u = ch.unicode();
      if (u == '\\' || u == '{' || u == '}') {
        out_ += '\\';
        out_ += char(u);
        needSpace_ = false;
      } else if (u == '\t') {
        Word("\\tab");
      } else if (u == QChar::LineSeparator) {
        Word("\\line");
      } else if (u >= 0x20 && u < 0x80) {
        if (needSpace_) out_ += ' ';
        needSpace_ = false;
        out_ += char(u);
      } else if (const uchar b = high[u]; b != 0) {
        const char escape[4] = {'\\', '\'', kHexDigits[b >> 4], kHexDigits[b & 0xF]};
        out_.append(escape, 4);
        needSpace_ = false;
      } else {
        out_ += "\\u";
        out_ += QByteArray::number(u > 0x7FFF ? int(u) - 0x10000 : int(u));
        out_ += '?';
        needSpace_ = false;
      }
    }
  }

  QImage ImageOf(const QTextImageFormat& f) const {
    const QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(f.name()));
    QImage image;
    if (v.typeId() == QMetaType::QImage) image = v.value<QImage>();
    else if (v.typeId() == QMetaType::QPixmap) image = v.value<QPixmap>().toImage();
    else if (v.typeId() == QMetaType::QByteArray) image.loadFromData(v.toByteArray());
    if (image.isNull()) {
      image = QImage(1, 1, QImage::Format_RGB32);
      image.fill(QColor(0xC8, 0xC8, 0xC8));
    }
    return image;
  }

  void Picture(const QTextImageFormat& f) {
    const QImage image = ImageOf(f);
    const double w = f.width() > 0 ? f.width() : image.width();
    const double h = f.height() > 0 ? f.height() : image.height();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    out_ += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
            QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(RtfUnits::PixelsToTwips(w)) +
            "\\pichgoal" + QByteArray::number(RtfUnits::PixelsToTwips(h)) + "\r\n";
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += kHexLine) {
      out_ += hex.mid(i, kHexLine);
      out_ += "\r\n";
    }
    out_ += '}';
    needSpace_ = false;
  }

  const QTextDocument& doc_;
  const int from_;
  const int to_;
  QByteArray out_;
  bool needSpace_ = false;
  RunProps cur_;
  QStringList fonts_;
  std::vector<QColor> colors_;
};

}  // namespace

QByteArray RtfWriter::Write(const QTextDocument& document) {
  return Write(document, 0, document.characterCount());
}

QByteArray RtfWriter::Write(const QTextDocument& document, int from, int to) {
  const int count = document.characterCount();
  from = std::clamp(from, 0, std::max(count - 1, 0));
  to = std::clamp(to, from, count);
  return Writer(document, from, to).Run();
}

#include "RtfReader.h"

#include "RtfUnits.h"

#include "Codepage.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <unordered_map>
#include <vector>

QString RtfUnits::NewPictureName() {
  static std::atomic<quint64> counter{0};
  return QStringLiteral("rtf-picture:%1").arg(++counter);
}

namespace {

constexpr int kMaxNumber = 1'000'000'000;  // control word parameters saturate here
constexpr int kMaxWordLength = 32;
constexpr int kMaxNameLength = 256;  // font names
constexpr int kMaxColors = 65'536;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxIndentTwips = 31'680;  // 22 inches
constexpr int kMaxUnicodeSkip = 255;
constexpr int kMaxScalePercent = 10'000;
const QColor kPlaceholderGrey(0xC8, 0xC8, 0xC8);

enum class Dest : quint8 { Text, Skip, FontTable, FontName, ColorTable, Picture, Object, ListDef };
enum class ListKind : quint8 { None, Bullet, Decimal, LowerAlpha, UpperAlpha, LowerRoman, UpperRoman };
enum class PictKind : quint8 { None, Png, Jpeg, Dib, WBitmap, Metafile };

enum class Cmd : quint8 {
  // destinations
  FontTable, ColorTable, SkipDest, Pict, Object, Result, Pn, FName, Transparent,
  // document
  Ansicpg, Deff, Uc, U, Bin,
  // characters
  Plain, Bold, Italic, Underline, UnderlineNone, Strike, Font, FontSize, Fg, Bg,
  // paragraphs and breaks
  Pard, Par, Line, Tab, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa,
  // special characters
  Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote, Emspace, Enspace,
  // font and colour tables
  Fcharset, Cpg, Red, Green, Blue,
  // pictures and objects
  PngBlip, JpegBlip, DibBitmap, WBitmap, Metafile, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
  WbmBitsPixel, WbmWidthBytes, ObjW, ObjH,
  // bullets
  PnBullet, PnBody, PnDec, PnLcLtr, PnUcLtr, PnLcRm, PnUcRm, PnCont,
};

const std::unordered_map<std::string_view, Cmd>& Commands() {
  static const std::unordered_map<std::string_view, Cmd> map = {
      {"fonttbl", Cmd::FontTable}, {"colortbl", Cmd::ColorTable}, {"pict", Cmd::Pict},
      {"object", Cmd::Object}, {"result", Cmd::Result}, {"pn", Cmd::Pn}, {"fname", Cmd::FName},
      {"shppict", Cmd::Transparent}, {"field", Cmd::Transparent}, {"fldrslt", Cmd::Transparent},
      {"stylesheet", Cmd::SkipDest}, {"info", Cmd::SkipDest}, {"header", Cmd::SkipDest},
      {"headerl", Cmd::SkipDest}, {"headerr", Cmd::SkipDest}, {"headerf", Cmd::SkipDest},
      {"footer", Cmd::SkipDest}, {"footerl", Cmd::SkipDest}, {"footerr", Cmd::SkipDest},
      {"footerf", Cmd::SkipDest}, {"footnote", Cmd::SkipDest}, {"fldinst", Cmd::SkipDest},
      {"nonshppict", Cmd::SkipDest}, {"pntext", Cmd::SkipDest}, {"listtext", Cmd::SkipDest},
      {"pntxta", Cmd::SkipDest}, {"pntxtb", Cmd::SkipDest}, {"xe", Cmd::SkipDest}, {"tc", Cmd::SkipDest},
      {"txe", Cmd::SkipDest}, {"rxe", Cmd::SkipDest}, {"template", Cmd::SkipDest},
      {"objdata", Cmd::SkipDest}, {"objclass", Cmd::SkipDest}, {"objname", Cmd::SkipDest},
      {"filetbl", Cmd::SkipDest}, {"revtbl", Cmd::SkipDest}, {"annotation", Cmd::SkipDest},
      {"atnid", Cmd::SkipDest}, {"atnauthor", Cmd::SkipDest}, {"private", Cmd::SkipDest},
      {"ansicpg", Cmd::Ansicpg}, {"deff", Cmd::Deff}, {"uc", Cmd::Uc}, {"u", Cmd::U}, {"bin", Cmd::Bin},
      {"plain", Cmd::Plain}, {"b", Cmd::Bold}, {"i", Cmd::Italic}, {"ul", Cmd::Underline},
      {"uld", Cmd::Underline}, {"uldb", Cmd::Underline}, {"ulw", Cmd::Underline},
      {"uldash", Cmd::Underline}, {"ulth", Cmd::Underline}, {"ulwave", Cmd::Underline},
      {"ulnone", Cmd::UnderlineNone}, {"strike", Cmd::Strike}, {"f", Cmd::Font}, {"fs", Cmd::FontSize},
      {"cf", Cmd::Fg}, {"cb", Cmd::Bg}, {"highlight", Cmd::Bg},
      {"pard", Cmd::Pard}, {"par", Cmd::Par}, {"row", Cmd::Par}, {"page", Cmd::Par}, {"sect", Cmd::Par},
      {"line", Cmd::Line}, {"tab", Cmd::Tab}, {"cell", Cmd::Tab}, {"ql", Cmd::Ql}, {"qc", Cmd::Qc},
      {"qr", Cmd::Qr}, {"qj", Cmd::Qj}, {"li", Cmd::Li}, {"ri", Cmd::Ri}, {"fi", Cmd::Fi},
      {"sb", Cmd::Sb}, {"sa", Cmd::Sa},
      {"emdash", Cmd::Emdash}, {"endash", Cmd::Endash}, {"bullet", Cmd::Bullet}, {"lquote", Cmd::Lquote},
      {"rquote", Cmd::Rquote}, {"ldblquote", Cmd::Ldblquote}, {"rdblquote", Cmd::Rdblquote},
      {"emspace", Cmd::Emspace}, {"enspace", Cmd::Enspace},
      {"fcharset", Cmd::Fcharset}, {"cpg", Cmd::Cpg}, {"red", Cmd::Red}, {"green", Cmd::Green},
      {"blue", Cmd::Blue},
      {"pngblip", Cmd::PngBlip}, {"jpegblip", Cmd::JpegBlip}, {"dibitmap", Cmd::DibBitmap},
      {"wbitmap", Cmd::WBitmap}, {"wmetafile", Cmd::Metafile}, {"emfblip", Cmd::Metafile},
      {"macpict", Cmd::Metafile}, {"pmmetafile", Cmd::Metafile}, {"picw", Cmd::PicW},
      {"pich", Cmd::PicH}, {"picwgoal", Cmd::PicWGoal}, {"pichgoal", Cmd::PicHGoal},
      {"picscalex", Cmd::PicScaleX}, {"picscaley", Cmd::PicScaleY}, {"wbmbitspixel", Cmd::WbmBitsPixel},
      {"wbmwidthbytes", Cmd::WbmWidthBytes}, {"objw", Cmd::ObjW}, {"objh", Cmd::ObjH},
      {"pnlvlblt", Cmd::PnBullet}, {"pnlvlbody", Cmd::PnBody}, {"pndec", Cmd::PnDec},
      {"pnlcltr", Cmd::PnLcLtr}, {"pnucltr", Cmd::PnUcLtr}, {"pnlcrm", Cmd::PnLcRm},
      {"pnucrm", Cmd::PnUcRm}, {"pnlvlcont", Cmd::PnCont},
  };
  return map;
}

// Destinations this reader understands even when marked ignorable with \*.
bool UnderstoodWhenStarred(Cmd cmd) {
  return cmd == Cmd::FName || cmd == Cmd::Pn || cmd == Cmd::Transparent || cmd == Cmd::SkipDest;
}

struct CharProps {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int font = -1;  // -1: the document's default font
  int halfPoints = 24;
  int fg = 0;  // colour table index, 0 = automatic
  int bg = 0;
  bool operator==(const CharProps&) const = default;
};

struct ParProps {
  Qt::Alignment align = Qt::AlignLeft;
  int li = 0, ri = 0, fi = 0, sb = 0, sa = 0;  // twips
  ListKind list = ListKind::None;
};

struct Group {
  CharProps chr;
  ParProps par;
  Dest dest = Dest::Text;
  int uc = 1;
  // What this group opened itself, finished when it closes.
  bool ownsPicture = false;
  bool ownsObject = false;
  bool ownsListDef = false;
  int objW = 0, objH = 0;       // twips
  int picturesAtObject = 0;     // pictures inserted before the object began
};

struct Font {
  QString family;
  int charset = -1;
  int codePage = 0;
};

struct Picture {
  PictKind kind = PictKind::None;
  int picW = 0, picH = 0, goalW = 0, goalH = 0, scaleX = 100, scaleY = 100;
  int bitsPixel = 0, widthBytes = 0;
  QByteArray data;
  int pendingNibble = -1;
  bool tooBig = false;
};

struct Token {
  enum Kind { Word, Symbol, Hex, End } kind = End;
  char word[kMaxWordLength + 1] = {};
  bool hasParam = false;
  int param = 0;
  char symbol = 0;
  int hex = -1;  // -1 when the escape had no two hex digits
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

quint32 Le32(const QByteArray& d, qsizetype at) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | uchar(d.at(at + i));
  return v;
}
quint16 Le16(const QByteArray& d, qsizetype at) { return quint16(uchar(d.at(at)) | uchar(d.at(at + 1)) << 8); }
void PutLe32(QByteArray& d, quint32 v) {
  for (int i = 0; i < 4; ++i) d.append(char((v >> (8 * i)) & 0xFF));
}

bool SizeFits(qint64 w, qint64 h) {
  return w > 0 && h > 0 && w <= RtfReader::kMaxPictureSide && h <= RtfReader::kMaxPictureSide &&
         w * h <= RtfReader::kMaxPicturePixels;
}

// Decodes an image file in memory only after its header has told a size within bounds.
QImage DecodeChecked(const QByteArray& bytes, const char* format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  if (!size.isValid() || !SizeFits(size.width(), size.height())) return {};
  return reader.read();
}

// A device-independent bitmap without its file header: the header is made up and Qt decodes the rest.
QImage DecodeDib(const QByteArray& dib) {
  if (dib.size() < 12) return {};
  const quint32 headerSize = Le32(dib, 0);
  qint64 w = 0, h = 0, paletteBytes = 0;
  if (headerSize == 12) {
    w = Le16(dib, 4);
    h = Le16(dib, 6);
    const int bits = Le16(dib, 10);
    paletteBytes = bits <= 8 ? (qint64(1) << bits) * 3 : 0;
  } else if (headerSize >= 40 && headerSize <= 1024 && dib.size() >= qsizetype(headerSize)) {
    w = qint32(Le32(dib, 4));
    h = std::abs(qint64(qint32(Le32(dib, 8))));
    const int bits = Le16(dib, 14);
    const quint32 compression = Le32(dib, 16);
    const quint32 used = Le32(dib, 32);
    if (used > 256) return {};
    paletteBytes = (used ? used : (bits <= 8 ? (1u << bits) : 0u)) * qint64(4);
    if (compression == 3 && headerSize == 40) paletteBytes += 12;
  } else {
    return {};
  }
  if (!SizeFits(w, h)) return {};
  const qint64 offset = 14 + qint64(headerSize) + paletteBytes;
  if (offset > 14 + qint64(dib.size())) return {};
  QByteArray file("BM");
  PutLe32(file, quint32(14 + dib.size()));
  PutLe32(file, 0);
  PutLe32(file, quint32(offset));
  file.append(dib);
  return DecodeChecked(file, "bmp");
}

// A device-dependent bitmap: rows top down, each widthBytes long; monochrome, 24 or 32 bits.
QImage DecodeWBitmap(const Picture& p) {
  const int bits = p.bitsPixel;
  if (bits != 1 && bits != 24 && bits != 32) return {};
  if (!SizeFits(p.picW, p.picH)) return {};
  const qint64 minStride = (qint64(p.picW) * bits + 7) / 8;
  const qint64 stride = p.widthBytes > 0 ? p.widthBytes : (qint64(p.picW) * bits + 15) / 16 * 2;
  if (stride < minStride || stride * p.picH > p.data.size()) return {};
  QImage image(p.picW, p.picH, QImage::Format_RGB32);
  if (image.isNull()) return {};
  const auto* data = reinterpret_cast<const uchar*>(p.data.constData());
  for (int y = 0; y < p.picH; ++y) {
    const uchar* row = data + stride * y;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < p.picW; ++x) {
      if (bits == 1) {
        out[x] = (row[x / 8] >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      } else {
        const uchar* px = row + x * (bits / 8);
        out[x] = qRgb(px[2], px[1], px[0]);
      }
    }
  }
  return image;
}

QImage Placeholder() {
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(kPlaceholderGrey);
  return image;
}

QTextListFormat::Style ListStyle(ListKind kind) {
  switch (kind) {
    case ListKind::Decimal: return QTextListFormat::ListDecimal;
    case ListKind::LowerAlpha: return QTextListFormat::ListLowerAlpha;
    case ListKind::UpperAlpha: return QTextListFormat::ListUpperAlpha;
    case ListKind::LowerRoman: return QTextListFormat::ListLowerRoman;
    case ListKind::UpperRoman: return QTextListFormat::ListUpperRoman;
    default: return QTextListFormat::ListDisc;
  }
}

class Parser {
 public:
  Parser(const QByteArray& rtf, QTextDocument* document)
      : p_(rtf.constData()), end_(rtf.constData() + rtf.size()), doc_(document), cursor_(document) {
    const QByteArray high = [] {
      QByteArray b;
      for (int i = 0x80; i < 0x100; ++i) b.append(char(i));
      return b;
    }();
    const QString cyrillic = FromWin1251(high);
    for (int i = 0; i < 128; ++i) win1251_[i] = cyrillic.at(i);
  }

  void Run() {
    // The caller has checked for "{\rtf": the first brace opens the document's group.
    ++p_;
    groups_.push_back(Group{});
    while (p_ < end_ && !groups_.empty()) {
      const char c = *p_;
      if (overflow_ > 0) {
        SkipOverflow();
        continue;
      }
      switch (c) {
        case '{': ++p_; OpenGroup(); break;
        case '}': ++p_; CloseGroup(); break;
        case '\\': ++p_; Control(); break;
        case '\r': case '\n': ++p_; break;
        default: PlainRun(); break;
      }
    }
    if (!groups_.empty()) Finish();  // truncated input
  }

 private:
  Group& Cur() { return groups_.back(); }

  // Nesting past the limit: content is dropped up to the matching brace; only \bin is honoured so
  // that binary data cannot fake braces.
  void SkipOverflow() {
    const char c = *p_++;
    if (c == '{') {
      ++overflow_;
    } else if (c == '}') {
      --overflow_;
    } else if (c == '\\') {
      const Token t = ReadToken();
      if (t.kind == Token::Word && std::string_view(t.word) == "bin") SkipBinary(t, nullptr);
    }
  }

  void OpenGroup() {
    if (int(groups_.size()) >= RtfReader::kMaxDepth) {
      overflow_ = 1;
      return;
    }
    Group g = Cur();
    g.ownsPicture = g.ownsObject = g.ownsListDef = false;
    groups_.push_back(g);
    starred_ = false;
  }

  void CloseGroup() {
    skipCount_ = 0;
    starred_ = false;
    Group& g = Cur();
    if (g.dest == Dest::FontTable && fontNumber_ >= 0 && !fontName_.isEmpty()) CommitFont();
    if (groups_.size() == 1) {
      Finish();
      groups_.pop_back();
      return;
    }
    const Group closed = g;
    groups_.pop_back();
    if (closed.ownsPicture) FinishPicture();
    if (closed.ownsListDef) Cur().par.list = pendingList_;
    if (closed.ownsObject && pictures_ == closed.picturesAtObject) {
      InsertPicture(Placeholder(), TwipsToShown(closed.objW), TwipsToShown(closed.objH));
    }
  }

  Token ReadToken() {
    Token t;
    if (p_ >= end_) return t;
    const char c = *p_;
    if (IsLetter(c)) {
      t.kind = Token::Word;
      int len = 0;
      bool tooLong = false;
      while (p_ < end_ && IsLetter(*p_)) {
        if (len < kMaxWordLength) t.word[len++] = *p_;
        else tooLong = true;
        ++p_;
      }
      if (tooLong) len = 0;  // no such word exists: skipped as unknown
      t.word[len] = 0;
      bool negative = false;
      if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
        negative = true;
        ++p_;
      }
      qint64 value = 0;
      while (p_ < end_ && IsDigit(*p_)) {
        t.hasParam = true;
        if (value < kMaxNumber) value = value * 10 + (*p_ - '0');
        ++p_;
      }
      value = std::min<qint64>(value, kMaxNumber);
      t.param = int(negative ? -value : value);
      if (p_ < end_ && *p_ == ' ') ++p_;
    } else if (c == '\'') {
      ++p_;
      t.kind = Token::Hex;
      // Up to two hex digits; a cut escape is dropped with what it has.
      int value = 0, digits = 0;
      while (digits < 2 && p_ < end_ && HexValue(*p_) >= 0) value = value * 16 + HexValue(*p_++), ++digits;
      if (digits == 2) t.hex = value;
    } else {
      ++p_;
      t.kind = Token::Symbol;
      t.symbol = c;
    }
    return t;
  }

  // \binN: N raw bytes, never more than what is left.
  void SkipBinary(const Token& t, Picture* into) {
    const qint64 n = std::min<qint64>(std::max(t.param, 0), end_ - p_);
    if (into && !into->tooBig) {
      if (into->data.size() + n > RtfReader::kMaxPictureBytes) into->tooBig = true;
      else into->data.append(p_, n);
    }
    p_ += n;
  }

  void Control() {
    const Token t = ReadToken();
    if (t.kind == Token::End) return;
    const bool starred = starred_;
    starred_ = false;
    Group& g = Cur();
    if (t.kind == Token::Word && std::string_view(t.word) == "bin") {
      SkipBinary(t, g.dest == Dest::Picture ? &picture_ : nullptr);
      return;
    }
    if (g.dest == Dest::Skip) return;
    if (skipCount_ > 0) {  // the stand-in after \u: a control word or symbol counts as one
      --skipCount_;
      return;
    }
    if (t.kind == Token::Hex) {
      if (t.hex >= 0) Char(Decode(uchar(t.hex)));
      return;
    }
    if (t.kind == Token::Symbol) {
      Symbol(t.symbol);
      return;
    }
    const auto it = Commands().find(std::string_view(t.word));
    if (it == Commands().end()) {
      if (starred) g.dest = Dest::Skip;
      return;
    }
    if (starred && !UnderstoodWhenStarred(it->second)) {
      g.dest = Dest::Skip;
      return;
    }
    Word(it->second, t);
  }

  void Symbol(char c) {
    switch (c) {
      case '\\': case '{': case '}': Char(QChar(c)); break;
      case '~': Char(QChar(0x00A0)); break;
      case '_': Char(QChar(0x2011)); break;
      case '*': starred_ = true; break;
      case '\r': case '\n': if (Cur().dest == Dest::Text) Par(); break;
      case '\t': if (Cur().dest == Dest::Text) Char(QChar('\t')); break;
      default: break;  // \- optional hyphen, \: and the rest show nothing
    }
  }

  void Word(Cmd cmd, const Token& t) {
    Group& g = Cur();
    const int n = t.param;
    const bool on = !t.hasParam || n != 0;
    auto clampTwips = [](int v) { return std::clamp(v, -kMaxIndentTwips, kMaxIndentTwips); };
    switch (cmd) {
      // Destinations
      case Cmd::FontTable: g.dest = Dest::FontTable; fontNumber_ = -1; break;
      case Cmd::ColorTable: g.dest = Dest::ColorTable; ResetColor(); break;
      case Cmd::SkipDest: g.dest = Dest::Skip; break;
      case Cmd::FName:
        if (g.dest == Dest::FontTable) { g.dest = Dest::FontName; altName_.clear(); }
        else g.dest = Dest::Skip;
        break;
      case Cmd::Pict:
        if (g.dest == Dest::Text && !inPicture_) {
          Flush();
          g.dest = Dest::Picture;
          g.ownsPicture = true;
          inPicture_ = true;
          picture_ = Picture{};
        } else {
          g.dest = Dest::Skip;
        }
        break;
      case Cmd::Object:
        if (g.dest == Dest::Text) {
          Flush();
          g.dest = Dest::Object;
          g.ownsObject = true;
          g.objW = g.objH = 0;
          g.picturesAtObject = pictures_;
        } else {
          g.dest = Dest::Skip;
        }
        break;
      case Cmd::Result: if (g.dest == Dest::Object) g.dest = Dest::Text; else g.dest = Dest::Skip; break;
      case Cmd::Pn:
        if (g.dest == Dest::Text) {
          g.dest = Dest::ListDef;
          g.ownsListDef = true;
          pendingList_ = ListKind::None;
        } else {
          g.dest = Dest::Skip;
        }
        break;
      case Cmd::Transparent: break;
      // Document
      case Cmd::Ansicpg: ansiCodePage_ = n; break;
      case Cmd::Deff: defaultFont_ = n; break;
      case Cmd::Uc: g.uc = std::clamp(n, 0, kMaxUnicodeSkip); break;
      case Cmd::U: {
        if (n < -32768 || n > 65535) break;
        Char(QChar(char16_t(n < 0 ? n + 65536 : n)));
        skipCount_ = g.uc;
        break;
      }
      case Cmd::Bin: break;  // handled before
      // Characters
      case Cmd::Plain: g.chr = CharProps{}; break;
      case Cmd::Bold: g.chr.bold = on; break;
      case Cmd::Italic: g.chr.italic = on; break;
      case Cmd::Underline: g.chr.underline = on; break;
      case Cmd::UnderlineNone: g.chr.underline = false; break;
      case Cmd::Strike: g.chr.strike = on; break;
      case Cmd::Font:
        if (g.dest == Dest::FontTable) {
          if (fontNumber_ >= 0 && !fontName_.isEmpty()) CommitFont();
          fontNumber_ = n;
          fontCharset_ = -1;
          fontCodePage_ = 0;
          fontName_.clear();
          altName_.clear();
        } else if (t.hasParam) {
          g.chr.font = n;
        }
        break;
      case Cmd::FontSize: g.chr.halfPoints = t.hasParam ? std::clamp(n, 2, kMaxHalfPoints) : 24; break;
      case Cmd::Fg: g.chr.fg = std::clamp(n, 0, kMaxColors); break;
      case Cmd::Bg: g.chr.bg = std::clamp(n, 0, kMaxColors); break;
      // Paragraphs
      case Cmd::Pard: g.par = ParProps{}; break;
      case Cmd::Par: if (g.dest == Dest::Text) Par(); break;
      case Cmd::Line: Char(QChar(QChar::LineSeparator)); break;
      case Cmd::Tab: Char(QChar('\t')); break;
      case Cmd::Ql: g.par.align = Qt::AlignLeft; break;
      case Cmd::Qc: g.par.align = Qt::AlignHCenter; break;
      case Cmd::Qr: g.par.align = Qt::AlignRight; break;
      case Cmd::Qj: g.par.align = Qt::AlignJustify; break;
      case Cmd::Li: g.par.li = clampTwips(n); break;
      case Cmd::Ri: g.par.ri = clampTwips(n); break;
      case Cmd::Fi: g.par.fi = clampTwips(n); break;
      case Cmd::Sb: g.par.sb = std::clamp(n, 0, kMaxIndentTwips); break;
      case Cmd::Sa: g.par.sa = std::clamp(n, 0, kMaxIndentTwips); break;
      // Special characters
      case Cmd::Emdash: Char(QChar(0x2014)); break;
      case Cmd::Endash: Char(QChar(0x2013)); break;
      case Cmd::Bullet: Char(QChar(0x2022)); break;
      case Cmd::Lquote: Char(QChar(0x2018)); break;
      case Cmd::Rquote: Char(QChar(0x2019)); break;
      case Cmd::Ldblquote: Char(QChar(0x201C)); break;
      case Cmd::Rdblquote: Char(QChar(0x201D)); break;
      case Cmd::Emspace: Char(QChar(0x2003)); break;
      case Cmd::Enspace: Char(QChar(0x2002)); break;
      // Tables
      case Cmd::Fcharset: if (g.dest == Dest::FontTable) fontCharset_ = n; break;
      case Cmd::Cpg: if (g.dest == Dest::FontTable) fontCodePage_ = n; break;
      case Cmd::Red: if (g.dest == Dest::ColorTable) { red_ = std::clamp(n, 0, 255); colorSet_ = true; } break;
      case Cmd::Green: if (g.dest == Dest::ColorTable) { green_ = std::clamp(n, 0, 255); colorSet_ = true; } break;
      case Cmd::Blue: if (g.dest == Dest::ColorTable) { blue_ = std::clamp(n, 0, 255); colorSet_ = true; } break;
      // Pictures and objects
      case Cmd::PngBlip: if (g.dest == Dest::Picture) picture_.kind = PictKind::Png; break;
      case Cmd::JpegBlip: if (g.dest == Dest::Picture) picture_.kind = PictKind::Jpeg; break;
      case Cmd::DibBitmap: if (g.dest == Dest::Picture) picture_.kind = PictKind::Dib; break;
      case Cmd::WBitmap: if (g.dest == Dest::Picture) picture_.kind = PictKind::WBitmap; break;
      case Cmd::Metafile: if (g.dest == Dest::Picture) picture_.kind = PictKind::Metafile; break;
      case Cmd::PicW: picture_.picW = std::max(n, 0); break;
      case Cmd::PicH: picture_.picH = std::max(n, 0); break;
      case Cmd::PicWGoal: picture_.goalW = std::max(n, 0); break;
      case Cmd::PicHGoal: picture_.goalH = std::max(n, 0); break;
      case Cmd::PicScaleX: picture_.scaleX = std::clamp(n, 1, kMaxScalePercent); break;
      case Cmd::PicScaleY: picture_.scaleY = std::clamp(n, 1, kMaxScalePercent); break;
      case Cmd::WbmBitsPixel: picture_.bitsPixel = n; break;
      case Cmd::WbmWidthBytes: picture_.widthBytes = std::max(n, 0); break;
      case Cmd::ObjW: if (g.ownsObject) g.objW = std::max(n, 0); break;
      case Cmd::ObjH: if (g.ownsObject) g.objH = std::max(n, 0); break;
      // Bullets
      case Cmd::PnBullet: if (g.dest == Dest::ListDef) pendingList_ = ListKind::Bullet; break;
      case Cmd::PnBody: if (g.dest == Dest::ListDef) pendingList_ = ListKind::Decimal; break;
      case Cmd::PnDec: if (g.dest == Dest::ListDef) pendingList_ = ListKind::Decimal; break;
      case Cmd::PnLcLtr: if (g.dest == Dest::ListDef) pendingList_ = ListKind::LowerAlpha; break;
      case Cmd::PnUcLtr: if (g.dest == Dest::ListDef) pendingList_ = ListKind::UpperAlpha; break;
      case Cmd::PnLcRm: if (g.dest == Dest::ListDef) pendingList_ = ListKind::LowerRoman; break;
      case Cmd::PnUcRm: if (g.dest == Dest::ListDef) pendingList_ = ListKind::UpperRoman; break;
      case Cmd::PnCont: if (g.dest == Dest::ListDef) pendingList_ = ListKind::None; break;
    }
  }

  // A run of bytes that are neither braces nor backslashes.
  void PlainRun() {
    starred_ = false;
    Group& g = Cur();
    while (p_ < end_) {
      const char c = *p_;
      if (c == '{' || c == '}' || c == '\\') return;
      ++p_;
      if (c == '\r' || c == '\n') continue;
      switch (g.dest) {
        case Dest::Skip: case Dest::Object: case Dest::ListDef: break;
        case Dest::Picture: PictureByte(c); break;
        case Dest::ColorTable: if (c == ';') CommitColor(); break;
        default:
          if (skipCount_ > 0) {
            --skipCount_;
          } else if (c == '\t') {
            Char(QChar('\t'));
          } else if (uchar(c) >= 0x20) {
            Char(Decode(uchar(c)));
          }
          break;
      }
    }
  }

  void PictureByte(char c) {
    const int v = HexValue(c);
    if (v < 0 || picture_.tooBig) return;
    if (picture_.pendingNibble < 0) {
      picture_.pendingNibble = v;
      return;
    }
    if (picture_.data.size() >= RtfReader::kMaxPictureBytes) {
      picture_.tooBig = true;
      return;
    }
    picture_.data.append(char(picture_.pendingNibble * 16 + v));
    picture_.pendingNibble = -1;
  }

  QChar Decode(uchar b) const {
    if (b < 0x80) return QChar(b);
    return CodePage() == 1251 ? win1251_[b - 0x80] : QChar(b);
  }

  int CodePage() const {
    const Group& g = groups_.back();
    if (g.dest != Dest::Text) return ansiCodePage_;
    const auto it = fonts_.constFind(g.chr.font >= 0 ? g.chr.font : defaultFont_);
    if (it == fonts_.constEnd()) return ansiCodePage_;
    if (it->codePage > 0) return it->codePage;
    switch (it->charset) {
      case 204: return 1251;
      case -1: case 0: case 1: return ansiCodePage_;
      default: return 0;  // a code page we have no table for: byte = character
    }
  }

  void Char(QChar ch) {
    Group& g = Cur();
    switch (g.dest) {
      case Dest::Text:
        if (parPending_) BreakParagraph();
        if (!text_.isEmpty() && !(textProps_ == g.chr)) Flush();
        if (text_.isEmpty()) textProps_ = g.chr;
        text_.append(ch);
        break;
      case Dest::FontTable:
        if (ch == u';') CommitFont();
        else if (fontName_.size() < kMaxNameLength) fontName_.append(ch);
        break;
      case Dest::FontName:
        if (ch != u';' && altName_.size() < kMaxNameLength) altName_.append(ch);
        break;
      default: break;
    }
  }

  void Flush() {
    if (text_.isEmpty()) return;
    cursor_.insertText(text_, CharFormat(textProps_));
    text_.clear();
  }

  QTextCharFormat CharFormat(const CharProps& c) {
    if (formatValid_ && c == formatProps_) return format_;
    QTextCharFormat f;
    const auto font = fonts_.constFind(c.font >= 0 ? c.font : defaultFont_);
    if (font != fonts_.constEnd() && !font->family.isEmpty()) f.setFontFamilies({font->family});
    f.setFontPointSize(c.halfPoints / 2.0);
    f.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.italic);
    f.setFontUnderline(c.underline);
    f.setFontStrikeOut(c.strike);
    if (c.fg > 0 && c.fg < int(colors_.size()) && colors_[c.fg].isValid()) f.setForeground(colors_[c.fg]);
    if (c.bg > 0 && c.bg < int(colors_.size()) && colors_[c.bg].isValid()) f.setBackground(colors_[c.bg]);
    format_ = f;
    formatProps_ = c;
    formatValid_ = true;
    return f;
  }

  void Par() {
    if (parPending_) BreakParagraph();
    Flush();
    FinishParagraph(Cur());
    parPending_ = true;
  }

  void BreakParagraph() {
    Flush();
    cursor_.insertBlock(QTextBlockFormat(), CharFormat(Cur().chr));
    parPending_ = false;
  }

  // Paragraph properties hold for the paragraph their \par (or the end of the text) closes.
  void FinishParagraph(const Group& g) {
    const ParProps& par = g.par;
    QTextBlockFormat bf;
    bf.setAlignment(par.align);
    if (par.list != ListKind::None) {
      bf.setLeftMargin(std::max(RtfUnits::TwipsToPixels(par.li), RtfUnits::kListRoomPixels));
    } else {
      bf.setLeftMargin(RtfUnits::TwipsToPixels(par.li));
      bf.setTextIndent(RtfUnits::TwipsToPixels(par.fi));
    }
    bf.setRightMargin(RtfUnits::TwipsToPixels(par.ri));
    bf.setTopMargin(RtfUnits::TwipsToPixels(par.sb));
    bf.setBottomMargin(RtfUnits::TwipsToPixels(par.sa));
    cursor_.setBlockFormat(bf);
    cursor_.setBlockCharFormat(CharFormat(g.chr));
    if (par.list == ListKind::None) return;
    const QTextBlock block = cursor_.block();
    if (list_ && listKind_ == par.list && listBlock_ == block.blockNumber() - 1) {
      list_->add(block);
    } else {
      QTextListFormat lf;
      lf.setStyle(ListStyle(par.list));
      lf.setIndent(0);
      list_ = cursor_.createList(lf);
      listKind_ = par.list;
    }
    listBlock_ = block.blockNumber();
  }

  void Finish() {
    Flush();
    // A final \par stands for the document's own last paragraph end.
    if (!parPending_) FinishParagraph(Cur());
  }

  void CommitFont() {
    if (fontNumber_ < 0) return;
    Font f;
    f.charset = fontCharset_;
    f.codePage = fontCodePage_;
    f.family = altName_.trimmed();
    if (f.family.isEmpty()) {
      f.family = fontName_.trimmed();
      // An old-style name for the Cyrillic charset of a font ("Arial CYR") names the font itself.
      if (fontCharset_ == 204 && f.family.endsWith(QLatin1String(" CYR"), Qt::CaseInsensitive))
        f.family.chop(4);
    }
    fonts_.insert(fontNumber_, f);
    formatValid_ = false;
    fontName_.clear();
    altName_.clear();
    fontNumber_ = -1;
  }

  void ResetColor() {
    red_ = green_ = blue_ = 0;
    colorSet_ = false;
  }

  void CommitColor() {
    if (int(colors_.size()) < kMaxColors) colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
    ResetColor();
    formatValid_ = false;
  }

  double TwipsToShown(int twips) const {
    const double px = RtfUnits::TwipsToPixels(twips);
    return px > 0 ? std::min<double>(px, RtfReader::kMaxPictureSide) : 32.0;
  }

  void FinishPicture() {
    inPicture_ = false;
    Picture& p = picture_;
    QImage image;
    if (!p.tooBig) {
      switch (p.kind) {
        case PictKind::Png: image = DecodeChecked(p.data, "png"); break;
        case PictKind::Jpeg: image = DecodeChecked(p.data, "jpeg"); break;
        case PictKind::Dib: image = DecodeDib(p.data); break;
        case PictKind::WBitmap: image = DecodeWBitmap(p); break;
        default: break;
      }
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    if (decodedPixels_ + pixels > RtfReader::kMaxDocumentPixels) image = QImage();
    else decodedPixels_ += pixels;
    // Shown size: the goal size in twips, else the picture's own pixels, else the stated size
    // (hundredths of a millimetre for metafiles and blips, pixels for bitmaps).
    auto shown = [&](int goal, int stated, int natural, int scale) {
      double px = 0;
      if (goal > 0) px = RtfUnits::TwipsToPixels(goal);
      else if (natural > 0) px = natural;
      else if (p.kind == PictKind::Dib || p.kind == PictKind::WBitmap) px = stated;
      else px = stated * 96.0 / 2540.0;
      px = px * scale / 100.0;
      if (px <= 0) px = 32;
      return std::clamp(px, 1.0, double(RtfReader::kMaxPictureSide));
    };
    const double w = shown(p.goalW, p.picW, image.width(), p.scaleX);
    const double h = shown(p.goalH, p.picH, image.height(), p.scaleY);
    InsertPicture(image.isNull() ? Placeholder() : image, w, h);
    picture_ = Picture{};
  }

  void InsertPicture(const QImage& image, double w, double h) {
    if (parPending_) BreakParagraph();
    Flush();
    const QString name = RtfUnits::NewPictureName();
    doc_->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(w);
    f.setHeight(h);
    cursor_.insertImage(f);
    ++pictures_;
  }

  const char* p_;
  const char* end_;
  QTextDocument* doc_;
  QTextCursor cursor_;
  QChar win1251_[128];

  std::vector<Group> groups_;
  int overflow_ = 0;
  bool starred_ = false;
  int skipCount_ = 0;

  int ansiCodePage_ = 1251;
  int defaultFont_ = 0;
  QHash<int, Font> fonts_;
  int fontNumber_ = -1;
  int fontCharset_ = -1;
  int fontCodePage_ = 0;
  QString fontName_;
  QString altName_;

  std::vector<QColor> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;

  QString text_;
  CharProps textProps_;
  QTextCharFormat format_;
  CharProps formatProps_;
  bool formatValid_ = false;
  bool parPending_ = false;

  QTextList* list_ = nullptr;
  ListKind listKind_ = ListKind::None;
  int listBlock_ = -1;
  ListKind pendingList_ = ListKind::None;

  bool inPicture_ = false;
  Picture picture_;
  int pictures_ = 0;
  qint64 decodedPixels_ = 0;
};

}  // namespace

bool RtfReader::Read(const QByteArray& rtf, QTextDocument* document) {
  const bool undo = document->isUndoRedoEnabled();
  document->setUndoRedoEnabled(false);
  document->clear();
  bool isRtf = rtf.startsWith("{\\rtf");
  if (isRtf) {
    QTextCursor edit(document);
    edit.beginEditBlock();
    Parser(rtf, document).Run();
    edit.endEditBlock();
  } else {
    QString text = FromWin1251(rtf);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    document->setPlainText(text);
  }
  document->setUndoRedoEnabled(undo);
  document->setModified(false);
  return isRtf;
}
